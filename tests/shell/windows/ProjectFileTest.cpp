/*
 * Drives the main window's project commands end to end: Save, Save As, the toolbar's save and
 * export buttons, and Open. Each test fires menu actions on a shown main window and queues answers
 * into the file-dialog seam files. It then checks the message seam msg, the bytes written under
 * the temporary folder, and the shared Globals project state. StandInForm::config sets the text a
 * setup form hands to a save and whether a load is rejected or faults. StandInForm::log records
 * the calls a load makes. Steps run in order inside one fixture, so a later step sees what an
 * earlier one saved or opened.
 */
#include "WindowsFixture.h"
#include "common/FileSizeLimit.h"
#include "common/StandInForm.h"
#include "common/TestFiles.h"

#include "shell/Form.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/ProjectFile.h"
#include "shell/mdiMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStatusBar>

#include <functional>

#include <sys/stat.h>

class ProjectFiles : public WindowsFixture {
protected:
    // Every test starts from the main window on screen with the start dialog, which is the state
    // expectUntouched compares against.
    void SetUp() override
    {
        WindowsFixture::SetUp();
        showMain();
    }

    // The state Open must leave alone when it turns a file down.
    void expectUntouched()
    {
        // The bare program title with no file name, as on the start screen.
        EXPECT_EQ(main->windowTitle(), "Brevan Quenro");
        EXPECT_TRUE(Globals::Project_Path.isEmpty());
        EXPECT_FALSE(Globals::Loading_Project);
        // The same button-state string the start screen shows in the export test below.
        EXPECT_EQ(buttonStates(), "110000");
        EXPECT_TRUE(main->mnuNew()->isEnabled());
        EXPECT_TRUE(shown("frmSelection"));
        EXPECT_EQ(Globals::System_Type, 0);
        // Together these cover caption, path, loading flag, toolbar, menu, visible form, system
        // kind and read lines, so a rejected Open may change none of them.
        EXPECT_TRUE(Globals::Project_Lines.isEmpty());
    }
};

TEST_F(ProjectFiles, SaveOfAFreshProjectAsksForANameASecondSaveDoesNot)
{
    main->mnuDrive()->trigger();
    StandInForm::config.saveText = QStringLiteral("4\rBSD-230\r\xB0" "C\r\r");
    const QString file = path("first.dat");
    files->queuePath(file);
    main->mnuSave()->trigger();
    // A fresh project has no path yet, so exactly one Save dialog is expected.
    ASSERT_EQ(files->calls().size(), 1);
    const FileDialog::Seam::Call call = files->calls()[0];
    EXPECT_EQ(call.mode, FileDialog::Save);
    EXPECT_EQ(call.settings.filter, "All Files (*)|*|Dat Files (*.Dat)|*.dat");
    // "All Files" lists a project saved without ".dat", as "*.*" does not on Linux.
    const QString all = FileDialog::qtFilters(call.settings.filter).constFirst();
    // Worked example: qtFilters turns the first pair into "All Files (*)"; section('(', 1) gives
    // "*)", chopped(1) gives "*", and "*" matches a name with no extension such as "press".
    EXPECT_TRUE(QDir::match(all.section('(', 1).chopped(1), "press")) << all.toStdString();
    // Index 2 is the second of the two description and pattern pairs, so the dialog opens on the
    // .dat pair although "All Files" is listed first.
    EXPECT_EQ(call.settings.filterIndex, 2);
    // No default extension is set, so a name typed without ".dat" is kept as typed, which the next
    // test checks.
    EXPECT_TRUE(call.settings.defaultExt.isEmpty());
    EXPECT_TRUE(call.settings.title.isEmpty());
    EXPECT_EQ(fileBytes(file), QByteArray("4\rBSD-230\r\xB0" "C\r\r"));
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro - first.dat");
    EXPECT_EQ(Globals::Project_Path, file);
    // After the save the project remembers both where it went and what was written.
    EXPECT_EQ(Globals::Project_Text, StandInForm::config.saveText);

    StandInForm::config.saveText = QStringLiteral("4\rchanged\r");
    // The toolbar button reuses the stored path: no new dialog call, and the file is overwritten
    // in place.
    main->Toolbar_Button(3)->trigger();
    EXPECT_EQ(files->calls().size(), 1);
    EXPECT_EQ(fileBytes(file), QByteArray("4\rchanged\r"));
}

TEST_F(ProjectFiles, SaveAsKeepsATypedNameWithoutExtension)
{
    main->mnuDrive()->trigger();
    StandInForm::config.saveText = QStringLiteral("4\rx\r");
    files->queuePath(path("noext"));
    main->mnuSave_As()->trigger();
    EXPECT_EQ(fileBytes(path("noext")), QByteArray("4\rx\r"));
    // Nothing is written under a name with ".dat" added either.
    EXPECT_FALSE(QFile::exists(path("noext.dat")));
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro - noext");

    // Save As always asks, also when the project has a file.
    files->queueCancel();
    main->mnuSave_As()->trigger();
    // The second dialog was cancelled, so the caption below still names the first file.
    EXPECT_EQ(files->calls().size(), 2);
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro - noext");
}

TEST_F(ProjectFiles, AFailedWriteChangesNeitherCaptionNorPath)
{
    main->mnuDrive()->trigger();
    StandInForm::config.saveText = QStringLiteral("4\r");
    // A directory under the chosen name makes the write fail without needing any permission
    // tricks.
    QDir(tmp.path()).mkdir(QStringLiteral("folder.dat"));
    files->queuePath(path("folder.dat"));
    main->mnuSave_As()->trigger();
    // The failure is reported once, and the project keeps no path, so a later Save asks again.
    EXPECT_EQ(msg->messages().size(), 1);
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro");
    EXPECT_TRUE(Globals::Project_Path.isEmpty());
}

TEST_F(ProjectFiles, ASaveOnAFullDiskKeepsTheProjectOnDiskAndNamesTheReason)
{
    main->mnuDrive()->trigger();
    StandInForm::config.saveText = QStringLiteral("4\rgood\r");
    files->queuePath(path("good.dat"));
    main->mnuSave()->trigger();
    // Taken after the good save and listing hidden entries as well, so any file left behind by the
    // failed writes below would show up.
    const QStringList before = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);

    // 3000 characters plus the header, well above the 1000-byte limit set below.
    StandInForm::config.saveText = QStringLiteral("4\r") + QString(3000, QLatin1Char('x')) + QStringLiteral("\r");
    files->queuePath(path("fresh.dat"));
    {
        // The limit lasts only for this block, so both saves run under it and the checks after the
        // brace run without it.
        const FileSizeLimit fullDisk(1000);
        main->mnuSave()->trigger();
        main->mnuSave_As()->trigger();
    }
    // One prompt per save, each naming the path it tried: Save reuses good.dat, Save As writes to
    // the queued fresh.dat.
    EXPECT_EQ(msg->prompts(), QStringList({"Unable to write the file " + path("good.dat") + ".\nFile too large.",
                                           "Unable to write the file " + path("fresh.dat") + ".\nFile too large."}));
    // The earlier contents survive a write that failed partway.
    EXPECT_EQ(fileBytes(path("good.dat")), QByteArray("4\rgood\r"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro - good.dat");
    // The failed Save As does not move the project to fresh.dat.
    EXPECT_EQ(Globals::Project_Path, path("good.dat"));
}

TEST_F(ProjectFiles, SaveAndExportWithoutASetupFormAskNothingAndWriteNothing)
{
    StandInForm::config.saveText = QStringLiteral("4\rx\r");
    // The steps run in order on one fixture, so each one starts where the previous one left off.
    const QList<QPair<QString, std::function<void()>>> screens = {
        {"start screen", [] {}},
        {"About over the start screen", [this] { main->mnuAbout()->trigger(); }},
        {"after Close", [this] {
             main->mnuDrive()->trigger();
             main->mnuClose()->trigger();
             processEvents();
         }},
    };
    // On each screen no setup form is open, so none of the five commands has text to write.
    for (const auto& [screen, reach] : screens) {
        reach();
        EXPECT_EQ(buttonStates(), "110000");
        for (QAction* command : {main->mnuSave(), main->mnuSave_As(), main->Toolbar_Button(3), main->mnuExport_Data(),
                                 main->Toolbar_Button(5)}) {
            // A path is queued each time, so if any command did open a dialog it would get a name
            // and write, and the checks below would catch that.
            files->queuePath(path("nothing.dat"));
            command->trigger();
        }
        // Zero dialog calls means none of the five commands ever asked for a name.
        EXPECT_EQ(files->calls().size(), 0) << screen.toStdString();
        EXPECT_FALSE(QFile::exists(path("nothing.dat"))) << screen.toStdString();
        EXPECT_TRUE(msg->messages().isEmpty()) << screen.toStdString();
        EXPECT_TRUE(main->statusBar()->currentMessage().isEmpty()) << screen.toStdString();
        EXPECT_EQ(main->windowTitle(), "Brevan Quenro");
    }
}

TEST_F(ProjectFiles, SaveReachesTheSetupFormWhicheverChildWindowIsActive)
{
    writeFileBytes(path("drive.dat"), "4\rold\r");
    files->queuePath(path("drive.dat"));
    main->mnuOpen()->trigger();
    ASSERT_EQ(main->windowTitle(), "Brevan Quenro - drive.dat");
    main->mnuAbout()->trigger();
    // The About box is now the active child, so Save must find the drive setup form without
    // relying on the active window.
    ASSERT_NE(main->activeChildForm(), Forms::find(QStringLiteral("frmDrive_Setup")));

    StandInForm::config.saveText = QStringLiteral("4\rnew\r");
    main->mnuSave()->trigger();
    // The path from Open is reused, so the only dialog call is the one Open made.
    EXPECT_EQ(files->calls().size(), 1);
    EXPECT_EQ(fileBytes(path("drive.dat")), QByteArray("4\rnew\r"));

    files->queuePath(path("copy.dat"));
    main->mnuSave_As()->trigger();
    EXPECT_EQ(fileBytes(path("copy.dat")), QByteArray("4\rnew\r"));
    // After Save As, the caption and later saves follow the copy.
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro - copy.dat");
    EXPECT_TRUE(msg->messages().isEmpty());
}

TEST_F(ProjectFiles, OpenOfKind4OverTheControllerFormReplaysIntoTheDriveForm)
{
    // The controller form is open when a file of kind 4 is opened.
    main->mnuController_Only()->trigger();
    writeFileBytes(path("drive.dat"), "4\rBSD-230\r\xB0" "C\r");
    files->queuePath(path("drive.dat"));
    StandInForm::log.clear();
    main->mnuOpen()->trigger();

    EXPECT_EQ(files->calls()[0].mode, FileDialog::Open);
    EXPECT_EQ(files->calls()[0].settings.filterIndex, 2);
    // The load is pinned to exactly this sequence on the drive form, with Reset called twice
    // before the previous values are replayed.
    EXPECT_EQ(StandInForm::log, QStringList({"Load:frmDrive_Setup", "Reset:frmDrive_Setup", "Reset:frmDrive_Setup",
                                             "Load_Previous_Values:frmDrive_Setup"}));
    // Lines are split at \r, so the trailing \r leaves a final empty line, and the 0xB0 byte is
    // read back as the character U+00B0.
    EXPECT_EQ(Globals::Project_Lines, QStringList({"4", "BSD-230", QStringLiteral("\u00B0C"), ""}));
    EXPECT_TRUE(Forms::isLoaded("frmController_Setup"));
    // The controller form stays loaded but hidden, and the drive form takes its place.
    EXPECT_FALSE(shown("frmController_Setup"));
    EXPECT_TRUE(shown("frmDrive_Setup"));
    EXPECT_EQ(Globals::System_Type, 4);
    EXPECT_FALSE(Globals::Loading_Project);
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro - drive.dat");
    EXPECT_EQ(Globals::Project_Path, path("drive.dat"));
    // The same button states as starting the drive form from the start dialog.
    EXPECT_EQ(buttonStates(), "011101");
    EXPECT_FALSE(main->mnuNew()->isEnabled());
    EXPECT_TRUE(msg->messages().isEmpty());

    // Saved again under the opened name without a dialog.
    StandInForm::config.saveText = QStringLiteral("4\rnew\r");
    main->mnuSave()->trigger();
    EXPECT_EQ(files->calls().size(), 1);
    EXPECT_EQ(fileBytes(path("drive.dat")), QByteArray("4\rnew\r"));
}

TEST_F(ProjectFiles, OpenOfKind1EnablesResetAxis)
{
    writeFileBytes(path("ctrl.dat"), "1\r");
    files->queuePath(path("ctrl.dat"));
    // Toolbar button 2 opens the dialog just as the Open menu does.
    main->Toolbar_Button(2)->trigger();
    EXPECT_TRUE(shown("frmController_Setup"));
    EXPECT_FALSE(shown("frmSelection"));
    // This string differs from a kind-4 project's "011101" only in the fifth position.
    EXPECT_EQ(buttonStates(), "011111");
    EXPECT_EQ(Globals::System_Type, 1);
}

TEST_F(ProjectFiles, OpenTurnsDownFilesThatAreNoProjectAndChangesNothing)
{
    writeFileBytes(path("kind3.dat"), "3\rx\r");
    writeFileBytes(path("kind7.dat"), "7\r");
    writeFileBytes(path("empty.dat"), "");
    writeFileBytes(path("text.dat"), "hello\r");
    // Lines end in \n only; since lines are split at \r, the whole text is one first line, which
    // is not a number.
    writeFileBytes(path("lf.dat"), "4\nx\n");
    // Reading a FIFO waits for a writer, so it has to be turned down as not a regular file before
    // any read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.dat")).constData(), 0644), 0);
    {
        QFile huge(path("huge.dat"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write("4\r");
        // 200 MiB, which is 209715200 bytes, above the 4 MB cap in the expected message.
        ASSERT_TRUE(huge.resize(200LL * 1024 * 1024));
    }
    // Files that are not regular are reported under the full path, while content errors use the
    // bare file name.
    const QString noFile = QStringLiteral(" is not a regular file.");
    const QList<QPair<QString, QString>> cases = {
        {"kind3.dat", "The file kind3.dat is not a Quenro project file: its first line must be 1, 2 or 4."},
        {"kind7.dat", "The file kind7.dat is not a Quenro project file: its first line must be 1, 2 or 4."},
        {"empty.dat", "The file empty.dat is empty."},
        {"text.dat", "The file text.dat is not a Quenro project file: its first line must be 1, 2 or 4."},
        {"lf.dat", "The file lf.dat is not a Quenro project file: its first line must be 1, 2 or 4."},
        {"missing.dat", "The file missing.dat cannot be read."},
        {"fifo.dat", path("fifo.dat") + noFile},
        {"huge.dat", path("huge.dat") + " is larger than 4 MB."},
        {"/dev/zero", "/dev/zero" + noFile},
        {tmp.path(), tmp.path() + noFile},
    };
    for (const auto& [name, message] : cases) {
        msg->clear();
        // Absolute entries such as /dev/zero and the temp folder itself are used as given; the
        // rest are placed in the temporary folder.
        files->queuePath(name.startsWith(QLatin1Char('/')) ? name : path(name));
        main->mnuOpen()->trigger();
        EXPECT_EQ(msg->prompts(), QStringList({message})) << name.toStdString();
        expectUntouched();
        // Only the start dialog stays loaded: no setup form was created on the way to rejecting
        // the file.
        EXPECT_EQ(Forms::loadedCount(), 1) << name.toStdString();
    }
}

TEST_F(ProjectFiles, CancellingTheOpenDialogChangesNothing)
{
    files->queueCancel();
    main->mnuOpen()->trigger();
    EXPECT_TRUE(msg->messages().isEmpty());
    expectUntouched();
}

TEST_F(ProjectFiles, ALoadTheFormRejectsLeavesNoFlagAndNoFileName)
{
    main->mnuDrive()->trigger();
    StandInForm::config.saveText = QStringLiteral("4\rgood\r");
    files->queuePath(path("good.dat"));
    main->mnuSave()->trigger();
    // A saved project is open before the rejected load.
    ASSERT_EQ(main->windowTitle(), "Brevan Quenro - good.dat");

    writeFileBytes(path("bad.dat"), "4\rbroken\r");
    files->queuePath(path("bad.dat"));
    StandInForm::config.rejectLoad = true;
    main->mnuOpen()->trigger();
    // A rejected load clears the caption and path but leaves the drive form showing.
    EXPECT_EQ(msg->prompts(), QStringList({"Error Incompatible File Format or Motor/Drive No Longer Available"}));
    EXPECT_FALSE(Globals::Loading_Project);
    EXPECT_FALSE(Globals::Loading_Lists);
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro");
    EXPECT_TRUE(Globals::Project_Path.isEmpty());
    EXPECT_TRUE(shown("frmDrive_Setup"));
    EXPECT_EQ(buttonStates(), "011101");

    // Save now asks for a name and so cannot overwrite either file by mistake.
    files->queueCancel();
    main->mnuSave()->trigger();
    // Three calls in all: the first Save, the Open of bad.dat, and this cancelled Save.
    EXPECT_EQ(files->calls().size(), 3);
    EXPECT_EQ(fileBytes(path("bad.dat")), QByteArray("4\rbroken\r"));
    EXPECT_EQ(fileBytes(path("good.dat")), QByteArray("4\rgood\r"));

    // A fault of the program is told as one, and the project open before is back as it was; from the
    // start screen, the start screen.
    StandInForm::config.rejectLoad = false;
    files->queuePath(path("good.dat"));
    main->mnuOpen()->trigger();
    // The fault case runs twice, first over the reopened good.dat project and then from the start
    // screen after Close.
    for (bool fromStart : {false, true}) {
        SCOPED_TRACE(fromStart);
        if (fromStart)
            main->mnuClose()->trigger();
        msg->clear();
        // Set before each Open, so the fault is raised anew in each pass.
        StandInForm::config.faultLoads = 1;
        files->queuePath(path("bad.dat"));
        main->mnuOpen()->trigger();
        ASSERT_EQ(msg->messages().size(), 1);
        // A program fault is shown as a critical message, unlike the plain prompt for a rejected
        // file.
        EXPECT_EQ(msg->messages()[0].prompt, "a fault of the program");
        EXPECT_EQ(msg->messages()[0].icon, MsgBox::Critical);
        EXPECT_FALSE(Globals::Loading_Project || Globals::Loading_Lists);
        EXPECT_EQ(main->windowTitle(), fromStart ? "Brevan Quenro" : "Brevan Quenro - good.dat");
        EXPECT_EQ(shown("frmDrive_Setup"), !fromStart);
        EXPECT_EQ(shown("frmSelection"), fromStart);
        // The earlier project's lines are back as well, including the empty line after the last
        // \r.
        if (!fromStart)
            EXPECT_EQ(Globals::Project_Lines, QStringList({"4", "good", ""}));
    }
}

TEST_F(ProjectFiles, ProjectKindReadsOnlyTheFirstLine)
{
    QString why;
    // The kind comes from the first line only; the text up to the first \r must be exactly 1, 2 or
    // 4.
    EXPECT_EQ(ProjectFile::projectKind(QStringLiteral("4\r"), "a", &why), 4);
    // Split at \r, so the \n stays with the second line and does not disturb the "1".
    EXPECT_EQ(ProjectFile::projectKind(QStringLiteral("1\r\nline"), "a", &why), 1);
    // A lone digit with no line end still counts.
    EXPECT_EQ(ProjectFile::projectKind(QStringLiteral("2"), "a", &why), 2);
    // A leading \r makes the first line empty, giving 0.
    EXPECT_EQ(ProjectFile::projectKind(QStringLiteral("\r4\r"), "a", &why), 0);
    // Not a whole number, so 0.
    EXPECT_EQ(ProjectFile::projectKind(QStringLiteral("4.5\r"), "a", &why), 0);
}
