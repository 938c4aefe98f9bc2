#pragma once

// One user action: the outermost handler the event loop runs for one input.
// What the program remembers for an action ends with it, and also whenever a
// nested event loop inside it may wait for the user (a modal box or dialog):
// the user may take minutes, and another program may change files meanwhile.
class UserAction {
public:
    // Entered for every handler the event loop runs; the outermost one is the action.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The action waits for the user (a message box, a file dialog): what it
    // remembered ends, as at any nested event loop's wait.
    static void waits();
    // Whether a handler of an action is running (code outside any action,
    // such as a test calling a handler directly, is not).
    static bool running();
    // `ending` runs whenever an action ends or waits; each function is kept once.
    static void atEnd(void (*ending)());
};
