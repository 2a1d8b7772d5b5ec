/// A sample that fills its node with copies of a template, one after another.
#pragma once

#include "engine/scene/Component.h"

class ImageLazyLoadDemo : public Engine::Component {
public:
    static void Describe(Engine::Fields<ImageLazyLoadDemo>& fields);

    void OnStart() override { StartRoutine(Fill()); }

private:
    Engine::Task<> Fill();

    Engine::Ref<Engine::Node> templateNode;
    int amount = 100;
    float timeDelay = 0.1f;
};
