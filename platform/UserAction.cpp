#include "platform/UserAction.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace {

int s_depth = 0;

QList<void (*)()>& endings()
{
    static QList<void (*)()> list;
    return list;
}

void end()
{
    for (void (*ending)() : endings())
        ending();
}

// A nested event loop about to wait inside an action ends what the action remembers.
void watchWaits()
{
    static QPointer<QAbstractEventDispatcher> watched;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == watched)
        return;
    watched = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
        if (s_depth > 0)
            end();
    });
}

} // namespace

UserAction::Scope::Scope()
{
    if (s_depth++ == 0)
        watchWaits();
}

UserAction::Scope::~Scope()
{
    if (--s_depth == 0)
        end();
}

void UserAction::waits()
{
    if (s_depth > 0)
        end();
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
