/*
 * Reads the single [Drive to Motor] row that matches an axis's drive, motor series, frame, stack,
 * winding, feedback and cable option, and exposes its columns as text, as Null tests and as an
 * offer test. read runs one of two queries that differ only in whether the curve-database motor
 * part number is selected, and it records whether a row came back. The accessors then treat a
 * missing row and an unselected column alike as Null.
 */
#include "setup/common/DriveToMotorRow.h"

#include "shell/AxisRecord.h"
#include "shell/Globals.h"

namespace {

// The seven placeholders bind in this order, and read's argument list must follow it.
const QString kWhere = QStringLiteral(
    "WHERE ((([Drive to Motor].[Drive Name])=?) AND "
    "(([Drive to Motor].[Motor Name])=?) AND "
    "(([Drive to Motor].Frame_Size)=?) AND "
    "(([Drive to Motor].Stack_Length)=?) AND "
    "(([Drive to Motor].Winding)=?) AND "
    "(([Drive to Motor].Feedback)=?) AND "
    "(([Drive to Motor].Cable_Option)=?));");

const QString kWithCurveKey = QStringLiteral(
    "SELECT [Drive to Motor].[Drive Name], [Drive to Motor].[Motor Name], "
    "[Drive to Motor].Frame_Size, [Drive to Motor].Stack_Length, [Drive to Motor].Winding, "
    "[Drive to Motor].Feedback, [Drive to Motor].Cable_Option, [Drive to Motor].Motor_Cable, "
    "[Drive to Motor].Feedback_Cable, [Drive to Motor].Notes, [Drive to Motor].[24VDC_Drive], "
    "[Drive to Motor].[48VDC_Drive], [Drive to Motor].[75VDC_Drive], [Drive to Motor].[120VAC_Drive], "
    "[Drive to Motor].[230VAC_Drive], [Drive to Motor].[460VAC_Drive], [Drive to Motor].[24VDC_Drive_Parallel], "
    "[Drive to Motor].[48VDC_Drive_Parallel], [Drive to Motor].[75VDC_Drive_Parallel], "
    "[Drive to Motor].[120VAC_Drive_Parallel], "
    "[Drive to Motor].[230VAC_Drive_Parallel], [Drive to Motor].[460VAC_Drive_Parallel], [Drive to Motor].Drive_Notes, "
    "[Drive to Motor].[Curve Database Motor Part Number] From [Drive to Motor] ");

const QString kVoltagesOnly = QStringLiteral(
    "SELECT [Drive to Motor].[Drive Name], [Drive to Motor].[Motor Name], [Drive to Motor].Frame_Size, "
    "[Drive to Motor].Stack_Length, [Drive to Motor].Winding, [Drive to Motor].Feedback, "
    "[Drive to Motor].Cable_Option, [Drive to Motor].Motor_Cable, [Drive to Motor].Feedback_Cable, "
    "[Drive to Motor].Notes, [Drive to Motor].[24VDC_Drive], [Drive to Motor].[48VDC_Drive], "
    "[Drive to Motor].[75VDC_Drive], [Drive to Motor].[120VAC_Drive], [Drive to Motor].[230VAC_Drive], "
    "[Drive to Motor].[460VAC_Drive], [Drive to Motor].[24VDC_Drive_Parallel], "
    "[Drive to Motor].[48VDC_Drive_Parallel], [Drive to Motor].[75VDC_Drive_Parallel], "
    "[Drive to Motor].[120VAC_Drive_Parallel], [Drive to Motor].[230VAC_Drive_Parallel], "
    "[Drive to Motor].[460VAC_Drive_Parallel],[Drive to Motor].Drive_Notes From [Drive to Motor] ");

} // namespace

DriveToMotorRow DriveToMotorRow::read(const AxisRecord& record, const QString& feedback, Columns columns)
{
    // Built once, on the first call, and reused after that.
    static const QString withCurveKey = kWithCurveKey + kWhere;
    static const QString voltagesOnly = kVoltagesOnly + kWhere;
    DriveToMotorRow row;
    // A copy shares the rows: the first is the one.
    row.m_rows = Globals::Run_Query(columns == WithCurveKey ? withCurveKey : voltagesOnly,
                                    {record.Drive_Name, record.Motor_Series, record.Frame_Size, record.Stack_Length,
                                     record.Winding, feedback, record.Cable_Option});
    row.m_rows.moveFirst();
    // found is false for an empty result, and the accessors then return Null for every column.
    row.m_found = !row.m_rows.eof();
    return row;
}

QVariant DriveToMotorRow::value(const QString& column) const
{
    // Column names match without regard to case; asking a VoltagesOnly row for "Curve Database
    // Motor Part Number" gives Null instead of reaching the recordset.
    if (!m_found || !m_rows.fieldNames().contains(column, Qt::CaseInsensitive))
        return {};
    return m_rows.value(column);
}

QString DriveToMotorRow::text(const QString& column) const
{
    const QVariant value = this->value(column);
    // A Null column and an empty text both come back as an empty string; isNull tells them apart.
    return value.isNull() ? QString() : value.toString();
}

bool DriveToMotorRow::isNull(const QString& column) const
{
    return value(column).isNull();
}

bool DriveToMotorRow::offers(const QString& column) const
{
    // Examples: Null gives false, "n/a" gives false because the comparison ignores case, and an
    // empty text gives true.
    return !isNull(column) && text(column).compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0;
}
