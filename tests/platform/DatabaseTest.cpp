#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/DatabaseUnreadable.h"
#include "platform/UserAction.h"
#include "support/QStringPrinter.h"
#include "support/SqliteFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <map>
#include <optional>

#include <gtest/gtest.h>

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("fixture.db");
        ASSERT_EQ(SqliteFile::run(path, {"CREATE TABLE [Drive to Motor] ([Drive Name] TEXT COLLATE NOCASE, "
                                          "[Motor Series] TEXT COLLATE NOCASE, Notes TEXT, Frame INTEGER, Active INTEGER)",
                                          "INSERT INTO [Drive to Motor] VALUES ('QX-205', 'O''Neil', 'quoted', 4, 1)",
                                          "INSERT INTO [Drive to Motor] VALUES ('QX-205', 'KX', NULL, 16, 0)",
                                          "INSERT INTO [Drive to Motor] VALUES ('QX-410', 'KX', '', NULL, NULL)"}),
                  QString());
    }

    // After the test's own handles went.
    void TearDown() override { QSqlDatabase::removeDatabase("other program"); }

    QTemporaryDir dir;
    QString path;
};

// The drive names of the statement's rows, in order.
QStringList driveNames(const Database& db, const QString& sql = "SELECT [Drive Name] FROM [Drive to Motor] ORDER BY rowid",
                       const QVariantList& params = {})
{
    QStringList names;
    for (Recordset rs = db.OpenRecordset(sql, params); !rs.eof(); rs.moveNext())
        names << rs.text("Drive Name");
    return names;
}

// Another program's connection to the file, which waits for no lock; the fixture removes it.
QSqlDatabase otherProgram(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other program");
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    db.open();
    return db;
}

} // namespace

TEST_F(DatabaseTest, BoundValueWithQuoteMatchesItsRow)
{
    Database db = Database::open(path);
    Recordset rs = db.OpenRecordset(
        "SELECT [Drive to Motor].[Drive Name], [Drive to Motor].Notes FROM [Drive to Motor] "
        "WHERE ((([Drive to Motor].[Motor Series])=?))",
        {QStringLiteral("O'Neil")});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("drive name"), "QX-205"); // field names in other case
    EXPECT_EQ(rs.text("NOTES"), "quoted");
}

TEST_F(DatabaseTest, NoCaseColumnsCompareWithoutRegardToCase)
{
    Database db = Database::open(path);
    Recordset rs = db.OpenRecordset("SELECT DISTINCT [Drive Name] FROM [Drive to Motor] WHERE [Drive Name]=? "
                                    "ORDER BY [Drive Name]",
                                    {QStringLiteral("qx-205")});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("Drive Name"), "QX-205");
}

TEST_F(DatabaseTest, NullReadsEmptyFalseZeroButStaysDistinguishable)
{
    Database db = Database::open(path);
    Recordset rs = db.OpenRecordset("SELECT Notes, Frame, Active FROM [Drive to Motor] ORDER BY rowid");
    rs.moveNext();
    EXPECT_TRUE(rs.isNull("Notes"));
    EXPECT_EQ(rs.text("Notes"), "");
    EXPECT_EQ(rs.text("Frame"), "16"); // whole numbers show without a decimal part
    EXPECT_FALSE(rs.boolean("Active"));
    rs.moveNext();
    EXPECT_FALSE(rs.isNull("Notes"));
    EXPECT_EQ(rs.text("Notes"), "");
    EXPECT_TRUE(rs.isNull("Frame"));
    EXPECT_EQ(rs.integer("Frame"), 0);
    EXPECT_FALSE(rs.boolean("Active"));
    rs.moveFirst();
    EXPECT_TRUE(rs.boolean("Active"));
    EXPECT_EQ(rs.number("Frame"), 4.0);
}

TEST_F(DatabaseTest, NavigationAtBothEnds)
{
    Database db = Database::open(path);
    Recordset rs = db.OpenRecordset("SELECT Frame FROM [Drive to Motor] ORDER BY rowid");
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 3);
    rs.moveLast();
    EXPECT_TRUE(rs.isNull("Frame"));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.moveNext(), DatabaseError);
    EXPECT_THROW(rs.text("Frame"), DatabaseError); // no current record
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_EQ(rs.integer("Frame"), 16);
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_THROW(rs.text("Frame"), DatabaseError);

    Recordset none = db.OpenRecordset("SELECT Frame FROM [Drive to Motor] WHERE Frame=?", {99});
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.bof());
    EXPECT_EQ(none.recordCount(), 0);
    EXPECT_THROW(none.text("Frame"), DatabaseError);
    EXPECT_THROW(rs.text("NoSuchField"), DatabaseError);
}

TEST_F(DatabaseTest, MissingFileFailsAndCreatesNothing)
{
    const QString missing = dir.filePath("missing.mdb");
    EXPECT_THROW(Database::open(missing), DatabaseError);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_THROW(Database::open(dir.path()), DatabaseError); // a folder is no database

    const QString junk = dir.filePath("junk.mdb");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a database at all, just some text to fill the header");
    f.close();
    EXPECT_THROW(Database::open(junk), DatabaseError);
}

TEST_F(DatabaseTest, OpenedReadOnlyAndStatementErrorsRaise)
{
    Database db = Database::open(path);
    EXPECT_THROW(db.OpenRecordset("DELETE FROM [Drive to Motor]"), DatabaseError);
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM [Drive to Motor]").recordCount(), 3);
    EXPECT_THROW(db.OpenRecordset("SELECT * FROM [No Such Table]"), DatabaseError);
    Database copy = db;
    db.Close();
    EXPECT_FALSE(db.isOpen());
    EXPECT_THROW(db.OpenRecordset("SELECT 1"), DatabaseError);
    EXPECT_EQ(copy.OpenRecordset("SELECT * FROM [Drive to Motor]").recordCount(), 3);
}

namespace {

// The program keeps its databases in globals that outlive main and may end
// with the application object still alive; either way they close cleanly.
void keepUntilExit(const QString& path)
{
    using Kept = std::map<int, Database>;
    static Kept kept;   // older than the SQL module's own state
    for (int i = 0; i < 4; ++i)
        kept.emplace(i, Database::open(path));
    std::exit(0);
}

} // namespace

TEST(DatabaseLifetime, DatabasesHeldUntilExitCloseCleanly)
{
    // A fresh process, so that nothing has touched the SQL module before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.mdb");   // an empty file is an empty database
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EXIT(keepUntilExit(path), ::testing::ExitedWithCode(0), "");
}

TEST_F(DatabaseTest, FailingStatementNamesWhatIsMissingNeverTheText)
{
    Database db = Database::open(path);
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {
        {"SELECT * FROM [No Such Table] WHERE x=?", "The database fixture.db has no table \"No Such Table\"."},
        {"SELECT [Drive to Motor].Nope FROM [Drive to Motor]",
         "The database fixture.db has no column \"Drive to Motor.Nope\"."},
        {"SELECT FROM WHERE", "The database fixture.db cannot be read."},
    };
    for (const auto& c : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) { // a failed statement is not kept half-prepared
            try {
                db.OpenRecordset(QString::fromLatin1(c.sql), {1});
                ADD_FAILURE() << c.sql;
            } catch (const DatabaseError& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
    }
}

TEST_F(DatabaseTest, ReusedStatementTakesEachCallsValues)
{
    Database db = Database::open(path);
    const QString sql = "SELECT [Drive Name] FROM [Drive to Motor] WHERE [Motor Series]=? ORDER BY rowid";
    const struct {
        QString series;
        QStringList drives;
    } cases[] = {{"KX", {"QX-205", "QX-410"}}, {"O'Neil", {"QX-205"}}, {"none", {}}, {"kx", {"QX-205", "QX-410"}}};
    // Within a user action too, where what a statement read is kept by its values.
    for (const bool inAction : {false, true}) {
        std::optional<UserAction::Scope> action;
        if (inAction)
            action.emplace();
        for (const auto& c : cases)
            EXPECT_EQ(driveNames(db, sql, {c.series}), c.drives) << c.series.toStdString()
                                                                 << (inAction ? " in an action" : "");
    }
}

// A user action reads the file once and keeps what its statements read: another program cannot change the
// file meanwhile, and what was kept goes when the action ends, when it waits for the user (a message box, or
// any nested event loop, as the price run's: the other program may take the file then, which the next
// statement names) and when the file is written over.
TEST_F(DatabaseTest, AnActionsReadEndsWithItAtAWaitAndWithTheFile)
{
    Database db = Database::open(path);
    const auto drives = [&] { return driveNames(db); };
    QSqlDatabase other = otherProgram(path);
    ASSERT_TRUE(other.isOpen());
    {
        QSqlQuery write(other);
        const QStringList before = {"QX-205", "QX-205", "QX-410"};
        {
            UserAction::Scope action;
            EXPECT_EQ(drives(), before);
            EXPECT_FALSE(write.exec("INSERT INTO [Drive to Motor] ([Drive Name]) VALUES ('QX-800')"));
            bool written = false;
            QEventLoop wait;
            // Fired once the loop has waited, as a network answer is.
            QTimer::singleShot(50, &wait, [&] {
                written = write.exec("INSERT INTO [Drive to Motor] ([Drive Name]) VALUES ('QX-800')");
                wait.quit();
            });
            wait.exec();
            ASSERT_TRUE(written) << "the action held the file through the wait";
            EXPECT_EQ(drives(), before + QStringList {"QX-800"});

            UserAction::waits();
            ASSERT_TRUE(write.exec("BEGIN EXCLUSIVE"));
            ASSERT_TRUE(write.exec("SELECT count(*) FROM [Drive to Motor]"));
            EXPECT_THROW(db.requireReadable(), DatabaseUnreadable);
            ASSERT_TRUE(write.exec("COMMIT"));
            // The action is refused: it reads nothing more, whatever the file allows now.
            EXPECT_TRUE(UserAction::refused());
            EXPECT_THROW(drives(), DatabaseUnreadable);
        }
        {
            UserAction::Scope action;
            EXPECT_EQ(drives(), before + QStringList {"QX-800"});
            // Written over in place by a program that takes no lock: read anew, not as kept.
            const QString staged = dir.filePath("staged.db");
            ASSERT_EQ(SqliteFile::run(staged, {"CREATE TABLE [Drive to Motor] ([Drive Name] TEXT)",
                                               "CREATE TABLE Padding (Page TEXT)",
                                               "INSERT INTO [Drive to Motor] VALUES ('NEW-1')"}),
                      QString());
            QFile source(staged);
            QFile target(path);
            ASSERT_TRUE(source.open(QIODevice::ReadOnly) && target.open(QIODevice::ReadWrite | QIODevice::Truncate));
            target.write(source.readAll());
            target.close();
            EXPECT_EQ(drives(), QStringList {"NEW-1"});
        }
        ASSERT_TRUE(write.exec("INSERT INTO [Drive to Motor] ([Drive Name]) VALUES ('NEW-2')"));
        UserAction::Scope next;
        EXPECT_EQ(drives(), QStringList({"NEW-1", "NEW-2"}));
    }
}

// Handles of one file share its connection, and each reads the file the path names now: one renamed over it
// (as a package upgrade installs it) at the next statement, in an action or not, and checked as a new opening
// is; one removed not at all, which refuses the action.
TEST_F(DatabaseTest, EveryHandleReadsTheFileThePathNamesNow)
{
    static int checks = 0;
    const Database::Check holdsDrives = [](const Database& db) {
        ++checks;
        if (!db.tableNames().contains("Drive to Motor"))
            throw DatabaseError("no drives");
    };
    Database first = Database::open(path, holdsDrives);
    Database again = Database::open(path);
    const quint64 opening = again.opening();
    EXPECT_EQ(first.opening(), opening) << "one connection";
    first.Close();
    EXPECT_EQ(again.OpenRecordset("SELECT * FROM [Drive to Motor]").recordCount(), 3);
    EXPECT_EQ(again.opening(), opening);
    EXPECT_EQ(checks, 1);

    const auto replace = [&](const QStringList& statements) {
        const QString staged = dir.filePath("staged.db");
        QFile::remove(staged);
        ASSERT_EQ(SqliteFile::run(staged, statements), QString());
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::rename(staged, path));
    };
    for (const bool inAction : {false, true}) {
        SCOPED_TRACE(inAction ? "in an action" : "outside any action");
        const QString name = inAction ? "NEW-2" : "NEW-1";
        replace({"CREATE TABLE [Drive to Motor] ([Drive Name] TEXT)",
                 "INSERT INTO [Drive to Motor] VALUES ('" + name + "')"});
        std::optional<UserAction::Scope> action;
        if (inAction)
            action.emplace();
        EXPECT_EQ(driveNames(again), QStringList {name});
        EXPECT_NE(again.opening(), opening);
    }
    EXPECT_EQ(checks, 3);

    replace({"CREATE TABLE Other (x TEXT)"});
    {
        UserAction::Scope action;
        EXPECT_THROW(driveNames(again), DatabaseUnreadable);
        EXPECT_EQ(UserAction::refusalCause(), "no drives");
    }
    replace({"CREATE TABLE [Drive to Motor] ([Drive Name] TEXT)", "INSERT INTO [Drive to Motor] VALUES ('NEW-3')"});
    EXPECT_EQ(driveNames(again), QStringList {"NEW-3"}) << "a file that failed its check is checked again";

    ASSERT_TRUE(QFile::remove(path));
    UserAction::Scope action;
    EXPECT_THROW(driveNames(again), DatabaseUnreadable);
    EXPECT_EQ(UserAction::refusalCause(), "The database file " + QFileInfo(path).absoluteFilePath() + " was not found.");
}

// A list made from the file outlives the action while the file stays as it was: a held file is still named
// before it is handed out, and a file another program wrote to is read afresh.
TEST_F(DatabaseTest, AKeptListLastsUntilTheFileChanges)
{
    Database db = Database::open(path);
    int made = 0;
    const auto drives = [&] {
        return db.keptList("drives", [&] {
            ++made;
            return driveNames(db);
        });
    };
    const QStringList before = {"QX-205", "QX-205", "QX-410"};
    EXPECT_EQ(drives(), before);
    EXPECT_EQ(drives(), before);
    EXPECT_EQ(made, 2) << "outside any action the list is made each time";
    {
        UserAction::Scope action;
        EXPECT_EQ(drives(), before);
    }
    {
        UserAction::Scope action;
        EXPECT_EQ(drives(), before);
    }
    EXPECT_EQ(made, 3);

    QSqlDatabase other = otherProgram(path);
    ASSERT_TRUE(other.isOpen());
    {
        QSqlQuery write(other);
        ASSERT_TRUE(write.exec("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(write.exec("INSERT INTO [Drive to Motor] ([Drive Name]) VALUES ('QX-800')"));
        {
            UserAction::Scope action;
            EXPECT_THROW(drives(), DatabaseError);
        }
        ASSERT_TRUE(write.exec("COMMIT"));
        UserAction::Scope action;
        EXPECT_EQ(drives(), before + QStringList {"QX-800"});
        EXPECT_EQ(made, 4);
    }
}
