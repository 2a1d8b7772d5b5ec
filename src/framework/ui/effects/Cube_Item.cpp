/*
 * Turns the node once by a random amount at the start, then each frame by speed times frame time,
 * which keeps the pace independent of the frame rate: 50 degrees a second over 0.02 s is one
 * degree.
 */
#include "framework/ui/effects/Cube_Item.h"

#include "engine/core/Random.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Cube_Item);

using namespace Engine;

void Cube_Item::Describe(Fields<Cube_Item>& fields) {
    fields.Add("rotationAxis", &Cube_Item::rotationAxis).Add("rotationSpeed", &Cube_Item::rotationSpeed);
}

void Cube_Item::OnStart() {
    GetNode()->Rotate(rotationAxis * static_cast<float>(Random::Range(1, 1000)));
}

void Cube_Item::OnUpdate() {
    GetNode()->Rotate(rotationAxis * rotationSpeed * Time::Delta());
}
