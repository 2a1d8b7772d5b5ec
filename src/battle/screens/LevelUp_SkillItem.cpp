/*
 * Fills one card with either a skill or a plain extra such as a heal, and passes its click on to a
 * handler. The same card is refilled many times, so both initializers set or hide the parts that
 * the other kind uses. The member skillModel tells the two kinds apart: it is null for an extra,
 * and the code that runs later, after loading or on enabling, checks it. A skill's figures come
 * last, because their row template has to be loaded first.
 */
#include "battle/screens/LevelUp_SkillItem.h"

#include "battle/controller/BattleConstants.h"
#include "battle/screens/BattleView.h"
#include "battle/screens/SkillStatsItemUI.h"
#include "content/ConfigManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "framework/services/AddressableService.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/widgets/AutoScrollText.h"

ENGINE_COMPONENT(Orbisvale::UI::LevelUp_SkillItem);

using namespace Engine;
using Orbisvale::Data::CMS::SkillModel;
using StringUtil::FormatNumberWithComma;

namespace Orbisvale::UI {
namespace {

constexpr const char* kStatRowTemplate = "Battle/UI/SkillStatsItem";
constexpr const char* kIconFolder = "Icon/Skills/";

// Toggles the part's parent, so that whatever shares that parent appears and disappears with it.
void ShowParentOf(const Component& part, bool isShown) {
    part.GetNode()->Parent()->SetActive(isShown);
}

// The general figures come first, then the effects in the order of the dictionary. An effect whose
// key has no header is left out.
std::vector<std::string> FigureLines(const SkillModel& skill) {
    std::vector<std::string> lines = LevelUp_SkillItem::GetSkillStats(skill);
    for (const auto& [key, value] : skill.EffectDict()) {
        if (const auto header = SkillStatHeaders::GetStatHeader(key)) {
            lines.push_back(fmt::format("{}: {}", *header, LevelUp_SkillItem::FormatSkillEffectValue(key, value)));
        }
    }
    return lines;
}

}  // namespace

void LevelUp_SkillItem::Describe(Fields<LevelUp_SkillItem>& fields) {
    using Self = LevelUp_SkillItem;
    fields.Add("skillIcon", &Self::skillIcon)
        .Add("utilityEmblem", &Self::utilityEmblem)
        .Add("txtSkillName", &Self::txtSkillName)
        .Add("txtSkillCategory", &Self::txtSkillCategory)
        .Add("txtSkillLevel", &Self::txtSkillLevel)
        .Add("txtSkillDescription", &Self::txtSkillDescription)
        .Add("skillDescAutoScroll", &Self::skillDescAutoScroll)
        .Add("btnBase", &Self::btnBase)
        .Add("highlightObject", &Self::highlightObject)
        .Add("skillCategoryText", &Self::skillCategoryText)
        .Add("skillElementText", &Self::skillElementText)
        .Add("skillTypeText", &Self::skillTypeText)
        .Add("skillCastTypeText", &Self::skillCastTypeText)
        .Add("skillTargetText", &Self::skillTargetText)
        .Add("newText", &Self::newText)
        .Add("synergyIconLoader", &Self::synergyIconLoader)
        .Add("maxSkillBG", &Self::maxSkillBG)
        .Add("maxSkillTypeBG", &Self::maxSkillTypeBG)
        .Add("isLevelUpItem", &Self::isLevelUpItem)
        .Add("skillStatsRoot", &Self::skillStatsRoot);
}

Task<> LevelUp_SkillItem::InitializeSkillOption(std::shared_ptr<SkillModel> inputSkillModel,
                                                ClickHandler OnSelectOptionHander) {
    // Stored first, because ShowBadge, ShowSynergy and ShowStatRows read the member.
    skillModel = std::move(inputSkillModel);
    txtSkillName->SetText(skillModel->Name());
    txtSkillLevel->SetText(std::to_string(skillModel->Level()));
    txtSkillDescription->SetText(skillModel->Description());
    utilityEmblem->SetActive(false);
    skillIcon->GetNode()->SetActive(true);
    skillIcon->Load(kIconFolder + skillModel->SkillCode()).Forget();
    // The skill's ID is the value that a click hands to the handler. LevelUpDialog looks up the
    // offered row by it.
    SetUpButton(skillModel->ID(), skillModel->Name(), std::move(OnSelectOptionHander));
    ShowBadge();

    skillCategoryText->SetText(Text::ToUpper(GetCardNameByCategory(skillModel->SkillCategory())));
    skillElementText->SetText(EnumName(skillModel->SkillElement()));
    skillTypeText->SetText(EnumName(skillModel->DamageType()));
    skillCastTypeText->SetText(skillModel->SkillCastType());
    skillTargetText->SetText(skillModel->TargetBehavior());
    ShowTraitRows(true);
    ShowSynergy();

    // Clears the previous skill's figures before the wait, so that they do not stand beside the
    // new name while the template loads.
    HideStatRows();
    co_await ShowStatRows();
    // Started after the rows are in place, since they may change how much there is to scroll.
    skillDescAutoScroll->StartScroll();
}

void LevelUp_SkillItem::InitializeUtilityOption(const std::string& optionName, const std::string& optionDescription,
                                                ClickHandler OnSelectOptionHander) {
    // Marks the card as an extra. A ShowStatRows still waiting for its template then stops instead
    // of adding a skill's figures.
    skillModel = nullptr;
    txtSkillName->SetText(optionName);
    txtSkillCategory->SetText("EXTRA");
    txtSkillLevel->SetText({});
    txtSkillDescription->SetText(optionDescription);
    SetUpButton(optionName, optionName, std::move(OnSelectOptionHander));

    utilityEmblem->SetActive(true);
    // Shows the emblem child whose name equals the option's. The children must therefore be named
    // like the options: "Heal", or "Stats:" and the stat's name.
    for (const auto& face : utilityEmblem->ChildList()) face->SetActive(face->name == optionName);
    skillIcon->GetNode()->SetActive(false);
    newText->GetNode()->SetActive(false);
    ShowParentOf(*txtSkillLevel, true);
    ShowParentOf(*synergyIconLoader, false);
    ShowTopLevelLook(false);
    ShowTraitRows(false);
    HideStatRows();
    skillDescAutoScroll->StartScroll();
}

void LevelUp_SkillItem::OnEnabled() {
    // Restarts the scroll for skills. An extra's scroll is started when the card is filled.
    if (skillModel) skillDescAutoScroll->StartScroll();
}

void LevelUp_SkillItem::SetSelected(bool isSelected) {
    highlightObject->SetActive(isSelected);
}

Ref<Rect> LevelUp_SkillItem::RectTrans() const {
    return Rect::Of(GetNode());
}

void LevelUp_SkillItem::SetUpButton(const std::string& value, const std::string& name, ClickHandler handler) {
    btnBase->Initialize(value, name, [handler = std::move(handler)](const std::any& data) {
        // The button's data must hold a std::string, or the cast throws std::bad_any_cast.
        handler(std::any_cast<const std::string&>(data));
    });
    btnBase->SetButtonSoundType(EButtonSoundType::Click);
}

void LevelUp_SkillItem::ShowBadge() {
    const int level = skillModel->Level();
    // A synergy's only level is its top one, but what matters on an offer is that it is new.
    const bool isNew = isLevelUpItem && level <= 1;
    // Being new wins over being at the top, so a skill with a single level shows "NEW" when
    // offered.
    const bool isTop = !isNew && BattleView::IsTopLevel(skillModel->SkillCode(), level);
    const bool isPlainUpgrade = isLevelUpItem && !isNew && !isTop;

    // When offered, level 1 shows "NEW", the top level "MAX", and a level between them no badge,
    // just the level row. On a card that is not an offer, a level 3 below the top shows the badge
    // "3" and hides the level row.
    newText->SetText(isNew ? "NEW" : isTop ? "MAX" : std::to_string(level));
    newText->GetNode()->SetActive(!isPlainUpgrade);
    ShowParentOf(*txtSkillLevel, isPlainUpgrade);
    ShowTopLevelLook(isTop);
}

void LevelUp_SkillItem::ShowTopLevelLook(bool isShown) {
    maxSkillBG->SetActive(isShown);
    maxSkillTypeBG->SetActive(isShown);
}

void LevelUp_SkillItem::ShowTraitRows(bool areShown) {
    for (const auto& trait : {skillElementText, skillTypeText, skillCastTypeText, skillTargetText}) {
        ShowParentOf(*trait, areShown);
    }
}

void LevelUp_SkillItem::ShowSynergy() {
    const auto synergyCode = BattleController::ConfigManager().GetSynergyOfThisSkill(skillModel->SkillCode());
    // A skill without a synergy hides the whole part, so an icon left from an earlier skill is not
    // seen.
    ShowParentOf(*synergyIconLoader, synergyCode.has_value());
    if (synergyCode) synergyIconLoader->Load(kIconFolder + *synergyCode).Forget();
}

// The rows are emptied, not destroyed, so that ShowStatRows can use them again.
void LevelUp_SkillItem::HideStatRows() {
    for (const auto& row : skillStatsItems) row->SetData({});
}

Task<> LevelUp_SkillItem::ShowStatRows() {
    const Ref<Node> rowTemplate = co_await Tovrin::AddressableService::Load<Node>(kStatRowTemplate);
    // The card may have been filled anew meanwhile: it is what it shows now that counts.
    if (!rowTemplate || !skillModel || IsDestroyed()) co_return;

    std::size_t used = 0;
    for (std::string& line : FigureLines(*skillModel)) {
        // A row is made only when the kept ones run out: with 3 rows and 5 lines, 3 are reused and
        // 2 are made. If the next skill has 2 lines, the other 3 rows stay as HideStatRows left
        // them.
        if (used == skillStatsItems.size()) {
            skillStatsItems.push_back(rowTemplate->Instantiate(skillStatsRoot)->GetComponent<SkillStatsItemUI>());
        }
        skillStatsItems[used++]->SetData(std::move(line));
    }
}

// Synergies go under the same name as combat skills. Categories other than these and Enhance get
// an empty text.
std::string_view LevelUp_SkillItem::GetCardNameByCategory(ESkillCategory category) {
    if (category == ESkillCategory::Combat || category == ESkillCategory::Synergy) return "Techniques";
    return category == ESkillCategory::Enhance ? "Enhancer" : "";
}

// A figure of zero or less is taken as absent and gets no line.
std::vector<std::string> LevelUp_SkillItem::GetSkillStats(const SkillModel& skill) {
    std::vector<std::string> lines;
    if (skill.Cooldown() > 0) lines.push_back("Cooldown: " + FormatNumberWithComma(skill.Cooldown()));
    if (skill.HitCountMax() > 0) lines.push_back("Max enemy can hit: " + FormatNumberWithComma(skill.HitCountMax()));
    if (skill.Range() > 0) lines.push_back("Range: " + FormatNumberWithComma(skill.Range()));
    return lines;
}

std::string LevelUp_SkillItem::FormatSkillEffectValue(std::string_view key, const std::string& value) {
    // The one key treated as a whole number. A text that does not parse is shown as it stands,
    // here and for measures.
    if (key == "projectile_count") {
        const auto count = Text::ParseInt(value);
        return count ? FormatNumberWithComma(*count) : value;
    }
    // Every other key that has a header is a measure.
    const auto measure = SkillStatHeaders::GetStatHeader(key) ? Text::ParseFloat(value) : std::nullopt;
    return measure ? FormatNumberWithComma(*measure) : value;
}

}  // namespace Orbisvale::UI
