/// One line of figures on a skill's card.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

class SkillStatsItemUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<SkillStatsItemUI>& fields);

    /// An empty text hides the line.
    void SetData(std::string text);

private:
    Engine::Ref<Engine::Label> statsContentText;
};
