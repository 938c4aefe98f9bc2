#pragma once

#include <functional>

// Runs an event handler on behalf of the event loop. A handler that fails is
// reported to the user instead of unwinding through Qt. The outermost such
// call is one user action (UserAction).
class HandlerCall {
public:
    static void fromEventLoop(const std::function<void()>& handler);
};
