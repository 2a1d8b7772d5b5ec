/// Gives its node's `ModelRenderer` a disc in the XY plane, built once, when it is created.
#pragma once

#include "engine/scene/Component.h"

class CircleMesh : public Engine::Component {
public:
    static void Describe(Engine::Fields<CircleMesh>& fields);

    float Radius() const { return radius; }
    /// Does not rebuild a mesh that is already there.
    void SetRadius(float value) { radius = value; }
    void GenerateMesh();

    void OnCreated() override { GenerateMesh(); }

private:
    float radius = 1;
    int segments = 36;
};
