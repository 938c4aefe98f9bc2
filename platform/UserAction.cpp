/*
 * Keeps one process-wide action state: s_depth counts the nested Scopes. The outermost Scope takes
 * every Keeper at its start. At its end it puts them back if the action was refused, then releases
 * them. The ending functions run at that end, at waits, and whenever the event dispatcher is about
 * to block inside an action. The refusal is cleared at each action's start and end.
 */
#include "platform/UserAction.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <utility>

namespace {

int s_depth = 0;

struct Refusal {
    QString cause;
    QString heading;
};
Refusal s_refusal;

QList<void (*)()>& endings()
{
    static QList<void (*)()> list;
    return list;
}

QList<UserAction::Keeper*>& keepers()
{
    static QList<UserAction::Keeper*> list;
    return list;
}

void runEndings()
{
    for (void (*ending)() : endings())
        ending();
}

// A nested event loop about to wait inside an action ends what the action remembers.
void watchWaits()
{
    // A QPointer, so that a dispatcher made after the watched one is gone gets connected too; each
    // dispatcher is connected once.
    static QPointer<QAbstractEventDispatcher> watched;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == watched)
        return;
    watched = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
        if (s_depth > 0)
            runEndings();
    });
}

} // namespace

UserAction::Scope::Scope()
{
    if (s_depth++ != 0)
        return;
    m_outermost = true;
    s_refusal = {};
    watchWaits();
    for (Keeper* keeper : keepers())
        keeper->take();
}

UserAction::Scope::~Scope()
{
    // end lowers the depth itself, once, guarded by m_ended, so an outermost scope already ended
    // does not lower it again.
    if (m_outermost)
        end();
    else
        --s_depth;
}

QString UserAction::Scope::end()
{
    if (!m_outermost || m_ended)
        return {};
    m_ended = true;
    // Put back while the action still runs: a handler the putting back
    // raises (a window shown again) is nested in it and reads nothing.
    const bool refused = !s_refusal.cause.isEmpty();
    if (refused)
        for (Keeper* keeper : keepers())
            keeper->putBack();
    for (Keeper* keeper : keepers())
        keeper->release();
    // The refusal is cleared and the depth lowered before the endings run, so they see no running
    // or refused action.
    const Refusal refusal = std::exchange(s_refusal, {});
    --s_depth;
    runEndings();
    return refused ? told(refusal.cause, refusal.heading) : QString();
}

void UserAction::waits()
{
    if (s_depth > 0)
        runEndings();
}

bool UserAction::running()
{
    return s_depth > 0;
}

void UserAction::atEnd(void (*ending)())
{
    if (ending && !endings().contains(ending))
        endings().append(ending);
}

void UserAction::keep(Keeper* keeper)
{
    if (keeper && !keepers().contains(keeper))
        keepers().append(keeper);
}

void UserAction::refuse(const QString& cause, const QString& heading)
{
    if (s_depth == 0)
        return;
    if (s_refusal.cause.isEmpty())
        s_refusal.cause = cause;
    if (s_refusal.heading.isEmpty())
        s_refusal.heading = heading;
}

bool UserAction::refused()
{
    return s_depth > 0 && !s_refusal.cause.isEmpty();
}

QString UserAction::refusalCause()
{
    return s_refusal.cause;
}

QString UserAction::told(const QString& cause, const QString& heading)
{
    return heading.isEmpty() ? cause : heading + QLatin1Char('\n') + cause;
}
