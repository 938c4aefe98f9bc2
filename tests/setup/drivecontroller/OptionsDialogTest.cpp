/*
 * Google Test cases for the drive/controller options dialog and the accessory dialog it opens, run
 * against a test catalogue. Each test configures a drive with a fixture helper and opens the
 * options dialog. It then picks option levels or accessories and checks the dialog widgets, the
 * setup form's text boxes and the shared Drive_Controller_* globals. Several tests first edit the
 * catalogue with SQL through useCatalogueWith to reach a missing row, a lost option or an empty
 * value. Tests that loop over cases unload every form and reset all state at the top of each pass.
 */
#include "DriveControllerFormTest.h"

#include "platform/ListControl.h"
#include "platform/MultiList.h"
#include "platform/OptionButton.h"
#include "setup/common/TextBox.h"
#include "setup/drivecontroller/frmDriveControl.h"
#include "setup/drivecontroller/frmDriveController_Setup.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/Report.h"
#include "shell/frmAccessories.h"
#include "shell/mdiMain.h"

#include <QLabel>
#include <QPushButton>

using namespace Globals;

namespace {

// Notes line expected for the BSC-230 drive; summaries are compared with it once configured and
// also while the drive is still incomplete.
const QString kBscNotes = QStringLiteral("6.0 A continuous, 18.0 A peak (rms), 120/230 VAC single phase");
const QString kLost = QStringLiteral("Previously selected DriveController option no longer available or restructured.");
// One entry per option level for chooseLevels; the empty second entry leaves level 2 alone, since
// it holds only "N/A" and selects itself.
const QStringList kBscLevels {"E = Ethernet", "", "2 = 16 DI / 8 DO", "0 = No Safe Torque Off"};

class OptionsDialogTest : public DriveControllerFormTest {
protected:
    // May return null when the accessory dialog is not loaded, so callers that depend on it assert
    // first.
    frmAccessories* accessories() { return Forms::find<frmAccessories>(QStringLiteral("frmAccessories")); }

    // BSC-230 with KX, its four levels chosen and the dialog left open.
    void configureBsc()
    {
        // Order matters: the drive must be configured before the options dialog can offer its
        // levels.
        configure(kBscKx);
        openOptions();
        chooseLevels(kBscLevels);
    }

    // Braking resistor and two TUQ16-IN cards, closed with the accessory dialog's Done.
    void chooseAccessories()
    {
        clickOptions("cmdAccessories");
        frmAccessories* dialog = accessories();
        ASSERT_NE(dialog, nullptr);
        // Row 0 is the braking resistor, the first item the list offers.
        dialog->lstAccessories()->choose(0);
        dialog->optExp(1)->choose();
        // Checked first so that the quantity below goes to the TUQ16-IN row and not to some other
        // card.
        ASSERT_EQ(dialog->lblTuq_Card(1)->text(), "TUQ16-IN");
        dialog->cmbTuq(1)->choose(QStringLiteral("2"));
        dialog->cmdDone_Click();
        // Lets the closing of the accessory dialog finish before the caller looks at the globals.
        processEvents();
    }

    // Joins the whole accessory-entry array with '|', so unchosen slots show up as runs of
    // separators and one string comparison covers every slot.
    static QString entries() { return QStringList(Drive_Controller_Accessory_Entry.begin(),
                                                  Drive_Controller_Accessory_Entry.end()).join('|'); }
    static const QString kChosen;
};

// The state chooseAccessories leaves behind: the resistor, then the card name, then empty slots.
const QString OptionsDialogTest::kChosen =
    QStringLiteral("BRK-R50 = 50 Ohm Braking Resistor|TUQ16-IN|||||||||||||||||||");

TEST_F(OptionsDialogTest, BscLevelsCompleteThemselvesAndBuildThePartNumber)
{
    configure(kBscKx);
    // No level has been chosen yet, so the summary reports an incomplete drive but still shows the
    // notes.
    EXPECT_EQ(box("txtDriveController")->text(), "Drive: Not Fully Configured\r\nNotes: " + kBscNotes);
    EXPECT_FALSE(hidden("txtDriveController"));
    // Moving the main window first means the centring check below cannot pass just because both
    // windows keep a default position.
    mainWindow().move(mainWindow().pos() + QPoint(30, 20));
    frmDriveControl* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Current_Form, "frmDriveControl");
    EXPECT_EQ(dialog->Caption(), "Drive/Controller Selection");
    // Over the main window, wherever that is.
    EXPECT_LE((dialog->frameGeometry().center() - mainWindow().frameGeometry().center()).manhattanLength(), 2);
    EXPECT_FALSE(Forms::isLoaded("frmAccessories")); // only the accessory choice makes it
    QStringList captions;
    for (int i = 1; i <= 4; ++i)
        captions << dialog->lbl1(i)->text();
    EXPECT_EQ(captions, (QStringList {"Communication", "Encoder Output", "I/O", "Safety"}));
    // At this point only level 1 offers its items and none of them is chosen.
    EXPECT_EQ(levels(), (QStringList {" [C = CAN Bus|E = Ethernet|S = Serial RS-485]", "-", "-", "-"}));

    // The lone "N/A" of level 2 selects itself and hides.
    chooseLevels({"E = Ethernet"});
    EXPECT_EQ(levels(), (QStringList {"E = Ethernet [C = CAN Bus|E = Ethernet|S = Serial RS-485]", "-",
                                      " [1 = 8 DI / 4 DO|2 = 16 DI / 8 DO]", "-"}));
    // The lone "N/A" is stored without any click, and the accessory button stays hidden until
    // every level is set.
    EXPECT_EQ(Drive_Controller_Options[2], "N/A");
    EXPECT_TRUE(dialog->findChild<QPushButton*>("cmdAccessories")->isHidden());

    chooseLevels(kBscLevels);
    // The option code is built from the leading characters of E, 2 and 0; the "N/A" of level 2
    // adds nothing.
    EXPECT_EQ(Drive_Controller_Option_Code, "-E20");
    EXPECT_TRUE(Drive_Controller_JTR_Ready);
    EXPECT_FALSE(Drive_Controller_DUW_Ready);
    EXPECT_EQ(Drive_Controller_Part_Number, "BSC2306-E20");
    const QString text = "Drive: BSC2306-E20\r\nNotes: " + kBscNotes;
    EXPECT_EQ(box("txtDriveController")->text(), text);
    EXPECT_EQ(dialog->findChild<TextBox*>("txtResults")->text(), text);
    EXPECT_FALSE(dialog->findChild<QPushButton*>("cmdAccessories")->isHidden());
    EXPECT_EQ(frmAccessories::strExpIO_Note, "4 TUQ Cards per JTR32 port; 2 ports on this model");
    EXPECT_TRUE(msg->messages().isEmpty());
}

TEST_F(OptionsDialogTest, AccessoriesSurviveDoneAndReopeningButNotANewLevelAbove)
{
    configureBsc();
    clickOptions("cmdAccessories");
    frmAccessories* dialog = accessories();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Caption(), "Drive/Controller Accessories");
    EXPECT_EQ(dialog->lstAccessories()->items(),
              (QStringList {"BRK-R50 = 50 Ohm Braking Resistor", "FLT-230 = Line Filter, 230 VAC",
                            "HMI-4 = 4 in Operator Panel"}));
    EXPECT_EQ(dialog->optExp(1)->text(), "JTR32 Expansion IO");
    EXPECT_TRUE(dialog->optExp(0)->value());
    EXPECT_EQ(Current_Form, "frmAccessories");
    // Closing with nothing chosen first shows that an empty visit changes nothing before the real
    // choice is made.
    dialog->cmdDone_Click();
    processEvents();

    chooseAccessories();
    EXPECT_EQ(entries(), kChosen);
    EXPECT_TRUE(Drive_Controller_Expansion_IO);
    EXPECT_EQ(box("txtAccessories")->text(), "BRK-R50 = 50 Ohm Braking Resistor\r\nTUQ16-IN\r\n");
    EXPECT_EQ(options()->findChild<TextBox*>("txtAccessories")->text(), box("txtAccessories")->text());

    // Another level 4 keeps the accessories; Done stores them again, no accessory window shown.
    chooseLevels({"", "", "", "S = Safe Torque Off"});
    EXPECT_EQ(Drive_Controller_Part_Number, "BSC2306-E2S");
    // They show with the new configuration, in the dialog and on the form.
    EXPECT_FALSE(options()->findChild<TextBox*>("txtAccessories")->isHidden() || hidden("txtAccessories"));
    clickOptions("cmdDone");
    EXPECT_FALSE(Forms::isLoaded("frmDriveControl"));
    EXPECT_FALSE(Forms::isLoaded("frmAccessories"));
    EXPECT_EQ(entries(), kChosen);
    EXPECT_EQ(Drive_Controller_Accessory_Quantity[1], "2");
    EXPECT_EQ(Current_Form, "frmDriveController_Setup");
    EXPECT_FALSE(hidden("txtAccessories"));

    // Reopening restores the four levels, the part number and the cards.
    openOptions();
    EXPECT_TRUE(msg->messages().isEmpty());
    EXPECT_EQ(levels(), (QStringList {"E = Ethernet [C = CAN Bus|E = Ethernet|S = Serial RS-485]", "-",
                                      "2 = 16 DI / 8 DO [1 = 8 DI / 4 DO|2 = 16 DI / 8 DO]",
                                      "S = Safe Torque Off [0 = No Safe Torque Off|S = Safe Torque Off]"}));
    EXPECT_EQ(Drive_Controller_Part_Number, "BSC2306-E2S");
    EXPECT_EQ(entries(), kChosen);
    clickOptions("cmdAccessories");
    EXPECT_TRUE(accessories()->optExp(1)->value());
    EXPECT_EQ(accessories()->cmbTuq(1)->text(), "2");
    EXPECT_EQ(accessories()->lstAccessories()->selectedRows(), QList<int> {0});
    accessories()->cmdDone_Click();
    processEvents();

    // A new level 1 drops the part number and the accessory choice.
    chooseLevels({"C = CAN Bus"});
    EXPECT_TRUE(Drive_Controller_Part_Number.isEmpty());
    EXPECT_TRUE(Drive_Controller_Option_Code.isEmpty());
    EXPECT_FALSE(Drive_Controller_JTR_Ready || Drive_Controller_DUW_Ready);
    // Removing the separators leaves an empty string only when every slot is empty.
    EXPECT_TRUE(entries().remove('|').isEmpty());
    EXPECT_TRUE(hidden("txtAccessories"));
    EXPECT_TRUE(level(4)->isHidden());
    // The result hides with the accessory button; the notes stay shown.
    EXPECT_TRUE(options()->findChild<TextBox*>("txtResults")->isHidden());
    EXPECT_TRUE(options()->findChild<QPushButton*>("cmdAccessories")->isHidden());
    EXPECT_FALSE(options()->findChild<TextBox*>("txtNotes")->isHidden());
}

// Without a row of option names the levels have no captions; no saved option is lost.
TEST_F(OptionsDialogTest, MissingOptionNamesLeaveTheCaptionsEmpty)
{
    // Removing the captions row must not stop the levels from working: the part number is still
    // built and nothing is reported.
    useCatalogueWith({"DELETE FROM [DriveController Option Names] WHERE [DriveController Name]='BSC-230'"});
    configure(kBscKx);
    frmDriveControl* dialog = openOptions();
    EXPECT_EQ(dialog->lbl1(1)->text(), "");
    chooseLevels(kBscLevels);
    EXPECT_EQ(Drive_Controller_Part_Number, "BSC2306-E20");
    EXPECT_TRUE(msg->messages().isEmpty());
}

// Without its construction row the catalogue cannot build the
// drive/controller's part number: its options configure as ever, and only the
// part number goes, the fault named where it is built.
TEST_F(OptionsDialogTest, ADriveControllerWithoutItsConstructionRowLacksOnlyItsPartNumber)
{
    // Only the construction row is removed, so the option code and the voltage survive while the
    // part number cannot be made.
    useCatalogueWith({"DELETE FROM [DriveController Construction] WHERE [DriveController Name]='BSC-230'"});
    configureBsc();
    ASSERT_FALSE(msg->prompts().isEmpty());
    EXPECT_EQ(msg->prompts().last(), "The database System Databases97.mdb has no row for \"BSC-230\" in column "
                                     "\"DriveController Construction.DriveController Name\".");
    EXPECT_NE(Drive_Controller_Option_Code, "");
    EXPECT_TRUE(Drive_Controller_Part_Number.isEmpty());
    EXPECT_EQ(Current_Record().Drive_Voltage, "120VAC");
    EXPECT_EQ(box("txtDriveController")->text(), "Drive: Not Fully Configured\r\nNotes: " + kBscNotes);
}

TEST_F(OptionsDialogTest, ASavedLevelNoLongerOfferedIsReportedOnce)
{
    configureBsc();
    clickOptions("cmdDone");
    // Puts in a saved level value that the catalogue does not offer, so that reopening has to
    // detect it.
    Drive_Controller_Options[3] = "9 = Gone";
    openOptions();
    // Exactly one prompt appears, and levels from 3 downward are cleared while levels 1 and 2 keep
    // their values.
    EXPECT_EQ(msg->prompts(), QStringList {kLost});
    EXPECT_EQ(levels(), (QStringList {"E = Ethernet [C = CAN Bus|E = Ethernet|S = Serial RS-485]", "-",
                                      " [1 = 8 DI / 4 DO|2 = 16 DI / 8 DO]", "-"}));
    EXPECT_TRUE(Drive_Controller_Part_Number.isEmpty());

    // Done with three levels asks; Cancel goes back to the dialog unchanged.
    chooseLevels({"", "", "1 = 8 DI / 4 DO"});
    msg->clear();
    // The answer is queued before Done, because Done asks at once when a level is still missing.
    msg->queue(MsgBox::Cancel);
    clickOptions("cmdDone");
    ASSERT_EQ(msg->prompts(),
              QStringList {"Drive/Controller not fully configured.\r\nHit Cancel to Return or OK to Discard."});
    EXPECT_EQ(msg->messages().at(0).buttons, MsgBox::OKCancel);
    EXPECT_TRUE(Forms::isLoaded("frmDriveControl"));
    EXPECT_EQ(Drive_Controller_Options[3], "1 = 8 DI / 4 DO");
    // OK discards the incomplete choice and closes the dialog, leaving the form's summary
    // unconfigured.
    msg->queue(MsgBox::OK);
    clickOptions("cmdDone");
    EXPECT_FALSE(Forms::isLoaded("frmDriveControl"));
    EXPECT_EQ(box("txtDriveController")->text(), "Drive: Not Fully Configured\r\nNotes: " + kBscNotes);
}

TEST_F(OptionsDialogTest, SteppersBuildTheOptionCodeBeforeTheDriveCode)
{
    // The voltage is appended to the stepper's configuration arguments, which gives the 48 in
    // SPC48.
    configure(kSpcSx + QStringList {"48VDC"});
    EXPECT_EQ(text("cmbWiring"), "SERIES");
    openOptions();
    chooseLevels({"S = Step/Direction", "", "08 = 8 I/O"});
    EXPECT_EQ(levels(), (QStringList {"S = Step/Direction [N = Network|S = Step/Direction]", "-",
                                      "08 = 8 I/O [08 = 8 I/O|16 = 16 I/O]", "-"}));
    EXPECT_EQ(Drive_Controller_Part_Number, "SPC48-S08-3");
    clickOptions("cmdDone");
    // The wiring is changed after Done, and only the trailing drive code moves from 3 to 6; the
    // option code S08 is unchanged.
    pick("cmbWiring", "PARALLEL");
    EXPECT_EQ(Drive_Controller_Part_Number, "SPC48-S08-6");
    EXPECT_EQ(box("txtDriveController")->text(), "Drive: SPC48-S08-6\r\nNotes: Microstepping drive, 24-75 VDC");
}

TEST_F(OptionsDialogTest, TheIntegratedUnitTakesTheMotorPartNumber)
{
    // A Null option code and an empty one are both left out.
    for (const char* code : {"NULL", "''"}) {
        SCOPED_TRACE(code);
        // Each pass starts from unloaded forms and reset globals so that the second pass does not
        // inherit the first pass's choices.
        Forms::unloadAll();
        Reset_All_State();
        // Only the iQO row is changed, so every other drive keeps its catalogue part number.
        useCatalogueWith({QStringLiteral("UPDATE [All DriveControllers] SET PartNumber=%1 "
                                         "WHERE [DriveController Name]='iQO'").arg(code)});
        configure(kIqo);
        EXPECT_EQ(record().Motor_Part_Number, "iQO601AA-SC0");
        EXPECT_TRUE(hidden("txtMotor_Part"));
        EXPECT_TRUE(hidden("cmdCurve"));
        openOptions();
        // Level 1 holds only "N/A": it selects itself and hides.
        EXPECT_EQ(levels(), (QStringList {"-", " [A = Analog Command|E = Ethernet]", "-", "-"}));
        chooseLevels({"", "E = Ethernet"});
        // With level 1 fixed at "N/A" and level 2 adding nothing to the expected value, the option
        // code stays "N/A" and the part number is the motor's.
        EXPECT_EQ(Drive_Controller_Option_Code, "N/A");
        EXPECT_EQ(Drive_Controller_Part_Number, "iQO601AA-SC0");
        clickOptions("cmdDone");
        EXPECT_EQ(Drive_Controller_Part_Number, "iQO601AA-SC0");
        EXPECT_EQ(box("txtDriveController")->text().section('\r', 0, 0), "Drive: iQO601AA-SC0");

        // Reopened, the self-selected level 1 does not run again and drop level 2.
        Drive_Controller_Accessory_Entry[0] = "IQO-MNT = Mounting Kit";
        openOptions();
        EXPECT_EQ(Drive_Controller_Options[2], "E = Ethernet");
        EXPECT_EQ(Drive_Controller_Accessory_Entry[0], "IQO-MNT = Mounting Kit");
        // Level 2 chosen again drops what depends on it.
        chooseLevels({"", "E = Ethernet"});
        // Choosing level 2 explicitly clears the dependent accessory slot, yet the part number,
        // which comes from the motor, stays.
        EXPECT_TRUE(Drive_Controller_Accessory_Entry[0].isEmpty());
        EXPECT_EQ(Drive_Controller_Part_Number, "iQO601AA-SC0");
        EXPECT_TRUE(msg->messages().isEmpty());
    }
}

// However the options dialog goes, the accessory dialog open over it
// stores what it shows, as its own closing does.
TEST_F(OptionsDialogTest, ClosingOtherThanByDoneKeepsTheAccessoryChoice)
{
    // Each case names a way to close, the action that closes, and whether the setup form outlives
    // it, which decides if its text boxes can still be checked.
    const struct {
        const char* how;
        std::function<void()> close;
        bool formStays;
    } closes[] = {
        {"close box", [this] { options()->close(); }, true},
        {"with the form", [] { Forms::unload(QStringLiteral("frmDriveController_Setup")); }, false},
    };
    // After reopening, the HMI-4 panel is added and expansion IO is turned off, so the card slot
    // is gone and the panel takes its place.
    const QString shown = QStringLiteral("BRK-R50 = 50 Ohm Braking Resistor|HMI-4 = 4 in Operator Panel") + QString(19, '|');
    for (const auto& c : closes) {
        SCOPED_TRACE(c.how);
        Forms::unloadAll();
        Reset_All_State();
        configureBsc();
        chooseAccessories();
        clickOptions("cmdAccessories");
        accessories()->lstAccessories()->choose(2);
        accessories()->optExp(0)->choose();
        // The accessory dialog is still open at this point; it must store what it shows even
        // though its Done is never clicked.
        c.close();
        processEvents();
        EXPECT_FALSE(Forms::isLoaded("frmDriveControl"));
        EXPECT_FALSE(Forms::isLoaded("frmAccessories"));
        EXPECT_EQ(entries(), shown);
        EXPECT_EQ(Drive_Controller_Accessory_Quantity[1], "1");
        EXPECT_FALSE(Drive_Controller_Expansion_IO);
        if (c.formStays) {
            EXPECT_EQ(box("txtAccessories")->text(),
                      "BRK-R50 = 50 Ohm Braking Resistor\r\nHMI-4 = 4 in Operator Panel\r\n");
            // Offered and chosen.
            EXPECT_EQ(dc()->Save_String().count("HMI-4 = 4 in Operator Panel"), 2);
            EXPECT_TRUE(Build_Report().contains("HMI-4"));
        }
    }
}

TEST_F(OptionsDialogTest, CardQuantitiesComeBackOnEveryCardRow)
{
    QStringList cards;
    // Adds eight extra JTR cards so that a card falls on a high row; the assert below shows the
    // eighth lands on row 17.
    for (int i = 1; i <= 8; ++i)
        cards << QStringLiteral("INSERT INTO ExpIO VALUES ('JTR','TUQ9-X%1','Extra card %1','0')").arg(i);
    useCatalogueWith(cards);
    configureBsc();
    clickOptions("cmdAccessories");
    frmAccessories* dialog = accessories();
    dialog->optExp(1)->choose();
    ASSERT_EQ(dialog->lblTuq_Card(17)->text(), "TUQ9-X8");
    dialog->cmbTuq(17)->choose(QStringLiteral("3"));
    dialog->cmdDone_Click();
    processEvents();
    EXPECT_EQ(Drive_Controller_Accessory_Entry[0], "TUQ9-X8");

    clickOptions("cmdAccessories");
    // The quantity is restored on the row of its card, not just on the first rows.
    EXPECT_EQ(accessories()->cmbTuq(17)->text(), "3");

    // Without the expansion option the dialog shows "No Expansion IO" chosen.
    accessories()->cmdDone_Click();
    processEvents();
    // Clearing the flag directly, without going through the dialog, shows that the dialog takes
    // its radio choice from this global when it opens.
    Drive_Controller_Expansion_IO = false;
    clickOptions("cmdAccessories");
    EXPECT_TRUE(accessories()->optExp(0)->value());
    // The expansion option is still offered; only the choice moves back to "No Expansion IO".
    EXPECT_FALSE(accessories()->optExp(1)->isHidden());
}

} // namespace

// An empty value beside another on a level below the first is an option like
// any other: it is listed and shown, and chosen it builds the part number and
// counts at Done.
TEST_F(OptionsDialogTest, AnEmptyLevelValueIsChosenAndCountsAtDone)
{
    // Only the one row that matches serial, 8 DI / 4 DO and no Safe Torque Off is changed, so an
    // empty value sits beside "S = Safe Torque Off" for just this combination.
    useCatalogueWith({"UPDATE [All DriveControllers] SET Option4='' WHERE [DriveController Name]='BSC-230' AND "
                      "Option1='S = Serial RS-485' AND Option3='1 = 8 DI / 4 DO' AND "
                      "Option4='0 = No Safe Torque Off'"});
    configure(kBscKx);
    pick("cmbDriveVoltage", "230VAC");
    openOptions();
    chooseLevels({"S = Serial RS-485", "", "1 = 8 DI / 4 DO"});
    EXPECT_EQ(levels().at(3), " [|S = Safe Torque Off]");
    // choose returns false if no empty item is listed, so the assert stops the test before the
    // part number is checked.
    ASSERT_TRUE(level(4)->choose(QString()));
    EXPECT_EQ(Drive_Controller_Part_Number, "BSC2306-S10");
    msg->clear();
    // Done must count the empty value as a chosen level and ask nothing.
    clickOptions("cmdDone");
    EXPECT_TRUE(msg->messages().isEmpty());
    EXPECT_FALSE(Forms::isLoaded("frmDriveControl"));
    EXPECT_EQ(box("txtDriveController")->text(), "Drive: BSC2306-S10\r\nNotes: " + kBscNotes);

    // Saved, it reopens chosen: the file named the configuration's part number.
    const QString saved = dc()->Save_String();
    // Loading the saved project round-trips the empty choice: no prompt, index 0 selected, and
    // saving again gives identical text.
    openProject(saved);
    EXPECT_EQ(msg->prompts(), QStringList {});
    EXPECT_EQ(level(4)->listIndex(), 0);
    EXPECT_EQ(Drive_Controller_Part_Number, "BSC2306-S10");
    EXPECT_EQ(dc()->Save_String(), saved);
}
