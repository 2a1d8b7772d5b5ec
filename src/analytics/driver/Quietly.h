/// Analytics must never be the reason why something else fails, nor fill the log with its own troubles.
#pragma once

/// Runs `action` and swallows whatever it throws. False when it did throw.
template <class Action>
bool Quietly(Action&& action) noexcept {
    try {
        action();
        return true;
    } catch (...) {
        return false;
    }
}
