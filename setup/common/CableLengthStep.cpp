#include "setup/common/CableLengthStep.h"

#include "platform/ListControl.h"
#include "setup/common/TextBox.h"
#include "shell/AxisRecord.h"
#include "shell/Globals.h"

using namespace Globals;

CableLengthStep::CableLengthStep(const CascadeControls& controls)
    : m_c(controls)
{
}

QStringList CableLengthStep::lengths(const QString& cable)
{
    const QString column = QStringLiteral("Length");
    QStringList out;
    if (cable.isEmpty())
        return out;
    // A Null length reads as an empty one: an entry like any other.
    for (Recordset& rs = Run_Query(QStringLiteral("SELECT Cables.Cable, Cables.Length "
                                                  "From Cables WHERE (((Cables.Cable)=?))"
                                                  "ORDER BY Cables.Length;"),
                                   {cable});
         !rs.eof(); rs.moveNext())
        out << rs.text(column);
    return out;
}

void CableLengthStep::fillLengths(ListControl* list, const QString& cable)
{
    const QStringList offered = lengths(cable);
    list->clear();
    list->addItems(offered);
}

QString CableLengthStep::partNumber(const QString& cable, const QString& length)
{
    // A project file cannot tell an empty length chosen from none: it bills
    // nothing either way, so that a reopened project bills what it billed.
    if (length.isEmpty())
        return QString();
    const Recordset& rs = Run_Query(QStringLiteral("SELECT Cables.Cable, Cables.Length, Cables.[Cable Part Number] "
                                                   "From Cables WHERE (((Cables.Cable)=?) AND ((Cables.Length)=?));"),
                                    {cable, length});
    // An empty (or Null) part number is valid: no bill line.
    return rs.eof() ? QString() : rs.text(QStringLiteral("Cable Part Number"));
}

void CableLengthStep::click(Cable cable)
{
    const bool motor = cable == MotorCable;
    ListControl* own = motor ? m_c.cmbMotor_Cable_Length : m_c.cmbFeedback_Cable_Length;
    ListControl* other = motor ? m_c.cmbFeedback_Cable_Length : m_c.cmbMotor_Cable_Length;
    AxisRecord& record = Current_Record();

    const QString part = partNumber(motor ? record.Motor_Cable : record.Feedback_Cable, own->text());
    (motor ? record.Motor_Cable_Length : record.Feedback_Cable_Length) = own->text();
    (motor ? record.Motor_Cable_Part_Number : record.Feedback_Cable_Part_Number) = part;

    const QString crlf = QStringLiteral("\r\n");
    m_c.txtMotor->setText(QStringLiteral("Motor Cable: ") + record.Motor_Cable_Part_Number + crlf
                          + QStringLiteral("Feedback Cable: ") + record.Feedback_Cable_Part_Number + crlf
                          + QStringLiteral("Notes: ") + record.Motor_Notes);

    // The other cable takes the same length when it has none yet (and offers
    // it: otherwise it stays unselected). This one is taken first, so that a
    // length the other cannot bill leaves this choice standing.
    if (!Loading_Project && other->listIndex() < 0)
        other->setText(own->text());
}
