#include "framework/ui/NavigationPace.h"

#include "engine/core/Time.h"
#include "engine/input/InputAction.h"

namespace {

constexpr double kSecondsBetweenSteps = 0.2;
/// A repeat that falls due on time may be seen up to a frame early against the last step.
constexpr double kRepeatSlack = 0.05;

}  // namespace

bool NavigationPace::TryStep(const Engine::ActionEvent& action) {
    const double now = Engine::Time::RealNow();
    if (action.repeat && now - lastStep < kSecondsBetweenSteps - kRepeatSlack) return false;
    lastStep = now;
    return true;
}
