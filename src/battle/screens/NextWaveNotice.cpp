/*
 * Writes one text, by default built from the battle's current wave count, into every label of the
 * banner.
 */
#include "battle/screens/NextWaveNotice.h"

#include "battle/screens/BattleView.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"

ENGINE_COMPONENT(Orbisvale::NextWaveNotice);

namespace Orbisvale {

void NextWaveNotice::Describe(Engine::Fields<NextWaveNotice>& fields) {
    fields.Inherit<UIDialogBase>().Add("txtWaveNotices", &NextWaveNotice::txtWaveNotices);
    // The cast picks the overload without arguments; the bare name would be ambiguous between the
    // two.
    fields.Handler("ShowWaveNotice", static_cast<void (NextWaveNotice::*)()>(&NextWaveNotice::ShowWaveNotice));
}

void NextWaveNotice::ShowWaveNotice() {
    ShowWaveNotice(fmt::format("Wave {} !!!", BattleView::Battle().WaveCount()));
}

void NextWaveNotice::ShowWaveNotice(const std::string& inputText) {
    for (const auto& label : txtWaveNotices) label->SetText(inputText);
}

}  // namespace Orbisvale
