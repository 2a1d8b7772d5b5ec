#include <algorithm>
#include <cmath>

#include "analytics/driver/Analytics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "framework/ui/UIButtonBase.h"
#include "home/settings/SettingsPopup.h"

using namespace Engine;
using namespace Tovrin;

namespace {

/// Of the privacy button's width: the row's caption is the longer one.
constexpr float kRowWidthFactor = 1.25f;
constexpr float kSmallestFontSize = 14;
constexpr float kUsualFontSize = 28;
constexpr Vector2 kCaptionInset{16, 8};
constexpr float kOptedOutAlpha = 0.55f;

Ref<Label> FirstLabelIn(const Node& node) {
    return node.FindComponentBelow<Label>(ESearch::IncludeInactive);
}

/// One step to the left of the privacy button, a step being its distance from the terms' button.
void PlaceBeside(Rect& row, Rect& privacy, Rect& terms) {
    row.SetAnchors(privacy.GetAnchors());
    row.SetPivot(privacy.Pivot());
    row.GetNode()->SetLocalScale(privacy.GetNode()->LocalScale());
    row.SetSize({privacy.Width() * kRowWidthFactor, privacy.Height()});

    const float distance = std::abs(terms.AnchoredPosition().x - privacy.AnchoredPosition().x);
    const float step = distance < 1 ? privacy.Width() : distance;
    row.SetAnchoredPosition(privacy.AnchoredPosition() - Vector2(step, 0));
}

void FitCaption(Label& caption) {
    caption.GetNode()->SetActive(true);
    caption.SetAutoSize(kSmallestFontSize, std::max(caption.FontSize(), kUsualFontSize));
    caption.SetAlignment({0.5f, 0.5f});

    const Ref<Rect> rect = Rect::Of(caption.GetNode());
    rect->SetAnchors({.min = {0, 0}, .max = {1, 1}});
    rect->SetMargin({.min = kCaptionInset, .max = kCaptionInset});
}

}  // namespace

/// A template that offers no place for the row, or no button to copy, goes without it.
void SettingsPopup::BuildAnalyticsRow() {
    if (analyticsButtonLabel) return;
    const Ref<Rect> privacy = btnPrivacyPolicy->GetComponent<Rect>();
    const Ref<Rect> terms = btnTermsOfService->GetComponent<Rect>();
    if (!privacy || !terms || privacy->GetNode()->Parent() != terms->GetNode()->Parent()) return;
    const Ref<UIButtonBase> original = FindFramedButtonTemplate();
    if (!original) return;

    // Like its original, the copy is sure to have a button, and a label on a child.
    const Ref<Node> row = original->GetNode()->Instantiate(privacy->GetNode()->Parent());
    row->name = AnalyticsRowName;
    row->SetActive(true);
    PlaceBeside(*Rect::Of(row), *privacy, *terms);

    const Ref<UIButtonBase> button = row->GetComponent<UIButtonBase>();
    // Or each hover would recolour the caption, whose opacity tells the state.
    button->textTarget = nullptr;
    button->SetInteractable(true);
    button->clicked.named.clear();
    button->Bind(this, &SettingsPopup::OnAnalyticsButtonClicked);

    analyticsButtonLabel = FirstLabelIn(*row);
    FitCaption(*analyticsButtonLabel);
    UpdateAnalyticsLabel();
}

Ref<UIButtonBase> SettingsPopup::FindFramedButtonTemplate() const {
    const std::array wired{btnPrivacyPolicy, btnTermsOfService, btnClose, btnSignOut, btnDeleteAccount};
    for (const Ref<UIButtonBase>& button : GetNode()->FindComponentsBelow<UIButtonBase>(ESearch::IncludeInactive)) {
        if (button->GetNode()->name == AnalyticsRowName || std::ranges::count(wired, button) > 0) continue;
        const Ref<Label> caption = FirstLabelIn(*button->GetNode());
        if (caption && caption->GetNode() != button->GetNode()) return button;
    }
    return nullptr;
}

void SettingsPopup::UpdateAnalyticsLabel() {
    if (!analyticsButtonLabel) return;
    const bool enabled = Analytics::Enabled();
    analyticsButtonLabel->SetText(fmt::format("{}: {}", AnalyticsLabel, enabled ? "On" : "Off"));
    analyticsButtonLabel->SetAlpha(enabled ? 1 : kOptedOutAlpha);
}

void SettingsPopup::OnAnalyticsButtonClicked() {
    Analytics::SetEnabled(!Analytics::Enabled());
    UpdateAnalyticsLabel();
}
