/*
 * Tests the Globals helpers one behaviour at a time: clearing all state, copying axis records,
 * splitting list items into code and description, and taking the file name from the project path.
 * Other tests cover reading and writing files as Windows-1252, opening the catalogue database with
 * its error reports, and running bound queries through the shared recordset. AppFixture supplies
 * msg, which records the message boxes a call would show. The fixture adds a temporary folder for
 * file tests.
 */
#include "common/FixtureDatabase.h"
#include "common/TestFiles.h"
#include "support/AppFixture.h"
#include "support/EmptyUserFolders.h"

#include "platform/DatabaseError.h"
#include "platform/Win1252.h"
#include "shell/Globals.h"
#include "shell/frmAccessories.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

class GlobalsHelpersTest : public AppFixture {
protected:
    // Created new for each test and removed with its contents when the test ends.
    QTemporaryDir dir;
};

} // namespace

TEST_F(GlobalsHelpersTest, ResetAllStateLeavesNothingOfAnEarlierSystem)
{
    // Touches values of different kinds, including a static of frmAccessories, so one reset must
    // clear them all.
    Globals::Axis[15].Motor_Series = "KX";
    Globals::Drive_Controller_Options[4] = "0 = No Safe Torque Off";
    Globals::Controller_Expansion_IO = 1;
    frmAccessories::strExpIO = "JTR";
    frmAccessories::strExpIO_Note = "Up to 4 cards";
    Globals::Reset_All_State();
    // The sixteenth axis record must equal a default-constructed record field by field.
    EXPECT_EQ(Globals::Axis[15], AxisRecord {});
    EXPECT_TRUE(Globals::Drive_Controller_Options[4].isEmpty());
    EXPECT_EQ(Globals::Controller_Expansion_IO, 0);
    EXPECT_TRUE(frmAccessories::strExpIO.isEmpty());
    EXPECT_TRUE(frmAccessories::strExpIO_Note.isEmpty());
}

// The accessory lists' names of a copied record are the copy's own lists.
TEST_F(GlobalsHelpersTest, RecordCopiesNameTheirOwnAccessoryLists)
{
    AxisRecord record;
    record.Drive_Accessory_Entry[0] = "CB1 = Brake";
    // Copy construction and assignment are both checked, because each must rebind the accessory
    // list names to the copy's own storage.
    AxisRecord copied = record;
    AxisRecord assigned;
    assigned = record;
    for (AxisRecord* r : {&copied, &assigned}) {
        EXPECT_EQ(*r, record);
        r->Drive_Accessory_Quantity[0] = "2";
        // Drive_Accessory_Quantity and Drive_Accessories.Quantity name the same storage. A write
        // through one shows through the other on the copy only.
        EXPECT_EQ(r->Drive_Accessories.Quantity[0], "2");
        EXPECT_NE(*r, record);
    }
    EXPECT_TRUE(record.Drive_Accessory_Quantity[0].isEmpty());
    // Clearing through the list object also empties the entry set through Drive_Accessory_Entry,
    // which returns the record to its default.
    record.Drive_Accessories.clear();
    EXPECT_EQ(record, AxisRecord {});
}

TEST_F(GlobalsHelpersTest, CodeAndDescriptionSplitAtTheFirstEqualsSign)
{
    using Globals::Get_Code;
    using Globals::Get_Description;
    EXPECT_EQ(Get_Code("K = Keyway"), "K");
    EXPECT_EQ(Get_Description("K = Keyway"), "Keyway");
    EXPECT_EQ(Get_Code("190 = 8 in"), "190");
    EXPECT_EQ(Get_Description("190 = 8 in"), "8 in");
    // Only the first "=" splits, so the description keeps the later one.
    EXPECT_EQ(Get_Code("GXX = Gearhead = see notes"), "GXX");
    EXPECT_EQ(Get_Description("GXX = Gearhead = see notes"), "Gearhead = see notes");

    // No equals sign: the whole item is the code, there is no description.
    EXPECT_EQ(Get_Code("None"), "None");
    EXPECT_EQ(Get_Description("None"), "");
    EXPECT_EQ(Get_Code(""), "");
    EXPECT_EQ(Get_Description(""), "");

    // One character either side of "=" is always dropped, blank or not.
    EXPECT_EQ(Get_Code("K=Keyway"), "");
    EXPECT_EQ(Get_Description("K=Keyway"), "eyway");
    // With two blanks before "=", one blank stays in the code.
    EXPECT_EQ(Get_Code("K  = Keyway"), "K ");
    EXPECT_EQ(Get_Code("= Keyway"), "");
    EXPECT_EQ(Get_Description("K ="), "");
    EXPECT_EQ(Get_Description("K = "), "");
}

TEST_F(GlobalsHelpersTest, FileNameIsTheTextAfterTheLastSeparator)
{
    // An empty Project_Path yields an empty name.
    EXPECT_EQ(Globals::Get_File_Name(), "");
    Globals::Project_Path = "/home/ann/Jobs/press.dat";
    EXPECT_EQ(Globals::Get_File_Name(), "press.dat");
    // A backslash separates as "/" does.
    Globals::Project_Path = "C:\\Jobs\\press.dat";
    EXPECT_EQ(Globals::Get_File_Name(), "press.dat");
    // A path ending in a separator has no file name.
    Globals::Project_Path = "/home/ann/Jobs/";
    EXPECT_EQ(Globals::Get_File_Name(), "");
    Globals::Project_Path = "press.dat";
    EXPECT_EQ(Globals::Get_File_Name(), "press.dat");
}

TEST_F(GlobalsHelpersTest, EveryByteValueRoundTripsThroughTheFiles)
{
    QByteArray all;
    // Every byte value from 0 to 255, in order.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Decoding maps each byte to one character, so index 0x80 holds the character of byte 0x80.
    const QString text = Win1252::decode(all);
    const QString path = dir.filePath("all.txt");

    // A true flag appends nothing, so the file bytes must match the decoded input exactly.
    ASSERT_TRUE(Globals::Write_File(path, text, true));
    EXPECT_EQ(fileBytes(path), all);
    EXPECT_EQ(Globals::Read_File(path), text);
    EXPECT_EQ(Globals::Read_File(path).at(0x80), QChar(0x20AC)); // the euro sign of byte 0x80
    // A successful write and read show no message.
    EXPECT_TRUE(msg->messages().isEmpty());
}

TEST_F(GlobalsHelpersTest, WriteAddsNothingWithTheFlagAndReplacesTheFile)
{
    const QString path = dir.filePath("project.dat");
    ASSERT_TRUE(Globals::Write_File(path, "4\rQX-205\rA much longer text than the next one\r", true));
    // The shorter second text replaces the file, leaving no tail of the first.
    ASSERT_TRUE(Globals::Write_File(path, "4\rKX\r", true));
    EXPECT_EQ(fileBytes(path), QByteArray("4\rKX\r"));

    // A false flag appends "\r\n". Here é is written as 0xE9 and € as 0x80.
    ASSERT_TRUE(Globals::Write_File(path, "caf\u00e9 \u20ac5", false));
    EXPECT_EQ(fileBytes(path), QByteArray("caf\xe9 \x80" "5\r\n"));

    // A character the code page lacks is written as "?".
    ASSERT_TRUE(Globals::Write_File(path, "\u03a9", true));
    EXPECT_EQ(fileBytes(path), QByteArray("?"));
}

TEST_F(GlobalsHelpersTest, ReadingEmptyOrMissingFiles)
{
    const QString empty = dir.filePath("empty.txt");
    ASSERT_TRUE(Globals::Write_File(empty, "", true));
    EXPECT_EQ(fileBytes(empty).size(), 0);
    EXPECT_EQ(Globals::Read_File(empty), "");
    // A missing file throws, unlike an empty one, which reads as "".
    EXPECT_THROW(Globals::Read_File(dir.filePath("missing.dat")), std::runtime_error);
}

TEST_F(GlobalsHelpersTest, FailedWriteIsReportedAndReturnsFalse)
{
    const QString path = dir.filePath("no such folder/report.txt");
    // A failed write returns false, shows one OK-only message naming the path, and creates no
    // file.
    EXPECT_FALSE(Globals::Write_File(path, "text", true));
    ASSERT_EQ(msg->messages().size(), 1);
    EXPECT_EQ(msg->messages()[0].title, "Brevan Quenro");
    EXPECT_EQ(msg->messages()[0].buttons, MsgBox::OKOnly);
    EXPECT_TRUE(msg->messages()[0].prompt.contains(path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(GlobalsHelpersTest, OpenDatabaseUsesTheProgramFolder)
{
    // The test binaries sit beside the built databases, as the program does.
    Globals::Open_Database();
    // App_Path always ends with "/".
    EXPECT_EQ(Globals::App_Path, QCoreApplication::applicationDirPath() + "/");
    EXPECT_TRUE(Globals::System_Database.isOpen());
    EXPECT_EQ(Globals::System_Database.path(), Globals::App_Path + "System Databases97.mdb");
}

TEST_F(GlobalsHelpersTest, MissingDatabaseIsReportedAndNotCreated)
{
    // Points the program folder at the empty temporary folder.
    Globals::Set_App_Folder_For_Tests(dir.path());
    try {
        Globals::Open_Database();
        ADD_FAILURE() << "opened";
    } catch (const DatabaseError& e) {
        // The exception's text is the same as the prompt of the message shown.
        EXPECT_EQ(QString::fromUtf8(e.what()), msg->prompts().value(0));
    }
    // Found nowhere: no folder holds the catalogue.
    EXPECT_TRUE(Globals::App_Path.isEmpty());
    ASSERT_EQ(msg->messages().size(), 1);
    EXPECT_EQ(msg->messages()[0].prompt, "Database not found or opened with exclusive rights\n"
                                             + EmptyUserFolders::notFound("System Databases97.mdb", dir.path()));
    EXPECT_EQ(msg->messages()[0].buttons, MsgBox::OKOnly);
    EXPECT_EQ(msg->messages()[0].title, "Brevan Quenro");
    // A failed open leaves no new database file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("System Databases97.mdb")));
}

TEST_F(GlobalsHelpersTest, QueriesRunThroughTheSharedRecordsetWithBoundValues)
{
    // The Cable column compares without case, so the lower-case bound value matches both "O'Brien"
    // rows.
    FixtureDatabase db({"CREATE TABLE Cables (Cable TEXT COLLATE NOCASE, Length TEXT, [Cable Part Number] TEXT)",
                        "INSERT INTO Cables VALUES ('O''Brien Feedback', '3', 'OBF-03')",
                        "INSERT INTO Cables VALUES ('O''Brien Feedback', '10', 'OBF-10')",
                        "INSERT INTO Cables VALUES ('Power', '3', 'PWR-03')"});
    // A folder given with its "/" gets no second one.
    Globals::Set_App_Folder_For_Tests(db.folder() + "/");
    Globals::Open_Database();
    EXPECT_EQ(Globals::App_Path, db.folder() + "/");
    EXPECT_TRUE(msg->messages().isEmpty());

    // The quote travels in a bound "?" value, so the query text needs no escaping.
    Recordset& rs = Globals::Run_Query(
        "SELECT Cables.Cable, Cables.Length, Cables.[Cable Part Number] From Cables "
        "WHERE ((Cables.Cable)=?) ORDER BY Cables.Length;",
        {QStringLiteral("o'brien feedback")});
    // The returned reference is the shared recordset, which the next query reuses.
    EXPECT_EQ(&rs, &Globals::Shared_Recordset);
    ASSERT_EQ(rs.recordCount(), 2);
    // Length is TEXT, so "10" sorts before "3".
    EXPECT_EQ(rs.text("Cable Part Number"), "OBF-10"); // text order: "10" before "3"
    rs.moveNext();
    // Column names are looked up without regard to case.
    EXPECT_EQ(rs.text("cable part number"), "OBF-03");

    Globals::Run_Query("SELECT Cables.Cable From Cables WHERE ((Cables.Cable)=?);", {QStringLiteral("Power")});
    // The second query's single row replaces the first query's two.
    EXPECT_EQ(Globals::Shared_Recordset.recordCount(), 1);
    EXPECT_EQ(Globals::Shared_Recordset.text("Cable"), "Power");
}
