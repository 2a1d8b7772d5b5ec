/// Asking a task to stop: the owner keeps a source, and hands its token to the waits that should end with it.
#pragma once

#include <memory>
#include <stdexcept>

namespace Engine {

/// Thrown by a wait whose token was cancelled. A task that ends with it ends silently.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : runtime_error("The operation was cancelled") {}
};

/// The default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return flag && *flag; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled();
    }

private:
    friend class CancellationSource;
    std::shared_ptr<bool> flag;
};

class CancellationSource {
public:
    CancellationToken Token() {
        if (!token.flag) token.flag = std::make_shared<bool>(false);
        return token;
    }

    /// Cancels the tokens handed out so far. Later ones start afresh, so one source serves load after load.
    void Cancel() {
        if (token.flag) *token.flag = true;
        token.flag.reset();
    }

private:
    CancellationToken token;
};

}  // namespace Engine
