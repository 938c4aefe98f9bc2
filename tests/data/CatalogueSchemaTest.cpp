#include "CatalogueDatabases.h"

#include "shell/Globals.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

using C = CatalogueDatabases;
using Columns = QMap<QString, QStringList>;

QStringList columnsOf(const Database& db, const QString& table)
{
    return C::column(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
}

// The declared type is upper-cased before comparing, so "text" and "TEXT" both count; a column
// declared with any other type name is not returned.
QStringList textColumnsOf(const Database& db, const QString& table)
{
    return C::column(
        db, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE upper(type) = 'TEXT'"), {table});
}

// Only entries of type 'table' are listed, so views and indexes never appear in the comparison.
QStringList tablesOf(const Database& db)
{
    return C::column(
        db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
}

// Both the table list and each table's column list must match exactly: an extra table or column
// fails just as a missing one does.
void expectTables(const Database& db, const Columns& expected)
{
    // Both sides go through sortedJoin, so the order in which tables are listed does not matter.
    EXPECT_EQ(C::sortedJoin(tablesOf(db)), C::sortedJoin(expected.keys()));
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(C::sortedJoin(columnsOf(db, it.key())), C::sortedJoin(it.value())) << it.key().toStdString();
}

// The databases that the whole-file checks below walk, table by table.
QList<const Database*> allDatabases()
{
    return {&C::product(), &C::servo(), &C::directDrive(), &C::stepper()};
}

// Feedback flag columns that appear in both servo tables; the schema test and the yes/no test
// share this list.
const QStringList kFeedbackFlags = {"IncEncFeedback", "ResFeedback", "Rendat", "Endat", "SinCos", "HallOnly"};

}

TEST(CatalogueSchema, ProductDatabaseHoldsEveryTableAndFieldTheProgramReads)
{
    // The expected columns come from the program's own list of what it reads, grouped by table.
    Columns read;
    for (const Globals::Catalogue_Column& c : Globals::Catalogue_Columns())
        read[c.table] << c.column;
    // Because table lists are compared too, the product file may hold no table that the program
    // never reads.
    expectTables(C::product(), read);
}

TEST(CatalogueSchema, CurveDatabasesHoldTheTablesTheCurveBuildersRead)
{
    // The servo column lists are joined to the shared feedback flags with QStringList's +
    // operator.
    expectTables(C::servo(), {
        {"MotorData", QStringList{"ProductKey", "MotorKb", "WindingResistance", "MaxInductance", "MinInductance",
                                  "WindingThermalResistance", "MotorThermalResistance", "MotorMaxBusVoltage",
                                  "WindingThermalTimeConstant", "MotorThermalTimeConstant", "Damping", "Friction",
                                  "RatedWindingTemp", "MotorAmbientTemp", "MotorMaxWindingTemp", "MotorMaxCaseTemp",
                                  "MotorMinCaseTemp", "MotorPoles", "MaxSpeed", "FeedbackResolution",
                                  "EncoderMaxSpeed", "MotorRptc", "Inertia", "MotorSeriesName", "FrameSize",
                                  "MotorStackNumber", "MotorWindingLetter", "FeedbackLetter"} + kFeedbackFlags},
        {"AmplifierDataTable", QStringList{"Dname", "PartNumber", "AmpFamily", "UnitsofVoltage", "VsDefault",
                                           "VsMaxAmplifier", "VsMinAmplifier", "IrDrivePeakSine", "IpDrivePeakSine",
                                           "SwitchFreq", "SwitchFreqEnable", "MaxContPower", "MaxPeakPower"}
                                   + kFeedbackFlags},
    });
    expectTables(C::directDrive(), {
        {"MotorData", {"ID", "ProductKey", "MotorSeriesName", "FrameSize", "Voltage"}},
        {"Drives", {"ID", "Name", "MotorID", "AmpFamily"}},
        {"MotorPerformance", {"MotorID", "Speed", "SpeedUnitID", "Torque", "TorqueUnitID", "PeakCurve"}},
    });
    expectTables(C::stepper(), {
        {"MotorData", {"ID", "ProductKey", "MotorSeriesName", "FrameSize", "MotorStackNumber", "MotorWindingLetter",
                       "MotorWiringType", "MotorPartNumber", "Voltage"}},
        {"Drives", {"ID", "AmpFamily", "Name", "MotorID"}},
        {"MotorPerformance", {"MotorID", "DriveID", "Speed", "SpeedUnitID", "Torque", "TorqueUnitID"}},
    });
}

TEST(CatalogueSchema, TextComparesWithoutCaseAndWholeNumbersAreIntegers)
{
    for (const Database* db : allDatabases()) {
        for (const QString& table : tablesOf(*db)) {
            // value(0) gives an empty string if no row comes back, and every expectation for that
            // table's text columns then fails.
            const QString sql = C::column(*db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"),
                                          {table}).value(0);
            // The check is on the text of the CREATE statement, so the column must be written as
            // "name" TEXT COLLATE NOCASE; a bracketed name or another spelling fails even if it
            // compares the same way.
            for (const QString& column : textColumnsOf(*db, table))
                EXPECT_TRUE(sql.contains(QStringLiteral("\"%1\" TEXT COLLATE NOCASE").arg(column)))
                    << table.toStdString() << "." << column.toStdString();
        }
    }
    // The lower-case value finds the stored upper-case name only through the NOCASE collation.
    EXPECT_EQ(C::joined(QStringLiteral(
                  "SELECT [Drives].[Drive Name] FROM [Drives] WHERE (([Drives].[Drive Name])=?);"), {"bsd-230"}),
              "BSD-230");
    // A whole number reads back as one ("4", not "4.0") wherever a list shows it.
    EXPECT_EQ(C::number(QStringLiteral(
                  "SELECT count(*) FROM [All Controllers] WHERE typeof(TotalAxes) <> 'integer' OR "
                  "typeof(TotalServos) <> 'integer' OR typeof(TotalSteppers) <> 'integer' OR "
                  "typeof([TNL Axes]) <> 'integer'")), 0);
    // Rows with zero axes are excluded, and the values read back as whole numbers joined with '|'.
    EXPECT_EQ(C::joined(QStringLiteral(
                  "SELECT DISTINCT [All Controllers].[TNL Axes] FROM [All Controllers] WHERE "
                  "((([All Controllers].[Controller Name])=?) AND (NOT ([All Controllers].[TNL Axes])=0))"
                  "ORDER BY [All Controllers].[TNL Axes];"), {"KEX200"}),
              "2|4|6|8");
}

TEST(CatalogueSchema, YesNoFieldsHoldOnlyOneOrZero)
{
    // Holds a reference to one of the long-lived catalogue databases.
    struct Flags { const Database& db; QString table; QStringList columns; };
    const QList<Flags> flags = {
        {C::product(), "Motors", {"Include with Drives", "Include with DriveControllers"}},
        {C::product(), "DriveController Construction", {"Power Level First"}},
        {C::product(), "All DriveControllers", {"JTR Ready", "DUW Ready"}},
        {C::product(), "All Controllers", {"JTR Ready", "DUW Ready", "LUMIO Ready"}},
        {C::servo(), "AmplifierDataTable", QStringList{"SwitchFreqEnable"} + kFeedbackFlags},
        {C::servo(), "MotorData", kFeedbackFlags},
        {C::directDrive(), "MotorPerformance", {"PeakCurve"}},
    };
    for (const Flags& f : flags) {
        // The table must have rows, or a count of zero bad values below would prove nothing.
        EXPECT_GT(C::number(f.db, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(f.table)), 0);
        // A value fails if it is NULL, is stored as anything but an integer (1.0 or '1', for
        // example), or is an integer other than 0 or 1.
        for (const QString& column : f.columns)
            EXPECT_EQ(C::number(f.db, QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\" IS NULL OR "
                                                     "typeof(\"%2\") <> 'integer' OR \"%2\" NOT IN (0, 1)")
                                          .arg(f.table, column)), 0)
                << f.table.toStdString() << "." << column.toStdString();
    }
}

TEST(CatalogueSchema, NoTextHoldsALeadingOrTrailingBlank)
{
    for (const Database* db : allDatabases()) {
        for (const QString& table : tablesOf(*db)) {
            // A NULL value is not counted, because NULL <> trim(NULL) is NULL and so never true.
            for (const QString& column : textColumnsOf(*db, table))
                EXPECT_EQ(C::number(*db, QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\" <> trim(\"%2\")")
                                             .arg(table, column)), 0)
                    << table.toStdString() << "." << column.toStdString();
        }
    }
}

TEST(CatalogueSchema, BuiltFilesAnswerBracketedQueriesWithBoundValues)
{
    // An Access-style statement with bracketed names and ? placeholders, run against the product
    // file.
    Recordset frames = C::product().OpenRecordset(
        QStringLiteral("SELECT [Drive to Motor].[Drive Name], [Drive to Motor].[Motor Name], [Drive to Motor].Frame_Size "
                       "FROM [Drive to Motor] WHERE ((([Drive to Motor].[Drive Name])=?) AND "
                       "(([Drive to Motor].[Motor Name])=?))ORDER BY [Drive to Motor].Frame_Size;"),
        {"BSD-460", "KX"});
    QStringList seen;
    // Duplicate frame sizes are dropped while the first-seen order is kept; the field is asked for
    // as "frame_size" although the query selects Frame_Size.
    for (; !frames.eof(); frames.moveNext())
        if (!seen.contains(frames.text("frame_size")))
            seen << frames.text("frame_size");
    EXPECT_EQ(C::join(seen), "23|34");

    // The query compares the flag with True, which must match stored 1 values for the join to
    // return anything.
    EXPECT_EQ(C::joined(QStringLiteral(
                  "SELECT DISTINCT [Drive to Motor].[Motor Name], [Drive to Motor].[Drive Name], "
                  "Motors.[Include with Drives] FROM Motors INNER JOIN [Drive to Motor] ON "
                  "Motors.[Motor Name] = [Drive to Motor].[Motor Name] WHERE ((([Drive to Motor].[Drive Name])=?) "
                  "AND ((Motors.[Include with Drives])=True)) ORDER BY [Drive to Motor].[Motor Name];"),
                  {"iQO"}),
              "");   // the integrated drive/controller's motor is never offered with drives

    // The query selects Sincos, and the field is later read as "SinCos".
    Recordset motor = C::servo().OpenRecordset(
        QStringLiteral("SELECT MotorData.ProductKey, MotorData.MotorKb, MotorData.MaxSpeed, MotorData.Sincos "
                       "From MotorData WHERE ((MotorData.ProductKey)=?);"), {"KX232AE"});
    // This stops the test here, so the reads below never run when there is no current record.
    ASSERT_FALSE(motor.eof());
    EXPECT_EQ(motor.text("ProductKey").toStdString(), "KX232AE");
    EXPECT_GT(motor.number("MotorKb"), 0.0);
    EXPECT_FALSE(motor.boolean("SinCos"));

    Recordset freqs = C::servo().OpenRecordset(
        QStringLiteral("SELECT AmplifierDataTable.Dname, AmplifierDataTable.PartNumber, AmplifierDataTable.SwitchFreq "
                       "From AmplifierDataTable WHERE ((AmplifierDataTable.PartNumber)=?)AND "
                       "((AmplifierDataTable.VsDefault) > ?)ORDER BY AmplifierDataTable.SwitchFreq;"),
        {"BSD4608", 460});
    QStringList frequencies;   // whole frequencies read back without a decimal part
    for (; !freqs.eof(); freqs.moveNext())
        frequencies << freqs.text("SwitchFreq");
    EXPECT_EQ(C::join(frequencies), "4|8");

    // The list's size counts the rows returned, so exactly one motor must have this key.
    EXPECT_EQ(C::column(C::directDrive(), QStringLiteral(
                  "SELECT MotorData.ID, MotorData.Voltage From MotorData WHERE ((MotorData.ProductKey)=?);"),
                  {"CR02100-230"}).size(), 1);
    // The part key contains parentheses and underscores; it is bound as a plain value and compared
    // with =, not used as a pattern.
    EXPECT_EQ(C::join(C::column(C::stepper(), QStringLiteral(
                  "SELECT MotorData.MotorSeriesName, MotorData.ID From MotorData WHERE ((MotorData.ProductKey)=?);"),
                  {"SX232A__(SER,24VDC)"})),
              "SX");
}
