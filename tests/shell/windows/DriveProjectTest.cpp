#include "HttpTestServer.h"
#include "WindowsFixture.h"
#include "common/TestFiles.h"
#include "support/EmptyUserFolders.h"

#include "curves/frmCurve.h"
#include "platform/ListControl.h"
#include "setup/FormCatalog.h"
#include "shell/Form.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/Report.h"
#include "shell/SetupForm.h"
#include "shell/mdiMain.h"
#include "support/SessionChecks.h"
#include "support/SqliteFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTimer>

#include <unistd.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>

// The program's own setup forms on the sample catalogue, driven from the main
// window the way a user goes: start dialog, choices, save, close, reopen,
// export, the price request, and a catalogue that cannot be opened.
class DriveProject : public WindowsFixture {
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // The program's own forms in place of the stand-ins.
        FormCatalog::registerAll();
        showMain();
    }

    static ListControl* list(const char* name)
    {
        return Forms::find(QStringLiteral("frmDrive_Setup"))->findChild<ListControl*>(QString::fromLatin1(name));
    }

    static void pick(const char* name, const QString& entry) { pickOn("frmDrive_Setup", name, entry); }
    static void pickOn(const char* form, const char* name, const QString& entry)
    {
        auto* control = Forms::find(QString::fromLatin1(form))->findChild<ListControl*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        ASSERT_TRUE(control->choose(entry)) << name << " lacks " << entry.toStdString();
    }

    QStringList screen() const;
};

TEST_F(DriveProject, SaveReopenExportAndPriceADriveSystem)
{
    start(2);
    ASSERT_TRUE(Forms::isLoaded("frmDrive_Setup"));

    pick("cmbMotor_Tech", "Stepper");
    const QList<QPair<const char*, QString>> choices = {
        {"cmbDrive", "SMD-48"},   {"cmbMotor_Series", "SX"},
        {"cmbFrame_size", "23"},  {"cmbStack_length", "1"},
        {"cmbWinding", "B"},      {"cmbFeedback", "S = Single Shaft"},
        {"cmbShaft_options", "F = Flatted Shaft"}, {"cmbCable_Option", "C = Connector"},
        {"cmbOptions", "None"},
    };
    for (const auto& [name, entry] : choices)
        pick(name, entry);
    ASSERT_EQ(Globals::Axis[0].Drive_Part_Number, "SMD48-3");
    ASSERT_EQ(Globals::Axis[0].Motor_Part_Number, "SX231B-SFC");

    const QString file = path(QStringLiteral("stepper.dat"));
    files->queuePath(file);
    main->mnuSave_As()->trigger();
    const QByteArray saved = fileBytes(file);
    ASSERT_TRUE(saved.startsWith("4\r")) << saved.left(20).toStdString();
    EXPECT_TRUE(saved.endsWith('\r'));
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro - stepper.dat");

    main->mnuClose()->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded("frmDrive_Setup"));
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro");

    files->queuePath(file);
    main->mnuOpen()->trigger();
    EXPECT_TRUE(msg->messages().isEmpty()) << msg->prompts().join('\n').toStdString();
    EXPECT_FALSE(Globals::Loading_Project);
    EXPECT_EQ(main->windowTitle(), "Brevan Quenro - stepper.dat");
    EXPECT_EQ(list("cmbDrive")->currentText(), "SMD-48");
    EXPECT_EQ(list("cmbWinding")->currentText(), "B");
    EXPECT_EQ(Globals::Axis[0].Motor_Part_Number, "SX231B-SFC");

    // Saved again without a dialog, the replayed project gives the same file.
    main->mnuSave()->trigger();
    EXPECT_EQ(files->calls().size(), 2);
    EXPECT_EQ(fileBytes(file), saved);

    const QString report = path(QStringLiteral("report.txt"));
    files->queuePath(report);
    main->mnuExport_Data()->trigger();
    EXPECT_TRUE(fileBytes(report).contains("DRIVE: SMD48-3\r\n"));
    EXPECT_EQ(shell->opened(), QStringList({report}));

    HttpTestServer server;
    server.setResponder([](const HttpTestServer::Request& request) {
        return HttpTestServer::Reply{200, "OK", HttpTestServer::answerFor(request.body, "20240915", "EA"), false};
    });
    const QString prices = path(QStringLiteral("prices.txt"));
    files->queuePath(prices);
    main->createXMLfor_Extranet();

    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray table = fileBytes(prices);
    EXPECT_TRUE(table.startsWith("SMD48-3\t\t09/15/2024\t\tEA\t\t\r\nSX231B-SFC\t\t09/15/2024\t\tEA\t\t\r\n"))
        << table.toStdString();
    EXPECT_EQ(table.count("\r\n"), Globals::BOM_Count);
    EXPECT_EQ(shell->opened().last(), prices);
}

namespace {

const QString kCatalogue = QStringLiteral("System Databases97.mdb");
const QString kNotFound = QStringLiteral("Database not found or opened with exclusive rights");

QString seed(const char* name)
{
    return QStringLiteral(QUENRO_TEST_SOURCE_DIR "/fuzz/seeds/project_file/") + QString::fromLatin1(name);
}

// Another program holds the catalogue in an exclusive transaction, as long as the lock lives.
void holdExclusively(QSqlDatabase& other, QSqlQuery& lock, const QString& catalogue)
{
    other.setDatabaseName(catalogue);
    ASSERT_TRUE(other.open());
    lock = QSqlQuery(other);
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    ASSERT_TRUE(lock.exec(QStringLiteral("SELECT count(*) FROM Drives")));
}

} // namespace

// What the user has before them, the toolbar's buttons too.
QStringList DriveProject::screen() const
{
    return SessionChecks::screen() << buttonStates();
}

// A catalogue that cannot be opened once the program runs (damaged, removed, held by another program) is
// named by the command that needs it, and File > Open, Reset All, Reset Axis, New and what resets the form
// or axis (another technology, Yes to the reset question) change nothing: the project (or the start
// screen) stays as it was, its lists showing its record, and saves as before.
TEST_F(DriveProject, ACatalogueThatCannotBeOpenedLaterChangesNothing)
{
    const QString catalogue = path(kCatalogue);
    const QByteArray garbage = QByteArray("not a catalogue at all ").repeated(200);
    const QString notADatabase = "The file " + kCatalogue + " is not a database.";
    const QString inUse = "The database " + kCatalogue + " is in use by another program.";
    const QString damaged = "The database " + kCatalogue + " is damaged.";
    const auto open = [this] {
        files->queuePath(seed("lm-servo.dat"));
        main->mnuOpen()->trigger();
    };
    QSqlDatabase other;
    QSqlQuery lock;
    const auto hold = [&] { holdExclusively(other, lock, catalogue); };
    const struct {
        const char* what;
        const char* project; // none: the start screen
        std::function<void()> make;
        std::function<void()> command;
        QString cause;
        QStringList asked {};
        bool locked = false;
        // Written over the file the program has open, rather than as a new file.
        bool inPlace = false;
        // The command opens the catalogue anew, rather than going on with its system's.
        bool reopens = true;
    } cases[] = {
        {"Open, random bytes", "kx-servo.dat", [&] { writeFileBytes(catalogue, garbage); }, open, notADatabase},
        {"Open, random bytes over it", "kx-servo.dat", [&] { writeFileBytes(catalogue, garbage); }, open,
         notADatabase, {}, false, true},
        {"Open, 0 bytes", "kx-servo.dat", [&] { writeFileBytes(catalogue, {}); }, open,
         "The file holds no table of the product catalogue."},
        {"Open, cut", "kx-servo.dat", [&] {
             ASSERT_TRUE(SqliteFile::copySample(kCatalogue, tmp.path()));
             ASSERT_TRUE(QFile::resize(catalogue, QFileInfo(catalogue).size() / 2));
         }, open, damaged},
        {"Open, missing", "kx-servo.dat", [] {}, open, EmptyUserFolders::notFound(kCatalogue, tmp.path())},
        {"Open, a folder", "kx-servo.dat", [&] { ASSERT_TRUE(QDir(tmp.path()).mkdir(kCatalogue)); }, open,
         "The database file " + catalogue + " is a folder."},
        {"Open, locked", "kx-servo.dat", [&] { ASSERT_TRUE(SqliteFile::copySample(kCatalogue, tmp.path())); }, open,
         inUse, {}, true},
        {"Reset All of a drive", "kx-servo.dat", [&] { writeFileBytes(catalogue, garbage); },
         [this] { main->mnuReset_All()->trigger(); }, notADatabase},
        {"Reset All Axes of a controller", "controller-three-axes.dat", [&] { writeFileBytes(catalogue, garbage); },
         [this] { main->Toolbar_Button(7)->trigger(); }, notADatabase},
        {"Reset Axis", "controller-three-axes.dat", [&] { writeFileBytes(catalogue, garbage); },
         [this] { main->Toolbar_Button(6)->trigger(); }, notADatabase},
        {"New", nullptr, [&] { writeFileBytes(catalogue, garbage); }, [this] { main->mnuDrive()->trigger(); },
         notADatabase},
        // Another technology resets the form, keeping it.
        {"another technology", "kx-servo.dat", [&] { writeFileBytes(catalogue, garbage); },
         [] { pick("cmbMotor_Tech", "Stepper"); }, notADatabase},
        // A drive that takes no KX motor: the choice meets the file put in the catalogue's place before any
        // question.
        {"a drive, random bytes", "kx-servo.dat", [&] { writeFileBytes(catalogue, garbage); },
         [this] {
             msg->queue(MsgBox::Yes);
             pick("cmbDrive", "ZU");
         },
         notADatabase, {}, false, false, false},
        // Held by another program as it was: every road finds out before it drops anything.
        {"Open, held as it was", "kx-servo.dat", [] {}, open, inUse, {}, true, true},
        {"Reset All, held as it was", "kx-servo.dat", [] {}, [this] { main->mnuReset_All()->trigger(); }, inUse, {},
         true, true},
        {"Reset Axis, held as it was", "controller-three-axes.dat", [] {},
         [this] { main->Toolbar_Button(6)->trigger(); }, inUse, {}, true, true},
        {"another technology, held as it was", "kx-servo.dat", [] {}, [] { pick("cmbMotor_Tech", "Stepper"); },
         inUse, {}, true, true},
        // Taken while the question waits for the answer.
        {"Yes to the reset question, held meanwhile", "kx-servo.dat", [] {},
         [&] {
             msg->answerWith([&](const MsgBox::Message& m) {
                 if (m.buttons == MsgBox::YesNo)
                     hold();
                 return m.buttons == MsgBox::YesNo ? MsgBox::Yes : MsgBox::OK;
             });
             pick("cmbDrive", "ZU");
             msg->answerWith({});
         },
         inUse, {"Motor and Drive Incompatibility.  Would you like to reset the axis?"}, false, true},
        // A controller axis goes on with its system's catalogue.
        {"another technology of a controller axis, random bytes over it", "controller-three-axes.dat",
         [&] { writeFileBytes(catalogue, garbage); },
         [] { pickOn("frmController_Setup", "cmbMotor_Tech", "Servo"); }, notADatabase, {}, false, true, false},
        {"another technology of a controller axis, cut", "controller-three-axes.dat",
         [&] { ASSERT_TRUE(QFile::resize(catalogue, QFileInfo(catalogue).size() / 2)); },
         [] { pickOn("frmController_Setup", "cmbMotor_Tech", "Servo"); }, damaged, {}, false, true, false},
        {"another controller, held", "controller-three-axes.dat", [] {},
         [] { pickOn("frmController_Setup", "cmbController", "KEX200"); }, inUse, {}, true, true, false},
        // The reopening leaves the options dialog open.
        {"the options dialog's Done, held", "controller-three-axes.dat", [] {},
         [] { click("frmControl", "cmdDone"); }, inUse, {}, true, true, false},
        {"an options level, held", "controller-three-axes.dat", [] {},
         [] { pickOn("frmControl", "cmb1(1)", "R = Resolver"); }, inUse, {}, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SqliteFile::copySample(kCatalogue, tmp.path()));
        Globals::Set_App_Folder_For_Tests(tmp.path());
        const QString saved = path(QStringLiteral("saved.dat"));
        QByteArray bytes;
        if (c.project) {
            files->queuePath(seed(c.project));
            main->mnuOpen()->trigger();
            files->queuePath(saved);
            main->mnuSave_As()->trigger();
            bytes = fileBytes(saved);
        }
        processEvents();
        const QStringList before = screen();
        const auto records = Globals::Axis;
        if (!c.inPlace) {
            ASSERT_TRUE(QFile::remove(catalogue));
        }
        c.make();
        other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other program"));
        if (c.locked)
            hold();
        msg->clear();
        c.command();
        processEvents();
        EXPECT_EQ(msg->prompts(), c.asked + QStringList {c.reopens ? kNotFound + "\n" + c.cause : c.cause});
        EXPECT_EQ(screen(), before);
        EXPECT_TRUE(Globals::Axis == records);
        EXPECT_EQ(SessionChecks::screenFaults(), QStringList());
        EXPECT_FALSE(Globals::Loading_Project || Globals::Loading_Lists);
        if (c.project) {
            files->queuePath(saved);
            main->mnuSave_As()->trigger();
            EXPECT_EQ(fileBytes(saved), bytes);
        }
        lock = QSqlQuery();
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other program"));
        main->mnuClose()->trigger();
        processEvents();
        QFile::remove(catalogue);
        QDir(catalogue).removeRecursively();
    }
}

// The program ends only when its catalogue cannot be opened at start, nothing being open then: after the
// message and the cause no main window is made, and main() returns the failure.
TEST(ProgramStart, EndsOnlyWhenTheCatalogueCannotBeOpened)
{
    FormCatalog::registerAll();
    QTemporaryDir folder;
    const QString catalogue = folder.filePath(kCatalogue);
    const struct {
        const char* what;
        std::function<void()> make;
        QString cause; // empty: the program runs
    } cases[] = {
        {"sample", [&] { ASSERT_TRUE(SqliteFile::copySample(kCatalogue, folder.path())); }, {}},
        {"random bytes", [&] { writeFileBytes(catalogue, QByteArray("not a catalogue at all ").repeated(200)); },
         "The file " + kCatalogue + " is not a database."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MsgBox::Seam msg;
        QFile::remove(catalogue);
        c.make();
        Globals::Set_App_Folder_For_Tests(folder.path());
        std::unique_ptr<mdiMain> window = mdiMain::start();
        EXPECT_EQ(window.get(), mdiMain::instance());
        if (c.cause.isEmpty()) {
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(msg.messages().isEmpty());
        } else {
            EXPECT_EQ(window, nullptr);
            EXPECT_EQ(msg.prompts(), QStringList({kNotFound + "\n" + c.cause}));
        }
        window.reset();
        Forms::unloadAll();
        AppFixture::processEvents();
        Globals::Reset_All_State();
    }
}

namespace {

// The program as a user runs it, its catalogue beside it and no test folder set: a project opened and
// saved; once the other side said the catalogue cannot be opened, File > Open of another, and the
// project saved again.
void takeRoad(const QString& cause)
{
    FormCatalog::registerAll();
    MsgBox::Seam msg;
    FileDialog::Seam files;
    ShellOpen::Seam shell;
    const QDir folder(QCoreApplication::applicationDirPath());
    const std::unique_ptr<mdiMain> main = mdiMain::start();
    ASSERT_NE(main, nullptr) << msg.prompts().join('\n').toStdString();
    for (const char* file : {"kx-servo.dat", "before.dat", "lm-servo.dat", "after.dat"})
        files.queuePath(folder.filePath(file));
    main->mnuOpen()->trigger();
    main->mnuSave_As()->trigger();
    const QString caption = main->windowTitle();
    std::cout << "\nsaved before" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    main->mnuOpen()->trigger();
    EXPECT_EQ(msg.prompts(), QStringList({kNotFound + "\n" + cause}));
    EXPECT_EQ(main->windowTitle(), caption);
    // A choice in the cascade changes nothing either: the list shows the record's frame size again.
    auto* frames = Forms::find(QStringLiteral("frmDrive_Setup"))->findChild<ListControl*>("cmbFrame_size");
    const QString frame = frames->text();
    ASSERT_GT(frames->listCount(), 1);
    frames->choose(frames->listIndex() == 0 ? 1 : 0);
    EXPECT_EQ(msg.prompts(), QStringList({kNotFound + "\n" + cause, cause}));
    EXPECT_EQ(frames->text(), frame);
    main->mnuSave_As()->trigger();
}

} // namespace

// The program finds its catalogue beside itself, with no test folder set: once it runs, a catalogue written
// over or held by another program (this process) ends neither the program nor the open project, which saves
// as before. A link to this test binary in a folder of its own takes the program's road.
TEST(ProgramBesideItsCatalogue, ACatalogueThatCannotBeOpenedLaterEndsNothing)
{
    const QByteArray road = qgetenv("QUENRO_TEST_ROAD");
    if (!road.isEmpty()) {
        takeRoad(road == "held" ? "The database " + kCatalogue + " is in use by another program."
                                : "The file " + kCatalogue + " is not a database.");
        return;
    }
    for (const char* kind : {"written over", "held"}) {
        SCOPED_TRACE(kind);
        QTemporaryDir folder;
        const QString self = QCoreApplication::applicationFilePath();
        const QString program = folder.filePath(QFileInfo(self).fileName());
        ASSERT_TRUE(::link(QFile::encodeName(self).constData(), QFile::encodeName(program).constData()) == 0
                    || QFile::copy(self, program));
        ASSERT_TRUE(SqliteFile::copySample(kCatalogue, folder.path()));
        for (const char* project : {"kx-servo.dat", "lm-servo.dat"})
            ASSERT_TRUE(QFile::copy(seed(project), folder.filePath(project)));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUENRO_TEST_ROAD", kind);
        environment.insert("LD_LIBRARY_PATH", QCoreApplication::applicationDirPath());
        // No data folder of the user's or the system's holds a catalogue.
        environment.insert("XDG_DATA_HOME", folder.filePath("none"));
        environment.insert("XDG_DATA_DIRS", folder.filePath("none"));
        QProcess copy;
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(program, {"--gtest_filter=ProgramBesideItsCatalogue.*"});
        QByteArray output;
        while (!output.contains("saved before") && copy.waitForReadyRead(60000))
            output += copy.readAll();
        ASSERT_TRUE(output.contains("saved before")) << output.toStdString();

        const QString catalogue = folder.filePath(kCatalogue);
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other program"));
        {
            QSqlQuery lock;
            if (QByteArray(kind) == "held") {
                holdExclusively(other, lock, catalogue);
            } else {
                ASSERT_TRUE(QFile::remove(catalogue));
                writeFileBytes(catalogue, QByteArray("not a catalogue at all ").repeated(200));
            }
            copy.write("\n");
            EXPECT_TRUE(copy.waitForFinished(60000));
        }
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other program"));
        output += copy.readAll();
        EXPECT_TRUE(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0) << output.toStdString();
        EXPECT_EQ(fileBytes(folder.filePath("after.dat")), fileBytes(folder.filePath("before.dat")));
    }
}

// Every file the program writes is named in the status bar until the next message, also when no
// program opens it; an opener missing or failing is told in a message box. A price run that writes
// nothing, an Open and a Close leave no older line. Every file dialog starts where the one before
// it returned a path, never in the program's folder.
TEST_F(DriveProject, EveryWrittenFileIsNamedInTheStatusBar)
{
    QString folder = FileDialog::startFolder();
    EXPECT_NE(QDir(folder), QDir(Globals::Application_Folder()));
    const QString seed = QStringLiteral(QUENRO_TEST_SOURCE_DIR "/fuzz/seeds/project_file/kx-servo.dat");
    files->queuePath(seed);
    main->mnuOpen()->trigger();
    EXPECT_EQ(files->calls().last().startFolder, folder);
    folder = QFileInfo(seed).absolutePath();
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("other")));
    ASSERT_TRUE(QFile::copy(seed, path("kx-servo.dat")));
    HttpTestServer server;
    server.setResponder([](const HttpTestServer::Request& request) {
        return HttpTestServer::Reply{200, "OK", HttpTestServer::answerFor(request.body, "20240915", "EA"), false};
    });
    const QList<std::tuple<QString, QString, std::function<void()>>> writes = {
        {"axis.dat", "Project", [this] { main->mnuSave_As()->trigger(); }},
        {"", "Project", [this] { main->mnuSave()->trigger(); }}, // to the same file, without asking
        {"other/report.txt", "Report", [this] { main->mnuExport_Data()->trigger(); }},
        {"prices.txt", "Price table", [this] { main->createXMLfor_Extranet(); }},
        {"other/curve.csv", "Curve", [] {
             Forms::find("frmDrive_Setup")->findChild<QPushButton*>("cmdCurve")->click();
             Forms::find<frmCurve>("frmCurve")->cmdExport()->click();
         }},
        {"report.txt", "Report",
         [this] { shell->setOpener(ShellOpen::Seam::Missing); main->mnuExport_Data()->trigger(); }},
        {"prices.txt", "Price table",
         [this] { shell->setOpener(ShellOpen::Seam::Fails); main->createXMLfor_Extranet(); }},
        {"", "", [this] { files->queueCancel(); main->createXMLfor_Extranet(); }},
        {"report.txt", "Report", [this] { shell->setOpener(ShellOpen::Seam::Opens); main->mnuExport_Data()->trigger(); }},
        {"", "", [this] { files->queuePath(path("kx-servo.dat")); main->mnuOpen()->trigger(); }},
        {"report.txt", "Report", [this] { main->mnuExport_Data()->trigger(); }},
        {"", "", [this] { main->mnuClose()->trigger(); }},
    };
    QString written;
    for (const auto& [file, what, command] : writes) {
        if (!file.isEmpty())
            files->queuePath(written = path(file));
        // A command that writes says so itself; one that writes nothing takes the line before it away.
        if (!what.isEmpty())
            main->statusBar()->clearMessage();
        command();
        processEvents();
        const QString line = what.isEmpty() ? QString() : what + " written to " + written;
        EXPECT_EQ(main->statusBar()->currentMessage(), line) << what.toStdString();
        // It stays until the next message: no time-out, and no menu opened and moved over (Escape closes it).
        const QTimer* timeout = main->statusBar()->findChild<QTimer*>();
        EXPECT_FALSE(timeout && timeout->isActive()) << what.toStdString();
        main->menuBar()->setActiveAction(main->menuBar()->actions().constFirst());
        QMenu* menu = main->menuBar()->actions().constFirst()->menu();
        for (QAction* item : menu->actions())
            menu->setActiveAction(item);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &escape);
        processEvents();
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(main->statusBar()->currentMessage(), line);
        if (!file.isEmpty()) {
            EXPECT_EQ(files->calls().last().startFolder, folder) << file.toStdString();
            folder = QFileInfo(written).absolutePath();
        }
    }
    EXPECT_EQ(files->calls().size(), 11);
    // An opener missing or failing keeps its own message.
    const QString unopened = QStringLiteral("The file was written to %1.\nNo program on this computer is set up to open it.");
    EXPECT_EQ(msg->prompts(), QStringList({unopened.arg(path("report.txt")), unopened.arg(path("prices.txt"))}));
}
