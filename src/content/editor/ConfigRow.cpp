/*
 * Carries text between a row of input fields and the table model behind it. Filling funnels into
 * the text overload of SetData, which also stores each cell's baseline in uneditedTexts. Applying
 * compares the fields with those baselines and passes on only the differences, so the two lists
 * must stay aligned by column.
 */
#include "content/editor/ConfigRow.h"

#include "content/models/CellReader.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "engine/ui/TextField.h"

namespace Orbisvale::Data {

ENGINE_COMPONENT(ConfigRow);

void ConfigRow::Describe(Engine::Fields<ConfigRow>& fields) {
    fields.Add("dataCells", &ConfigRow::dataCells);
}

void ConfigRow::SetData(int columnIndex, std::string_view data) {
    if (columnIndex < 0 || columnIndex >= std::ssize(dataCells)) return;
    Engine::TextField& cell = *dataCells[columnIndex];
    cell.SetInteractable(true);
    cell.SetText(data);
    // Read back, because a field may tidy what it is given, and that is no edit.
    uneditedTexts.resize(dataCells.size());
    uneditedTexts[columnIndex] = cell.GetText();
}

void ConfigRow::SetData(int columnIndex, int data) {
    SetData(columnIndex, std::to_string(data));
}

void ConfigRow::SetData(int columnIndex, float data, bool /*isPercent*/) {
    SetData(columnIndex, Engine::Text::FromFloat(data));
}

void ConfigRow::SetData(int columnIndex, const std::vector<std::string>& datas) {
    SetData(columnIndex, Engine::Text::Join(datas, ","));
}

void ConfigRow::SetData(int columnIndex, const std::vector<float>& datas, bool /*isPercent*/) {
    std::vector<std::string> texts;
    for (const float value : datas) texts.push_back(Engine::Text::FromFloat(value));
    SetData(columnIndex, texts);
}

std::vector<std::string> ConfigRow::GetData() const {
    std::vector<std::string> texts;
    for (const auto& cell : dataCells) texts.push_back(cell->GetText());
    return texts;
}

void ConfigRow::ApplyDataToDataModel() {
    // A row that was given only a BaseDataModel has nothing to apply.
    if (!dataCMS) return;
    const std::vector<std::string> texts = GetData();
    // Cells that were never filled get an empty baseline, so text typed there counts as an edit.
    uneditedTexts.resize(texts.size());
    CMS::EditedCells edits(texts.size());
    for (std::size_t column = 0; column < texts.size(); ++column) {
        // With baselines "4", "10" and fields "4", "12", the model gets nothing for column 0 and
        // "12" for column 1.
        if (texts[column] != uneditedTexts[column]) edits[column] = texts[column];
    }

    try {
        dataCMS->UpdateData(edits);
        // Skipped when UpdateData throws, so the same edits are still pending at the next apply.
        uneditedTexts = texts;
    } catch (const CMS::CellError& error) {
        Engine::Log::Error("Row {} was not applied: {}.", dataCMS->ID(), error.what());
    }
}

void ConfigRow::Reset() {
    // Clearing through SetData resets the baselines too; clearing the fields alone would look like
    // edits.
    for (int column = 0; column < std::ssize(dataCells); ++column) SetData(column, "");
    GetNode()->SetActive(false);
}

}  // namespace Orbisvale::Data
