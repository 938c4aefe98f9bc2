#include "common/TestFiles.h"
#include "support/AppFixture.h"
#include "support/SqliteFile.h"

#include "platform/DatabaseError.h"
#include "shell/FileSearch.h"
#include "shell/Globals.h"
#include "shell/PriceRequest.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace {

const char* const kVariables[] = {"HOME",          "XDG_DATA_HOME",   "XDG_DATA_DIRS",
                                  "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "QUENRO_PRICE_SERVICE"};

// The user's, the system's and the program's folders under one temporary
// folder; what the test main set is back when the test ends.
class FileSearchTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const char* name : kVariables)
            saved[name] = qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
        QDir::setCurrent(root.path());
        qputenv("HOME", at("home").toLocal8Bit());
        Globals::Set_App_Folder_For_Tests(at("program"));
    }
    void TearDown() override
    {
        QDir::setCurrent(former);
        for (const auto& [name, value] : saved)
            value.isNull() ? qunsetenv(name.c_str()) : qputenv(name.c_str(), value);
        AppFixture::TearDown();
    }

    // A variable's value with "~" standing for the temporary folder; null unsets it.
    void set(const char* name, const QString& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QString(value).replace(QLatin1Char('~'), root.path()).toLocal8Bit());
    }
    QString at(const QString& folder) const { return root.path() + QLatin1Char('/') + folder; }

    QTemporaryDir root;
    const QString former = QDir::currentPath();
    std::map<std::string, QByteArray> saved;
};

} // namespace

// Each file is taken from the first folder holding it: the user's, then the
// system's in their order, then the program's. An unset or empty variable is
// the rule's default; a relative folder is ignored.
TEST_F(FileSearchTest, EachFileIsTakenFromTheFirstFolderHoldingIt)
{
    using FileSearch::Config;
    using FileSearch::Data;
    const struct {
        const char* what;
        FileSearch::Kind kind;
        QString home;   // XDG_DATA_HOME or XDG_CONFIG_HOME
        QString system; // XDG_DATA_DIRS or XDG_CONFIG_DIRS
        QStringList holding;
        QString found; // empty: none
    } cases[] = {
        {"the user's data", Data, "~/user", "~/a:~/b", {"user/quenro", "a/quenro", "program"}, "user/quenro"},
        {"the system's data", Data, "~/user", "~/a:~/b", {"a/quenro", "b/quenro", "program"}, "a/quenro"},
        {"a later system folder", Data, "~/user", "~/a:~/b", {"b/quenro", "program"}, "b/quenro"},
        {"the program's folder", Data, "~/user", "~/a:~/b", {"program"}, "program"},
        {"nowhere", Data, "~/user", "~/a:~/b", {"user", "a", "home/.local/share/quenro"}, {}},
        {"unset: ~/.local/share", Data, QString(), "~/a", {"home/.local/share/quenro", "a/quenro"},
         "home/.local/share/quenro"},
        {"empty: ~/.local/share", Data, "", "~/a", {"home/.local/share/quenro", "a/quenro"},
         "home/.local/share/quenro"},
        {"relative folders", Data, "user", "a:~/b", {"user/quenro", "a/quenro", "b/quenro"}, "b/quenro"},
        {"the user's configuration", Config, "~/user", "~/a:~/b", {"user/quenro", "a/quenro", "program"},
         "user/quenro"},
        {"the system's configuration", Config, "~/user", "~/a:~/b", {"b/quenro", "program"}, "b/quenro"},
        {"a configuration beside the program", Config, "~/user", "~/a", {"program"}, "program"},
        {"unset: ~/.config", Config, QString(), "~/a", {"home/.config/quenro", "a/quenro"}, "home/.config/quenro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = c.kind == Data ? QStringLiteral("System Databases97.mdb") : QStringLiteral("Quenro.ini");
        set(c.kind == Data ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME", c.home);
        set(c.kind == Data ? "XDG_DATA_DIRS" : "XDG_CONFIG_DIRS", c.system);
        for (const QString& folder : c.holding) {
            ASSERT_TRUE(QDir().mkpath(at(folder)));
            writeFileBytes(at(folder) + QLatin1Char('/') + name, "x");
        }
        EXPECT_EQ(FileSearch::find(c.kind, name), c.found.isEmpty() ? QString() : at(c.found) + '/' + name);
        for (const QString& folder : c.holding)
            QDir(at(folder)).removeRecursively();
    }

    // The system's folders when none are set; a file found nowhere names every folder searched.
    set("XDG_DATA_HOME", "~/user");
    set("XDG_CONFIG_HOME", QString());
    qunsetenv("XDG_DATA_DIRS");
    qunsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(FileSearch::folders(Config),
              QStringList({at("home/.config/quenro/"), "/etc/xdg/quenro/", at("program/")}));
    try {
        FileSearch::database(QStringLiteral("no such file.mdb"));
        ADD_FAILURE() << "found";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "The database file no such file.mdb was not found in any of these folders:\n" + at("user/quenro/")
                      + "\n/usr/local/share/quenro/\n/usr/share/quenro/\n" + at("program/"));
    }
}

// The user's newer catalogue is opened from their folder, which App_Path then
// names; their own Quenro.ini comes before the program's.
TEST_F(FileSearchTest, TheUsersCatalogueAndIniComeFirst)
{
    set("XDG_DATA_HOME", "~/user");
    set("XDG_CONFIG_HOME", "~/config");
    for (const char* folder : {"user/quenro", "config/quenro", "program"})
        ASSERT_TRUE(QDir().mkpath(at(folder)));
    ASSERT_TRUE(SqliteFile::copySample(QStringLiteral("System Databases97.mdb"), at("user/quenro")));
    Globals::Open_Database();
    EXPECT_EQ(Globals::App_Path, at("user/quenro/"));
    EXPECT_EQ(Globals::System_Database.path(), at("user/quenro/System Databases97.mdb"));
    // Found damaged there, it is named with its folder, as the program's own is not.
    writeFileBytes(at("user/quenro/System Databases97.mdb"), QByteArray("not a catalogue at all ").repeated(200));
    try {
        Globals::Open_Database();
        ADD_FAILURE() << "opened";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Database not found or opened with exclusive rights\nThe file "
                                                   + at("user/quenro/System Databases97.mdb") + " is not a database.");
    }

    qunsetenv("QUENRO_PRICE_SERVICE");
    writeFileBytes(at("program/Quenro.ini"), "[PriceService]\nUrl=http://program.example\n");
    EXPECT_EQ(Globals::Price_Service_Url(), "http://program.example");
    writeFileBytes(at("config/quenro/Quenro.ini"), "[PriceService]\nUrl=http://user.example\n");
    EXPECT_EQ(Globals::Price_Service_Url(), "http://user.example");
}
