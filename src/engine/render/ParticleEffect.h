/// Particles, in named layers that play together. `Play`, `Stop` and `Clear` also reach the effects on its descendants.
/// The renderer's colour is the start colour: it multiplies the layers' own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/render/ParticleLayer.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleEffect : public Renderer {
public:
    static void Describe(Fields<ParticleEffect>& fields);

    /// Starts from the beginning, unless it loops and is playing already. Living particles stay.
    void Play();
    /// Emits no more; living particles play out.
    void Stop();
    /// Removes the living particles.
    void Clear();
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || ParticleCount() > 0; }
    bool IsEmitting() const { return emitting; }
    std::size_t ParticleCount() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;
    void Submit(CameraPass& pass) override;

    /// Multiplies the colour of the particles' trails.
    Color trailColor = kWhite;

private:
    struct Particle {
        /// On the effect's clock.
        float birth;
        float death;
        std::uint32_t seed;
        float turn;
        Vector3 origin;
        Quaternion rotation;
    };

    struct LayerState {
        std::vector<Particle> particles;
        int burstsDone = 0;
        /// The fraction of a particle that the rates have earned so far.
        float owed = 0;
    };

    class LayerDrawer;

    void Restart();
    void StopEmitting();
    void Emit(const ParticleLayer& layer, LayerState& state, Vector3 from, Vector3 to);
    void Spawn(const ParticleLayer& layer, LayerState& state, float birth, float turn, Vector3 origin);
    bool HasEmittedAll() const;

    OrderedMap<std::string, ParticleLayer> layers;
    bool loop = false;
    float duration = 0.5f;
    bool playOnEnable = true;
    bool deactivateWhenDone = false;
    bool prewarm = false;

    std::vector<LayerState> states;
    bool emitting = false;
    /// Whether it has begun, and has not yet been seen to end.
    bool running = false;
    /// Scaled seconds for which it has run; `startedAt` is the latest `Play` on this clock.
    float clock = 0;
    float startedAt = 0;
    float emittedUntil = 0;
    std::uint32_t spawned = 0;
    std::optional<Vector3> lastPosition;
};

}  // namespace Engine
