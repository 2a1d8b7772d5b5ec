/*
 * Records where the node has been and draws that path as a ribbon. OnLateUpdate drops expired
 * points from the back of the deque and adds new ones at the front, so the points stay sorted by
 * time. Submit only reads them, turning each point's age into a width and a colour.
 */
#include "engine/render/Trail.h"

#include "engine/core/Shared.h"
#include "engine/render/CameraPass.h"
#include "engine/render/EffectTextures.h"
#include "engine/scene/Registration.h"

namespace Engine {
namespace {

/// The node must move this far to leave a new point.
constexpr float kSpacing = 0.1f;

}  // namespace

ENGINE_COMPONENT(Trail);

void Trail::Describe(Fields<Trail>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("seconds", &Trail::seconds).Add("width", &Trail::width).Add("colors", &Trail::colors);
}

void Trail::OnLateUpdate() {
    const Vector3 position = GetNode()->Position();
    const float now = Time::Now();
    while (!points.empty() && now - points.back().time > seconds) points.pop_back();
    // Squared lengths are compared, which avoids a root: a spacing of 0.1 means 0.01 here. An
    // empty trail takes a point even at rest, but Submit draws nothing from fewer than two.
    if (points.empty() || SqrLength(position - points.front().position) >= kSpacing * kSpacing) {
        points.push_front({position, now});
    }
}

void Trail::OnDisabled() {
    Renderer::OnDisabled();
    Clear();
}

void Trail::Submit(CameraPass& pass) {
    if (points.size() < 2) return;
    const float scale = std::abs(GetNode()->WorldScale().x);
    const Color tint = FlatColor();
    std::vector<RibbonPoint> ribbon;
    Bounds bounds;
    for (const Point& point : points) {
        // In a trail of 0.25 seconds, a point 0.1 seconds old has age 0.4.
        const float age = InverseLerp(0, seconds, Time::Now() - point.time);
        ribbon.push_back({point.position, width.At(age) * scale, colors.At(age) * tint});
        bounds.Include(point.position - ribbon.back().width);
        bounds.Include(point.position + ribbon.back().width);
    }
    if (!pass.Sees(bounds)) return;
    pass.BeginQuads(Brush::Of(CurrentMaterial()), bounds.Centre());
    pass.AddRibbon(ribbon);
}

const Material& Trail::DefaultMaterial() const {
    return Shared<EffectTextures>().band;
}

}  // namespace Engine
