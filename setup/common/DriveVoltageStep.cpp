/*
 * Handles the input-voltage and wiring choices that finish the drive part of an axis. Each handler
 * drops its dependent stage and re-reads the [Drive to Motor] row for the current record with the
 * stored feedback key. It then picks a drive-code column through InputVoltage, passes it to
 * takeDriveCode, and refreshes the curve-drive key from [Drive Cross Ref]. For steppers, the
 * voltage choice only fills the wiring list, and the wiring choice picks the plain or the parallel
 * column. The display hooks are virtual so that form-specific steps can override them.
 */
#include "setup/common/DriveVoltageStep.h"

#include "platform/DatabaseFault.h"
#include "platform/ListControl.h"
#include "setup/common/DriveToMotorRow.h"
#include "setup/common/InputVoltage.h"
#include "setup/common/Reconciliation.h"
#include "setup/common/TextBox.h"
#include "shell/AxisRecord.h"
#include "shell/Dependents.h"
#include "shell/Globals.h"
#include "shell/PartNumbers.h"

using namespace Globals;

DriveVoltageStep::DriveVoltageStep(const CascadeControls& controls, const QString& feedbackKey)
    : m_c(controls), m_feedbackKey(feedbackKey)
{
}

void DriveVoltageStep::lookUpCurveDriveKey(AxisRecord& record)
{
    const Recordset& rs = Run_Query(
        QStringLiteral("SELECT [Drive Cross Ref].[Drive Part Number], "
                       "[Drive Cross Ref].[Database Part Number] From [Drive Cross Ref] WHERE "
                       "((([Drive Cross Ref].[Drive Part Number])=?));"),
        {record.Drive_Part_Number});
    // Without a cross-reference row the curve key becomes empty instead of keeping its former
    // value.
    record.Curve_Drive_Part_Number = rs.eof() ? QString() : rs.text(QStringLiteral("Database Part Number"));
}

void DriveVoltageStep::takeDriveCode(AxisRecord& record, const QString& code, bool found, double busVoltage)
{
    // Code and bus voltage are stored before the build, so a DatabaseFault leaves them set while
    // Drive_Part_Number keeps its former value.
    record.Drive_Code = code;
    record.Bus_Voltage = busVoltage;
    // Without a row or a code there is no drive part number to build. Without
    // the drive's construction row the catalogue cannot build one: the drive
    // code goes, the voltage stays chosen.
    try {
        record.Drive_Part_Number = found ? Build_Drive_Part_Number(record.Drive_Name, code) : QString();
    } catch (const DatabaseFault& fault) {
        Reconciliation::met(fault, Stage::DriveCode);
    }
}

void DriveVoltageStep::showDriveResult(AxisRecord& record, bool)
{
    if (m_c.txtDrive)
        m_c.txtDrive->setText(QStringLiteral("Drive: ") + record.Drive_Part_Number + QStringLiteral("\r\nNotes: ")
                              + record.Drive_Notes);
}

void DriveVoltageStep::showCurveButton(const AxisRecord&, bool)
{
    m_c.show(m_c.cmdCurve);
}

void DriveVoltageStep::voltageClick()
{
    // With no selection (index -1) nothing changes, not even the dependents.
    if (m_c.cmbDriveVoltage->listIndex() == -1)
        return;
    // The wiring, the drive code and the curve of the former voltage go.
    Dependents::drop(Stage::Wiring);
    AxisRecord& record = Current_Record();
    const DriveToMotorRow row = DriveToMotorRow::read(record, m_feedbackKey, DriveToMotorRow::VoltagesOnly);
    const QString voltage = m_c.cmbDriveVoltage->text();

    if (record.Part_Number_Type != QLatin1String("Stepper")) {
        if (const InputVoltage::Item* item = InputVoltage::find(voltage)) {
            // found is decided by Null rather than by text, so an empty code still builds a part
            // number; a voltage InputVoltage does not know leaves the drive code untouched.
            const bool found = !row.isNull(item->plainColumn);
            takeDriveCode(record, row.text(item->plainColumn), found, item->busVoltage);
        }
        record.Drive_Voltage = voltage;
        // A servo chosen after a stepper has no wiring.
        record.Motor_Wiring.clear();
        showDriveResult(record, true);
        showCurveButton(record, true);
        lookUpCurveDriveKey(record);
        return;
    }

    m_c.cmbWiring->clear();
    if (const InputVoltage::Item* item = InputVoltage::find(voltage))
        m_c.cmbWiring->addItems(InputVoltage::wirings(row, *item));
    m_c.show(m_c.lblwiring);
    m_c.show(m_c.cmbWiring);
    // During a replay no wiring is selected here and the curve key is not refreshed.
    if (!Loading_Project && m_c.cmbWiring->listCount() > 0) {
        m_c.cmbWiring->setListIndex(0);
        lookUpCurveDriveKey(record);
    }
}

void DriveVoltageStep::wiringClick()
{
    Dependents::drop(Stage::DriveCode);
    AxisRecord& record = Current_Record();
    const DriveToMotorRow row = DriveToMotorRow::read(record, m_feedbackKey, DriveToMotorRow::VoltagesOnly);
    const bool series = m_c.cmbWiring->text() == QLatin1String("SERIES");
    if (const InputVoltage::Item* item = InputVoltage::find(m_c.cmbDriveVoltage->text())) {
        // Only the exact text "SERIES" takes the plain column; any other wiring takes the parallel
        // one.
        const QString& column = series ? item->plainColumn : item->parallelColumn;
        takeDriveCode(record, row.text(column), !row.isNull(column), item->busVoltage);
    }
    // Runs after takeDriveCode, so the key is looked up for the new part number.
    lookUpCurveDriveKey(record);
    record.Drive_Voltage = m_c.cmbDriveVoltage->text();
    showDriveResult(record, false);
    record.Motor_Wiring = m_c.cmbWiring->text();
    showCurveButton(record, false);
}
