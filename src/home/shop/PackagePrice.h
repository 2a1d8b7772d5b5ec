/// How a package is paid for.
#pragma once

#include "backend/records/ShopRecords.h"

/// Whatever does not cost Core is paid on the checkout page.
inline bool CostsCore(const ShopPackageData& package) {
    return package.currencyType == "item";
}

inline bool CostsDollars(const ShopPackageData& package) {
    return package.currencyType == "usd";
}
