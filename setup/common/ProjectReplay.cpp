/*
 * Puts a saved axis record back onto the cascade's lists, one stage at a time, in the order the
 * lists depend on each other: technology, drive and series, the motor's detail lists, the motor
 * option and gearhead, then voltage, wiring and cable lengths. Each stage runs through attempt.
 * For a single axis, a NotOffered thrown by a stage is swallowed and the next stage runs. In the
 * other modes the Reconciliation runs the stage, given the stage and Current_Axis. The with*
 * setters return *this so they can be chained before run.
 */
#include "setup/common/ProjectReplay.h"

#include "setup/common/FileRefused.h"
#include "setup/common/MotorOptionsStep.h"
#include "setup/common/NotOffered.h"
#include "setup/common/Reconciliation.h"

#include "platform/ListControl.h"
#include "shell/AxisRecord.h"
#include "shell/Globals.h"
#include "shell/ProjectFile.h"
#include "shell/frmGear.h"

#include <algorithm>
#include <stdexcept>

using namespace Globals;

namespace {
const QString kQdServo = QStringLiteral("QD_Servo");
} // namespace

ProjectReplay::ProjectReplay(const CascadeControls& controls, Mode mode, Reconciliation* reconciliation)
    : m_c(controls), m_mode(mode), m_reconciliation(reconciliation)
{
    // attempt dereferences the reconciliation in every mode but Axis, so building such a replay
    // without one throws here instead.
    if (mode != Axis && !reconciliation)
        throw std::logic_error("A project file's replay reconciles it with the catalogue.");
}

ProjectReplay& ProjectReplay::withRules(const CascadeRules& rules)
{
    m_rules = rules;
    return *this;
}

ProjectReplay& ProjectReplay::withControllerDrives(std::function<void()> list)
{
    m_controllerDrives = std::move(list);
    return *this;
}

ProjectReplay& ProjectReplay::withVoltageLine(bool held)
{
    m_voltageLine = held;
    return *this;
}

// Only NotOffered is caught in Axis mode; any other exception from the step propagates.
void ProjectReplay::attempt(Stage stage, const std::function<void()>& step) const
{
    if (m_mode != Axis) {
        m_reconciliation->attempt(stage, Current_Axis, step);
        return;
    }
    try {
        step();
    } catch (const NotOffered&) {
        // The list keeps what the step reached; the next step runs.
    }
}

// An empty value clears the selection; a non-empty one goes only into a shown list, so a hidden
// list keeps whatever it holds.
void ProjectReplay::selectWhenShown(ListControl* list, const QString& value)
{
    if (value.isEmpty())
        list->setListIndex(-1);
    else if (!list->isHidden())
        select(list, value);
}

void ProjectReplay::checkAccessories(const AccessoryChoice& choice)
{
    if (!AccessoryStore::Could_Be_Stored(choice))
        throw FileRefused(QStringLiteral("The accessory lists of the project file are no dialog's."));
}

// The index of the list's entry that holds the saved value, narrowed to int; callers take a
// negative result as not offered.
int ProjectReplay::entry(const ListControl* list, const QString& saved)
{
    return static_cast<int>(ProjectFile::entryOf(list->items(), saved));
}

void ProjectReplay::select(ListControl* list, const QString& value)
{
    // A handler that does not take the choice puts the former entry back.
    const int at = entry(list, value);
    // All three checks are needed: the value must be listed, the list must accept the text, and
    // the text it then shows must still hold the value, because a refusing handler restores the
    // former entry.
    if (at < 0 || !list->setText(list->items().at(at)) || !ProjectFile::holds(value, list->text()))
        throw NotOffered(QStringLiteral("\"%1\" is not offered in %2.").arg(value, list->objectName()));
}

void ProjectReplay::selectOrClear(ListControl* list, const QString& value)
{
    if (value.isEmpty())
        list->setListIndex(-1);
    else
        select(list, value);
}

QString ProjectReplay::lookUpTechnology(const AxisRecord& record) const
{
    if (!record.Motor_Series.isEmpty()) {
        // With a series, the technology is the Motor Type of the first matching Motors row in
        // Motor Type order; without one, it comes from the rules' drive query and column.
        const Recordset& rs = Run_Query(QStringLiteral("SELECT DISTINCT [Motors].[Motor Type], [Motors].[Motor Name]"
                                                       "FROM [Motors] WHERE (([Motors].[Motor Name]) = ?) "
                                                       "ORDER BY [Motors].[Motor Type];"),
                                        {record.Motor_Series});
        if (rs.eof())
            throw NotOffered(QStringLiteral("The motor series \"%1\" is not offered.").arg(record.Motor_Series));
        return rs.text(QStringLiteral("Motor Type"));
    }
    const Recordset& rs = Run_Query(m_rules.driveTechnologySql, {record.Drive_Name});
    if (rs.eof())
        throw NotOffered(QStringLiteral("The drive \"%1\" is not offered.").arg(record.Drive_Name));
    return rs.text(m_rules.driveTechnologyColumn);
}

void ProjectReplay::run(AxisRecord& record) const
{
    // The order matters: each stage fills the lists the next one picks from, so a later stage
    // cannot run first.
    replayProduct(record);
    replayMotorDetails(record);
    replayMotorOption(record);
    replayVoltageWiringAndCables(record);
}

void ProjectReplay::replayProduct(const AxisRecord& record) const
{
    // Technology, looked up for files that have none.
    attempt(Stage::Technology, [&] {
        if (!record.Motor_Technology.isEmpty())
            select(m_c.cmbMotor_Tech, record.Motor_Technology);
        else if (!record.Motor_Series.isEmpty() || !record.Drive_Name.isEmpty())
            select(m_c.cmbMotor_Tech, lookUpTechnology(record));
        else
            m_c.cmbMotor_Tech->setListIndex(-1);
    });

    // The drive first, unless the technology's list lacks it: a controller
    // chosen after the technology lists every drive of its own, and else the
    // series' own drive list holds every drive paired with it, whatever its table.
    const auto driveOffered = [&] {
        return record.Drive_Name.isEmpty() || entry(m_c.driveList, record.Drive_Name) >= 0;
    };
    // A drive missing from the technology's list may still be offered once the controller lists
    // its drives, so that callback runs before the drive is looked up again.
    if (!driveOffered() && m_controllerDrives)
        m_controllerDrives();
    // If the drive is still missing but the series is listed, the series goes first so that its
    // own drive list can hold the drive.
    const bool seriesFirst = !driveOffered() && entry(m_c.cmbMotor_Series, record.Motor_Series) >= 0;
    if (seriesFirst)
        attempt(Stage::Series, [&] { selectOrClear(m_c.cmbMotor_Series, record.Motor_Series); });
    attempt(Stage::Drive, [&] { selectOrClear(m_c.driveList, record.Drive_Name); });
    if (!seriesFirst)
        attempt(Stage::Series, [&] { selectOrClear(m_c.cmbMotor_Series, record.Motor_Series); });
}

void ProjectReplay::selectDetail(const AxisRecord& record, ListControl* list, qsizetype position)
{
    // The motor's details in the order the lists take them: an empty value
    // with a value after it was the list's empty entry, chosen.
    const bool qdServo = record.Part_Number_Type == kQdServo;
    using Field = QString AxisSelections::*;
    // The order follows the lists. For a QD_Servo record the shaft option comes fourth and the
    // feedback fifth; otherwise they are the other way round. For example, position 3 reads
    // Shaft_Option for QD_Servo and Feedback for anything else.
    const QList<Field> details = {&AxisSelections::Frame_Size, &AxisSelections::Stack_Length,
                                  &AxisSelections::Winding,
                                  qdServo ? &AxisSelections::Shaft_Option : &AxisSelections::Feedback,
                                  qdServo ? &AxisSelections::Feedback : &AxisSelections::Shaft_Option,
                                  &AxisSelections::Cable_Option, &AxisSelections::Motor_Option,
                                  &AxisSelections::Drive_Voltage};
    const QString& value = record.*details.at(position);
    const bool chosenAfter = std::any_of(details.begin() + position + 1, details.end(),
                                         [&](Field later) { return !(record.*later).isEmpty(); });
    // Example: Winding is empty, Feedback is not, and the winding list has an empty entry; the
    // empty entry is then selected rather than the list being cleared, so the lists after it stay
    // filled.
    if (value.isEmpty() && chosenAfter && list->findEntry(QString()) >= 0)
        select(list, QString());
    else
        selectOrClear(list, value);
}

void ProjectReplay::replayMotorDetails(const AxisRecord& record) const
{
    attempt(Stage::FrameSize, [&] { selectDetail(record, m_c.cmbFrame_size, 0); });
    attempt(Stage::StackLength, [&] { selectDetail(record, m_c.cmbStack_length, 1); });
    attempt(Stage::Winding, [&] { selectDetail(record, m_c.cmbWinding, 2); });
    attempt(Stage::FourthList, [&] { selectDetail(record, m_c.cmbFeedback, 3); });
    // The value of the fifth list, in the same swapped order as selectDetail's table.
    const QString fifth = record.Part_Number_Type == kQdServo ? record.Feedback : record.Shaft_Option;
    // The gearhead dialog adds its keyway entry where the list spells the
    // keyway otherwise, whatever the series and frame are named: a project
    // saved with it needs it again.
    if (ProjectFile::holds(fifth, frmGear::Keyway) && entry(m_c.cmbShaft_options, fifth) < 0
        && MotorOptionsStep::catalogueKeyway(m_c.cmbShaft_options->items()) >= 0)
        m_c.cmbShaft_options->addItem(frmGear::Keyway);
    attempt(Stage::FifthList, [&] { selectDetail(record, m_c.cmbShaft_options, 4); });
    attempt(Stage::CableOption, [&] { selectDetail(record, m_c.cmbCable_Option, 5); });
}

void ProjectReplay::replayMotorOption(AxisRecord& record) const
{
    // A GXX code counts as no gearhead, so such a record replays its motor option like any other
    // detail.
    const bool gearheadChosen = !record.Motor_Option.isEmpty() && !record.Gearhead_Code.isEmpty()
        && record.Gearhead_Code.compare(QLatin1String("GXX"), Qt::CaseInsensitive) != 0;
    if (!gearheadChosen) {
        attempt(Stage::MotorOption, [&] { selectDetail(record, m_c.cmbOptions, 6); });
        return;
    }
    // A stored gearhead is taken only where the user could have chosen it:
    // the motor offers the gearhead option and the gearhead dialog this code.
    const bool placeholder = std::ranges::any_of(m_c.cmbOptions->items(), [](const QString& option) {
        return option.startsWith(QLatin1String("GXX"), Qt::CaseInsensitive);
    });
    attempt(Stage::MotorOption, [&] {
        // With no placeholder, the saved option must still be listed for this stage to pass; with
        // a placeholder, this stage checks nothing.
        if (!placeholder && entry(m_c.cmbOptions, record.Motor_Option) < 0)
            throw NotOffered(QStringLiteral("The motor option \"%1\" is not offered.").arg(record.Motor_Option));
    });
    attempt(Stage::Gearhead, [&] {
        // Without a placeholder the offered list stays empty, so the search fails and the gearhead
        // is refused.
        const QStringList gearheads = placeholder ? frmGear::Offered_Gearheads(record) : QStringList();
        const auto code = std::ranges::find_if(
            gearheads, [&](const QString& offered) { return ProjectFile::holds(record.Gearhead_Code, offered); });
        if (code == gearheads.end())
            throw NotOffered(
                QStringLiteral("The gearhead \"%1\" is not offered for this motor.").arg(record.Gearhead_Code));
        // The notes stand as the file holds them: the user may have emptied them.
        record.Gearhead_Code = *code;
        m_c.cmbOptions->addItem(*code);
        select(m_c.cmbOptions, *code);
    });
}

void ProjectReplay::replayVoltageWiringAndCables(const AxisRecord& record) const
{
    // Only what the motor options step offered.
    const bool intoShownLists = m_mode != Project;
    attempt(Stage::Voltage, [&] {
        if (m_mode == Axis) {
            // An axis without a voltage keeps none.
            if (!m_c.cmbDriveVoltage->isHidden() && !record.Drive_Voltage.isEmpty())
                select(m_c.cmbDriveVoltage, record.Drive_Voltage);
        } else if (!record.Drive_Voltage.isEmpty()) {
            if (!intoShownLists || !m_c.cmbDriveVoltage->isHidden())
                select(m_c.cmbDriveVoltage, record.Drive_Voltage);
        } else if (m_c.cmbOptions->listIndex() != -1 && !m_voltageLine) {
            m_c.cmbDriveVoltage->setListIndex(0); // an empty list selects nothing
        } else {
            m_c.cmbDriveVoltage->setListIndex(-1);
        }
    });

    attempt(Stage::Wiring, [&] {
        // An empty saved wiring leaves the list untouched rather than clearing it.
        if (!record.Motor_Wiring.isEmpty() && (!intoShownLists || !m_c.cmbWiring->isHidden()))
            select(m_c.cmbWiring, record.Motor_Wiring);
    });

    // Each cable length is cleared when the file saved none, so a length left from an earlier axis
    // is not kept.
    attempt(Stage::MotorCableLength, [&] { selectOrClear(m_c.cmbMotor_Cable_Length, record.Motor_Cable_Length); });
    attempt(Stage::FeedbackCableLength,
            [&] { selectOrClear(m_c.cmbFeedback_Cable_Length, record.Feedback_Cable_Length); });
}
