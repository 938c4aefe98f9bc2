#pragma once

#include "platform/UserAction.h"

#include <memory>

// What the program holds and shows when a user action starts: its whole
// state, its windows (which are loaded, shown, active, what each configures
// and every control) and the main window's caption, status line, menus and
// toolbar. A refused action puts it all back, running no handler, so that a
// control, window or handler added later is covered as it stands.
class ProgramSnapshot : public UserAction::Keeper {
public:
    ProgramSnapshot();
    ~ProgramSnapshot() override;
    ProgramSnapshot(const ProgramSnapshot&) = delete;
    ProgramSnapshot& operator=(const ProgramSnapshot&) = delete;

    // Registered once, for every action from then on.
    static void install();

    void take() override;
    void putBack() override;
    void release() override;

private:
    struct Taken;
    std::unique_ptr<Taken> m_taken;
};
