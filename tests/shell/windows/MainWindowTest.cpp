#include "WindowsFixture.h"
#include "common/StandInForm.h"

#include "shell/DialogSupport.h"
#include "shell/Form.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/mdiMain.h"
#include "sizing/MotorModelACX.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolBar>

#include <tuple>

using MainWindow = WindowsFixture;

namespace {

// Each item's caption as the menu shows it (without the "&" that marks its
// mnemonic) and its shortcut.
QStringList menuLines(const QMenu* menu)
{
    // Builds one line per action as objectName|caption|shortcut. `iconText()` gives the caption
    // without the "&" mnemonic marker, and an action with no shortcut ends in a bare "|", e.g.
    // "mnuNew|New|".
    QStringList lines;
    for (const QAction* action : menu->actions())
        lines << action->objectName() + QLatin1Char('|') + action->iconText() + QLatin1Char('|')
                     + action->shortcut().toString();
    return lines;
}

} // namespace

TEST_F(MainWindow, LoadSetsTheStartStateMenusAndToolbar)
{
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro");
    EXPECT_EQ(Globals::Current_Form, "frmSelection");
    EXPECT_EQ(buttonStates(), "110000");
    EXPECT_FALSE(main->Toolbar_Button(8)->isVisible());
    EXPECT_TRUE(main->mnuNew()->isEnabled());
    // The global sizing object must be the window's own member, so sizing-library calls made
    // through Globals reach this window's message handling.
    EXPECT_EQ(Globals::SOCX(), &main->SOCX);
    EXPECT_EQ(mdiMain::instance(), main.get());
    EXPECT_EQ(Forms::mdiArea(), main->mdiArea());

    QStringList captions;
    // Toolbar_Button is numbered from 1 to 8. The separator at 4 is written "-", and indices 0 and
    // 9 must give nullptr.
    for (int index = 1; index <= 8; ++index)
        captions << (main->Toolbar_Button(index)->isSeparator() ? QStringLiteral("-") : main->Toolbar_Button(index)->text());
    EXPECT_EQ(captions.join(','), "New,Open,Save,-,Export,Reset Axis,Reset All Axes,TEMP");
    EXPECT_EQ(main->Toolbar_Button(0), nullptr);
    EXPECT_EQ(main->Toolbar_Button(9), nullptr);

    const QList<QAction*> menus = main->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->iconText(), "File");
    EXPECT_EQ(menus[1]->iconText(), "Help");
    EXPECT_EQ(menuLines(menus[0]->menu()),
              QStringList({"mnuNew|New|", "mnuOpen|Open|Ctrl+O", "mnuSave|Save|Ctrl+S", "mnuSave_As|Save As|",
                           "mnuReset_All|Reset All|", "mnuClose|Close|", "mnuExport_Data|Export Data|Ctrl+E",
                           "mnuExit|Exit|"}));
    EXPECT_EQ(menuLines(main->mnuNew()->menu()),
              QStringList({"mnuController_Only|Separate Controller, Drive and Motor Setup|",
                           "mnuDrive_Controller|Standalone Drive/Controller and Motor Setup|",
                           "mnuDrive|Drive and Motor Setup|"}));
    EXPECT_EQ(menuLines(menus[1]->menu()), QStringList({"mnuAbout|About|", "mnuLogin|LogIn|"}));
}

// The keyboard reaches every menu command: Alt and a letter opens a menu of the
// bar, a letter then picks an item, each letter once in its menu.
TEST_F(MainWindow, EveryMenuItemHasAMnemonicOfItsOwn)
{
    // The list grows while it is walked, since each submenu found is appended. This is why an
    // index loop is used rather than a range-for, whose iterators appending would invalidate.
    QList<const QWidget*> menus {main->menuBar()};
    for (int i = 0; i < menus.size(); ++i) {
        // Mnemonics only need to be unique within one menu, so the set starts empty for each.
        QSet<QKeySequence> taken;
        for (const QAction* action : menus[i]->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            EXPECT_FALSE(mnemonic.isEmpty()) << action->text().toStdString();
            EXPECT_FALSE(taken.contains(mnemonic)) << action->text().toStdString();
            taken.insert(mnemonic);
            if (action->menu())
                menus << action->menu();
        }
    }
    // The walk finds the bar, File, the New submenu and Help.
    EXPECT_EQ(menus.size(), 4);

    showMain();
    main->activateWindow();
    processEvents();
    QMenu* help = main->menuBar()->actions().constLast()->menu();
    // Alt+H opens Help, the bar's last menu. A then picks its About item, which must show
    // frmAbout.
    QTest::keyClick(main.get(), Qt::Key_H, Qt::AltModifier);
    processEvents();
    ASSERT_TRUE(help->isVisible());
    QTest::keyClick(help, Qt::Key_A);
    processEvents();
    EXPECT_TRUE(shown("frmAbout"));
}

TEST_F(MainWindow, FirstActivationOpensTheStartDialogAndTheBackground)
{
    showMain();
    EXPECT_TRUE(shown("frmSelection"));
    EXPECT_EQ(Forms::loadedCount(), 1);
    // The frame (2 pixels around the window off screen) within the available area.
    const QRect available = main->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(main->frameGeometry()));
    // The window is sized by firstSize with a 2-pixel frame on each side, the same margins the
    // comment above describes.
    EXPECT_EQ(main->size(), mdiMain::firstSize(available.size(), QMargins(2, 2, 2, 2)));
    QSize inner = main->mdiArea()->viewport()->size();
    ASSERT_FALSE(inner.isEmpty());
    EXPECT_EQ(main->backgroundPicture().size(), inner);
    // Shipped at the inner size (below the bars) of a window of the size drawn, the picture is drawn there
    // without scaling.
    main->resize(1024, 768);
    processEvents();
    inner = main->mdiArea()->viewport()->size();
    EXPECT_EQ(main->backgroundPicture().size(), inner);
    EXPECT_EQ(QPixmap(QStringLiteral(":/shell/images/background.png")).size(), inner);

    main->resize(800, 600);
    processEvents();
    const QSize resized = main->mdiArea()->viewport()->size();
    EXPECT_EQ(main->backgroundPicture().size(), resized);
    EXPECT_NE(resized, inner);

    // No inner height (minimised): nothing is drawn, the picture stays.
    main->mdiArea()->viewport()->resize(resized.width(), 0);
    EXPECT_EQ(main->backgroundPicture().size(), resized);
}

// The window opens at the size it was drawn for where the screen has room, else as large as the
// screen's available area less the window manager's frame (a scale factor of 2 halves the area);
// the forms scroll in it.
TEST(MainWindowFirstSize, FitsTheScreensAvailableArea)
{
    // The frame adds 2 to the width and 25 to the height. The first size is the designed 1024x768
    // capped by the available area less the frame in each dimension: 1024x768 gives 1022x743,
    // 1920x540 gives 1024x515, and 800x800 without frame gives 800x768.
    const QMargins titleBar(1, 20, 1, 5);
    const std::tuple<QSize, QMargins, QSize> cases[] = {
        {{1280, 984}, {}, {1024, 768}},        {{1280, 984}, titleBar, {1024, 768}},
        {{1024, 768}, {}, {1024, 768}},        {{1024, 768}, titleBar, {1022, 743}},
        {{512, 384}, titleBar, {510, 359}},    {{640, 480}, titleBar, {638, 455}},
        {{1920, 540}, titleBar, {1024, 515}},  {{800, 800}, {}, {800, 768}},
    };
    for (const auto& [available, frame, first] : cases)
        EXPECT_EQ(mdiMain::firstSize(available, frame), first) << available.width() << "x" << available.height();
}

TEST_F(MainWindow, ActivateCountsHiddenFormsBeforeOpeningTheStartDialog)
{
    // A hidden but loaded form keeps activation from opening the start dialog. Once it is
    // unloaded, activation opens it, and Current_Form is left as set.
    Globals::Current_Form = QStringLiteral("frmAbout");
    Forms::get(QStringLiteral("frmCurveInfo"));
    main->MDIForm_Activate();
    EXPECT_FALSE(Forms::isLoaded("frmSelection"));

    Forms::unload(QStringLiteral("frmCurveInfo"));
    main->MDIForm_Activate();
    EXPECT_TRUE(shown("frmSelection"));
    EXPECT_EQ(Globals::Current_Form, "frmAbout");
}

TEST_F(MainWindow, ActivateBringsBackTheFormNamedByCurrentForm)
{
    showMain();
    Form* drive = Forms::get(QStringLiteral("frmDrive_Setup"));
    drive->Hide();
    Globals::Current_Form = QStringLiteral("frmDrive_Setup");
    main->MDIForm_Activate();
    EXPECT_TRUE(drive->Visible());
    EXPECT_EQ(main->activeChildForm(), drive);

    struct Case {
        int systemType;
        QStringList expectedShown;
    };
    // System_Type decides which option dialog activation brings back with frmAccessories. Type 1
    // brings frmControl, type 2 frmDriveControl, types 3 to 5 nothing extra, and type 0 no dialog
    // at all, leaving the setup form active.
    const QList<Case> cases = {
        {1, {"frmControl", "frmAccessories"}},
        {2, {"frmDriveControl", "frmAccessories"}},
        {3, {"frmAccessories"}},
        {4, {"frmAccessories"}},
        {5, {"frmAccessories"}},
        {0, {}},
    };
    const QStringList dialogs = {"frmControl", "frmDriveControl", "frmAccessories"};
    for (const Case& c : cases) {
        // Every dialog is hidden before each case, so the visible list shows only what this
        // activation brought back.
        for (const QString& name : dialogs)
            Forms::get(name)->Hide();
        Forms::get(QStringLiteral("frmDrive_Setup"))->Show();
        Globals::Current_Form = QStringLiteral("frmAccessories");
        Globals::System_Type = c.systemType;
        main->MDIForm_Activate();
        QStringList visible;
        for (const QString& name : dialogs)
            if (shown(name))
                visible << name;
        EXPECT_EQ(visible, c.expectedShown) << "System_Type " << c.systemType;
        if (!c.expectedShown.isEmpty())
            EXPECT_EQ(main->activeChildForm()->Name(), "frmAccessories") << "System_Type " << c.systemType;
        else
            EXPECT_EQ(main->activeChildForm()->Name(), "frmDrive_Setup");
    }

    // A Current_Form naming no dialog, or no form at all, leaves the setup form active.
    for (const char* other : {"frmAbout", "frmCurve", "something"}) {
        Forms::get(QStringLiteral("frmDrive_Setup"))->Show();
        Globals::Current_Form = QString::fromLatin1(other);
        main->MDIForm_Activate();
        EXPECT_EQ(main->activeChildForm()->Name(), "frmDrive_Setup") << other;
    }
}

TEST_F(MainWindow, NewOpensTheSetupFormOfEachKind)
{
    showMain();
    main->mnuDrive()->trigger();
    EXPECT_TRUE(shown("frmDrive_Setup"));
    EXPECT_FALSE(shown("frmSelection"));
    EXPECT_EQ(Globals::Current_Form, "frmDrive_Setup");
    EXPECT_EQ(Globals::System_Type, 4);
    EXPECT_FALSE(main->mnuNew()->isEnabled());
    // The drive-only and controller setups differ in one toolbar button's state.
    EXPECT_EQ(buttonStates(), "011101");
    // New loads the form and then resets it, in that order.
    EXPECT_EQ(StandInForm::log, QStringList({"Load:frmDrive_Setup", "Reset:frmDrive_Setup"}));

    main->mnuController_Only()->trigger();
    EXPECT_TRUE(shown("frmController_Setup"));
    EXPECT_EQ(Globals::System_Type, 1);
    EXPECT_EQ(Globals::Current_Form, "frmController_Setup");
    EXPECT_EQ(buttonStates(), "011111");
    EXPECT_TRUE(msg->messages().isEmpty());
}

TEST_F(MainWindow, CloseUnloadsInOrderAndShowsTheStartDialog)
{
    showMain();
    main->mnuController_Only()->trigger();
    for (const char* name : {"frmGear", "frmAccessories", "frmControl", "frmDrive_Setup", "frmDriveControl"})
        Forms::get(QString::fromLatin1(name))->Show();
    main->mnuAbout()->trigger();
    Globals::Axis[0].Drive_Name = QStringLiteral("kept");
    const int systemType = Globals::System_Type;
    StandInForm::log.clear();

    // The expected unload log is in ASCII order of the form names. The About box is unloaded as
    // well, though it does not appear in the log.
    main->mnuClose()->trigger();
    EXPECT_EQ(StandInForm::log,
              QStringList({"Unload:frmAccessories", "Unload:frmControl", "Unload:frmController_Setup",
                           "Unload:frmDriveControl", "Unload:frmDrive_Setup", "Unload:frmGear"}));
    EXPECT_FALSE(Forms::isLoaded("frmAbout"));
    EXPECT_EQ(Forms::loadedCount(), 1);
    EXPECT_TRUE(shown("frmSelection"));
    EXPECT_EQ(buttonStates(), "110000");
    EXPECT_TRUE(main->mnuNew()->isEnabled());
    // Close clears the axis record but keeps System_Type.
    EXPECT_EQ(Globals::Axis[0].Drive_Name, "");
    EXPECT_EQ(Globals::System_Type, systemType);
}

TEST_F(MainWindow, ExitEndsEvenWhenAFormRefusesToUnload)
{
    showMain();
    main->mnuDrive()->trigger();
    Forms::get(QStringLiteral("frmGear"))->Show();
    // Only the first two log entries are compared. The form that refuses may be asked again, yet
    // Exit still unloads everything and hides the window.
    StandInForm::config.refuseUnload = true;
    StandInForm::log.clear();

    main->mnuExit()->trigger();
    processEvents();
    EXPECT_EQ(StandInForm::log.mid(0, 2), QStringList({"Unload:frmDrive_Setup", "Unload:frmGear"}));
    EXPECT_EQ(Forms::loadedCount(), 0);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindow, ClosingTheWindowUnloadsTheChildForms)
{
    showMain();
    main->mnuDrive()->trigger();
    main->mnuAbout()->trigger();
    StandInForm::log.clear();
    main->close();
    processEvents();
    // Closing the window unloads the About box too (no form stays loaded), while only the setup
    // form's unload is logged.
    EXPECT_EQ(StandInForm::log, QStringList({"Unload:frmDrive_Setup"}));
    EXPECT_EQ(Forms::loadedCount(), 0);
}

TEST_F(MainWindow, ResetAllResetsOnlyAnActiveSetupForm)
{
    showMain();
    // With only the start dialog open, Reset All does nothing.
    main->mnuReset_All()->trigger();
    EXPECT_TRUE(StandInForm::log.isEmpty());

    main->mnuDrive()->trigger();
    StandInForm::log.clear();
    // Toolbar button 7, Reset All Axes, resets the active setup form like the menu's Reset All.
    main->Toolbar_Button(7)->trigger();
    EXPECT_EQ(StandInForm::log, QStringList({"Reset:frmDrive_Setup"}));

    // The About box over the setup form is no setup form: nothing happens.
    main->mnuAbout()->trigger();
    StandInForm::log.clear();
    main->mnuReset_All()->trigger();
    EXPECT_TRUE(StandInForm::log.isEmpty());
    EXPECT_TRUE(msg->messages().isEmpty());
}

TEST_F(MainWindow, ToolbarNewExportAndResetAxis)
{
    showMain();
    main->mnuDrive()->trigger();
    // Toolbar New shows the start dialog over the setup form without unloading it, and the start
    // dialog becomes active.
    main->Toolbar1_ButtonClick(1);
    EXPECT_TRUE(shown("frmSelection"));
    EXPECT_TRUE(shown("frmDrive_Setup"));
    EXPECT_EQ(main->activeChildForm()->Name(), "frmSelection");

    // Export asks where to write the report.
    files->queueCancel();
    main->Toolbar_Button(5)->trigger();
    ASSERT_EQ(files->calls().size(), 1);
    // The filter is a list of caption|pattern pairs.
    EXPECT_EQ(files->calls()[0].settings.filter, "All Files (*)|*|Text Files (*.txt)|*.txt");

    // Reset Axis reaches the controller form's one instance, loading it when needed.
    StandInForm::log.clear();
    // Reset Axis goes to frmController_Setup even when it is not loaded, loading and resetting it
    // first. Once it is loaded, only Reset_Axis is logged.
    main->Toolbar1_ButtonClick(6);
    EXPECT_EQ(StandInForm::log, QStringList({"Load:frmController_Setup", "Reset:frmController_Setup",
                                             "Reset_Axis:frmController_Setup"}));
    main->mnuController_Only()->trigger();
    StandInForm::log.clear();
    main->Toolbar_Button(6)->trigger();
    EXPECT_EQ(StandInForm::log, QStringList({"Reset_Axis:frmController_Setup"}));
}

TEST_F(MainWindow, ChildActivationRunsTheFormsActivate)
{
    // A local Form that counts its Form_Activate calls. Registering it under "frmProbe" makes
    // Forms::get create it.
    class ActivateProbe : public Form {
    public:
        ActivateProbe()
            : Form(QStringLiteral("frmProbe"))
        {
        }
        void Form_Activate() override { ++activations; }
        int activations = 0;
    };
    Forms::registerForm(QStringLiteral("frmProbe"), [] { return new ActivateProbe; });
    showMain();
    auto* probe = static_cast<ActivateProbe*>(Forms::get(QStringLiteral("frmProbe")));
    probe->Show();
    processEvents();
    const int first = probe->activations;
    EXPECT_GE(first, 1);
    // Activating another child and then the probe again must run the probe's Form_Activate once
    // more.
    Forms::get(QStringLiteral("frmSelection"))->Show();
    probe->Show();
    processEvents();
    EXPECT_GT(probe->activations, first);
}

TEST_F(MainWindow, SizingLibraryMessagesAreShownAsErrorNotices)
{
    std::string type = "Hybrid";
    // "Hybrid" is rejected, and the library's message, which names the type in capitals, reaches
    // the user as a critical message box with its own title.
    EXPECT_FALSE(main->SOCX.DLLMotor().SetMotorTypeString(type));
    ASSERT_EQ(msg->messages().size(), 1);
    EXPECT_EQ(msg->messages()[0].prompt, "MotorTSModel: Invalid motor type Specified: HYBRID");
    EXPECT_EQ(msg->messages()[0].title, "Error in Motor type");
    EXPECT_EQ(msg->messages()[0].icon, MsgBox::Critical);
}

// Every dialog switches the toolbar off and on: only its buttons may repaint,
// never the whole bar (the largest part of opening a dialog under X).
TEST_F(MainWindow, SwitchingTheToolbarRepaintsOnlyItsButtons)
{
    // Adds up every painted region of the toolbar. Returning false lets each paint go on as usual.
    struct PaintRecorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } recorder;
    showMain();
    processEvents();
    QToolBar* bar = main->Toolbar1();
    QRegion buttons;
    // The union of the visible direct children's geometries, in toolbar coordinates like the paint
    // regions, marks where repainting is allowed.
    for (QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            buttons += child->geometry();
    bar->installEventFilter(&recorder);
    for (bool on : {false, true}) {
        recorder.painted = QRegion();
        DialogSupport::setToolbarEnabled(on);
        processEvents();
        EXPECT_EQ(bar->isEnabled(), on);
        EXPECT_EQ(bar->widgetForAction(main->Toolbar_Button(1))->isEnabled(), on);
        EXPECT_FALSE(recorder.painted.isEmpty()); // the buttons' background
        // Whatever was painted outside the buttons' area means the whole bar was repainted.
        EXPECT_EQ(recorder.painted - buttons, QRegion()) << "whole bar repainted";
    }
}
