/*
 * Tests how motor and drive part numbers are built: first the pure MotorPartNumber::build recipes
 * on hand-made records, then the Drive Setup form wired to a sample catalogue. The form tests go
 * through the DriveFormTest helpers: useCatalogueWith edits the catalogue and must come before
 * configure. configure picks the cascade lists in order, and an empty entry leaves a list as it
 * stands. pick, click and the gearhead helpers act as the user would. Results are read back from
 * the shared AxisRecord returned by record() and from the widgets. Globals::Loading_Project stands
 * in for a project replay, so a test that sets it clears it before steps that must behave
 * normally.
 */
#include "DriveFormTest.h"

#include "curves/frmCurve.h"
#include "platform/ListControl.h"
#include "platform/MultiList.h"
#include "platform/OptionButton.h"
#include "setup/common/MotorPartNumber.h"
#include "setup/common/TextBox.h"
#include "setup/drive/frmDrive_Setup.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/frmAccessories.h"
#include "sizing/MotorModelACX.h"


namespace {

// Sets only the nine fields MotorPartNumber::build reads and leaves every other field at its
// default, so each expectation checks one recipe alone.
AxisRecord motor(const char* type, const char* series, const char* frame, const char* stack, const char* winding,
                 const char* feedback, const char* shaft, const char* cable, const char* option)
{
    AxisRecord r;
    r.Part_Number_Type = type;
    r.Motor_Series = series;
    r.Frame_Size = frame;
    r.Stack_Length = stack;
    r.Winding = winding;
    r.Feedback = feedback;
    r.Shaft_Option = shaft;
    r.Cable_Option = cable;
    r.Motor_Option = option;
    return r;
}

QString partNumber(const AxisRecord& r)
{
    const auto built = MotorPartNumber::build(r);
    return built ? built->partNumber : QStringLiteral("<none>");
}

} // namespace

TEST(MotorPartNumberTest, RecipesLeaveOutNotApplicableAndEmptyPieces)
{
    const AxisRecord l7 = motor("L7_Servo", "KX", "23", "1", "A", "E = Encoder", "K = Keyway", "C = Connectors",
                                "B = Holding Brake");
    // Coded fields give only the text before " = ". KX, 23, 1, A, E, then a dash before the shaft,
    // then K, C and B gives KX231AE-KCB.
    EXPECT_EQ(partNumber(l7), "KX231AE-KCB");
    AxisRecord r = l7;
    // "N/A" drops the shaft piece and its dash. "None" has no " = ", so the L7 recipe writes it
    // whole.
    r.Shaft_Option = "N/A";
    r.Motor_Option = "None";
    EXPECT_EQ(partNumber(r), "KX231AECNone"); // no "-" without a shaft; "None" is a code here
    // An empty cable adds nothing, and an option without " = " (a gearhead code) goes in whole,
    // with its own dash.
    r.Cable_Option.clear();
    r.Motor_Option = "GP23-010";
    EXPECT_EQ(partNumber(r), "KX231AEGP23-010");

    // In the QD recipe the frame's code 130 is used and the shaft code comes before the feedback,
    // with no dash: QDM 130 2 A M1 E C 0.
    EXPECT_EQ(partNumber(motor("QD_Servo", "QDM", "130 = 130 mm", "2", "A", "E = Encoder", "M1 = IEC Flange",
                               "C = Connectors", "0 = Standard")),
              "QDM1302AM1EC0");

    // In the stepper recipe the dash comes before the feedback, and unlike L7 a "None" option is
    // left out: SX 23 1 A - S F C.
    AxisRecord stepper = motor("Stepper", "SX", "23", "1", "A", "S = Single Shaft", "F = Flatted Shaft",
                               "C = Connector", "None");
    EXPECT_EQ(partNumber(stepper), "SX231A-SFC");
    stepper.Motor_Option = "E = Rear Encoder";
    EXPECT_EQ(partNumber(stepper), "SX231A-SFCE");
    // With no feedback the dash goes too, since the dash belongs to the feedback here.
    stepper.Feedback = "N/A";
    EXPECT_EQ(partNumber(stepper), "SX231AFCE");

    // The Colbitum recipe puts "G3-" after the series and uses the stack's code 210. The winding
    // 460VAC does not appear, so the result is CTG3-40210E-SCW.
    AxisRecord colbitum = motor("Colbitum", "CT", "40", "210 = 210 mm", "460VAC", "E = 20-bit Encoder",
                                "S = Solid Shaft", "C = Connectors", "W = Water Cooling");
    auto built = MotorPartNumber::build(colbitum);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->partNumber, "CTG3-40210E-SCW");
    // The water-cooling option marks the result as one that removes any gearhead. The form uses
    // this mark in the ColbitumOptionClearsTheGearhead test below.
    EXPECT_TRUE(built->clearsGearhead);
    colbitum.Motor_Option = "N/A";
    built = MotorPartNumber::build(colbitum);
    EXPECT_EQ(built->partNumber, "CTG3-40210E-SC");
    EXPECT_FALSE(built->clearsGearhead);
    // Without a series the "CTG3-" prefix goes with it, leaving frame, stack and the rest.
    colbitum.Motor_Series = "N/A";
    EXPECT_EQ(partNumber(colbitum), "40210E-SC");

    // A type with no recipe builds nothing at all, not an empty part number.
    EXPECT_FALSE(MotorPartNumber::build(motor("Linear", "LX", "1", "1", "A", "E", "S", "C", "0")));
    // A type in another case is that type.
    EXPECT_EQ(partNumber(motor("l7_servo", "KX", "1", "1", "A", "E", "S", "C", "0")),
              partNumber(motor("L7_Servo", "KX", "1", "1", "A", "E", "S", "C", "0")));
}

// Fixture adding only a reader for the motor result box, whose text holds the cable parts and the
// motor notes.
class DriveMotorOptionsTest : public DriveFormTest {
protected:
    QString motorText() { return box("txtMotor")->text(); }
};

TEST_F(DriveMotorOptionsTest, StepperBuildsMotorAndDrivePartNumbersThroughTheWiring)
{
    // The configure entries run in cascade order: technology, drive, series, frame, stack,
    // winding, feedback, shaft, cable and option.
    configure({"Stepper", "SMD-48", "SX", "23", "1", "B", "S = Single Shaft", "F = Flatted Shaft", "C = Connector",
               "None"});
    EXPECT_EQ(items("cmbOptions"), (QStringList {"E = Rear Encoder", "None"}));
    const AxisRecord& r = record();
    EXPECT_EQ(box("txtMotor_Part")->text(), "Motor: SX231B-SFC");
    // The voltage list takes its first entry and the wiring list its first, so the drive code
    // comes from the series column at 24VDC.
    EXPECT_EQ(items("cmbDriveVoltage"), (QStringList {"24VDC", "48VDC", "75VDC"}));
    EXPECT_EQ(text("cmbDriveVoltage"), "24VDC");
    EXPECT_EQ(items("cmbWiring"), (QStringList {"SERIES", "PARALLEL"}));
    EXPECT_EQ(text("cmbWiring"), "SERIES");
    EXPECT_FALSE(hidden("cmbWiring"));
    EXPECT_FALSE(hidden("lblwiring"));
    EXPECT_EQ(r.Drive_Code, "3");
    // The drive part is the drive name without its dash, then "-", then the code: SMD-48 with code
    // 3 gives SMD48-3. For a stepper the curve uses the same text.
    EXPECT_EQ(r.Drive_Part_Number, "SMD48-3");
    EXPECT_EQ(r.Curve_Drive_Part_Number, "SMD48-3");
    // The curve motor part is the motor part cut before its dash.
    EXPECT_EQ(r.Curve_Motor_Part_Number, "SX231B");
    EXPECT_EQ(r.Motor_Wiring, "SERIES");
    EXPECT_EQ(r.Bus_Voltage, 24.0);
    EXPECT_EQ(box("txtDrive")->text(), "Drive: SMD48-3\r\nNotes: Microstepping drive, 24-75 VDC");

    // The parallel column of the same row holds 6, so the code, the part and the curve part all
    // switch.
    pick("cmbWiring", "PARALLEL");
    EXPECT_EQ(r.Drive_Code, "6");
    EXPECT_EQ(r.Drive_Part_Number, "SMD48-6");
    EXPECT_EQ(r.Curve_Drive_Part_Number, "SMD48-6");
    EXPECT_EQ(r.Motor_Wiring, "PARALLEL");

    // A new voltage refills the wiring list and selects SERIES again. The part returns to SMD48-3
    // and the bus follows the voltage.
    pick("cmbDriveVoltage", "75VDC"); // the wiring list refills and takes its first entry
    EXPECT_EQ(text("cmbWiring"), "SERIES");
    EXPECT_EQ(r.Drive_Part_Number, "SMD48-3");
    EXPECT_EQ(r.Bus_Voltage, 75.0);
    EXPECT_EQ(r.Drive_Voltage, "75VDC");

    // While a project is replayed the wiring waits for the replay to choose it.
    Globals::Loading_Project = true;
    // During replay the wiring list refills but nothing is selected, and the record keeps 75VDC.
    // The replay is expected to select both later.
    pick("cmbDriveVoltage", "48VDC");
    EXPECT_EQ(items("cmbWiring"), (QStringList {"SERIES", "PARALLEL"}));
    EXPECT_EQ(list("cmbWiring")->listIndex(), -1);
    EXPECT_EQ(r.Drive_Voltage, "75VDC");
    Globals::Loading_Project = false;

    // Choosing the series again drops the voltage, the wiring and the drive code with them.
    pick("cmbMotor_Series", "SX");
    EXPECT_TRUE(r.Drive_Voltage.isEmpty());
    EXPECT_EQ(r.Bus_Voltage, 0.0);
    EXPECT_EQ(r.Motor_Wiring, "");
    EXPECT_EQ(r.Drive_Code, "");
}

TEST_F(DriveMotorOptionsTest, StepperWiringOffersWhatTheColumnsOffer)
{
    // Gives this one row a 460V series code, so the stepper also offers the two AC voltages read
    // from that column.
    useCatalogueWith({"UPDATE [Drive to Motor] SET [460VAC_Drive]='9' WHERE [Drive Name]='SMD-48' AND "
                      "[Motor Name]='SX' AND Frame_Size='23' AND Stack_Length='3' AND Winding='A'"});
    configure({"Stepper", "SMD-48", "SX", "23", "3", "A", "S = Single Shaft", "R = Round Shaft", "C = Connector",
               "E = Rear Encoder"});
    EXPECT_EQ(items("cmbDriveVoltage"), (QStringList {"24VDC", "48VDC", "75VDC", "400VAC", "460VAC"}));
    // At 75VDC only the parallel column holds a code for stack 3, winding A, so PARALLEL is the
    // only entry and it selects itself.
    pick("cmbDriveVoltage", "75VDC");
    EXPECT_EQ(items("cmbWiring"), QStringList {"PARALLEL"});
    EXPECT_EQ(text("cmbWiring"), "PARALLEL");
    EXPECT_EQ(record().Drive_Part_Number, "SMD48-6");

    // At 400 V a stepper reads the 460 V columns at the 400 V bus.
    pick("cmbDriveVoltage", "400VAC");
    EXPECT_EQ(items("cmbWiring"), QStringList {"SERIES"});
    EXPECT_EQ(text("cmbWiring"), "SERIES");
    EXPECT_EQ(record().Drive_Part_Number, "SMD48-9");
    EXPECT_EQ(record().Drive_Voltage, "400VAC");
    // The bus voltage is the 400V one (565) even though the code comes from the 460V column.
    EXPECT_EQ(record().Bus_Voltage, 565.0);
}

TEST_F(DriveMotorOptionsTest, ServoVoltagesGiveDrivePartNumbersAndBusVoltages)
{
    // Winding B and cable option C are selected by the form itself, since the configuration leaves
    // them empty.
    configure(kLmServo);
    EXPECT_EQ(text("cmbWinding"), "B");
    EXPECT_EQ(text("cmbCable_Option"), "C = Connectors");
    const AxisRecord& r = record();
    // LM, 80, 2, B, R, then the dash, then S, C and 0 gives LM802BR-SC0.
    EXPECT_EQ(r.Motor_Part_Number, "LM802BR-SC0");
    EXPECT_EQ(items("cmbDriveVoltage"), (QStringList {"400VAC", "460VAC"}));
    EXPECT_EQ(r.Drive_Voltage, "400VAC");
    // A servo drive part is the drive name without its dash, then the code, then "-A0": BSD46 + 04
    // + -A0. The curve uses it without the "-A0" suffix.
    EXPECT_EQ(r.Drive_Part_Number, "BSD4604-A0");
    EXPECT_EQ(r.Bus_Voltage, 565.0);
    EXPECT_EQ(r.Curve_Drive_Part_Number, "BSD4604");
    pick("cmbDriveVoltage", "460VAC");
    EXPECT_EQ(r.Drive_Part_Number, "BSD4604-A0");
    EXPECT_EQ(r.Drive_Code, "04");
    // The pairs seen across these tests are 24VDC→24, 75VDC→75, 120VAC→170, 230VAC→325, 400VAC→565
    // and 460VAC→650.
    EXPECT_EQ(r.Bus_Voltage, 650.0);
    EXPECT_EQ(r.Drive_Voltage, "460VAC");
    // Servos have no wiring, so the field stays empty and the wiring list stays hidden.
    EXPECT_TRUE(r.Motor_Wiring.isEmpty());
    EXPECT_TRUE(hidden("cmbWiring"));

    for (const char* name : {"txtDrive", "lblDrive", "txtMotor_Part", "lblMotor_Part", "txtMotor", "lblMotor",
                             "Line5", "Line6", "Line7", "Line8", "cmbDriveVoltage", "lblDriveVoltage", "cmdCurve",
                             "cmbMotor_Cable_Length", "cmbFeedback_Cable_Length"})
        EXPECT_FALSE(hidden(name)) << name;
    // Before any length is chosen the cable parts are their base names, with no length suffix.
    EXPECT_EQ(motorText(), "Motor Cable: MPC-S3\r\nFeedback Cable: FBC-R\r\nNotes: 7.50 N-m continuous, 3000 rpm "
                           "max, Resolver");
    // The lengths are ordered as text, so "10" comes before "3", and none is selected.
    EXPECT_EQ(items("cmbMotor_Cable_Length"), (QStringList {"10", "15", "25", "3", "5"}));
    EXPECT_EQ(list("cmbMotor_Cable_Length")->listIndex(), -1);
}

TEST_F(DriveMotorOptionsTest, OfferedVoltagesFollowCodesNotApplicableNullAndEmptyText)
{
    // One KX 23 row gets every kind of column value. A voltage is offered when either of its two
    // columns holds text other than "N/A", including empty text. 48VDC (both N/A) and 460VAC (both
    // Null) drop out.
    useCatalogueWith({"UPDATE [Drive to Motor] SET [24VDC_Drive]='12', [24VDC_Drive_Parallel]=NULL, "
                      "[48VDC_Drive]='N/A', [48VDC_Drive_Parallel]='N/A', [75VDC_Drive]=NULL, "
                      "[75VDC_Drive_Parallel]='07', [120VAC_Drive]='', [120VAC_Drive_Parallel]=NULL, "
                      "[230VAC_Drive]='N/A', [230VAC_Drive_Parallel]='06', [460VAC_Drive]=NULL, "
                      "[460VAC_Drive_Parallel]=NULL WHERE [Drive Name]='BSD-230' AND [Motor Name]='KX' AND "
                      "Frame_Size='23' AND Stack_Length='1' AND Winding='A' AND Feedback='E = Encoder' AND "
                      "Cable_Option='C = Connectors'"});
    configure(kKxServo);
    const AxisRecord& r = record();
    EXPECT_EQ(items("cmbDriveVoltage"), (QStringList {"24VDC", "75VDC", "120VAC", "230VAC"}));
    EXPECT_EQ(r.Drive_Part_Number, "BSD2312-A0");
    EXPECT_EQ(r.Curve_Drive_Part_Number, "BSD2312");
    EXPECT_EQ(r.Bus_Voltage, 24.0);

    // A Null code builds no part number.
    pick("cmbDriveVoltage", "75VDC");
    EXPECT_TRUE(r.Drive_Code.isEmpty());
    EXPECT_TRUE(r.Drive_Part_Number.isEmpty());
    EXPECT_TRUE(r.Curve_Drive_Part_Number.isEmpty());
    EXPECT_EQ(r.Bus_Voltage, 75.0);
    // The drive text keeps its "Drive: " prefix and the drive's notes even with an empty part.
    EXPECT_EQ(box("txtDrive")->text(), "Drive: \r\nNotes: 3.0 A continuous, 9.0 A peak (rms), 120/230 VAC single phase");

    // Text codes go in as they stand: empty text gives BSD23-A0 and "N/A" gives BSD23N/A-A0.
    // Neither raises a message.
    pick("cmbDriveVoltage", "120VAC");
    EXPECT_EQ(r.Drive_Part_Number, "BSD23-A0");
    EXPECT_EQ(r.Bus_Voltage, 170.0);
    pick("cmbDriveVoltage", "230VAC");
    EXPECT_EQ(r.Drive_Part_Number, "BSD23N/A-A0");
    EXPECT_EQ(r.Bus_Voltage, 325.0);
    EXPECT_TRUE(msg->messages().isEmpty());
}

TEST_F(DriveMotorOptionsTest, NoVoltageOrNoRowEndsTheStepWithEmptyTexts)
{
    // Leaves stack 2 of KX 23 on BSD-230 with no offered voltage.
    useCatalogueWith({"UPDATE [Drive to Motor] SET [120VAC_Drive]='N/A', [230VAC_Drive]='N/A', "
                      "[460VAC_Drive]=NULL, [460VAC_Drive_Parallel]=NULL WHERE [Drive Name]='BSD-230' AND "
                      "[Motor Name]='KX' AND Frame_Size='23' AND Stack_Length='2'"});
    configure(kKxServo);
    // Empty entries keep the lists from the first configure, so only the stack and what lies below
    // it change.
    configure({"", "", "", "", "2", "A", "E = Encoder", "S = Smooth Shaft", "C = Connectors", "B = Holding Brake"});
    EXPECT_TRUE(items("cmbDriveVoltage").isEmpty());
    EXPECT_EQ(box("txtDrive")->text(), ""); // no drive of the configuration before
    EXPECT_FALSE(hidden("cmbDriveVoltage"));
    EXPECT_EQ(list("cmbDriveVoltage")->listIndex(), -1);
    EXPECT_TRUE(record().Drive_Part_Number.isEmpty());
    EXPECT_EQ(box("txtMotor_Part")->text(), "Motor: KX232AE-SCB");
    // The list-filling flag must be cleared again even when the voltage step ends early.
    EXPECT_FALSE(Globals::Loading_Lists);

    // A row that has gone: empty texts and lists, no failure.
    record().Drive_Name = "Gone";
    pick("cmbOptions", "0 = Standard");
    // The texts keep their labels with empty values, and the cable lengths and curve part stay
    // empty without a message.
    EXPECT_EQ(box("txtMotor")->text(), "Motor Cable: \r\nFeedback Cable: \r\nNotes: ");
    EXPECT_TRUE(items("cmbMotor_Cable_Length").isEmpty());
    EXPECT_TRUE(record().Curve_Motor_Part_Number.isEmpty());
    EXPECT_TRUE(msg->messages().isEmpty());
    EXPECT_FALSE(Globals::Loading_Lists);
}

TEST_F(DriveMotorOptionsTest, ServoAfterStepperOnOneDriveReportsNoWiring)
{
    // The stepper drive's copy of the servo rows, every column as it stands.
    useCatalogueWith({"CREATE TEMP TABLE kx AS SELECT * FROM [Drive to Motor] WHERE [Drive Name]='BSD-48' AND "
                      "Frame_Size='16' AND Stack_Length IN ('1', '2')",
                      "UPDATE kx SET [Drive Name]='SMD-48'", "INSERT INTO [Drive to Motor] SELECT * FROM kx"});
    configure(kSxStepper);
    ASSERT_EQ(record().Motor_Wiring, "SERIES");
    // The series changes the type to L7_Servo. The wiring left by the stepper must be cleared even
    // though the copied rows hold parallel codes.
    configure({"", "", "KX", "16", "1", "", "", "S = Smooth Shaft", "", "B = Holding Brake"});
    EXPECT_EQ(record().Part_Number_Type, "L7_Servo");
    EXPECT_EQ(record().Drive_Voltage, "24VDC");
    EXPECT_TRUE(record().Motor_Wiring.isEmpty());
    // Index 128 of the saved lines is the wiring.
    EXPECT_EQ(form()->Save_String().split('\r').at(128), QString());

    // Its project reopens.
    const QString saved = form()->Save_String();
    openProject(saved);
    EXPECT_TRUE(msg->messages().isEmpty());
    EXPECT_EQ(form()->Save_String(), saved);
}

TEST_F(DriveMotorOptionsTest, KeywayOnSize16NeedsAGearhead)
{
    // A bare "K" shaft on a size-16 KX is refused while no gearhead is chosen.
    configure({"Servo", "BSD-230", "KX", "16", "1", "", "", "K", "", "0 = Standard"});
    expectOnlyMessage(kKeywayMessage, MsgBox::OKOnly);
    // The keyway message is an OK-only box with no icon.
    EXPECT_EQ(msg->messages().at(0).icon, MsgBox::NoIcon);
    // The feedback was chosen again: the shaft options are offered anew.
    EXPECT_EQ(items("cmbShaft_options"), (QStringList {"K", "S = Smooth Shaft"}));
    EXPECT_EQ(list("cmbShaft_options")->listIndex(), -1);
    EXPECT_TRUE(items("cmbCable_Option").isEmpty());
    EXPECT_TRUE(record().Motor_Part_Number.isEmpty());
    EXPECT_TRUE(hidden("txtMotor_Part"));
    EXPECT_FALSE(Globals::Loading_Lists);

    // With a gearhead already chosen the keyway builds.
    pick("cmbShaft_options", "K");
    record().Gearhead_Code = "GP16-005";
    pick("cmbOptions", "B = Holding Brake");
    EXPECT_EQ(msg->messages().size(), 1);
    EXPECT_EQ(record().Motor_Part_Number, "KX161AE-KCB");
}

TEST_F(DriveMotorOptionsTest, KeywayRefusalCannotLoop)
{
    // Leaves one shaft entry (K) and one option for KX 16, so each of these lists selects itself.
    useCatalogueWith({"DELETE FROM [Shaft Options] WHERE [Motor Name]='KX' AND Frame_Size='16' AND "
                      "Shaft_Options<>'K'",
                      "DELETE FROM Options WHERE [Motor Name]='KX' AND Frame_Size='16' AND Options<>'0 = Standard'"});
    // The re-offered shaft list would pick K again by itself. A single prompt shows the refusal
    // does not repeat.
    configure({"Servo", "BSD-48", "", "16", "1"}); // every list below the stack length holds one entry
    EXPECT_EQ(msg->prompts(), QStringList {kKeywayMessage});
    EXPECT_EQ(text("cmbShaft_options"), "K");
    EXPECT_TRUE(record().Motor_Part_Number.isEmpty());
    EXPECT_FALSE(Globals::Loading_Lists);
}

TEST_F(DriveMotorOptionsTest, GearheadPlaceholderOpensTheGearheadDialogAndItsChoiceBuilds)
{
    // The placeholder option opens the gearhead dialog instead of building a part.
    configure({"Servo", "BSD-230", "KX", "16", "1", "", "", "K", "", "GXX = Gearhead"});
    EXPECT_TRUE(Forms::isLoaded("frmGear"));
    EXPECT_EQ(Globals::Current_Form, "frmGear");
    // System type 4 is the value this form's projects carry. The ProjectFileTest opening check
    // expects 4 after loading a drive file.
    EXPECT_EQ(Globals::System_Type, 4);
    EXPECT_EQ(record().Motor_Option, "GXX = Gearhead");
    // While the dialog is open the option is held as the placeholder and no motor part is shown.
    EXPECT_TRUE(hidden("txtMotor_Part"));
    EXPECT_TRUE(msg->messages().isEmpty());

    // The dialog offers only the gearheads of this frame size.
    EXPECT_EQ(Forms::find("frmGear")->findChild<ListControl*>("cmbGear")->items(),
              (QStringList {"GP16-005", "GP16-010"}));
    chooseGearhead("GP16-010");

    // The dialog adds the keyway to this series' shaft list and hands the gearhead back as the option.
    EXPECT_EQ(items("cmbShaft_options"), (QStringList {"K", "S = Smooth Shaft", "K = Keyway"}));
    EXPECT_EQ(text("cmbShaft_options"), "K = Keyway");
    EXPECT_EQ(items("cmbOptions").last(), "GP16-010");
    EXPECT_EQ(text("cmbOptions"), "GP16-010");
    const AxisRecord& r = record();
    EXPECT_EQ(r.Gearhead_Code, "GP16-010");
    EXPECT_EQ(r.Gearhead_Notes, "10:1 planetary, 12 arc-min backlash, 4 N-m rated output");
    EXPECT_EQ(r.Motor_Option, "GP16-010");
    EXPECT_EQ(box("txtMotor_Part")->text(), "Motor: KX161AE-KCGP16-010");
    // The drive part follows the default voltage: code 03 on BSD-230.
    EXPECT_EQ(r.Drive_Part_Number, "BSD2303-A0");
    EXPECT_EQ(Globals::Current_Form, "frmDrive_Setup");
    EXPECT_TRUE(msg->messages().isEmpty());
}

// The options list keeps the gearheads the dialog added; the record follows
// what the list shows, so a file saved now reopens to the same motor.
TEST_F(DriveMotorOptionsTest, AnOptionAfterAGearheadTakesTheGearheadAlongOrBack)
{
    // kKxServo with its option replaced by the placeholder, so the gearhead sits on a KX 23.
    QStringList kx23 = kKxServo;
    kx23.last() = "GXX = Gearhead";
    configure(kx23);
    chooseGearhead("GP23-005");
    // A plain option clears the code and notes, but the keyway added by the dialog stays on the
    // part: KX231AE-KC0.
    pick("cmbOptions", "0 = Standard");
    EXPECT_TRUE(record().Gearhead_Code.isEmpty());
    EXPECT_TRUE(record().Gearhead_Notes.isEmpty());
    EXPECT_EQ(record().Motor_Part_Number, "KX231AE-KC0");
    // Index 126 of the saved lines is the gearhead.
    EXPECT_EQ(form()->Save_String().split('\r').at(126), "");

    // The gearhead entry left in the list restores the code and, from the catalogue, the notes.
    pick("cmbOptions", "GP23-005");
    EXPECT_EQ(record().Gearhead_Code, "GP23-005");
    EXPECT_EQ(record().Gearhead_Notes, "5:1 planetary, 8 arc-min backlash, 11 N-m rated output");
    EXPECT_EQ(record().Motor_Part_Number, "KX231AE-KCGP23-005");
    EXPECT_TRUE(msg->messages().isEmpty());

    // On size 16 the keyway the dialog added goes back to the catalogue's,
    // which needs its gearhead.
    configure({"Servo", "BSD-230", "KX", "16", "1", "", "", "S = Smooth Shaft", "", "GXX = Gearhead"});
    chooseGearhead("GP16-005");
    pick("cmbOptions", "B = Holding Brake");
    EXPECT_EQ(msg->prompts(), QStringList {kKeywayMessage});
    EXPECT_TRUE(record().Motor_Part_Number.isEmpty());
}

// The placeholder picked again (twice) asks for another gearhead; closing the
// dialog without one changes nothing, and the project saved then reopens.
TEST_F(DriveMotorOptionsTest, ClosingTheGearheadDialogWithoutAGearheadChangesNothing)
{
    // The gearhead and the feedback length are set first, so the saved text has something to keep.
    configure({"Servo", "BSD-230", "KX", "16", "1", "", "", "K", "", "GXX = Gearhead"});
    chooseGearhead("GP16-005");
    pick("cmbFeedback_Cable_Length", "10");
    const QString saved = form()->Save_String();
    // Each way of leaving the dialog is tried, including Cancel after choosing a different
    // gearhead in it.
    for (const QString how : {"cmdCancel", "cmdDone", "close"}) {
        // The placeholder is picked twice in a row to check that a second opening of the dialog
        // also changes nothing.
        pick("cmbOptions", "GXX = Gearhead");
        pick("cmbOptions", "GXX = Gearhead");
        closeGearhead(how == "cmdCancel" ? "GP16-010" : "", how);
        EXPECT_EQ(text("cmbOptions"), "GP16-005");
        EXPECT_EQ(form()->Save_String(), saved) << how.toStdString();
    }
    openProject(saved);
    EXPECT_TRUE(msg->messages().isEmpty());
    EXPECT_EQ(form()->Save_String(), saved);
}

// A size-16 keyway that the catalogue names "K = Keyway" is valid, also once a gearhead is dropped.
TEST_F(DriveMotorOptionsTest, AKeywayEntryWithItsDescriptionIsValid)
{
    // Renames the catalogue's K so it matches the entry the dialog adds.
    useCatalogueWith({"UPDATE [Shaft Options] SET Shaft_Options='K = Keyway' WHERE Shaft_Options='K'"});
    configure({"Servo", "BSD-230", "KX", "16", "1", "", "", "K = Keyway", "", "GXX = Gearhead"});
    chooseGearhead("GP16-005");
    // Dropping the gearhead keeps the named keyway with no message, and the part keeps K.
    pick("cmbOptions", "0 = Standard");
    EXPECT_TRUE(msg->messages().isEmpty());
    EXPECT_EQ(record().Motor_Part_Number, "KX161AE-KC0");
}

TEST_F(DriveMotorOptionsTest, ColbitumOptionClearsTheGearhead)
{
    configure(kCtDirectDrive);
    // Set directly to see which options remove it.
    record().Gearhead_Code = "GP42-010";
    // The "N/A" option builds no mark for clearing, so the gearhead stays.
    pick("cmbOptions", "N/A");
    EXPECT_EQ(record().Motor_Part_Number, "CTG3-40210E-SC");
    EXPECT_EQ(record().Gearhead_Code, "GP42-010");
    pick("cmbOptions", "W = Water Cooling");
    EXPECT_EQ(record().Motor_Part_Number, "CTG3-40210E-SCW");
    EXPECT_TRUE(record().Gearhead_Code.isEmpty());
    // For Colbitum the curve drive part is the whole drive part.
    EXPECT_EQ(record().Drive_Part_Number, "BDD46-20");
    EXPECT_EQ(record().Curve_Drive_Part_Number, "BDD46-20");
}

TEST_F(DriveMotorOptionsTest, CableLengthIsHandedToTheOtherCableOnce)
{
    configure(kLmServo);
    // The motor length was empty, so the feedback length is copied to it. Each cable part gains a
    // three-digit length: 10 becomes -010.
    pick("cmbFeedback_Cable_Length", "10");
    EXPECT_EQ(text("cmbMotor_Cable_Length"), "10");
    const AxisRecord& r = record();
    EXPECT_EQ(r.Motor_Cable_Part_Number, "MPC-S3-010");
    EXPECT_EQ(r.Feedback_Cable_Part_Number, "FBC-R-010");
    EXPECT_EQ(motorText(), "Motor Cable: MPC-S3-010\r\nFeedback Cable: FBC-R-010\r\nNotes: 7.50 N-m continuous, "
                           "3000 rpm max, Resolver");
    // The motor length is now set, so a later feedback length is not copied: the copy happens
    // once.
    pick("cmbFeedback_Cable_Length", "3");
    EXPECT_EQ(text("cmbMotor_Cable_Length"), "10");
    EXPECT_EQ(r.Motor_Cable_Length, "10");
    EXPECT_EQ(r.Feedback_Cable_Part_Number, "FBC-R-003");
}

TEST_F(DriveMotorOptionsTest, CableLengthTheOtherCableLacksLeavesItUnselected)
{
    // Builds on BSD-48, whose motor cable lengths lack 15.
    configure({"Servo", "BSD-48", "", "23", "1", "", "", "S = Smooth Shaft", "", "0 = Standard"});
    EXPECT_EQ(items("cmbMotor_Cable_Length"), (QStringList {"10", "3", "5"}));
    // A length the other list does not hold leaves that list unselected and its record field
    // empty, and the motor cable text is then empty too.
    pick("cmbFeedback_Cable_Length", "15");
    EXPECT_EQ(list("cmbMotor_Cable_Length")->listIndex(), -1);
    EXPECT_TRUE(record().Motor_Cable_Length.isEmpty());
    EXPECT_EQ(motorText(), "Motor Cable: \r\nFeedback Cable: FBC-E-015\r\nNotes: 1.10 N-m continuous, 3750 rpm max, "
                           "Encoder");

    // While a project is replayed no length is handed over.
    Globals::Loading_Project = true;
    pick("cmbFeedback_Cable_Length", "10");
    EXPECT_EQ(list("cmbMotor_Cable_Length")->listIndex(), -1);
}

TEST_F(DriveMotorOptionsTest, ANewMotorChoiceDropsTheLengthsOfTheOldCables)
{
    configure(kKxServo);
    pick("cmbFeedback_Cable_Length", "10");
    ASSERT_EQ(record().Motor_Cable_Part_Number, "MPC-S1-010");

    // The same option again refills the length lists with nothing chosen: so is the record.
    pick("cmbOptions", "0 = Standard");
    EXPECT_EQ(list("cmbMotor_Cable_Length")->listIndex(), -1);
    for (const QString& slot : {record().Motor_Cable_Length, record().Motor_Cable_Part_Number,
                                record().Feedback_Cable_Length, record().Feedback_Cable_Part_Number})
        EXPECT_TRUE(slot.isEmpty());

    // A replay keeps its stored lengths, which it selects next; it selects no
    // voltage here, and what the former option gave is gone.
    pick("cmbFeedback_Cable_Length", "10");
    // A stale value is planted to show that the option step clears the curve drive part.
    record().Curve_Drive_Part_Number = "stale";
    Globals::Loading_Project = true;
    pick("cmbOptions", "B = Holding Brake");
    Globals::Loading_Project = false;
    // During replay the stored lengths survive for the replay to select, but the cable parts are
    // not rebuilt.
    EXPECT_EQ(record().Motor_Cable_Length, "10");
    EXPECT_EQ(record().Feedback_Cable_Length, "10");
    EXPECT_EQ(record().Feedback_Cable_Part_Number, "");
    // The voltage list refills unselected and waits for the replay's voltage.
    EXPECT_EQ(items("cmbDriveVoltage"), (QStringList {"120VAC", "230VAC"}));
    EXPECT_EQ(list("cmbDriveVoltage")->listIndex(), -1);
    EXPECT_EQ(record().Curve_Drive_Part_Number, "");
    EXPECT_EQ(record().Motor_Part_Number, "KX231AE-SCB");

    // Flying leads have no cables: the lists stay empty and hidden, and a
    // project saved then names none and opens again.
    configure({"", "", "", "", "", "", "", "", "L = Flying Leads", "0 = Standard"});
    EXPECT_TRUE(items("cmbMotor_Cable_Length").isEmpty());
    EXPECT_TRUE(hidden("cmbMotor_Cable_Length"));
    EXPECT_TRUE(hidden("lblMotor_Cable_Length"));
    const QStringList lines = form()->Save_String().split('\r');
    // Indexes 16 and 18 of the saved lines are the motor and feedback cable lengths.
    EXPECT_EQ(lines.at(16), QString());
    EXPECT_EQ(lines.at(18), QString());
    openProject(lines.join('\r'));
    EXPECT_TRUE(msg->messages().isEmpty());
    EXPECT_EQ(record().Motor_Part_Number, "KX231AE-SL0");
}

TEST_F(DriveMotorOptionsTest, DriveAccessoriesAreChosenInTheSharedDialog)
{
    configure({"Servo", "BSD-230"});
    ASSERT_FALSE(hidden("cmdDriveAccessories"));
    click("cmdDriveAccessories");
    auto* dialog = Forms::find<frmAccessories>("frmAccessories");
    ASSERT_NE(dialog, nullptr);
    // The dialog is shared, so its caption and the two hidden option buttons show that it was
    // opened for drive accessories.
    EXPECT_EQ(dialog->Caption(), "Drive Accessories");
    EXPECT_EQ(Globals::Current_Form, "frmAccessories");
    EXPECT_TRUE(dialog->optExp(0)->isHidden());
    EXPECT_TRUE(dialog->optExp(1)->isHidden());
    const QStringList offered {"BRK-R50 = 50 Ohm Braking Resistor", "FLT-230 = Line Filter, 230 VAC",
                               "PRG-USB = USB Programming Cable"};
    EXPECT_EQ(dialog->lstAccessories()->items(), offered);
    // Opening the dialog fills the record's index and item arrays with each offered row.
    EXPECT_EQ(record().Drive_Accessory_List_Index[2], "2");
    EXPECT_EQ(record().Drive_Accessory_List_Item[2], offered.at(2));

    dialog->lstAccessories()->choose(0);
    dialog->lstAccessories()->choose(2);
    dialog->cmdDone_Click();
    processEvents();
    // The display lists each chosen entry with a CRLF after it, in row order.
    EXPECT_EQ(box("txtAccessories")->text(), offered.at(0) + "\r\n" + offered.at(2) + "\r\n");
    EXPECT_FALSE(hidden("txtAccessories"));
    EXPECT_FALSE(hidden("lblAccessories"));
    EXPECT_EQ(Globals::Current_Form, "frmDrive_Setup");

    // Opened again, the dialog shows the first choice selected.
    click("cmdDriveAccessories");
    dialog = Forms::find<frmAccessories>("frmAccessories");
    EXPECT_EQ(dialog->lstAccessories()->selectedRows(), (QList<int> {0, 2}));

    // An empty first entry hides the display.
    record().Drive_Accessory_Entry[0].clear();
    form()->Update_Accessories_Display();
    EXPECT_TRUE(hidden("txtAccessories"));
    EXPECT_TRUE(box("txtAccessories")->text().isEmpty());
}

TEST_F(DriveMotorOptionsTest, MoreThanTwentyOneAccessoriesOfferTheFirstTwentyOne)
{
    QStringList rows;
    // Adds 25 accessories, A10 to A34, to BSD-48.
    for (int i = 10; i < 35; ++i)
        rows << QStringLiteral("INSERT INTO [Drive Only Accessories] VALUES ('BSD-48', 'A%1 = Accessory %1')").arg(i);
    useCatalogueWith(rows);
    configure({"Servo", "BSD-48"});
    click("cmdDriveAccessories");
    const QStringList offered = Forms::find<frmAccessories>("frmAccessories")->lstAccessories()->items();
    // Only 21 rows are offered; the 21st fills slot 20 of the record's item array.
    EXPECT_EQ(offered.size(), 21);
    EXPECT_EQ(offered.first(), "A10 = Accessory 10");
    EXPECT_EQ(record().Drive_Accessory_List_Item[20], offered.last());
    EXPECT_TRUE(msg->messages().isEmpty());
}

TEST_F(DriveMotorOptionsTest, CurveButtonHandsTheCurveKeysToTheBuilderOfTheType)
{
    // The main window's sizing control, which the servo curve runs through.
    Pulvane_V4::MotorModelACX socx;
    Globals::Set_SOCX(&socx);
    // Clicks the curve button and returns the caption, or "<closed>" when the builder has closed
    // its window.
    const auto curveCaption = [this] {
        click("cmdCurve");
        auto* curve = Forms::find<frmCurve>("frmCurve");
        return curve ? curve->Caption() : QStringLiteral("<closed>");
    };
    configure({"Servo", "BSD-230", "KX", "23", "3", "A", "E = Encoder", "S = Smooth Shaft", "C = Connectors",
               "0 = Standard"});
    pick("cmbDriveVoltage", "230VAC");
    // The caption joins the curve drive part (BSD2306, code 06 at 230VAC), the curve motor part
    // and the voltage.
    EXPECT_EQ(curveCaption(), "Performance Curve for a BSD2306 & KX233AE @230VAC");
    EXPECT_EQ(Forms::find<frmCurve>("frmCurve")->MotorType, "L7_Servo");
    EXPECT_EQ(Forms::find<frmCurve>("frmCurve")->BusVoltage, 325.0);

    configure(kSxStepper);
    // The stepper caption adds the wiring and the voltage to the curve motor part.
    EXPECT_EQ(curveCaption(), "Performance Curve for a SMD48-3 & SX231A__(SER,24VDC)");

    configure(kCtDirectDrive);
    EXPECT_EQ(curveCaption(), "Performance Curve for a BDD46-20 & CT40210-460");
    EXPECT_TRUE(msg->messages().isEmpty());

    // A curve the database lacks: the builder closes the window and tells the user.
    configure({"Servo", "BSD-460", "LM", "80", "4", "", "R = Resolver", "S = Smooth Shaft", "", "0 = Standard"});
    EXPECT_EQ(curveCaption(), "<closed>");
    EXPECT_EQ(msg->prompts(), QStringList {"Performance Curve Not Found"});
    // Unloading every form before the control is cleared leaves no curve window holding the
    // pointer once socx goes out of scope.
    Forms::unloadAll();
    Globals::Set_SOCX(nullptr);
}
