/// Keeps its rectangle in one shape and just large enough to cover its parent. Unlike a cropped image, it lets children
/// be anchored to places in the picture.
#pragma once

#include "engine/scene/Component.h"

class CoverParent : public Engine::Component {
public:
    static void Describe(Engine::Fields<CoverParent>& fields);

    void OnEnabled() override { OnLateUpdate(); }
    void OnLateUpdate() override;

private:
    /// Width over height.
    float aspect = 16.0f / 9;
};
