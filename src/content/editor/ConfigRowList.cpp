/*
 * Keeps a pool of rows cloned from a template, resetting the ones it has before it adds more.
 */
#include "content/editor/ConfigRowList.h"

#include "engine/scene/Registration.h"

namespace Orbisvale::Data {

void ConfigRowList::Describe(Engine::Fields<ConfigRowList>& fields) {
    fields.Add("configRow", &ConfigRowList::configRow).Add("panelContent", &ConfigRowList::panelContent);
}

void ConfigRowList::PrepareRows(std::size_t count) {
    for (const auto& row : configRows) row->Reset();
    // With 5 rows and a count of 3, nothing is made or destroyed.
    while (configRows.size() < count) {
        configRows.push_back(configRow->GetNode()->Instantiate(panelContent)->GetComponent<ConfigRow>());
    }
}

}  // namespace Orbisvale::Data
