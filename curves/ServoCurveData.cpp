/*
 * Keeps the servo curve module's shared state (the open database, a line-voltage class and the
 * last motor and drive read) and reads motor and amplifier rows into it. Drive queries filter on
 * VsDefault through VsDefault_Condition and VsDefault_Limit. Switching_Frequencies and
 * Read_Drive_At pick that filter by Teldun_Rule, which reads the AmpFamily of the Servo_Drive
 * already held, while Read_Drive always uses the plain one. Servo_Motor and Servo_Drive are
 * replaced whole only after every field has been read, so a damaged row leaves the previous record
 * in place. frmCurve snapshots and clears this state through keptState and Reset_Module_State.
 */
#include "curves/ServoCurveData.h"

#include "curves/CurveDatabase.h"
#include "curves/CurveNotFound.h"
#include "curves/CurveNumbers.h"
#include "curves/StoredRow.h"
#include "shell/AxisRecord.h"

namespace ServoCurveData {

Database Servo_Curve_Database;
// 0, 400 or 460 as Set_Line_Voltage_Class picks it; it feeds the VsDefault limit.
int Line_Voltage_Class = 0;
ServoMotorRecord Servo_Motor;
ServoDriveRecord Servo_Drive;

namespace {

// Column list shared by Read_Drive and Read_Drive_At; callers append the FROM, WHERE and ordering,
// and the trailing space separates them.
const QString kDriveColumns = QStringLiteral(
    "SELECT AmplifierDataTable.Dname, AmplifierDataTable.AmpFamily, "
    "AmplifierDataTable.PartNumber, AmplifierDataTable.VsMaxAmplifier, AmplifierDataTable.VsMinAmplifier, "
    "AmplifierDataTable.UnitsofVoltage, AmplifierDataTable.VsDefault, "
    "AmplifierDataTable.IrDrivePeakSine, AmplifierDataTable.IpDrivePeakSine, AmplifierDataTable.SwitchFreq, "
    "AmplifierDataTable.SwitchFreqEnable, AmplifierDataTable.IncEncFeedback, AmplifierDataTable.ResFeedback, "
    "AmplifierDataTable.Rendat, AmplifierDataTable.Endat, AmplifierDataTable.SinCos, AmplifierDataTable.HallOnly, "
    "AmplifierDataTable.MaxContPower, AmplifierDataTable.MaxPeakPower ");

// The limit the VsDefault condition compares against.
int VsDefault_Limit(bool teldunRule)
{
    // Worked with the condition below: under the plain rule, class 460 keeps VsDefault > 460 and
    // class 0 keeps VsDefault > 0; under the Teldun rule, class 460 keeps VsDefault > 400, and
    // class 0 or 400 keeps VsDefault < 480.
    if (!teldunRule)
        return Line_Voltage_Class;
    return Line_Voltage_Class == 460 ? 400 : 480;
}

// An amplifier row, named by its part number when damaged.
StoredRow Drive_Row(const Recordset& rs)
{
    // The key lambda holds rs by reference and reads PartNumber only on damage, so it names the
    // row that is current when the bad value is found.
    return StoredRow(rs, Servo_Curve_Database, QStringLiteral("AmplifierDataTable"),
                     [&rs] { return QStringList {rs.text(QStringLiteral("PartNumber"))}; });
}

// Reads the row into a drive record; the axis, when given, learns the frequency
// as soon as it is read and keeps it when a later field fails.
void Read_Drive_Row(const Recordset& rs, AxisRecord* axis)
{
    const StoredRow row = Drive_Row(rs);
    ServoDriveRecord d;
    d.PartNumber = rs.text(QStringLiteral("PartNumber"));
    d.Dname = rs.text(QStringLiteral("Dname"));
    d.AmpFamily = rs.text(QStringLiteral("Ampfamily"));
    d.UnitsofVoltage = rs.text(QStringLiteral("UnitsofVoltage"));
    // Text passes the VsDefault filter, a Null never does.
    d.VsDefault = row.number(QStringLiteral("VsDefault"));
    d.VsMaxAmplifier = row.number(QStringLiteral("VsMaxAmplifier"));
    d.VsMinAmplifier = row.number(QStringLiteral("VsMinAmplifier"));
    d.IrDrivePeakSine = row.number(QStringLiteral("IrDrivePeakSine"));
    d.IpDrivePeakSine = row.number(QStringLiteral("IpDrivePeakSine"));
    d.SwitchFreq = row.number(QStringLiteral("SwitchFreq"));
    if (axis)
        axis->Switching_Frequency = CurveNumbers::toText(d.SwitchFreq) + QStringLiteral(" kHz");
    // Stored only: nothing reads it, so nothing is kept from the curve for it.
    d.SwitchFreqEnable = rs.boolean(QStringLiteral("SwitchFreqEnable"));
    // Feedback flags go through StoredRow::yes, so any flag not 1 or 0 throws here and Servo_Drive
    // keeps its old value.
    d.Feedback = ServoFeedbackKinds::read(row);
    d.MaxContPower = row.number(QStringLiteral("MaxContPower"));
    d.MaxPeakPower = row.number(QStringLiteral("MaxPeakPower"));
    Servo_Drive = d;
}

} // namespace

void Open_Servo_Database()
{
    CurveDatabase::Open(Servo_Curve_Database, QStringLiteral("BrevanServos_USA97.mDB"));
}

void Set_Line_Voltage_Class(double Voltage)
{
    // Only exactly 565 gives class 400: 230 and 325 give 0, while 400 and 480 give 460.
    if (Voltage <= 325)
        Line_Voltage_Class = 0;
    else if (Voltage == 565)
        Line_Voltage_Class = 400;
    else
        Line_Voltage_Class = 460;
}

bool Teldun_Rule()
{
    // Read from the drive already held, so that record decides the filter of the queries that call
    // this.
    return Servo_Drive.AmpFamily == QLatin1String("Teldun");
}

QString VsDefault_Condition(bool teldunRule)
{
    // Only the Teldun rule below class 460 compares downward; every other case keeps drives above
    // the limit.
    const bool below = teldunRule && Line_Voltage_Class != 460;
    return below ? QStringLiteral("AND ((AmplifierDataTable.VsDefault) < ?)")
                 : QStringLiteral("AND ((AmplifierDataTable.VsDefault) > ?)");
}

bool Read_Motor(const QString& MotorKey)
{
    const Recordset& rs = CurveDatabase::Query(
        Servo_Curve_Database,
        QStringLiteral(
            "SELECT MotorData.ProductKey, MotorData.MotorKb, MotorData.WindingResistance, MotorData.MaxInductance, "
            "MotorData.MinInductance, "
            "MotorData.WindingThermalResistance, MotorData.MotorThermalResistance, MotorData.MotorMaxBusVoltage, "
            "MotorData.WindingThermalTimeConstant, MotorData.MotorThermalTimeConstant, "
            "MotorData.Damping, MotorData.Friction, MotorData.RatedWindingTemp, MotorData.MotorAmbientTemp, "
            "MotorData.MotorMaxWindingTemp, MotorData.MotorMaxCaseTemp, MotorData.MotorMinCaseTemp, "
            "MotorData.MotorPoles, MotorData.MaxSpeed, MotorData.FeedbackResolution, MotorData.EncoderMaxSpeed, "
            "MotorData.MotorRptc, MotorData.Inertia, MotorData.MotorSeriesName, MotorData.IncEncFeedback, "
            "MotorData.ResFeedback, MotorData.Rendat, MotorData.Endat, MotorData.Sincos, MotorData.HallOnly, "
            "MotorData.FrameSize, MotorData.MotorStackNumber, MotorData.MotorWindingLetter, MotorData.FeedbackLetter "
            "From MotorData WHERE ((MotorData.ProductKey)=?);"),
        {MotorKey});
    // No row for the key leaves Servo_Motor as it was and lets the caller decide; a found row with
    // a Null or non-numeric number throws DatabaseFault instead.
    if (rs.eof())
        return false;

    const StoredRow row(rs, Servo_Curve_Database, QStringLiteral("MotorData"),
                        [&MotorKey] { return QStringList {MotorKey}; });
    ServoMotorRecord m;
    m.ProductKey = rs.text(QStringLiteral("ProductKey"));
    m.MotorKb = row.number(QStringLiteral("MotorKb"));
    m.WindingResistance = row.number(QStringLiteral("WindingResistance"));
    m.MaxInductance = row.number(QStringLiteral("MaxInductance"));
    m.MinInductance = row.number(QStringLiteral("MinInductance"));
    m.WindingThermalResistance = row.number(QStringLiteral("WindingThermalResistance"));
    m.MotorThermalResistance = row.number(QStringLiteral("MotorThermalResistance"));
    m.MotorMaxBusVoltage = row.number(QStringLiteral("MotorMaxBusVoltage"));
    m.WindingThermalTimeConstant = row.number(QStringLiteral("WindingThermalTimeConstant"));
    m.MotorThermalTimeConstant = row.number(QStringLiteral("MotorThermalTimeConstant"));
    m.Damping = row.number(QStringLiteral("Damping"));
    m.Friction = row.number(QStringLiteral("Friction"));
    m.RatedWindingTemp = row.number(QStringLiteral("RatedWindingTemp"));
    m.MotorAmbientTemp = rs.number(QStringLiteral("MotorAmbientTemp"));
    m.MotorMaxWindingTemp = row.number(QStringLiteral("MotorMaxWindingTemp"));
    m.MotorMaxCaseTemp = row.number(QStringLiteral("MotorMaxCaseTemp"));
    m.MotorMinCaseTemp = row.number(QStringLiteral("MotorMinCaseTemp"));
    // The stored pole count is cast to int, dropping any fraction.
    m.MotorPoles = static_cast<int>(row.number(QStringLiteral("MotorPoles")));
    m.MaxSpeed = row.number(QStringLiteral("MaxSpeed"));
    m.FeedbackResolution = rs.integer(QStringLiteral("FeedbackResolution"));
    m.EncoderMaxSpeed = row.number(QStringLiteral("EncoderMaxSpeed"));
    m.MotorRptc = row.number(QStringLiteral("MotorRptc"));
    m.Inertia = row.number(QStringLiteral("Inertia"));
    m.MotorSeriesName = rs.text(QStringLiteral("MotorSeriesName"));
    m.Feedback = ServoFeedbackKinds::read(row);
    Servo_Motor = m;
    return true;
}

bool Read_Drive(const QString& DriveKey)
{
    const Recordset& rs = CurveDatabase::Query(
        Servo_Curve_Database,
        kDriveColumns + QStringLiteral("From AmplifierDataTable WHERE ((AmplifierDataTable.PartNumber)=?) ")
            + VsDefault_Condition(false) + QStringLiteral("ORDER BY AmplifierDataTable.SwitchFreq;"),
        {DriveKey, VsDefault_Limit(false)});
    if (rs.eof())
        return false;
    Read_Drive_Row(rs, nullptr);
    return true;
}

QStringList Switching_Frequencies(const QString& DriveKey)
{
    const bool teldun = Teldun_Rule();
    // A non-const reference, since the loop moves the shared recordset through its rows.
    Recordset& rs = CurveDatabase::Query(
        Servo_Curve_Database,
        QStringLiteral("SELECT AmplifierDataTable.Dname, AmplifierDataTable.PartNumber, AmplifierDataTable.SwitchFreq "
                       "From AmplifierDataTable WHERE ((AmplifierDataTable.PartNumber)=?)")
            + VsDefault_Condition(teldun) + QStringLiteral("ORDER BY AmplifierDataTable.SwitchFreq;"),
        {DriveKey, VsDefault_Limit(teldun)});
    // One StoredRow for the whole loop: it reads whichever row rs is on as moveNext advances it.
    const StoredRow row = Drive_Row(rs);
    QStringList frequencies;
    // No matching row gives an empty list rather than a throw; frequencies come lowest first.
    for (; !rs.eof(); rs.moveNext())
        frequencies << CurveNumbers::toText(row.number(QStringLiteral("SwitchFreq")));
    return frequencies;
}

void Read_Drive_At(const QString& DriveKey, const QString& Frequency, AxisRecord& Axis)
{
    const bool teldun = Teldun_Rule();
    bool isNumber = false;
    // The frequency text must be a plain number: "8" reads as 8, while "8 kHz" or an empty text
    // throws CurveNotFound.
    const double kHz = Frequency.toDouble(&isNumber);
    if (!isNumber)
        throw CurveNotFound();
    const Recordset& rs = CurveDatabase::Query(
        Servo_Curve_Database,
        kDriveColumns + QStringLiteral("From AmplifierDataTable WHERE ((AmplifierDataTable.PartNumber)=?) ")
            + VsDefault_Condition(teldun) + QStringLiteral("AND ((AmplifierDataTable.SwitchFreq) = ?);"),
        {DriveKey, VsDefault_Limit(teldun), kHz});
    if (rs.eof())
        throw CurveNotFound();
    // Only here does an axis get its Switching_Frequency; Read_Drive passes none.
    Read_Drive_Row(rs, &Axis);
}

} // namespace ServoCurveData
