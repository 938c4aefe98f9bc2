/*
 * Records what the program holds and shows when a user action starts, and restores it if the
 * action is refused. take stores the form list, each form's visibility, subject, control states
 * and kept-state callback, plus the main window's caption, status message, active subwindow,
 * controls and the enabled/visible/checked flags of its child actions. putBack restores these in a
 * fixed order, skipping any window or action deleted since, through the QPointer fields. release
 * drops the record and destroys unloaded forms.
 */
#include "shell/ProgramSnapshot.h"

#include "platform/ShownState.h"
#include "shell/Form.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/mdiMain.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>

#include <optional>

namespace {

struct WindowShown {
    QPointer<Form> form;
    bool visible = false;
    std::optional<Form::Subject> subject;
    ShownState controls;
    std::function<void()> state;
};

struct ActionShown {
    QPointer<QAction> action;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
};

struct MainShown {
    QPointer<mdiMain> window;
    QString title;
    QString status;
    QList<ActionShown> actions;
    ShownState controls;
    QPointer<QMdiSubWindow> active;
};

} // namespace

struct ProgramSnapshot::Taken {
    Globals::Kept_State state;
    QList<Forms::Entry> forms;
    QList<WindowShown> windows;
    std::optional<MainShown> main;
};

ProgramSnapshot::ProgramSnapshot() = default;
ProgramSnapshot::~ProgramSnapshot() = default;

void ProgramSnapshot::install()
{
    // A function-local static lives until program exit, so the pointer handed to UserAction::keep
    // stays valid.
    static ProgramSnapshot snapshot;
    UserAction::keep(&snapshot);
}

void ProgramSnapshot::take()
{
    // Each take replaces the previous snapshot.
    m_taken = std::make_unique<Taken>();
    m_taken->forms = Forms::entries();
    for (const Forms::Entry& entry : m_taken->forms)
        m_taken->windows.append({entry.form, entry.form->Visible(), entry.form->subject(), ShownState(entry.form),
                                 entry.form->keptState()});
    // Without a main window, main stays empty and putBack restores forms and global state only.
    if (mdiMain* window = mdiMain::instance()) {
        MainShown main {window, window->windowTitle(), window->statusBar()->currentMessage(), {}, ShownState(window), {}};
        for (QAction* action : window->findChildren<QAction*>())
            main.actions.append({action, action->isEnabled(), action->isVisible(), action->isChecked()});
        if (QMdiArea* area = Forms::mdiArea())
            main.active = area->activeSubWindow();
        m_taken->main = std::move(main);
    }
}

void ProgramSnapshot::putBack()
{
    if (!m_taken)
        return;
    Forms::putBack(m_taken->forms);
    for (const WindowShown& shown : m_taken->windows) {
        Form* form = shown.form;
        if (!form)
            continue;
        form->restoreSubject(shown.subject);
        // Show or Hide is called only when visibility differs, so an unchanged window gets neither
        // call.
        if (shown.visible && !form->Visible())
            form->Show();
        else if (!shown.visible && form->Visible())
            form->Hide();
    }
    if (const std::optional<MainShown>& main = m_taken->main; main && main->window) {
        if (QMdiArea* area = Forms::mdiArea(); area && main->active)
            area->setActiveSubWindow(main->active);
        for (const ActionShown& shown : main->actions)
            if (QAction* action = shown.action) {
                action->setEnabled(shown.enabled);
                action->setVisible(shown.visible);
                action->setChecked(shown.checked);
            }
        main->controls.putBack();
        main->window->setWindowTitle(main->title);
        // Shown again only when the text differs, so an unchanged status line is left as is.
        if (main->window->statusBar()->currentMessage() != main->status)
            main->window->statusBar()->showMessage(main->status);
    }
    // Controls and kept-state callbacks come after every window is shown or hidden; a callback
    // runs only while its form still exists.
    for (const WindowShown& shown : m_taken->windows) {
        shown.controls.putBack();
        if (shown.state && shown.form)
            shown.state();
    }
    m_taken->state.putBack();
}

void ProgramSnapshot::release()
{
    // After release, putBack returns at once until the next take.
    m_taken.reset();
    Forms::destroyUnloaded();
}
