// Seed projects opened on catalogues that differ from the one they were saved
// on, and files that differ from what the program writes: each opens as far
// as the catalogue allows, one message names every value the project now
// holds otherwise, the bill holds only what the catalogue offers, Done of the
// options dialog the opening shows changes nothing, and what Save As writes
// opens again with nothing new told.

#include "support/OfferedBill.h"
#include "support/SetupFormFixture.h"

#include "common/TestFiles.h"

#include "setup/common/NotOffered.h"
#include "setup/common/ProjectReplay.h"
#include "setup/common/Reconciliation.h"
#include "shell/AxisRecord.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/Report.h"
#include "shell/SetupForm.h"
#include "shell/SetupKinds.h"
#include "shell/mdiMain.h"

#include <QAction>
#include <QPushButton>

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

const QString kDiffer = QStringLiteral("The project file and the database System Databases97.mdb differ; the project "
                                       "now holds what the database offers:");
const QString kDatabase = QStringLiteral("The database System Databases97.mdb ");
const QString kControllerLost =
    QStringLiteral("Previously selected controller option no longer available or restructured.");

struct Row {
    const char* name;
    int kind;
    const char* seed;
    QStringList catalogue;
    // Lines of the seed (from 1) that the file holds otherwise.
    QList<QPair<int, QByteArray>> lines;
    // The messages of the opening: the options dialog's, then one naming every difference.
    QStringList told;
    // Part numbers the reopened bill must and must not hold.
    QStringList billed {};
    QStringList unbilled {};
    // Lines (from 1) Save As writes as given.
    QList<QPair<int, QByteArray>> saved {};
};

// The direct-drive axes' controller-to-drive cable, gone with its notes and length.
QStringList directDriveCableGone(const QList<int>& axes)
{
    QStringList lines;
    for (int a : axes)
        for (const auto& [what, value] :
             {std::pair {"", "CDC-DD"},
              std::pair {" notes", "Controller to direct-drive amplifier: network command, 3 m only"},
              std::pair {" length", "3"}})
            lines << QStringLiteral("Axis %1 controller to drive cable%2: \"%3\" in the project file, none now.")
                         .arg(a)
                         .arg(QLatin1String(what), QLatin1String(value));
    return lines;
}

// The breakout of the sixteen axes without its ports.
const QString kPortsGone[] = {
    QStringLiteral("Controller breakout: \"TNL-BK16-XX\" in the project file, \"TNL-BKn\" now."),
    QStringLiteral("Number of breakout ports: \"16\" in the project file, none now."),
    QStringLiteral("Controller to breakout cable length: \"2\" in the project file, none now.")};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

QString told(const QStringList& lines)
{
    return (QStringList {kDiffer} + lines).join(QStringLiteral("\r\n"));
}

// The same, opened by the options dialog's sentence for a level it could not restore.
QString toldLost(const QStringList& lines)
{
    return kControllerLost + QStringLiteral("\r\n") + told(lines);
}

const Row kRows[] = {
    // A value no longer offered is left for the user; the project opens.
    {"ACableLengthGone", SetupKinds::Drive, "lm-servo", {"DELETE FROM Cables WHERE Cable='MPC-S3' AND Length='10'"}, {},
     {told({"Motor power cable length: \"10\" in the project file, none now."})}, {"FBC-R-010"}, {"MPC-S3-010"}},
    {"AGearheadGone", SetupKinds::Drive, "kx-gearhead", {"DELETE FROM Gearhead WHERE GXX='GP16-010'"}, {},
     {told({"Motor option: \"GP16-010\" in the project file, none now.",
            "Gearhead: \"GP16-010\" in the project file, none now.",
            "Gearhead notes: \"10:1 planetary, 12 arc-min backlash, 4 N-m rated output\" in the project file, none now.",
            "Motor part number: \"KX161AE-KCGP16-010\" in the project file, none now.",
            "Motor notes: \"0.32 N-m continuous, 6000 rpm max, Encoder\" in the project file, none now.",
            "Drive notes: \"3.0 A continuous, 9.0 A peak (rms), 120/230 VAC single phase\" in the project file, none now.",
            "Motor power cable: \"MPC-S1\" in the project file, none now.",
            "Motor feedback cable: \"FBC-E\" in the project file, none now.",
            "Drive input voltage: \"120VAC\" in the project file, none now.",
            "Drive part number: \"BSD2303-A0\" in the project file, none now."})},
     {},
     {"KX161AE-KCGP16-010", "BSD2303-A0"}},
    // One terminal block of one axis.
    {"DriveAccessoriesEmptied", SetupKinds::Controller, "controller-sixteen-axes", {"DELETE FROM [Drive Accessories]"},
     {},
     {told({"Axis 16 drive accessory: \"CTB-26 = Command Terminal Block\" in the project file, none now.",
            "Axis 16 drive accessory \"CTB-26 = Command Terminal Block\" quantity: \"1\" in the project file, none now.",
            "Axis 16 drive accessory \"CTB-26 = Command Terminal Block\" description: \"Command Terminal Block\" in the "
            "project file, none now."})},
     {"BMC16-16E0-E"},
     {"CTB-26"}},
    // Damage met at a step is named as the catalogue's, and that value is left.
    // A length without its part number is valid: it stays chosen and bills nothing.
    {"ALengthWithoutItsPartNumber", SetupKinds::Drive, "lm-servo",
     {"UPDATE Cables SET [Cable Part Number]=NULL WHERE Cable='MPC-S3' AND Length='10'"}, {}, {}, {"BSD4604-A0"},
     {"MPC-S3-010"}},
    // A controller whose every options row is gone: the options' message, and what went with them.
    {"TheControllersOptionsGone", SetupKinds::Controller, "controller-three-axes",
     {"DELETE FROM [All Controllers] WHERE [Controller Name]='BMC300'"},
     {},
     {toldLost({"Controller breakout: \"BRK-300\" in the project file, none now.",
                "Controller option 1: \"3 = 3 Axes\" in the project file, none now.",
                "Controller option 2: \"E = Encoder\" in the project file, none now.",
                "Controller option 3: \"0 = No I/O\" in the project file, none now.",
                "Controller option 4: \"E = Ethernet\" in the project file, none now.",
                "Controller option 5: \"N/A\" in the project file, none now.",
                "Controller option 6: \"N/A\" in the project file, none now.",
                "Controller part number: \"BMC3-E0E\" in the project file, none now.",
                "Controller accessory \"HMI-7\" is kept but not billed."})},
     {"BSD2303-A0"},
     {"BMC3-E0E", "BRK-300", "HMI-7"}},
    // A part number the reopening looks up, from a value the file holds.
    {"ARequiredAccessoryRenamed", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE [All Controllers] SET [Required Accessory]='BRK-300Q' WHERE [Controller Name]='BMC300'"},
     {},
     {told({"Controller breakout: \"BRK-300\" in the project file, \"BRK-300Q\" now."})},
     {"BRK-300Q"},
     {"BRK-300"}},
    // What the catalogue now requires is told at Open, so that Done changes nothing.
    {"ACardRequiredNow", SetupKinds::Controller, "controller-accessories-cards",
     {"UPDATE ExpIO SET [Required Quantity]='1' WHERE [DUW Number]='LUM-AI08'"},
     {},
     {told({"Controller accessory: \"LUM-AI08\" now, not in the project file."})},
     {"LUM-AI08"},
     {}},
    // A quantity that stores no card, however written.
    {"ACardRequiredZeroTimes", SetupKinds::Controller, "controller-accessories-cards",
     {"UPDATE ExpIO SET [Required Quantity]='00' WHERE [DUW Number]='LUM-AI08'"}, {}, {}, {"LUM-AI04"}, {"LUM-AI08"}},
    {"ACardRequiredBelowOnce", SetupKinds::Controller, "controller-accessories-cards",
     {"UPDATE ExpIO SET [Required Quantity]='-1' WHERE [DUW Number]='LUM-AI08'"}, {}, {}, {"LUM-AI04"}, {"LUM-AI08"}},
    // The same names and placeholders in another case.
    {"ControllerNamesInAnotherCase", SetupKinds::Controller, "controller-accessories-cards",
     {"UPDATE Controllers SET [Controller Name]=lower([Controller Name])"}, {}, {}, {"HX25-08"}, {}},
    {"PlaceholdersInAnotherCase", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE [Controller to Drive] SET ControllerDriveRequired_Accessory='n/a' "
      "WHERE ControllerDriveRequired_Accessory='N/A'"},
     {},
     {},
     {},
     {"n/a"}},
    {"NoneInLowerCase", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE [Controller to Drive] SET ControllerDriveRequired_Accessory='none' "
      "WHERE ControllerDriveRequired_Accessory='N/A'"},
     {},
     {},
     {},
     {"none"}},
    {"PlaceholdersWithBlanks", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE [Controller to Drive] SET ControllerDriveRequired_Accessory=' N/A ' "
      "WHERE ControllerDriveRequired_Accessory='N/A'"},
     {},
     {},
     {},
     {" N/A "}},
    {"GearheadCodesInAnotherCase", SetupKinds::Drive, "kx-gearhead", {"UPDATE Gearhead SET GXX=lower(GXX)"}, {}, {},
     {}, {}},
    {"AccessoriesInAnotherCase", SetupKinds::Controller, "controller-sixteen-axes",
     {"UPDATE [Controller Accessories] SET [Controller Accessory]=lower([Controller Accessory])",
      "UPDATE [Drive Accessories] SET [Drive Accessory]=lower([Drive Accessory])"},
     {},
     {},
     {},
     {}},
    {"MotorNamesInAnotherCase", SetupKinds::Drive, "lm-servo",
     {"UPDATE [Drive to Motor] SET [Motor Name]=lower([Motor Name])"}, {}, {}, {}, {}},
    {"ADriveSavedInAnotherCase", SetupKinds::Drive, "lm-servo", {}, {{13, "bsd-460"}, {5, "lm"}}, {}, {}, {}},
    // A voltage left for the user stays unchosen when what Save As wrote opens again.
    {"AVoltageGone", SetupKinds::DriveController, "drive-controller-accessories-cards",
     {"UPDATE [Drive to Motor] SET [230VAC_Drive] = NULL"}, {},
     {told({"Drive input voltage: \"230VAC\" in the project file, none now.",
            "Drive part number: \"BSC2306\" in the project file, none now.",
            "Drive/controller part number: \"BSC2306-E20\" in the project file, none now."})},
     {"FLT-230"},
     {"BSC2306-E20"}},
    // A drive/controller the catalogue cannot build a part number for: only
    // that part number goes, told with the fault; its options and cards stay.
    {"AConstructionRowWithoutItsName", SetupKinds::DriveController, "drive-controller-accessories-cards",
     {"UPDATE [DriveController Construction] SET [DriveController Name] = NULL"}, {},
     {told({"The database System Databases97.mdb has no row for \"BSC-230\" in column \"DriveController "
            "Construction.DriveController Name\".",
            "Drive/controller part number: \"BSC2306-E20\" in the project file, none now."})},
     {"KX231AE-SC0", "TUQ16-IN"},
     {"BSC2306-E20"}},
    // A withdrawn expansion choice is named by the number the file holds.
    {"ExpansionWithdrawn", SetupKinds::DriveController, "drive-controller-accessories-cards",
     {"UPDATE [All DriveControllers] SET [JTR Ready] = NULL"}, {},
     {told({"Drive/controller expansion I/O: \"-1\" in the project file, none now.",
            "Drive/controller accessory: \"TUQ16-IN\" in the project file, none now.",
            "Drive/controller accessory \"TUQ16-IN\" quantity: \"1\" in the project file, none now.",
            "Drive/controller accessory \"TUQ16-IN\" description: \"16 Digital Inputs\" in the project file, none now."})},
     {"BSC2306-E20"},
     {"TUQ16-IN"}},
    // A line the program cannot know the cause of: the wording blames neither side.
    {"AHandEditedPartNumber", SetupKinds::Drive, "lm-servo", {}, {{15, "BSD4604-A9"}},
     {told({"Drive part number: \"BSD4604-A9\" in the project file, \"BSD4604-A0\" now."})}, {"BSD4604-A0"}, {}},
    // A saved option no longer offered: the cards wait for a configuration that takes them, named.
    {"AWithdrawnOptionsCardsWait", SetupKinds::Controller, "controller-accessories-cards", {},
     {{1045, "D = DIN Rail "}},
     {toldLost({"Controller option 1: \"D = DIN Rail \" in the project file, none now.",
                "Controller option 2: \"24 = 24 VDC Logic Supply\" in the project file, none now.",
                "Controller option 3: \"4 = 4 Axes\" in the project file, none now.",
                "Controller option 4: \"E = Ethernet\" in the project file, none now.",
                "Controller option 5: \"N/A\" in the project file, none now.",
                "Controller option 6: \"0 = No Display\" in the project file, none now.",
                "Controller part number: \"KEX2D-4E0\" in the project file, none now.",
                "Controller accessories \"HX25-08\", \"LUM-AI04\", \"LUM-BC01\" and \"LUM-EC00\" are kept but not billed."})},
     {},
     {"KEX2D-4E0", "LUM-AI04", "HX25-08"}},
    {"AWithdrawnLastLevelCardsWait", SetupKinds::DriveController, "drive-controller-accessories-cards",
     {"UPDATE [All DriveControllers] SET Option4='9 = Gone' WHERE [DriveController Name]='BSC-230' AND PartNumber='-E20'"},
     {},
     {QStringLiteral("Previously selected DriveController option no longer available or restructured.\r\n")
      + told({"Drive/controller option 4: \"0 = No Safe Torque Off\" in the project file, none now.",
              "Drive/controller part number: \"BSC2306-E20\" in the project file, none now.",
              "Drive/controller accessories \"FLT-230\" and \"TUQ16-IN\" are kept but not billed."})},
     {},
     {"BSC2306-E20", "TUQ16-IN", "FLT-230"}},
    {"AnEmptiedLastLevel", SetupKinds::Controller, "controller-accessories-cards", {}, {{1050, ""}},
     {told({"Controller part number: \"KEX2D-4E0\" in the project file, none now.",
            "Controller accessories \"HX25-08\", \"LUM-AI04\", \"LUM-BC01\" and \"LUM-EC00\" are kept but not billed."})},
     {},
     {"KEX2D-4E0", "LUM-AI04", "HX25-08"}},
    // Counts the file holds with its configuration's part number that the
    // catalogue gives otherwise are taken and told, so that Done bills what
    // Open billed.
    {"ACountAboveTheControllersOwn", SetupKinds::Controller, "controller-first-axis-empty", {}, {{1041, "8"}},
     {told({"Axis count: \"8\" in the project file, \"4\" now."})}},
    // A fault costs only the value it is in: a length row without its length
    // is an empty entry, which changes nothing where the project uses another
    // and leaves the project's own length for the user.
    {"AnUnusedLengthEmpty", SetupKinds::Drive, "lm-servo",
     {"UPDATE Cables SET Length='' WHERE Cable='MPC-S3' AND Length='25'"}, {}, {}, {"MPC-S3-010"}, {}},
    {"AnUnusedLengthNull", SetupKinds::Drive, "lm-servo",
     {"UPDATE Cables SET Length=NULL WHERE Cable='FBC-R' AND Length='25'"}, {}, {}, {"FBC-R-010"}, {}},
    {"TheProjectsLengthEmpty", SetupKinds::Drive, "lm-servo",
     {"UPDATE Cables SET Length='' WHERE Cable='MPC-S3' AND Length='10'"}, {},
     {told({"Motor power cable length: \"10\" in the project file, none now."})}, {"BSD4604-A0", "LM802BR-SC0"},
     {"MPC-S3-010"}},
    {"AControllerCablesLengthNull", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE Cables SET Length=NULL WHERE Cable='CDC-SV'"}, {},
     {told({"Axis 2 controller to drive cable length: \"1\" in the project file, none now."})}, {"BMC3-E0E"}, {}},
    // An empty cable part number is valid: the length stays, no bill line.
    {"CablePartNumbersEmpty", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE Cables SET [Cable Part Number]=''"}, {}, {}, {"BMC3-E0E", "BSD2303-A0"}, {}},
    // A Null in a controller-drive pair is none: the controller and every axis stay.
    {"ASixteenAxisPairsCableNull", SetupKinds::Controller, "controller-sixteen-axes",
     {"UPDATE [Controller to Drive] SET Cable=NULL WHERE [Controller Name]='BMC1600' AND [Drive Name]='BDD-230'"}, {},
     {told(directDriveCableGone({1, 2, 8, 9, 15, 16}))}, {"BMC16-16E0-E", "BDD230-00"}, {}},
    // Breakout ports without a count: only the ports, and what they give, go.
    {"PortCountsEmpty", SetupKinds::Controller, "controller-sixteen-axes",
     {"UPDATE [All Controllers] SET [TNL Axes]='' WHERE [Controller Name]='BMC1600'"}, {},
     {told({kDatabase + "has no value in column \"All Controllers.TNL Axes\" for \"BMC1600\".", kPortsGone[0],
            kPortsGone[1], kPortsGone[2]})},
     {"BMC16-16E0-E", "BDD230-00"}, {}},
    // A port count changed: one message naming the ports.
    {"APortCountChanged", SetupKinds::Controller, "controller-sixteen-axes",
     {"UPDATE [All Controllers] SET [TNL Axes]=12 WHERE [Controller Name]='BMC1600'"}, {},
     {told({kPortsGone[0], kPortsGone[1], kPortsGone[2]})},
     {"BMC16-16E0-E"}, {}},
    // A raised count is told as a lowered one is, 0 being a count too.
    {"ARaisedStepperCount", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE [All Controllers] SET TotalSteppers=1 WHERE [Part Number]='BMC3-E0E'"}, {},
     {told({"Stepper axis count: \"0\" in the project file, \"1\" now."})}, {"BMC3-E0E"}, {}},
    // A fault is told once, where it costs a value the file holds: neither
    // Done nor what Save As wrote tells it again.
    {"ADriveConstructionRowWithoutItsName", SetupKinds::Controller, "controller-accessories-cards",
     {"UPDATE [Drive Construction] SET [Drive Name]='' WHERE [Drive Name]='BSD-230'"}, {},
     {told({kDatabase + "has no row for \"BSD-230\" in column \"Drive Construction.Drive Name\".",
            "Axis 1 drive part number: \"BSD2303-A0\" in the project file, none now.",
            "Axis 2 drive part number: \"BSD2303-A0\" in the project file, none now."})},
     {"KEX2D-4E0", "LUM-AI04"}, {"BSD2303-A0"}},
    {"AConfigurationWithoutItsPartNumber", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE [All Controllers] SET [Part Number]=NULL WHERE [Part Number]='BMC3-E0E'"}, {},
     {told({kDatabase + "has no value in column \"All Controllers.Part Number\" for \"BMC300\".",
            "Controller part number: \"BMC3-E0E\" in the project file, none now.",
            "Controller accessory \"HMI-7\" is kept but not billed."})},
     {},
     {"BMC3-E0E"}},
    {"AServoCountNoNumber", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE [All Controllers] SET TotalServos='abc'"}, {}, {}, {"BMC3-E0E"}, {}},
    // A lowered count is told; the axes above it are kept, unbilled.
    {"ALoweredAxisCount", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE [All Controllers] SET TotalAxes=2 WHERE [Part Number]='BMC3-E0E'"}, {},
     {told({"Axis count: \"3\" in the project file, \"2\" now.", "Axis 3 is kept but not billed."})}, {"BMC3-E0E"}, {}},
    // A card's quantity is a number: blanks around it change nothing, a 0 bills nothing.
    {"CardQuantitiesWithBlanks", SetupKinds::DriveController, "drive-controller-accessories-cards",
     {"UPDATE ExpIO SET [Required Quantity]=[Required Quantity]||' '"}, {}, {}, {"TUQ16-IN"}, {}},
    // Compared as the file holds them: told once, what Save As wrote reopens in silence.
    {"NotesWithALineBreak", SetupKinds::Drive, "lm-servo",
     {"UPDATE [Drive to Motor] SET Drive_Notes='Line one'||char(13)||char(10)||'Line two' WHERE "
      "[Drive Name]='BSD-460' AND [Motor Name]='LM'"},
     {},
     {told({"Drive notes: \"4.0 A continuous, 12.0 A peak (rms), 400/460 VAC three phase\" in the project file, "
            "\"Line one\r\nLine two\" now."})},
     {"BSD4604-A0"},
     {}},
    {"APartNumberOutsideTheCodePage", SetupKinds::DriveController, "drive-controller-kx",
     {"UPDATE [All DriveControllers] SET PartNumber=replace(PartNumber,'-',char(8209))"}, {},
     {told({QStringLiteral("Drive/controller part number: \"BSC2306-C10\" in the project file, \"BSC2306\u2011C10\" now.")})},
     {},
     {}},
    // What the program wrote on a catalogue whose keys it cannot write as
    // they stand ("?" for U+2011) it reads on that catalogue: every lookup
    // matches the value as the file can hold it.
    {"ATechnologyOutsideTheCodePage", SetupKinds::Drive, "sx-stepper",
     {"UPDATE Drives SET [Drive Type]='Stepper'||char(8209) WHERE [Drive Type]='Stepper'",
      "UPDATE Motors SET [Motor Type]='Stepper'||char(8209) WHERE [Motor Type]='Stepper'"},
     {{130, "Stepper?"}}, {}, {"SMD48-3", "SX231A-SRC"}, {}},
    {"OptionsAndAccessoriesOutsideTheCodePage", SetupKinds::Controller, "controller-accessories-cards",
     {"UPDATE [All Controllers] SET Option2=replace(Option2,' ',char(8209)) WHERE [Controller Name]='KEX200'",
      "UPDATE [Controller Accessories] SET [Controller Accessory]=replace([Controller Accessory],'-',char(8209)) "
      "WHERE [Controller Accessory] LIKE 'HX25%'",
      "UPDATE ExpIO SET [DUW Number]=replace([DUW Number],'-',char(8209)) WHERE [DUW Number]='LUM-AI04'"},
     {{1046, "24?=?24?VDC?Logic?Supply"}, {1065, "25?pin Breakout Module"},
      {1107, "HX25?08 = 25?pin Breakout Module"}, {1108, "LUM?AI04"}, {1150, "HX25?08 = 25?pin Breakout Module"}},
     {},
     {"KEX2D-4E0", QStringLiteral("HX25\u201108"), QStringLiteral("LUM\u2011AI04")},
     {},
     {{1108, "LUM?AI04"}}},
    // A one-value level the file cannot hold as it stands: told once, and
    // what Save As wrote reopens in silence.
    {"AOneValueLevelOutsideTheCodePage", SetupKinds::Controller, "controller-accessories-cards",
     {"UPDATE [All Controllers] SET Option2=replace(Option2,' ',char(8209)) WHERE [Controller Name]='KEX200'"}, {},
     {toldLost({QStringLiteral("Controller option 2: \"24 = 24 VDC Logic Supply\" in the project file, "
                               "\"24\u2011=\u201124\u2011VDC\u2011Logic\u2011Supply\" now."),
                "Controller option 3: \"4 = 4 Axes\" in the project file, none now.",
                "Controller option 4: \"E = Ethernet\" in the project file, none now.",
                "Controller option 5: \"N/A\" in the project file, none now.",
                "Controller option 6: \"0 = No Display\" in the project file, none now.",
                "Controller part number: \"KEX2D-4E0\" in the project file, none now.",
                "Controller accessories \"HX25-08\", \"LUM-AI04\", \"LUM-BC01\" and \"LUM-EC00\" are kept but not billed."})},
     {},
     {"KEX2D-4E0"}},
    // A row the catalogue adds tells nothing; one it takes tells only itself.
    {"AControllerAccessoryAdded", SetupKinds::Controller, "controller-three-axes",
     {"INSERT INTO [Controller Accessories] VALUES ('BMC300', 'NEWCA = New Accessory')"}, {}, {}, {"BMC3-E0E"}, {}},
    // An accessory the dialog lists no more is no longer written as listed.
    {"AListedAccessoryTaken", SetupKinds::Controller, "controller-three-axes",
     {"DELETE FROM [Controller Accessories] WHERE [Controller Accessory] LIKE 'PS-24-05%'"}, {},
     {told({"Controller accessory listed: \"PS-24-05 = 24 VDC 5 A Power Supply\" in the project file, none now."})},
     {"HMI-7"},
     {},
     {{1087, ""}, {1150, ""}}},
    {"AListedDriveAccessoryTaken", SetupKinds::Drive, "lm-servo-accessory",
     {"DELETE FROM [Drive Only Accessories] WHERE [Drive Only Accessory] LIKE 'PRG-USB%'"}, {},
     {told({"Drive accessory listed: \"PRG-USB = USB Programming Cable\" in the project file, none now."})},
     {"FLT-460"},
     {},
     {{86, ""}, {107, ""}}},
    {"ControllerAccessoriesTaken", SetupKinds::Controller, "controller-three-axes",
     {"DELETE FROM [Controller Accessories] WHERE [Controller Accessory] LIKE 'HMI-7%'"}, {},
     {told({"Controller accessory: \"HMI-7 = 7 in Touch Panel\" in the project file, none now.",
            "Controller accessory \"HMI-7 = 7 in Touch Panel\" quantity: \"1\" in the project file, none now.",
            "Controller accessory \"HMI-7 = 7 in Touch Panel\" description: \"7 in Touch Panel\" in the project file, "
            "none now."})},
     {"BMC3-E0E"},
     {}},
    // Keys of the motor the file cannot hold as they stand reopen as written:
    // the winding, the gearhead code, and the series or frame size whose
    // shaft list the gearhead dialog gave its keyway entry.
    {"AWindingOutsideTheCodePage", SetupKinds::Drive, "lm-servo",
     {"UPDATE [Drive to Motor] SET Winding=Winding||char(8209) WHERE [Motor Name]='LM' AND Winding='B'",
      "UPDATE Options SET Winding=Winding||char(8209) WHERE [Motor Name]='LM' AND Winding='B'"},
     {{3, "LM802B?R-SC0"}, {8, "B?"}}, {}, {QStringLiteral("LM802B\u2011R-SC0")}, {}, {{3, "LM802B?R-SC0"}, {8, "B?"}}},
    {"AGearheadCodeOutsideTheCodePage", SetupKinds::Drive, "kx-gearhead",
     {"UPDATE Gearhead SET GXX=replace(GXX,'-',char(8209)) WHERE GXX='GP16-010'"},
     {{3, "KX161AE-KCGP16?010"}, {12, "GP16?010"}, {127, "GP16?010"}}, {},
     {QStringLiteral("KX161AE-KCGP16\u2011010")}, {}, {{12, "GP16?010"}, {127, "GP16?010"}}},
    {"AKeywaySeriesOutsideTheCodePage", SetupKinds::Drive, "kx-gearhead",
     {"UPDATE Motors SET [Motor Name]='K'||char(8209)||'X' WHERE [Motor Name]='KX'",
      "UPDATE [Drive to Motor] SET [Motor Name]='K'||char(8209)||'X' WHERE [Motor Name]='KX'",
      "UPDATE [Shaft Options] SET [Motor Name]='K'||char(8209)||'X' WHERE [Motor Name]='KX'",
      "UPDATE Options SET [Motor Name]='K'||char(8209)||'X' WHERE [Motor Name]='KX'",
      "UPDATE Gearhead SET [Motor Name]='K'||char(8209)||'X' WHERE [Motor Name]='KX'"},
     {{3, "K?X161AE-KCGP16-010"}, {5, "K?X"}}, {}, {"BSD2303-A0"}, {}, {{5, "K?X"}, {10, "K = Keyway"}}},
    {"AKeywayFrameSizeOutsideTheCodePage", SetupKinds::Drive, "kx-gearhead",
     {"UPDATE [Drive to Motor] SET Frame_Size='1'||char(8209)||'6' WHERE Frame_Size='16'",
      "UPDATE [Shaft Options] SET Frame_Size='1'||char(8209)||'6' WHERE Frame_Size='16'",
      "UPDATE Options SET Frame_Size='1'||char(8209)||'6' WHERE Frame_Size='16'",
      "UPDATE Gearhead SET Frame_Size='1'||char(8209)||'6' WHERE Frame_Size='16'"},
     {{3, "KX1?61AE-KCGP16-010"}, {6, "1?6"}}, {}, {"BSD2303-A0"}, {}, {{6, "1?6"}, {10, "K = Keyway"}}},
    // A one-value level saved before the rest of its configuration, renamed:
    // the value the one-entry rule puts in its place is named.
    {"AOneValueLevelRenamedBeforeTheConfiguration", SetupKinds::Controller, "controller-three-axes",
     {"UPDATE [All Controllers] SET Option1='3 = 3 Axes!' WHERE Option1='3 = 3 Axes'"},
     {{1034, ""}, {1046, ""}, {1047, ""}, {1048, ""}, {1049, ""}, {1050, ""}},
     {toldLost({"Controller option 1: \"3 = 3 Axes\" in the project file, \"3 = 3 Axes!\" now.",
                "Controller accessory \"HMI-7\" is kept but not billed."})}},
    // The original's dialog over a catalogue that held a card's row twice stored it twice.
    {"ACardInTwoRows", SetupKinds::DriveController, "drive-controller-accessories-cards", {},
     {{199, "TUQ16-IN"}, {220, "1"}, {157, "16 Digital Inputs"}},
     {told({"Drive/controller accessory: \"TUQ16-IN\" in several rows in the project file, in one now."})},
     {"TUQ16-IN"},
     {}},
};

class ReconciliationTest : public SetupFormFixture, public ::testing::WithParamInterface<Row> {
public:
    ReconciliationTest() : SetupFormFixture(GetParam().kind) {}

protected:
    QString open(const QString& path)
    {
        msg->clear();
        files->queuePath(path);
        mainWindow().mnuOpen()->trigger();
        return Globals::Project_Path;
    }

    QByteArray saveAs(const QString& path)
    {
        files->queuePath(path);
        mainWindow().mnuSave_As()->trigger();
        return fileBytes(path);
    }

    Form* optionsDialog()
    {
        const QString& name = SetupKinds::find(GetParam().kind)->optionsDialog;
        return name.isEmpty() ? nullptr : Forms::find(name);
    }
};

TEST_P(ReconciliationTest, OpensAsFarAsTheCatalogueAllowsAndTellsEveryDifferenceOnce)
{
    const Row& row = GetParam();
    if (!row.catalogue.isEmpty())
        useCatalogueWith(row.catalogue);
    QList<QByteArray> lines =
        fileBytes(QStringLiteral(QUENRO_TEST_SOURCE_DIR "/fuzz/seeds/project_file/%1.dat").arg(row.seed)).split('\r');
    for (const auto& [number, value] : row.lines)
        lines[number - 1] = value;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("original.dat"));
    writeFileBytes(path, lines.join('\r'));

    EXPECT_EQ(open(path), path);
    EXPECT_EQ(msg->prompts(), row.told);
    Globals::Build_Report();
    EXPECT_EQ(OfferedBill::faults(), QStringList {});
    for (const QString& part : row.billed)
        EXPECT_TRUE(Globals::BOM_Part_Number.contains(part)) << part.toStdString();
    for (const QString& part : row.unbilled)
        EXPECT_FALSE(Globals::BOM_Part_Number.contains(part)) << part.toStdString();

    // Done with nothing changed changes neither the bill nor the file.
    const QByteArray opened = saveAs(folder.filePath(QStringLiteral("opened.dat")));
    for (const auto& [number, value] : row.saved)
        EXPECT_EQ(opened.split('\r').value(number - 1), value) << "line " << number;
    const Globals::Bill bill = Globals::Current_Bill();
    if (Form* options = optionsDialog()) {
        msg->clear();
        // A configuration left incomplete, discarded, keeps what was chosen for it, unbilled.
        msg->queue(MsgBox::OK);
        options->findChild<QPushButton*>(QStringLiteral("cmdDone"))->click();
        processEvents();
        // Nothing changed: nothing told again, at most the question before discarding.
        for (const QString& prompt : msg->prompts())
            EXPECT_TRUE(prompt.endsWith(QLatin1String(" not fully configured.\r\nHit Cancel to Return or OK to Discard.")))
                << prompt.toStdString();
        EXPECT_EQ(saveAs(folder.filePath(QStringLiteral("done.dat"))), opened);
        EXPECT_EQ(Globals::Current_Bill().size(), bill.size());
    }

    // What Save As wrote tells nothing: a fault it met cost nothing it holds.
    EXPECT_EQ(open(folder.filePath(QStringLiteral("opened.dat"))), folder.filePath(QStringLiteral("opened.dat")));
    EXPECT_EQ(msg->prompts(), QStringList {});
    EXPECT_EQ(saveAs(folder.filePath(QStringLiteral("again.dat"))), opened);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ReconciliationTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

using ReplayStepTest = AppFixture;

// Only a value not offered is taken for one the catalogue withdrew, at Open and
// on an axis shown again; anything else a step throws, a fault of the program,
// goes on, wherever it is thrown.
TEST_F(ReplayStepTest, OnlyAValueNotOfferedIsTakenForAWithdrawnOne)
{
    const std::function<void()> notOffered = [] { throw NotOffered(QStringLiteral("\"X\" is not offered.")); };
    const std::function<void()> fault = [] { throw std::logic_error("a fault of the program"); };
    struct Case {
        const char* what;
        std::optional<ProjectReplay::Mode> shownAgain;
        Stage stage;
        const std::function<void()>& step;
        bool goesOn;
        QString voltage;
    };
    for (const Case& c : {Case {"a voltage not offered", {}, Stage::Voltage, notOffered, false, QString()},
                          Case {"a fault at the voltage", {}, Stage::Voltage, fault, true, "230VAC"},
                          Case {"a drive not offered", {}, Stage::Drive, notOffered, true, "230VAC"},
                          Case {"a voltage shown again", ProjectReplay::Axis, Stage::Voltage, notOffered, false, "230VAC"},
                          Case {"a fault shown again", ProjectReplay::Axis, Stage::Voltage, fault, true, "230VAC"}}) {
        Globals::Reset_All_State();
        Globals::Current_Axis = 1;
        Globals::Axis[0].Drive_Voltage = QStringLiteral("230VAC");
        Reconciliation opening;
        const CascadeControls controls;
        const ProjectReplay replay(controls, c.shownAgain.value_or(ProjectReplay::Project), &opening);
        bool goesOn = false;
        try {
            replay.attempt(c.stage, c.step);
        } catch (const std::exception&) {
            goesOn = true;
        }
        EXPECT_EQ(goesOn, c.goesOn) << c.what;
        EXPECT_EQ(Globals::Axis[0].Drive_Voltage, c.voltage) << c.what;
    }
}

} // namespace
