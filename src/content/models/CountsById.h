/// Amounts by enemy or item id, in the order in which the content lists them.
#pragma once

#include <string>

#include "backend/records/RecordPtr.h"
#include "engine/core/OrderedMap.h"

namespace Orbisvale::Data::CMS {

using CountsById = Engine::OrderedMap<std::string, int>;

/// Of two records with one id, the first counts.
template <class Record>
CountsById CollectCounts(const RecordList<Record>& records, int Record::* id, int Record::* count) {
    CountsById counts;
    for (const auto& record : records) {
        const std::string key = std::to_string((*record).*id);
        if (!counts.Contains(key)) counts[key] = (*record).*count;
    }
    return counts;
}

}  // namespace Orbisvale::Data::CMS
