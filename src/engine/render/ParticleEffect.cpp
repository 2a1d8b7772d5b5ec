// When particles are born and when they die. ParticleEffectDraw.cpp places them.
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Registration.h"

namespace Engine {
namespace {

// `Spawn` drops births beyond this, so a layer with a high rate and long lives thins out instead
// of growing.
constexpr std::size_t kMostParticlesInLayer = 2000;
/// A longer step is a jump to another place, and leaves no wake.
constexpr float kLongestStep = 8;
// Later than any clock, so ageing never removes such a particle; `StopEmitting` also finds the
// staying ones by this value.
constexpr float kNever = std::numeric_limits<float>::infinity();

}  // namespace

ENGINE_COMPONENT(ParticleEffect);

void ParticleEffect::Describe(Fields<ParticleEffect>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("layers", &ParticleEffect::layers).Add("loop", &ParticleEffect::loop);
    fields.Add("duration", &ParticleEffect::duration).Add("playOnEnable", &ParticleEffect::playOnEnable);
    fields.Add("deactivateWhenDone", &ParticleEffect::deactivateWhenDone).Add("prewarm", &ParticleEffect::prewarm);
    fields.Add("trailColor", &ParticleEffect::trailColor);
    fields.Handler("Play", &ParticleEffect::Play).Handler("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::Play() {
    if (!GetNode()->IsActiveInScene()) return;
    for (const auto& effect : GetNode()->FindComponentsBelow<ParticleEffect>()) {
        if (!effect->loop || !effect->emitting) effect->Restart();
    }
}

void ParticleEffect::Stop() {
    for (const auto& effect : GetNode()->FindComponentsBelow<ParticleEffect>()) effect->StopEmitting();
}

void ParticleEffect::Clear() {
    for (const auto& effect : GetNode()->FindComponentsBelow<ParticleEffect>()) {
        for (LayerState& state : effect->states) state.particles.clear();
    }
}

std::size_t ParticleEffect::ParticleCount() const {
    std::size_t count = 0;
    for (const LayerState& state : states) count += state.particles.size();
    return count;
}

void ParticleEffect::OnEnabled() {
    Renderer::OnEnabled();
    if (playOnEnable) Restart();
}

// With the particles gone, the next `Restart` can set the clock back to zero.
void ParticleEffect::OnDisabled() {
    Renderer::OnDisabled();
    emitting = running = false;
    for (LayerState& state : states) state.particles.clear();
}

void ParticleEffect::OnLateUpdate() {
    if (!running) return;
    clock += Time::Delta();
    if (emitting) {
        const Vector3 position = GetNode()->Position();
        // After a restart there is no last position, so the first frame covers no way and
        // `perUnit` earns nothing from it.
        const bool stepped = lastPosition && glm::distance(*lastPosition, position) < kLongestStep;
        auto state = states.begin();
        // The states pair with the layers by position alone, as `Restart` sized them, so both must
        // be walked in the same order.
        for (const auto& [name, layer] : layers) Emit(layer, *state++, stepped ? *lastPosition : position, position);
        lastPosition = position;
        emittedUntil = clock;
        if (!loop && HasEmittedAll()) StopEmitting();
    }
    // Comes after emission, so a particle that was born and died within one long or prewarmed step
    // goes before it is drawn.
    for (LayerState& state : states) {
        std::erase_if(state.particles, [&](const Particle& particle) { return particle.death <= clock; });
    }

    if (IsPlaying()) return;
    if (deactivateWhenDone) {
        const auto family = GetNode()->FindComponentsBelow<ParticleEffect>();
        // `running` stays true here, so the question is asked again each frame until the effects
        // below have ended too.
        if (std::ranges::any_of(family, [](const auto& effect) { return effect->IsPlaying(); })) return;
        GetNode()->SetActive(false);
    }
    running = false;
}

// `StopEmitting` comes first because it removes the staying particles of the last run, which would
// otherwise stand beside the new ones.
void ParticleEffect::Restart() {
    StopEmitting();
    // Living particles hold births and deaths on this clock, so it may go back to zero only when
    // there are none.
    if (ParticleCount() == 0) clock = 0;
    startedAt = clock;
    for (const auto& [name, layer] : layers) {
        // Moves the start back by the longest life of any layer. With the clock at 0 and lives of
        // up to 2 seconds it starts at -2, and the first `Emit` fills in those two seconds at
        // once.
        if (prewarm) startedAt = std::min(startedAt, clock - layer.life.high);
    }
    emittedUntil = startedAt;
    // Resizing keeps the particles that still live; only the counters below start afresh.
    states.resize(layers.size());
    for (LayerState& state : states) {
        state.burstsDone = 0;
        state.owed = 0;
    }
    lastPosition.reset();
    emitting = running = true;
}

void ParticleEffect::StopEmitting() {
    emitting = false;
    for (LayerState& state : states) {
        std::erase_if(state.particles, [](const Particle& particle) { return particle.death == kNever; });
    }
}

/// Births are spread over the time and the way covered since the last frame, so a wake is even at any frame rate.
void ParticleEffect::Emit(const ParticleLayer& layer, LayerState& state, Vector3 from, Vector3 to) {
    const float opens = startedAt + layer.delay;
    // Without a loop the layer's window closes `duration` after it opens, however late this frame
    // comes.
    const float until = loop ? clock : std::min(clock, opens + duration);
    if (until < opens) return;

    // With `every` at zero the burst comes once; without that test the loop would never end, as
    // each birth would fall at the same time. Opening at 0.5 with `every` 0.2, a frame that
    // reaches 0.8 has had the bursts of 0.5 and 0.7.
    while (layer.burst > 0 && (layer.every > 0 || state.burstsDone == 0)) {
        const float birth = opens + layer.every * static_cast<float>(state.burstsDone);
        if (birth > until) break;
        ++state.burstsDone;
        for (int index = 0; index < layer.burst; ++index) {
            // Each particle takes the middle of its own slice of the turn: a burst of 4 gets
            // 0.125, 0.375, 0.625 and 0.875.
            Spawn(layer, state, birth, (static_cast<float>(index) + 0.5f) / static_cast<float>(layer.burst), to);
        }
    }

    const float since = std::max(emittedUntil, opens);
    if (until <= since) return;
    const float earned = layer.rate * (until - since) + layer.perUnit * glm::distance(from, to);
    for (state.owed += earned; state.owed >= 1; state.owed -= 1) {
        // The share is the point of the step at which the count reached a whole particle. With 0.5
        // owed and 2 earned, births fall at 0.25 and 0.75 of the step, and 0.5 is carried over.
        const float share = 1 - (state.owed - 1) / earned;
        // Steps of the golden ratio keep successive particles apart around the circle without
        // knowing how many will come: 0, 0.618, 0.236, 0.854.
        const float goldenTurn = Repeat(static_cast<float>(spawned) * 0.618034f, 1);
        Spawn(layer, state, Lerp(since, until, share), goldenTurn, Lerp(from, to, share));
    }
}

void ParticleEffect::Spawn(const ParticleLayer& layer, LayerState& state, float birth, float turn, Vector3 origin) {
    if (state.particles.size() >= kMostParticlesInLayer) return;
    // Not from the game's generator: decoration must not change the course of a battle.
    const std::uint32_t seed = static_cast<std::uint32_t>(Id()) * 0x85EBCA6Bu + ++spawned * 0xC2B2AE35u;
    // The life must be the first roll from the seed, because `Resolve` repeats that roll to learn
    // how far through its life a particle is.
    const float death = layer.stays ? kNever : birth + layer.life.At(ParticleDice(seed).Roll());
    state.particles.push_back({birth, death, seed, turn, origin, GetNode()->Rotation()});
}

// A layer that only bursts is done once its delay is over; one that emits over time must also use
// up the duration.
bool ParticleEffect::HasEmittedAll() const {
    return std::ranges::all_of(layers, [&](const auto& entry) {
        const ParticleLayer& layer = entry.second;
        return clock >= startedAt + layer.delay + (layer.EmitsOverTime() ? duration : 0);
    });
}

}  // namespace Engine
