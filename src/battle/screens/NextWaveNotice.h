/// A banner that announces a wave. Whoever shows it also hides it.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIDialogBase.h"

namespace Orbisvale {

class NextWaveNotice : public UIDialogBase {
public:
    static void Describe(Engine::Fields<NextWaveNotice>& fields);

    /// "Wave 3 !!!".
    void ShowWaveNotice();
    void ShowWaveNotice(const std::string& inputText);

private:
    /// Layers of one notice.
    std::vector<Engine::Ref<Engine::Label>> txtWaveNotices;
};

}  // namespace Orbisvale
