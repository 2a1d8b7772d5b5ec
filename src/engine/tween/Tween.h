/// Values that change over time: `Tween::Scale(node, kOne, 0.2f).Ease(EEase::OutBack).InRealTime()`.
///
/// A tween starts with the next tween phase and takes its starting value then. It runs on inactive nodes and dies with
/// its target. `Tween` itself is only a handle: it may be dropped, copied, or used after the tween has ended.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"

namespace Engine {

enum class EEase {
    Linear,
    InOutSine,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
};

float ApplyEase(EEase ease, float t);

enum class ELoop { Restart, Yoyo };

struct TweenState;

class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// The root of all others: `apply` gets the eased progress. `target` may be null.
    static Tween Progress(const Object* target, float seconds, std::function<void(float)> apply);

    /// From one number, vector or colour to another.
    template <class T, class Setter>
    static Tween Value(const Object* target, T from, T to, float seconds, Setter set) {
        return Progress(target, seconds, [=](float t) mutable { set(LerpUnclamped(from, to, t)); });
    }

    /// From whatever `get` gives when the tween starts.
    template <class T, class Getter, class Setter>
    static Tween To(const Object* target, Getter get, Setter set, T to, float seconds) {
        return Progress(target, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(LerpUnclamped(*from, to, t));
        });
    }

    /// For anything with `Alpha()` and `SetAlpha()`.
    template <class T>
    static Tween Alpha(const Ref<T>& target, float to, float seconds) {
        T* object = &*target;
        return To(object, [=] { return object->Alpha(); }, [=](float alpha) { object->SetAlpha(alpha); }, to, seconds);
    }

    /// For anything with `GetColor()` and `SetColor()`.
    template <class T>
    static Tween Tint(const Ref<T>& target, Color to, float seconds) {
        T* object = &*target;
        return To(
            object, [=] { return object->GetColor(); }, [=](Color color) { object->SetColor(color); }, to, seconds);
    }

    static Tween Move(const Ref<Node>& node, Vector3 to, float seconds);
    static Tween LocalMove(const Ref<Node>& node, Vector3 to, float seconds);
    /// Along the shorter arc.
    static Tween LocalRotate(const Ref<Node>& node, Quaternion to, float seconds);
    static Tween Scale(const Ref<Node>& node, Vector3 to, float seconds);
    /// Swings out by `punch` and settles back, `swings` times a second; `elasticity` is how far it swings the other
    /// way.
    static Tween PunchScale(const Ref<Node>& node, Vector3 punch, float seconds, int swings = 10, float elasticity = 1);
    /// Jitters the local position `swings` times a second, fading out.
    static Tween ShakePosition(const Ref<Node>& node, float strength, float seconds, int swings = 10);
    static Tween After(const Object* target, float seconds, std::function<void()> action);

    /// An empty timeline, to be filled by the three calls below. What is put in it runs on its clock and ends with it.
    static Tween Sequence(const Object* target);
    Tween Append(const Tween& step) const;
    /// Starts together with what was last appended.
    Tween Join(const Tween& step) const;
    Tween ThenCall(std::function<void()> action) const;

    /// Quadratic out unless set; a sequence is linear.
    Tween Ease(EEase ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, ELoop kind = ELoop::Restart) const;
    /// Ignores the time scale.
    Tween InRealTime(bool real = true) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;
    /// Runs however the tween ends, unless its target is gone.
    Tween OnKill(std::function<void()> action) const;

    bool IsActive() const;
    /// Completing first jumps to the end and runs the completion callback.
    void Kill(bool complete = false) const;
    static void KillAll(const Object* target, bool complete = false);
    /// Done when the tween has ended, however it ended.
    Task<> Finished() const;

private:
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    std::shared_ptr<TweenState> state;
};

}  // namespace Engine
