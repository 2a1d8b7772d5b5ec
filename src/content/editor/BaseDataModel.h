/// Rows and tables of plain text, which `BaseConfig` would show. No content table is of this kind.
#pragma once

#include <string>
#include <vector>

namespace Orbisvale::Data {

struct BaseDataModel {
    std::string rawStr;
    std::vector<std::string> splitLine;
    std::string id;
};

template <class T>
struct BaseData {};

}  // namespace Orbisvale::Data
