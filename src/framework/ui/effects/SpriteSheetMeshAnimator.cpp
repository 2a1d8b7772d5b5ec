/*
 * Counts frame time and moves on one frame whenever 1 / frameRate seconds have gathered. The frame
 * number and the size of the sheet then go to the material as floats.
 */
#include "framework/ui/effects/SpriteSheetMeshAnimator.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(SpriteSheetMeshAnimator);

using namespace Engine;

void SpriteSheetMeshAnimator::Describe(Fields<SpriteSheetMeshAnimator>& fields) {
    fields.Add("columns", &SpriteSheetMeshAnimator::columns)
        .Add("rows", &SpriteSheetMeshAnimator::rows)
        .Add("frameRate", &SpriteSheetMeshAnimator::frameRate)
        .Add("playInEditor", &SpriteSheetMeshAnimator::playInEditor);
}

void SpriteSheetMeshAnimator::OnEnabled() {
    mat = GetComponent<Renderer>()->SharedMaterial();
    // Worked out on enabling only, so a later change of columns or rows does not move the point of
    // wrapping until the next enabling.
    frameCount = columns * rows;
    if (!mat) Log::Error("{} has no material to animate", GetNode()->Path());
}

void SpriteSheetMeshAnimator::OnUpdate() {
    timer += Time::Delta();
    // A frameRate of zero makes the interval infinite, so the animation stands still.
    if (!mat || frameCount <= 0 || timer < 1 / frameRate) return;

    // One frame at most, however long the last one took.
    timer -= 1 / frameRate;
    // Wraps to the start: with 4 by 4 frames, 15 is followed by 0.
    currentFrame = std::fmod(currentFrame + 1, static_cast<float>(frameCount));
    mat->SetFloat("_Frame", currentFrame);
    mat->SetFloat("_Columns", static_cast<float>(columns));
    mat->SetFloat("_Rows", static_cast<float>(rows));
}
