/*
 * Checks the start dialog, the About box, the login form and the curve notice on a shown main
 * window. Each test reaches a form through a menu action or through Forms, presses buttons by
 * object name with click, and compares captions, label texts, geometry in twips, the Globals form
 * state and the toolbar. The fixture's helpers read a label, or the login's password field, by
 * object name from the forms that Forms holds. The four test groups share one fixture under
 * different names.
 */
#include "WindowsFixture.h"

#include "platform/OptionButton.h"
#include "platform/Twips.h"
#include "shell/Form.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/frmSelection.h"
#include "shell/mdiMain.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// The main window on screen with its start dialog.
class ShownMainWindow : public WindowsFixture {
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        showMain();
    }

    static QString labelText(const Form* form, const char* name)
    {
        const auto* label = form->findChild<QLabel*>(QString::fromLatin1(name));
        // A missing label yields a visible placeholder, so the comparison fails with a readable
        // value instead of a null dereference.
        return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    static QLineEdit* password()
    {
        // Only valid once the login form is loaded, since the result of Forms::find is used
        // without a check.
        return Forms::find(QStringLiteral("frmLogin"))->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    }
};

using StartDialog = ShownMainWindow;
using AboutBox = ShownMainWindow;
using Login = ShownMainWindow;
using CurveNotice = ShownMainWindow;

} // namespace

TEST_F(StartDialog, OpensWithTheFirstKindChosenAtItsPlace)
{
    auto* selection = Forms::find<frmSelection>(QStringLiteral("frmSelection"));
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->Caption(), "Selection");
    EXPECT_EQ(selection->frameWidget()->size(), Twips::size(4485, 3375));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Worked example in twips: a screen 28800 wide gives (28800 - 4485) / 2 = 12157 with integer
    // division, so the dialog is centred across.
    const int left = (Twips::fromPixels(screen.width()) - 4485) / 2;
    // Height is not halved: a screen 16200 tall gives 8100 - 3375 = 4725, so the dialog's bottom
    // edge sits at the screen's middle.
    const int top = Twips::fromPixels(screen.height()) / 2 - 3375;
    EXPECT_EQ(selection->frameWidget()->pos(), Twips::point(left, top));

    QStringList captions;
    for (int i = 0; i < 3; ++i)
        captions << selection->findChild<OptionButton*>(QStringLiteral("Selection(%1)").arg(i))->text();
    EXPECT_EQ(captions, QStringList({"Separate Controller, Drive and Motor Setup",
                                     "Standalone Drive/Controller and Motor Setup", "Drive and Motor Setup"}));
    // The first option is chosen as soon as the dialog opens.
    EXPECT_TRUE(selection->Selection(0)->value());
    EXPECT_EQ(selection->findChild<QPushButton*>(QStringLiteral("cmdDone"))->text(), "Start");
}

TEST_F(StartDialog, StartOpensTheChosenKindAndHidesTheDialog)
{
    // Choosing the third option gives system kind 4 and the drive setup form.
    start(2);
    // Two forms: the hidden start dialog stays loaded beside the drive form.
    EXPECT_EQ(Forms::loadedCount(), 2);
    EXPECT_TRUE(shown("frmDrive_Setup"));
    EXPECT_FALSE(shown("frmSelection"));
    EXPECT_EQ(Globals::System_Type, 4);
    EXPECT_EQ(Globals::Current_Form, "frmDrive_Setup");
    EXPECT_FALSE(main->mnuNew()->isEnabled());
    EXPECT_EQ(buttonStates(), "011101");
}

TEST_F(StartDialog, StartWithTheFirstOptionOpensTheControllerSetup)
{
    // Nothing chosen by the user: the option chosen when the dialog opened counts.
    click(QStringLiteral("frmSelection"), "cmdDone");
    EXPECT_TRUE(shown("frmController_Setup"));
    // The drive form is not even created for the first option.
    EXPECT_FALSE(Forms::isLoaded("frmDrive_Setup"));
    EXPECT_EQ(Globals::System_Type, 1);
    EXPECT_EQ(buttonStates(), "011111");
}

// Enter on the focused "Start" starts, the main keyboard's and the keypad's.
TEST_F(StartDialog, EnterOnStartStarts)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        auto* selection = Forms::find<frmSelection>(QStringLiteral("frmSelection"));
        selection->Selection(2)->setValue(true);
        auto* startButton = selection->findChild<QPushButton*>(QStringLiteral("cmdDone"));
        startButton->setFocus();
        // The keypad Enter key carries the keypad modifier, as it does when it comes from a real
        // keypad.
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::sendEvent(startButton, &press);
        EXPECT_TRUE(shown("frmDrive_Setup"));
        EXPECT_FALSE(shown("frmSelection"));

        // Close brings back the start dialog, so the second key starts from the same screen.
        main->mnuClose()->trigger();
        ASSERT_TRUE(shown("frmSelection"));
    }
}

TEST_F(AboutBox, ShowsTitleMakerAndVersionAtTheTopLeft)
{
    main->mnuAbout()->trigger();
    Form* about = Forms::find(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Caption(), "About Brevan Quenro ");
    EXPECT_EQ(labelText(about, "Label1"), "Brevan Quenro");
    EXPECT_EQ(labelText(about, "Label2"), "Brevan Dravenor Corporation");
    EXPECT_EQ(labelText(about, "lblVersion"), "Version 1.0.0");
    for (const char* name : {"Label1", "Label2", "lblVersion"})
        EXPECT_EQ(about->findChild<QLabel*>(QString::fromLatin1(name))->font().family(), "Arial") << name;
    EXPECT_EQ(about->frameWidget()->size(), Twips::size(5895, 2600));
    // Placed at the top left, not centred like the start dialog.
    EXPECT_EQ(about->frameWidget()->pos(), QPoint(0, 0));
    EXPECT_FALSE(shown("frmSelection"));
    EXPECT_EQ(Globals::Current_Form, "frmAbout");
}

TEST_F(AboutBox, ClosingFromTheStartScreenBringsBackTheStartDialog)
{
    main->mnuAbout()->trigger();
    click(QStringLiteral("frmAbout"), "cmdOK");
    EXPECT_FALSE(Forms::isLoaded("frmAbout"));
    EXPECT_TRUE(shown("frmSelection"));
    EXPECT_EQ(Globals::Current_Form, "frmSelection");
}

TEST_F(AboutBox, ClosingOverAVisibleSetupFormReturnsToIt)
{
    main->mnuDrive()->trigger();
    main->mnuAbout()->trigger();
    click(QStringLiteral("frmAbout"), "cmdOK");
    EXPECT_FALSE(Forms::isLoaded("frmAbout"));
    EXPECT_FALSE(shown("frmSelection"));
    EXPECT_TRUE(shown("frmDrive_Setup"));
    // Returning to a visible setup form leaves Current_Form at the About box, unlike the return to
    // the start dialog above.
    EXPECT_EQ(Globals::Current_Form, "frmAbout");

    // A hidden setup form does not count: the start dialog comes back.
    main->mnuAbout()->trigger();
    Forms::find(QStringLiteral("frmDrive_Setup"))->Hide();
    // The About box is unloaded directly, without its OK button, and still brings the start dialog
    // back because the only setup form is hidden.
    Forms::unload(QStringLiteral("frmAbout"));
    EXPECT_TRUE(shown("frmSelection"));
    EXPECT_EQ(Globals::Current_Form, "frmSelection");
}

TEST_F(Login, WrongPasswordTellsAndSelectsItForRetyping)
{
    main->mnuLogin()->trigger();
    Form* login = Forms::find(QStringLiteral("frmLogin"));
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->Caption(), "Login");
    // The program's icon, as the main window and the message boxes show it.
    EXPECT_FALSE(login->windowIcon().isNull());
    // Matching cache keys show the login uses the same icon object as the main window.
    EXPECT_EQ(login->windowIcon().cacheKey(), main->windowIcon().cacheKey());
    EXPECT_EQ(labelText(login, "lblLabels(0)"), "&User Name:");
    EXPECT_EQ(labelText(login, "lblLabels(1)"), "&Password:");
    EXPECT_EQ(password()->echoMode(), QLineEdit::Password);

    // This password differs from the accepted one only in the case of its first letter, so the
    // check is case-sensitive.
    password()->setText(QStringLiteral("torvo5183"));
    click(QStringLiteral("frmLogin"), "cmdOK");
    ASSERT_EQ(msg->messages().size(), 1);
    EXPECT_EQ(msg->messages()[0].prompt, "Invalid Password, try again!");
    EXPECT_EQ(msg->messages()[0].title, "Login");
    EXPECT_EQ(msg->messages()[0].buttons, MsgBox::OKOnly);
    // The whole wrong entry is selected, so typing replaces it.
    EXPECT_EQ(password()->selectedText(), "torvo5183");
    EXPECT_TRUE(login->Visible());
    // The request button stays hidden after a failed login.
    EXPECT_FALSE(main->Toolbar_Button(8)->isVisible());
}

TEST_F(Login, RightPasswordRevealsTheRequestButtonAndCancelDisablesIt)
{
    main->mnuLogin()->trigger();
    Form* login = Forms::find(QStringLiteral("frmLogin"));
    password()->setText(QStringLiteral("Torvo5183"));
    click(QStringLiteral("frmLogin"), "cmdOK");
    EXPECT_TRUE(msg->messages().isEmpty());
    EXPECT_TRUE(main->Toolbar_Button(8)->isVisible());
    EXPECT_TRUE(main->Toolbar_Button(8)->isEnabled());
    // A correct login hides the form rather than unloading it, as the next lines rely on.
    EXPECT_FALSE(login->Visible());

    main->mnuLogin()->trigger();
    // The same form object comes back with its typed text kept.
    EXPECT_EQ(Forms::find(QStringLiteral("frmLogin")), login);
    EXPECT_EQ(password()->text(), "Torvo5183");
    click(QStringLiteral("frmLogin"), "cmdCancel");
    EXPECT_TRUE(main->Toolbar_Button(8)->isVisible());
    // Cancel disables the button but leaves it visible.
    EXPECT_FALSE(main->Toolbar_Button(8)->isEnabled());
    EXPECT_FALSE(login->Visible());

    main->mnuLogin()->trigger();
    // OK with the kept password enables the button again without retyping.
    click(QStringLiteral("frmLogin"), "cmdOK");
    EXPECT_TRUE(main->Toolbar_Button(8)->isEnabled());
}

TEST_F(CurveNotice, OkHidesTheNotice)
{
    // get loads the notice on demand, so it can be shown without a menu.
    Form* notice = Forms::get(QStringLiteral("frmCurveInfo"));
    notice->Show();
    EXPECT_EQ(notice->Caption(), "Getting Speed/Torque Curves");
    EXPECT_EQ(labelText(notice, "Label1"),
              "Brevan's Quintaro can be used to generate speed/torque curves including curves when different power "
              "levels of the same drive are used.");
    EXPECT_EQ(labelText(notice, "Label2"),
              "To use Quintaro to generate the curve that you want you must put in a few parameters in order for "
              "Quintaro to select motors.  The parameters are a load and motion profile.  You may put in just basic "
              "parameters to get a result.  You may also use the Filter in the Motor Selection to select the drive "
              "and motor series that you want to generate curves for.");
    const QString download = labelText(notice, "Label3");
    // Only the start and the closing full stop are pinned, so the download address itself can
    // change without breaking the test.
    EXPECT_TRUE(download.startsWith("Quintaro can be downloaded from ") && download.endsWith('.'))
        << download.toStdString();
    click(QStringLiteral("frmCurveInfo"), "OKButton");
    EXPECT_FALSE(notice->Visible());
    // OK hides the notice but keeps it loaded.
    EXPECT_TRUE(Forms::isLoaded("frmCurveInfo"));
}
