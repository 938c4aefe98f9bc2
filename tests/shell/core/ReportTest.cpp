/*
 * Checks that Globals::Build_Report turns the global project description (System_Type, the
 * controller globals and the Axis records) into report text with CRLF line ends. Each call also
 * stores that text in Report_Text and records every bill-of-material line in the 1-based
 * BOM_Part_Number and BOM_Quantity arrays, whose length is BOM_Count. Each test fills the globals
 * through the fixture helpers and calls Build_Report. It then compares either the whole text or
 * only the lines after the bill heading, and reads the BOM arrays back. The export tests drive
 * Export_Data through the fixture's queued file dialog, desktop opener and message recorder, and
 * read the written bytes from a temporary directory.
 */
#include "ReportTexts.h"
#include "common/TestFiles.h"
#include "support/AppFixture.h"

#include "shell/Globals.h"
#include "shell/Report.h"

#include <QStringList>
#include <QTemporaryDir>

using Globals::Axis;

namespace {

// Helpers that fill the global state Build_Report reads. The tests assume each one starts from
// empty globals; for example, Report_Text is expected to be empty before any build.
class ReportTest : public AppFixture {
protected:
    // Writes slot i (counted from 0) of three parallel 21-slot lists. The bill takes the part
    // number from the entry text before " = " and the description from the separate description
    // list: entry "HX25-1 = Breakout Board" with description "Breakout Board" gives part HX25-1.
    static void setAccessory(AxisRecord::List21& entries, AxisRecord::List21& quantities,
                             AxisRecord::List21& descriptions, int i, const QString& entry, const QString& quantity,
                             const QString& description)
    {
        entries[static_cast<std::size_t>(i)] = entry;
        quantities[static_cast<std::size_t>(i)] = quantity;
        descriptions[static_cast<std::size_t>(i)] = description;
    }
    // Same as setAccessory, applied to an axis' own drive accessory lists.
    static void setDriveAccessory(AxisRecord& axis, int i, const QString& entry, const QString& quantity,
                                  const QString& description)
    {
        setAccessory(axis.Drive_Accessory_Entry, axis.Drive_Accessory_Quantity, axis.Drive_Accessory_Description, i,
                     entry, quantity, description);
    }

    // The BOM arrays are 1-based, so slots 1 to BOM_Count hold the recorded lines and slot 0 is
    // never read here.
    static QStringList bomParts()
    {
        QStringList parts;
        for (int k = 1; k <= Globals::BOM_Count; ++k)
            parts << Globals::BOM_Part_Number[k];
        return parts;
    }
    static QList<int> bomQuantities()
    {
        QList<int> quantities;
        for (int k = 1; k <= Globals::BOM_Count; ++k)
            quantities << Globals::BOM_Quantity[k];
        return quantities;
    }
    // The bill-of-material lines: everything after the column heading's empty line.
    static QStringList billLines(const QString& report)
    {
        // The column heading ends with "Description" and one empty line, and the first bill line
        // starts right after it.
        const QString heading = "Description\r\n\r\n";
        const qsizetype at = report.indexOf(heading);
        EXPECT_GE(at, 0);
        // With an empty bill the split yields one empty string, which takeLast removes, so the
        // result is an empty list.
        QStringList lines = report.mid(at + heading.size()).split("\r\n");
        EXPECT_EQ(lines.takeLast(), ""); // the text ends with a line end
        return lines;
    }

    // A kind-4 drive system on axis 0 only. Accessory slot 1 is left empty and gets no bill line,
    // while the later slot 2 still appears, so empty slots are skipped rather than ending the
    // list.
    static void fillDriveSystem()
    {
        Globals::System_Type = 4;
        AxisRecord& a = Axis[0];
        a.Drive_Name = "QX-205";
        a.Drive_Part_Number = "QX205-24-X0";
        a.Drive_Notes = "Logic supply 24VDC required";
        a.Drive_Voltage = "230VAC";
        a.Motor_Series = "KX";
        a.Motor_Part_Number = "KX16-2B-K-E1";
        a.Motor_Notes = "IP65 with connector";
        a.Switching_Frequency = "16 kHz";
        setDriveAccessory(a, 0, "HX25-1 = Breakout Board", "1", "Breakout Board");
        setDriveAccessory(a, 2, "MON-2 = Monitor Cable", "2", "Monitor Cable");
        a.Required_Drive_Accessory = "RDA-5";
        a.Motor_Cable_Part_Number = "MPC-KX16-10";
        a.Feedback_Cable_Part_Number = "FBC-E1-10";
    }

    // Holds the export targets; QTemporaryDir removes the directory when the fixture is destroyed.
    QTemporaryDir dir;
};

// Each bill line is the quantity text, then 23 spaces, then the part number padded to 24 columns,
// then the description. For kind 4 the order is: drive, its accessories in slot order, required
// drive accessory, motor, motor power cable, feedback cable.
const QString kDriveReport =
    kReportTitle +
    "DRIVE: QX205-24-X0\r\n"
    "NOTES: Logic supply 24VDC required\r\n"
    "DRIVE INPUT VOLTAGE: 230VAC\r\n"
    "MOTOR: KX16-2B-K-E1\r\n"
    "NOTES: IP65 with connector\r\n"
    "DRIVE SWITCHING FREQUENCY: 16 kHz\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    + kBillHeading +
    "1                       QX205-24-X0             QX-205 Drive\r\n"
    "1                       HX25-1                  Breakout Board\r\n"
    "2                       MON-2                   Monitor Cable\r\n"
    "1                       RDA-5                   Required Drive Accessory\r\n"
    "1                       KX16-2B-K-E1            KX Series Motor\r\n"
    "1                       MPC-KX16-10             Motor Power Cable\r\n"
    "1                       FBC-E1-10               Motor Feedback Cable\r\n";

} // namespace

TEST_F(ReportTest, DriveSystemReportAndBillOfMaterial)
{
    fillDriveSystem();
    // Build_Report returns the text and also stores it in Report_Text.
    EXPECT_EQ(Globals::Build_Report(), kDriveReport);
    EXPECT_EQ(Globals::Report_Text, kDriveReport);
    EXPECT_EQ(bomParts(),
              (QStringList{"QX205-24-X0", "HX25-1", "MON-2", "RDA-5", "KX16-2B-K-E1", "MPC-KX16-10", "FBC-E1-10"}));
    // The quantity text "2" becomes the integer 2; every other line counts 1.
    EXPECT_EQ(bomQuantities(), (QList<int>{1, 1, 2, 1, 1, 1, 1}));
}

TEST_F(ReportTest, DriveControllerSystemReportRecordsItsAccessories)
{
    // Kind 2 takes its part number and notes from the Drive_Controller globals, not from the axis'
    // Drive_Part_Number. It lists the Drive_Controller accessory lists instead of the axis' own
    // lists.
    Globals::System_Type = 2;
    Globals::Drive_Controller_Part_Number = "DCQ20-E1";
    Globals::Drive_Controller_Option_Code = "E1";
    Globals::Drive_Controller_Notes = "Ethernet option";
    setAccessory(Globals::Drive_Controller_Accessory_Entry, Globals::Drive_Controller_Accessory_Quantity,
                 Globals::Drive_Controller_Accessory_Description, 0, "IOX-8 = IO Expansion", "1", "IO Expansion");
    AxisRecord& a = Axis[0];
    a.Drive_Name = "DCQ";
    a.Drive_Part_Number = "DCQ20";
    a.Drive_Voltage = "48VDC";
    a.Motor_Series = "ST23";
    a.Motor_Part_Number = "ST23-2S";
    a.Motor_Notes = "Stepper notes";
    a.Motor_Wiring = "PARALLEL";
    a.Gearhead_Notes = "Ratio 10:1";
    a.Motor_Cable_Part_Number = "MPC-ST-3";
    // Kind 2 reads neither the drive accessory lists nor a required drive accessory.
    setDriveAccessory(a, 0, "SHT-1 = Shunt Resistor", "1", "Shunt Resistor");
    a.Required_Drive_Accessory = "RDA-5";

    // Kind 2 prints a motor wiring line and no switching frequency line. The gearhead notes line
    // takes the place of one empty line, so only two empty lines come before the bill heading.
    EXPECT_EQ(Globals::Build_Report(),
              QString(kReportTitle +
                      "DRIVE/CONTROLLER: DCQ20-E1\r\n"
                      "NOTES: Ethernet option\r\n"
                      "DRIVE INPUT VOLTAGE: 48VDC\r\n"
                      "MOTOR: ST23-2S\r\n"
                      "NOTES: Stepper notes\r\n"
                      "MOTOR WIRING: PARALLEL\r\n"
                      "GEARHEAD NOTES: Ratio 10:1\r\n"
                      "\r\n"
                      "\r\n"
                      + kBillHeading +
                      "1                       DCQ20-E1                DCQ Drive/Controller\r\n"
                      "1                       IOX-8                   IO Expansion\r\n"
                      "1                       ST23-2S                 ST23 Series Motor\r\n"
                      "1                       MPC-ST-3                Motor Power Cable\r\n"));
    // The accessory line is recorded too, so the price request asks about it.
    EXPECT_EQ(bomParts(), (QStringList{"DCQ20-E1", "IOX-8", "ST23-2S", "MPC-ST-3"}));

    // Options the catalogue no longer offers name no configuration: its accessories wait for one.
    Globals::Drive_Controller_Option_Code.clear();
    // Each build records the bill from scratch, so the IOX-8 line from the previous build does not
    // linger once the option code is empty.
    Globals::Build_Report();
    EXPECT_EQ(bomParts(), (QStringList{"DCQ20-E1", "ST23-2S", "MPC-ST-3"}));
}

TEST_F(ReportTest, ControllerSystemReportListsEveryAxis)
{
    // In kind 1 the controller's lines come first. Each axis from 1 to Total_Axes then adds one
    // header block and one group of bill lines, with "Axis n" appended to each description.
    Globals::System_Type = 1;
    Globals::Controller_Part_Number = "KEX4-ETH-2";
    setAccessory(Globals::Controller_Accessory_Entry, Globals::Controller_Accessory_Quantity,
                 Globals::Controller_Accessory_Description, 0, "PS-24 = Power Supply", "1", "Power Supply");
    Globals::Required_Accessory_Part_Number = "HX25-TNL-2";
    Globals::Total_Axes = 3;

    AxisRecord& a1 = Axis[0];
    a1.Drive_Controller_Accessory = "DCA-1";
    a1.Controller_Cable_Part_Number = "CMD-QX-3";
    a1.Controller_Cable_Notes = "Shielded";
    a1.Drive_Name = "QX-205";
    a1.Drive_Part_Number = "QX205-24-C0";
    a1.Drive_Notes = "dn1";
    a1.Drive_Voltage = "230VAC";
    a1.Motor_Series = "KX";
    a1.Motor_Part_Number = "KX16-2B";
    a1.Motor_Notes = "mn1";
    a1.Switching_Frequency = "8 kHz";
    a1.Motor_Cable_Part_Number = "MPC-1";
    a1.Feedback_Cable_Part_Number = "FBC-1";
    setDriveAccessory(a1, 0, "SHT-1 = Shunt Resistor", "1", "Shunt Resistor");

    // An axis without a motor: no header block, but its parts are ordered.
    AxisRecord& a2 = Axis[1];
    // "No accessory" is skipped, so axis 2's bill lines start at its command cable.
    a2.Drive_Controller_Accessory = "No accessory";
    a2.Controller_Cable_Part_Number = "CMD-QX-5";
    a2.Drive_Name = "QX-410";
    a2.Drive_Part_Number = "QX410-48-C0";
    a2.Motor_Cable_Part_Number = "MPC-2";

    AxisRecord& a3 = Axis[2];
    a3.Drive_Name = "ZU-100";
    a3.Drive_Part_Number = "ZU100-1";
    a3.Drive_Voltage = "48VDC";
    a3.Motor_Series = "ZU";
    a3.Motor_Part_Number = "ZU100-M";
    a3.Motor_Notes = "Integrated";
    a3.Gearhead_Notes = "GH notes";
    // "N/A" is skipped. For this ZU series axis the drive line reads "Drive/Motor" and no separate
    // motor line follows.
    a3.Motor_Cable_Part_Number = "N/A";

    // Beyond Total_Axes nothing is read.
    Axis[3].Drive_Part_Number = "QX205-24-C0";
    Axis[3].Motor_Part_Number = "KX16-2B";

    // Axis 2 has no motor part number and therefore gets no AXIS block. Empty notes still print
    // their label, and the controller cable notes label carries two spaces before its value.
    EXPECT_EQ(Globals::Build_Report(),
              QString(kReportTitle +
                      "CONTROLLER: KEX4-ETH-2\r\n"
                      "\r\n"
                      "AXIS 1\r\n"
                      "DRIVE: QX205-24-C0\r\n"
                      "DRIVE NOTES: dn1\r\n"
                      "DRIVE INPUT VOLTAGE: 230VAC\r\n"
                      "MOTOR: KX16-2B\r\n"
                      "MOTOR NOTES: mn1\r\n"
                      "CONTROLLER CABLE NOTES:  Shielded\r\n"
                      "DRIVE SWITCHING FREQUENCY: 8 kHz\r\n"
                      "\r\n"
                      "AXIS 3\r\n"
                      "DRIVE: ZU100-1\r\n"
                      "DRIVE NOTES: \r\n"
                      "DRIVE INPUT VOLTAGE: 48VDC\r\n"
                      "MOTOR: ZU100-M\r\n"
                      "MOTOR NOTES: Integrated\r\n"
                      "CONTROLLER CABLE NOTES:  \r\n"
                      "GEARHEAD NOTES: GH notes\r\n"
                      "\r\n"
                      "\r\n"
                      "\r\n"
                      "\r\n"
                      + kBillHeading +
                      "1                       KEX4-ETH-2              Controller\r\n"
                      "1                       PS-24                   Power Supply\r\n"
                      "1                       HX25-TNL-2              Controller Breakout\r\n"
                      "1                       DCA-1                   Drive to Controller Accessory Axis 1\r\n"
                      "1                       CMD-QX-3                Controller to Drive Command Cable Axis 1\r\n"
                      "1                       QX205-24-C0             QX-205 Drive Axis 1\r\n"
                      "1                       SHT-1                   Shunt Resistor Axis 1\r\n"
                      "1                       KX16-2B                 KX Series Motor Axis 1\r\n"
                      "1                       MPC-1                   Motor Power Cable Axis 1\r\n"
                      "1                       FBC-1                   Motor Feedback Cable Axis 1\r\n"
                      "1                       CMD-QX-5                Controller to Drive Command Cable Axis 2\r\n"
                      "1                       QX410-48-C0             QX-410 Drive Axis 2\r\n"
                      "1                       MPC-2                   Motor Power Cable Axis 2\r\n"
                      "1                       ZU100-1                 ZU-100 Drive/Motor Axis 3\r\n"));
    // The count works out as 3 controller lines, 7 for axis 1, 3 for axis 2 and 1 for axis 3,
    // giving 14, with the last line in slot 14.
    EXPECT_EQ(Globals::BOM_Count, 14);
    EXPECT_EQ(Globals::BOM_Part_Number[14], "ZU100-1");
}

TEST_F(ReportTest, GearheadNotesLineHasNoLineEndOfItsOwn)
{
    fillDriveSystem();
    // With no switching frequency line, the gearhead notes line stands in place of one of the
    // three empty lines. With neither line, the notes are followed by exactly three empty lines.
    Axis[0].Switching_Frequency.clear();
    Axis[0].Gearhead_Notes = "Planetary 5:1, keyed shaft";
    const QString report = Globals::Build_Report();
    EXPECT_TRUE(report.contains("NOTES: IP65 with connector\r\n"
                                "GEARHEAD NOTES: Planetary 5:1, keyed shaft\r\n\r\n\r\nBill of Material\r\n"));

    Axis[0].Gearhead_Notes.clear();
    EXPECT_TRUE(Globals::Build_Report().contains("NOTES: IP65 with connector\r\n\r\n\r\n\r\nBill of Material\r\n"));
}

TEST_F(ReportTest, PartNumberColumnWidthAndQuantityText)
{
    Globals::System_Type = 4;
    AxisRecord& a = Axis[0];
    // The 24-column width works out as follows: a 23-character part gets one space, a 24-character
    // part fills the column with none, and a 25-character part overflows it and pushes the
    // description right by one.
    setDriveAccessory(a, 0, "ABCDEFGHIJKLMNOPQRSTUVW = Twenty-three", "1", "d23");
    setDriveAccessory(a, 1, "ABCDEFGHIJKLMNOPQRSTUVWX = Twenty-four", "1", "d24");
    setDriveAccessory(a, 2, "ABCDEFGHIJKLMNOPQRSTUVWXY = Twenty-five", "1", "d25");
    // An entry with nothing before " = " records an empty part number but still produces a line.
    setDriveAccessory(a, 3, "= Nameless", "1", "none");
    // The quantity text is written as given and followed by a fixed 23 spaces. So "12" and "2.5"
    // shift the rest of the line right, and an empty quantity shifts it left.
    setDriveAccessory(a, 5, "CBL-7 = Cable", "12", "two digits");
    setDriveAccessory(a, 6, "CBL-8 = Cable", "2.5", "part of a reel");
    setDriveAccessory(a, 7, "CBL-9 = Cable", "", "no quantity");

    EXPECT_EQ(billLines(Globals::Build_Report()),
              (QStringList{
                  "1                       ABCDEFGHIJKLMNOPQRSTUVW d23",
                  "1                       ABCDEFGHIJKLMNOPQRSTUVWXd24",
                  "1                       ABCDEFGHIJKLMNOPQRSTUVWXYd25",
                  "1                                               none",
                  "12                       CBL-7                   two digits",
                  "2.5                       CBL-8                   part of a reel",
                  "                       CBL-9                   no quantity",
              }));
    EXPECT_EQ(bomParts(), (QStringList{"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUVWX",
                                       "ABCDEFGHIJKLMNOPQRSTUVWXY", "", "CBL-7", "CBL-8", "CBL-9"}));
    // A quantity that is no whole number is counted once.
    EXPECT_EQ(bomQuantities(), (QList<int>{1, 1, 1, 1, 12, 1, 1}));
}

TEST_F(ReportTest, RequiredAccessoriesSkipNoNaAndEmpty)
{
    Globals::System_Type = 1;
    // "No breakout", "N/A" and an empty value are skipped, while the upper-case "NO-BRK-1" is
    // kept. Only axis 4 contributes, once as the controller accessory and once as the required
    // drive accessory.
    Globals::Total_Axes = 4;
    const QStringList values{"No breakout", "N/A", "", "NO-BRK-1"};
    for (int i = 0; i < 4; ++i) {
        Axis[static_cast<std::size_t>(i)].Drive_Controller_Accessory = values[i];
        Axis[static_cast<std::size_t>(i)].Required_Drive_Accessory = values[i];
    }
    Globals::Required_Accessory_Part_Number = "Not required";
    Globals::Build_Report();
    // "Not required" is skipped as the controller breakout too, so only the two axis-4 lines
    // remain.
    EXPECT_EQ(bomParts(), (QStringList{"NO-BRK-1", "NO-BRK-1"}));

    Globals::Required_Accessory_Part_Number = "NOTCH-9";
    EXPECT_EQ(billLines(Globals::Build_Report()),
              (QStringList{"1                       NOTCH-9                 Controller Breakout",
                           "1                       NO-BRK-1                Drive to Controller Accessory Axis 4",
                           "1                       NO-BRK-1                Required Drive Accessory Axis 4"}));

    // Kind 4 reads only axis 0, so the values left on the other axes and the controller breakout
    // no longer count.
    Globals::System_Type = 4;
    Axis[0].Required_Drive_Accessory = "NO-BRK-1";
    EXPECT_EQ(billLines(Globals::Build_Report()),
              QStringList{"1                       NO-BRK-1                Required Drive Accessory"});
    Axis[0].Required_Drive_Accessory = "No";
    EXPECT_EQ(billLines(Globals::Build_Report()), QStringList{});
    // An empty bill sets BOM_Count back to 0: the count is reset on each build, not only grown.
    EXPECT_EQ(Globals::BOM_Count, 0);
}

TEST_F(ReportTest, IntegratedUnitsNameTheMotorOnTheDriveLine)
{
    fillDriveSystem();
    // With the ZU series the drive line says "Drive and Motor" and the motor line is dropped, so
    // the 7 recorded lines become 6.
    Axis[0].Motor_Series = "ZU";
    QStringList lines = billLines(Globals::Build_Report());
    EXPECT_EQ(lines[0], "1                       QX205-24-X0             QX-205 Drive and Motor");
    EXPECT_FALSE(bomParts().contains("KX16-2B-K-E1"));
    EXPECT_EQ(Globals::BOM_Count, 6);

    // A series name in another case is the same series, as the catalogue compares names.
    Axis[0].Motor_Series = "zu";
    lines = billLines(Globals::Build_Report());
    EXPECT_EQ(lines[0], "1                       QX205-24-X0             QX-205 Drive and Motor");
    EXPECT_FALSE(bomParts().contains("KX16-2B-K-E1"));

    // Kind 2 with the iQO series names the unit "Drive/Controller and Motor". It lists the cables
    // filled in for kind 4 but none of the axis' drive accessories.
    Globals::System_Type = 2;
    Globals::Drive_Controller_Part_Number = "IQO-50-E1";
    Axis[0].Drive_Name = "iQO-50";
    Axis[0].Motor_Series = "iQO";
    lines = billLines(Globals::Build_Report());
    EXPECT_EQ(lines[0], "1                       IQO-50-E1               iQO-50 Drive/Controller and Motor");
    EXPECT_EQ(bomParts(), (QStringList{"IQO-50-E1", "MPC-KX16-10", "FBC-E1-10"}));
}

TEST_F(ReportTest, OtherKindsGiveAnEmptyReportAndAnAxisAccessoryDialogTheController)
{
    fillDriveSystem();
    Globals::Build_Report();
    // Establishes a nonzero count, so the kind-0 build below is seen to clear it.
    ASSERT_EQ(Globals::BOM_Count, 7);
    // While an axis' drive accessories are edited the project is the controller's.
    Globals::System_Type = 1;
    const QString controller = Globals::Build_Report();
    Globals::System_Type = 3;
    // Kind 3 builds exactly the kind-1 report.
    EXPECT_EQ(Globals::Build_Report(), controller);
    Globals::System_Type = 0;
    // Kind 0 returns an empty string, empties Report_Text and records no lines.
    EXPECT_EQ(Globals::Build_Report(), "");
    EXPECT_EQ(Globals::Report_Text, "");
    EXPECT_EQ(Globals::BOM_Count, 0);
}

TEST_F(ReportTest, EmptyKindFourReportEndsAfterTheHeading)
{
    Globals::System_Type = 4;
    // With nothing filled in, the five header labels still print with empty values, no switching
    // frequency line appears, and the text ends with the bill heading.
    EXPECT_EQ(Globals::Build_Report(),
              QString(kReportTitle +
                      "DRIVE: \r\n"
                      "NOTES: \r\n"
                      "DRIVE INPUT VOLTAGE: \r\n"
                      "MOTOR: \r\n"
                      "NOTES: \r\n"
                      "\r\n"
                      "\r\n"
                      "\r\n"
                      + kBillHeading));
    EXPECT_EQ(Globals::BOM_Count, 0);
}

TEST_F(ReportTest, ManyAxesStopAtTheLastRecordAndEveryLineIsRecorded)
{
    Globals::System_Type = 1;
    // Total_Axes asks for 20 axes, but the asserted count shows that 16 records are read, each
    // with 21 accessory lines: 16 × 21 = 336.
    Globals::Total_Axes = 20;
    for (std::size_t i = 0; i < Axis.size(); ++i) {
        for (int k = 0; k < 21; ++k)
            setDriveAccessory(Axis[i], k, QString("ACC-%1-%2 = Accessory").arg(i + 1).arg(k), "1", "Accessory");
    }
    const QString report = Globals::Build_Report();
    EXPECT_EQ(Globals::BOM_Count, 16 * 21);
    // Guards the direct indexing below.
    ASSERT_GT(Globals::BOM_Part_Number.size(), 16 * 21);
    // Slot arithmetic: axis 10, accessory k = 11 lands at 9 × 21 + 11 + 1 = 201, and axis 16, k =
    // 20 at 15 × 21 + 20 + 1 = 336, the last slot.
    EXPECT_EQ(Globals::BOM_Part_Number[201], "ACC-10-11");
    EXPECT_EQ(Globals::BOM_Part_Number[336], "ACC-16-20");
    EXPECT_EQ(Globals::BOM_Quantity[336], 1);
    EXPECT_TRUE(report.endsWith("ACC-16-20               Accessory Axis 16\r\n"));
    EXPECT_FALSE(report.contains("Axis 17"));
}

TEST_F(ReportTest, ExportWritesTheReportAndOpensIt)
{
    fillDriveSystem();
    // Non-ASCII characters let the byte check below see how the file is encoded.
    Axis[0].Motor_Notes = "Caf\u00e9 rated \u00b110%";
    const QString path = dir.filePath("system report.txt");
    // The fixture's file dialog returns this queued path for the next Save request.
    files->queuePath(path);
    Globals::Export_Data(nullptr);

    ASSERT_EQ(files->calls().size(), 1);
    const FileDialog::Settings& s = files->calls()[0].settings;
    EXPECT_EQ(files->calls()[0].mode, FileDialog::Save);
    EXPECT_EQ(s.filter, "All Files (*)|*|Text Files (*.txt)|*.txt");
    // Index 2 selects the second filter pair, Text Files.
    EXPECT_EQ(s.filterIndex, 2);
    EXPECT_EQ(s.defaultExt, "");

    const QByteArray bytes = fileBytes(path);
    // é and ± each arrive as a single byte, so the file is written in an 8-bit encoding, not
    // UTF-8. The literal is split so that "10" is not read as part of the \xb1 escape.
    EXPECT_TRUE(bytes.contains("NOTES: Caf\xe9 rated \xb1" "10%\r\n"));
    EXPECT_TRUE(bytes.endsWith("Motor Feedback Cable\r\n"));
    // Export_Data stores the report it wrote in Report_Text.
    EXPECT_EQ(Globals::Report_Text, Globals::Build_Report());
    // The written file is handed to the desktop opener; when that succeeds, no message is shown.
    EXPECT_EQ(shell->opened(), QStringList{path});
    EXPECT_TRUE(msg->messages().isEmpty());

    // Without a desktop opener, or with one that fails after it started, the user learns where the report went.
    for (const ShellOpen::Seam::Opener opener : {ShellOpen::Seam::Missing, ShellOpen::Seam::Fails}) {
        msg->clear();
        shell->setOpener(opener);
        files->queuePath(path);
        Globals::Export_Data(nullptr);
        // A failing opener reports after it has started, so queued events must run before the
        // messages are counted.
        processEvents();
        ASSERT_EQ(msg->messages().size(), 1) << opener;
        EXPECT_EQ(msg->messages()[0].prompt,
                  "The file was written to " + path + ".\nNo program on this computer is set up to open it.");
        EXPECT_EQ(msg->messages()[0].title, "Brevan Quenro");
        EXPECT_EQ(msg->messages()[0].icon, MsgBox::Information);
        // The opener's outcome leaves the written file unchanged.
        EXPECT_EQ(fileBytes(path), bytes);
    }
}

TEST_F(ReportTest, ExportCancelledOrUnwritableOpensNothing)
{
    fillDriveSystem();
    files->queueCancel();
    Globals::Export_Data(nullptr);
    // Report_Text is still empty after the dialog is cancelled.
    EXPECT_EQ(Globals::Report_Text, "");
    EXPECT_TRUE(shell->opened().isEmpty());
    EXPECT_TRUE(msg->messages().isEmpty());

    // The folder does not exist, so the write fails: one message is shown and the opener is not
    // called.
    files->queuePath(dir.filePath("missing folder/report.txt"));
    Globals::Export_Data(nullptr);
    EXPECT_TRUE(shell->opened().isEmpty());
    ASSERT_EQ(msg->messages().size(), 1);
    EXPECT_EQ(msg->messages()[0].title, "Brevan Quenro");
}
