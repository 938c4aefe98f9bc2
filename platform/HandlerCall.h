#pragma once

#include <functional>

// Runs an event handler on behalf of the event loop. A handler that fails is
// reported to the user instead of unwinding through Qt. The outermost such
// call is one user action (UserAction): one refused is put back as it was,
// and its cause told in one box.
class HandlerCall {
public:
    static void fromEventLoop(const std::function<void()>& handler);
};
