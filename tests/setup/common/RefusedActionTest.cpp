// Every user action is all or nothing against the catalogue: whatever control of the setup forms, their
// dialogs and the curve window a user takes while the catalogue is held by another program, written over,
// cut or removed, either the action needs it, and then nothing of the project changes (screen, record,
// bill, saved bytes) and one box names the cause after any question asked before, or it does not, and
// then it does what it does on the intact catalogue. The controls are those the windows offer, so that
// one added later is taken as it stands.

#include "support/AppFixture.h"
#include "support/SessionChecks.h"
#include "support/SessionDriver.h"
#include "support/SqliteFile.h"

#include "common/TestFiles.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/mdiMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <ostream>

using namespace Globals;

namespace {

const QString kCatalogue = QStringLiteral("System Databases97.mdb");
const QString kServoCurves = QStringLiteral("BrevanServos_USA97.mDB");
const QString kDirectDriveCurves = QStringLiteral("BrevanDirectDrive97.mDB");

struct Situation {
    const char* name;
    const char* project;
    // Performed after the project opened, through the windows.
    QStringList lines;
    // The database a cause is given to besides the catalogue.
    QString curves;
};

const Situation kSituations[] = {
    {"drive", "lm-servo.dat", {}},
    {"drive accessories", "lm-servo-accessory.dat", {"frmDrive_Setup.cmdDriveAccessories"}},
    {"gearhead", "kx-servo.dat", {"frmDrive_Setup.cmbOptions = GXX = Gearhead"}},
    {"gearhead chosen", "kx-servo.dat", {"frmDrive_Setup.cmbOptions = GXX = Gearhead", "frmGear.cmbGear = GP23-010"}},
    {"drivecontroller", "drive-controller-kx.dat", {}},
    {"drivecontroller options", "drive-controller-accessories-cards.dat",
     {"frmDriveController_Setup.cmdDriveController"}},
    // Its reopening leaves the options dialog open.
    {"controller", "controller-three-axes.dat", {}},
    {"controller accessories", "controller-accessories-cards.dat",
     {"frmControl.cmdDone", "frmController_Setup.cmdDriveAccessories"}},
    {"curve", "lm-servo.dat", {"frmDrive_Setup.cmdCurve"}, kServoCurves},
    // The window keeps the axis it draws while the form shows another.
    {"controller curve", "controller-three-axes.dat",
     {"frmControl.cmdDone", "frmController_Setup.cmbAxis = Axis 2", "frmController_Setup.cmdCurve",
      "frmController_Setup.cmbAxis = Axis 1"},
     kDirectDriveCurves},
};

void PrintTo(const Situation& situation, std::ostream* out)
{
    *out << situation.name;
}

// What the File menu does with the project works whatever another program does with the catalogue.
const QStringList kNeverRefused {QStringLiteral("main.SaveAs = other.dat"), QStringLiteral("main.Save"),
                                 QStringLiteral("main.Close")};

// What the user has and what the project saves.
struct Shown {
    QStringList screen;
    std::array<AxisRecord, 16> records;
    QByteArray saved;

    bool operator==(const Shown& other) const
    {
        return screen == other.screen && records == other.records && saved == other.saved;
    }
};

class RefusedAction : public AppFixture, public ::testing::WithParamInterface<Situation> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(m_catalogueFolder.isValid() && m_projects.isValid());
        for (const char* project : {"lm-servo.dat", "lm-servo-accessory.dat", "kx-servo.dat", "drive-controller-kx.dat",
                                    "drive-controller-accessories-cards.dat", "controller-three-axes.dat",
                                    "controller-accessories-cards.dat"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(QUENRO_TEST_SOURCE_DIR "/fuzz/seeds/project_file/")
                                        + QString::fromLatin1(project),
                                    m_projects.filePath(QString::fromLatin1(project))));
    }

    // The situation from the start: the databases as shipped, the project opened and its windows opened.
    void situate(SessionDriver& driver)
    {
        Forms::unloadAll();
        processEvents();
        Reset_All_State();
        for (const QString& name : {kCatalogue, kServoCurves, kDirectDriveCurves})
            ASSERT_TRUE(SqliteFile::copySample(name, m_catalogueFolder.path()));
        Set_App_Folder_For_Tests(m_catalogueFolder.path());
        ASSERT_TRUE(driver.perform(QStringLiteral("main.Open = ") + QString::fromLatin1(GetParam().project)));
        for (const QString& line : GetParam().lines)
            ASSERT_TRUE(driver.perform(line)) << qPrintable(line);
        ASSERT_TRUE(driver.perform(QStringLiteral("main.SaveAs = saved.dat")));
        msg->clear();
    }

    Shown shown(SessionDriver& driver)
    {
        Shown now {SessionChecks::screen(), Axis, {}};
        driver.perform(QStringLiteral("main.SaveAs = saved.dat"));
        now.saved = fileBytes(m_projects.filePath(QStringLiteral("saved.dat")));
        return now;
    }

    QTemporaryDir m_catalogueFolder;
    QTemporaryDir m_projects;
};

// How another program or the machine leaves a database the action then needs.
struct Cause {
    const char* what;
    std::function<void(const QString& path, QSqlQuery& lock)> make;
};

const QString kOther = QStringLiteral("other program");

const Cause kCauses[] = {
    {"held", [](const QString& path, QSqlQuery& lock) {
         QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kOther);
         other.setDatabaseName(path);
         ASSERT_TRUE(other.open());
         lock = QSqlQuery(other);
         ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
         ASSERT_TRUE(lock.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")));
     }},
    {"written over", [](const QString& path, QSqlQuery&) {
         writeFileBytes(path, QByteArray("not a database at all ").repeated(300));
     }},
    {"cut", [](const QString& path, QSqlQuery&) { ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() / 2)); }},
    {"removed", [](const QString& path, QSqlQuery&) { ASSERT_TRUE(QFile::remove(path)); }},
};

} // namespace

TEST_P(RefusedAction, EveryControlIsAllOrNothingAgainstItsDatabase)
{
    SessionDriver driver(mainWindow(), *msg, m_projects.path());
    situate(driver);
    const QStringList lines = SessionDriver::eachControl() + kNeverRefused;
    QStringList databases {kCatalogue};
    if (!GetParam().curves.isEmpty())
        databases << GetParam().curves;
    int refused = 0;
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        // What the action does on the intact databases.
        situate(driver);
        ASSERT_TRUE(driver.perform(line));
        const QStringList intactPrompts = msg->prompts();
        const Shown intact = shown(driver);
        for (const QString& database : databases)
            for (const Cause& cause : kCauses) {
                SCOPED_TRACE(std::string(cause.what) + " " + database.toStdString());
                situate(driver);
                const Shown before = shown(driver);
                msg->clear();
                {
                    QSqlQuery lock;
                    cause.make(m_catalogueFolder.filePath(database), lock);
                    driver.perform(line);
                    lock = QSqlQuery();
                    QSqlDatabase::database(kOther, false).close();
                }
                QSqlDatabase::removeDatabase(kOther);
                // As shipped again, for what the project saves.
                ASSERT_TRUE(SqliteFile::copySample(database, m_catalogueFolder.path()));
                const QStringList prompts = msg->prompts();
                const QStringList naming = prompts.filter(database);
                const bool wasRefused = !naming.isEmpty() && intactPrompts.filter(database).isEmpty();
                EXPECT_EQ(SessionChecks::screenFaults(), QStringList());
                EXPECT_FALSE(Loading_Lists || Loading_Project);
                EXPECT_FALSE(wasRefused && kNeverRefused.contains(line));
                if (wasRefused) {
                    ++refused;
                    EXPECT_EQ(naming, QStringList {prompts.last()}) << "one box names the cause, last";
                    EXPECT_EQ(prompts.mid(0, prompts.size() - 1), intactPrompts.mid(0, prompts.size() - 1))
                        << "only what the action asked before it met the file";
                    const Shown after = shown(driver);
                    EXPECT_EQ(after.screen, before.screen);
                    EXPECT_TRUE(after.records == before.records);
                    EXPECT_EQ(after.saved, before.saved);
                } else {
                    EXPECT_EQ(prompts, intactPrompts);
                    const Shown after = shown(driver);
                    EXPECT_EQ(after.screen, intact.screen);
                    EXPECT_TRUE(after.records == intact.records);
                    EXPECT_EQ(after.saved, intact.saved);
                }
            }
    }
    EXPECT_GT(refused, 0) << "no control of the windows needs the catalogue";
}

INSTANTIATE_TEST_SUITE_P(Windows, RefusedAction, ::testing::ValuesIn(kSituations),
                         [](const ::testing::TestParamInfo<Situation>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString();
                         });
