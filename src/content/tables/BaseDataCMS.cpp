/*
 * Stores a table's rows as JSON text in the preferences under its file name, and logs key lookups
 * that miss.
 */
#include "content/tables/BaseDataCMS.h"

#include "engine/core/Log.h"
#include "framework/services/GamePrefs.h"

namespace Orbisvale::Data::CMS {

void ContentTable::SaveToCache() const {
    GamePrefs::SetString(FileName(), GetCurrentDataAsJson());
}

void ContentTable::WarnOfMiss(std::string_view id) {
    Engine::Log::Warning(" Data with ID {} not found.", id);
}

}  // namespace Orbisvale::Data::CMS
