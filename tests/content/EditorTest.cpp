/*
 * Works the content editor's panels as a user would: it opens a panel, types into cells, presses
 * the toolbar's buttons, and then looks at the tables, the stored copy or the clipboard. Open()
 * must come first, since the other helpers reach the cells and buttons through the panel it put in
 * `rows`. The path under test runs from a model to the text in its row and, on Apply, back into
 * the model. FirstRecord() reads the model's side, Cell() the visible side.
 */
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "ContentTest.h"
#include "content/editor/BaseConfig.h"
#include "content/editor/ConfigPanels.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "support/engine/UIDriver.h"

namespace Orbisvale::Data {

// Instantiates every ordinary member of the template, so those that no panel calls have to compile
// too.
template class BaseConfig<BaseDataModel>;

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

class Editor : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        game.Backend().GrantAll();
        ASSERT_TRUE(Load());
        // Without a chosen map there is no wave table for the wave panel to show.
        config.LoadMapData(config.MapDatas()->Datas().at(0)->ID());
        canvas->AddComponent<Engine::Canvas>();
    }

    /// Shows a panel in place of the last one.
    template <class Panel>
    Engine::Ref<Panel> Open() {
        if (rows) rows->GetNode()->Destroy();
        const auto panel = game.Spawn("Editor/" + Engine::ShortTypeName(typeid(Panel)), canvas)->GetComponent<Panel>();
        panel->OnShow();
        rows = panel;
        game.Frame();
        return panel;
    }

    template <class Check>
    void ForEachPanel(Check check) {
        // The lambda takes the panel types as a pack, and the comma fold opens and checks them
        // from left to right. Each Open() destroys the panel before it, so a check can't keep its
        // panel for later.
        const auto checkAll = [&]<class... Panel>() { (check(Open<Panel>()), ...); };
        checkAll.template operator()<ConfigAutoBehavior, ConfigElemental, ConfigEnemy, ConfigHero, ConfigHeroLevel,
                                     ConfigItem, ConfigSkill, ConfigWave, ConfigWeapon>();
    }

    Engine::TextField& Cell(std::string_view column, int row = 0) {
        return *rows->ConfigRows().at(row)->GetNode()->Find(column)->GetComponent<Engine::TextField>();
    }

    void Press(std::string_view button) {
        rows->GetNode()->Find("Toolbar")->Find(button)->GetComponent<Engine::Button>()->OnSubmit();
    }

    /// Types into the first row and applies.
    void Edit(std::initializer_list<std::pair<std::string_view, std::string>> cells) {
        for (const auto& [column, text] : cells) Cell(column).SetText(text);
        Press("Apply");
    }

    json FirstRecord() { return json::parse(rows->ConfigRows().at(0)->DataCMS()->CombineDataCellIntoJson()); }

    static std::string Clipboard() { return Engine::Shared<Engine::Input>().readClipboard(); }

    // Built after the fixture's base class, whose game has to be running before a node can be
    // created.
    Engine::Ref<Engine::Node> canvas = Engine::Node::Create("Canvas");
    Engine::Ref<ConfigRowList> rows;
};

TEST_F(Editor, ApplyWithoutAnEditChangesNoTable) {
    ForEachPanel([&](const auto& panel) {
        const auto table = panel->DataConfig();
        SCOPED_TRACE(table->FileName());
        const std::string before = table->GetCurrentDataAsJson();
        // The table is written with one record per line, so the lines match the rows.
        EXPECT_EQ(Engine::Text::Split(before, '\n').size(), panel->ConfigRows().size());

        Press("Apply");
        Press("Copy");
        EXPECT_EQ(Clipboard(), before);
        // Apply also stores the table under its file name, even when nothing was edited.
        EXPECT_EQ(GamePrefs::GetString(table->FileName()), before);
    });
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// The columns are listed three times: in the template, in the panel and in the model.
TEST_F(Editor, AnEditComesBackInItsOwnColumnAndNoOther) {
    const std::map<std::string, std::string> otherWords{
        {"True", "False"},        {"False", "True"},       {"Single", "AOE"},         {"AOE", "Single"},
        {"Physic", "Both"},       {"Magic", "Both"},       {"Both", "Magic"},         {"Timer", "Probability"},
        {"Probability", "Timer"}, {"AutoCast", "Passive"}, {"Currency", "Consumable"}};
    ForEachPanel([&](const auto& panel) {
        // A single record in the first row, which is the row that Edit() types into.
        panel->RefreshData({panel->DataConfig()->Datas().at(0)});
        const auto row = panel->ConfigRows()[0];
        const auto cells = row->GetNode()->Children();
        std::vector<std::string> expected = row->GetData();
        ASSERT_EQ(cells.size(), expected.size());

        for (std::size_t column = 1; column < cells.size(); ++column) {
            const std::string& name = cells[column]->name;
            // Lists and the category are shown from what the model worked out when it was made.
            if (std::set<std::string>{"Enemies", "Skills", "Rewards", "Category"}.contains(name)) continue;
            std::string& text = expected[column];
            const auto word = otherWords.find(text);
            // Words that must stay valid are swapped for another of their kind. Any other cell
            // gets a number of its own, such as 904 in column 4, so a value that lands in the
            // wrong column is noticed.
            text = word != otherWords.end() ? word->second : name == "Element" ? "Water" : std::to_string(900 + column);
            if (name == "Talents") text += ";";

            Edit({{name, text}});
            // Fills the row from the model again; otherwise the comparison would only see the
            // typed text. `expected` keeps the earlier edits, so a later column that disturbs one
            // of them fails too.
            panel->SetConfigRowData(panel->DataConfig()->Datas()[0], *row);
            ASSERT_EQ(row->GetData(), expected) << panel->TypeName() << " " << name;
        }
    });
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Editor, AnEditedListKeepsTheRecordsThatStay) {
    Open<ConfigWave>();
    json kept = FirstRecord()["enemies"][0];
    // Entries are written as id-amount and split at semicolons. The blank and the junk are
    // dropped, which leaves two. The id that was there before keeps the rest of its record and
    // only takes the new amount of 41.
    Edit({{"Enemies", fmt::format("77-2; ;junk;{}-41;", kept["enemyId"].get<int>())}});
    const json enemies = FirstRecord()["enemies"];
    kept["amount"] = 41;
    ASSERT_EQ(enemies.size(), 2U);
    EXPECT_EQ(enemies[0]["enemyId"], 77);
    EXPECT_EQ(enemies[1], kept);

    Open<ConfigEnemy>();
    const json reward = FirstRecord()["rewards"][0];
    const std::string skillId = config.SkillDatas()->Datas()[0]->ID();
    Edit({{"Rewards", ";" + reward["id"].dump()}, {"Skills", ";" + skillId}});
    // A blank cell leaves the list as it is, rather than emptying it.
    Edit({{"Rewards", " "}});
    EXPECT_THAT(FirstRecord()["rewards"], ElementsAre(reward));
    EXPECT_EQ(FirstRecord()["skills"].at(0)["id"].dump(), skillId);
}

TEST_F(Editor, ACellThatDoesNotParseLeavesItsRowAloneAndTheOthersApply) {
    const auto panel = Open<ConfigEnemy>();
    const json before = FirstRecord();
    const std::pair<std::string_view, std::string> mistakes[] = {{"Level", "1.5"},     {"Element", "fire"},
                                                                 {"Polygons", "many"}, {"Boss", "yes"},
                                                                 {"Skills", ";404"},   {"Rewards", ";x"}};
    for (const auto& mistake : mistakes) {
        // Fills the cells from the tables again, so the last mistake doesn't linger in its cell.
        panel->OnShow();
        game.log.clear();
        // A valid edit in the second row, with a new name each time, shows that Apply goes on
        // after the bad row.
        Cell("Name", 1).SetText(mistake.first);
        // The three valid edits share a row with the mistake and must be held back with it: a row
        // applies as a whole or not at all.
        Edit({{"Name", "Changed"}, {"Vitality", "1"}, {"AttackRange", "1"}, mistake});
        EXPECT_EQ(FirstRecord(), before) << mistake.first;
        EXPECT_THAT(game.Errors(), ElementsAre(testing::HasSubstr(mistake.second)));
        EXPECT_EQ(config.EnemyDatas()->Datas()[1]->Name(), mistake.first);
    }
}

TEST_F(Editor, AColumnOffTheScreenIsReachedByDraggingTheHeadings) {
    Open<ConfigElemental>()->RefreshData({config.ElementDatas()->GetElementData(EElement::Fire)});
    UIDriver ui(game);
    const std::string cell = rows->ConfigRows()[0]->GetNode()->name + "/Dark";
    EXPECT_FALSE(ui.CanTap(cell));

    // Dragging the headings moves the rows' cells along with them, which brings the Dark column
    // into view.
    ui.Drag(ui.CenterOf("Headings/Water"), ui.CenterOf("Headings/Light"));
    ui.Tap(cell);
    // Typing adds to the text in the cell, so a shown 1 becomes 1.5.
    ui.Type(".5");
    ui.Tap("Apply");
    EXPECT_EQ(config.ElementDatas()->GetInteractionMultiplier(EElement::Fire, EElement::Dark), 1.5f);
}

TEST_F(Editor, SpareRowsAreHiddenAndSkipped) {
    const auto panel = Open<ConfigHero>();
    const auto heroes = config.HeroDatas()->Datas();
    panel->RefreshData({heroes[1]});
    // The panel keeps a row for each hero even when it shows one; the spare rows are switched off
    // and blank.
    ASSERT_EQ(panel->ConfigRows().size(), heroes.size());
    EXPECT_EQ(Cell("Name").GetText(), heroes[1]->Name());
    EXPECT_FALSE(panel->ConfigRows()[3]->GetNode()->IsSwitchedOn());
    EXPECT_THAT(panel->ConfigRows()[3]->GetData(), testing::Each(""));

    // Text put into a hidden row must not reach the hero that once stood there.
    Cell("Name", 3).SetText("Hidden");
    Press("Apply");
    EXPECT_NE(heroes[3]->Name(), "Hidden");
}

TEST_F(Editor, ResetDropsTheStoredCopyAndWhatWasNotApplied) {
    Open<ConfigWeapon>();
    TakeRoutes();
    Edit({{"Name", "Applied"}});
    Cell("Name").SetText("Typed");
    Press("Reset");
    game.Advance(1);
    // Reset shows the table as it is now. The applied name stays because the table itself isn't
    // rolled back or requested again; only the typed text and the stored copy go.
    EXPECT_EQ(Cell("Name").GetText(), "Applied");
    EXPECT_EQ(GamePrefs::GetString("WeaponDatas", "none"), "none");
    EXPECT_THAT(TakeRoutes(), IsEmpty());
}

TEST_F(Editor, SparseContentIsShownAndEditedSafely) {
    ASSERT_TRUE(LoadWithSettings(R"({"elements": [{"id": 1, "name": "Ice"}], "enemies": [{"enemyId": 1}],
                                     "skills": [{"effect": "{\\\"scale\\\":2}"}]})"));
    Open<ConfigElemental>();
    // A multiplier that the content leaves out is shown as 1.
    EXPECT_EQ(Cell("Fire").GetText(), "1");

    Open<ConfigSkill>();
    EXPECT_EQ(Cell("Effect").GetText(), "{scale:2}");
    // A blank effect is written as an empty object, unlike a blank list cell, which changes
    // nothing.
    Edit({{"Effect", " "}});
    EXPECT_EQ(FirstRecord()["effect"], "{}");

    Open<ConfigEnemy>();
    // This enemy came without stats, so applying has to create them.
    Edit({{"Vitality", "5"}, {"AttackRange", "2"}});
    EXPECT_EQ(FirstRecord()["stats"]["hp"], 5);
    EXPECT_THAT(FirstRecord()["behaviors"], IsEmpty());

    // Leaves text on the clipboard, so that the empty result below must come from copying the
    // empty level table.
    Press("Copy");
    Open<ConfigHeroLevel>();
    Press("Copy");
    EXPECT_EQ(Clipboard(), "");
}

}  // namespace
}  // namespace Orbisvale::Data
