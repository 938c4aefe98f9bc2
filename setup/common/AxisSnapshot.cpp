/*
 * Captures a setup form's shown state, the current axis record, the last controller, drive and
 * motor-series choices, and both shared controller systems when a choice's handler begins, and
 * puts all of them back when that choice is refused.
 */
#include "setup/common/AxisSnapshot.h"

#include "platform/ListControl.h"
#include "setup/common/NotOffered.h"
#include "shell/Form.h"
#include "shell/Globals.h"

using namespace Globals;

namespace {

// The choices the cascade compares a new one with.
QString* const kLastChoices[] = {&Last_Controller, &Last_Drive, &Last_Motor_Series};

// Walks up the parents to the nearest Form; a list outside any Form falls back to its top-level
// window.
QWidget* formOf(const ListControl* list)
{
    QWidget* w = list->parentWidget();
    while (w && !qobject_cast<Form*>(w))
        w = w->parentWidget();
    return w ? w : list->window();
}

} // namespace

AxisSnapshot::AxisSnapshot(const ListControl* chosen)
    : m_shown(formOf(chosen), chosen)
    , m_record(Current_Record())
    , m_controller(sharedState.controller)
    , m_driveController(sharedState.driveController)
{
    // Stored in kLastChoices order, which restore relies on to write each value back by index.
    for (const QString* text : kLastChoices)
        m_lastChoices << *text;
}

bool AxisSnapshot::refuse(const QString& kind, bool resetCurrentAxis) const
{
    // A replay asks nothing: what it cannot take back is not offered any more.
    if (Loading_Project) {
        restore();
        throw NotOffered(QStringLiteral("%1 and Drive Incompatibility while the record is replayed.").arg(kind));
    }
    if (Ask_Reset_Axis(kind, resetCurrentAxis))
        return true;
    restore();
    return false;
}

void AxisSnapshot::restore() const
{
    m_shown.putBack();
    Current_Record() = m_record;
    for (qsizetype i = 0; i < m_lastChoices.size(); ++i)
        *kLastChoices[i] = m_lastChoices.at(i);
    sharedState.controller = m_controller;
    sharedState.driveController = m_driveController;
}
