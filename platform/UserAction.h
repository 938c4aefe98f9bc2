#pragma once

#include <QString>

// One user action: the outermost handler the event loop runs for one input.
// What the program remembers for an action ends with it, and also whenever a
// nested event loop inside it may wait for the user (a modal box or dialog):
// the user may take minutes, and another program may change files meanwhile.
// An action is all or nothing against the files it reads: one that meets a
// file it cannot read (or a fault of the program where what it reached must
// not stand) is refused, and what it changed is put back as it was at its
// start by the keepers the program registered.
class UserAction {
public:
    // What a part of the program holds or shows, kept at the start of every
    // action so that a refused one can be put back.
    class Keeper {
    public:
        virtual ~Keeper() = default;
        // At the start of each action.
        virtual void take() = 0;
        // At the end of a refused action, before release; keepers put back in
        // the order they were registered.
        virtual void putBack() = 0;
        // At the end of every action: what was taken goes.
        virtual void release() = 0;
    };

    // Entered for every handler the event loop runs; the outermost one is the action.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // Ends the action when this is its outermost scope (else nothing):
        // a refused action is put back, and what to tell the user of it is
        // returned (empty when the action was not refused).
        QString end();

    private:
        bool m_outermost = false;
        bool m_ended = false;
    };

    // The action waits for the user (a message box, a file dialog): what it
    // remembered ends, as at any nested event loop's wait.
    static void waits();
    // Whether a handler of an action is running (code outside any action,
    // such as a test calling a handler directly, is not).
    static bool running();
    // `ending` runs whenever an action ends or waits; each function is kept once.
    static void atEnd(void (*ending)());
    // Registered once, for the program's lifetime.
    static void keep(Keeper* keeper);

    // The running action cannot be completed: the cause (a file it needs
    // that cannot be read), and the text the program gives for the failure
    // of that opening, if any.
    // The first cause holds; a heading is added once. Nothing outside an action.
    static void refuse(const QString& cause, const QString& heading = QString());
    // Whether the running action was refused: nothing it does from then on
    // counts, no box it asks is shown, no file it reads is read.
    static bool refused();
    // The refused action's cause.
    static QString refusalCause();
    // What the user is told of a refusal: the heading above the cause.
    static QString told(const QString& cause, const QString& heading);
};
