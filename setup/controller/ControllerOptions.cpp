/*
 * Reads controller configurations from the catalogue's All Controllers table through one
 * OptionsTable keyed on Controller Name. It provides the values offered at each option level given
 * those chosen above, the levels' captions, a full configuration's part number, readiness flags
 * and cards, and its axis counts. takeAxisCounts writes the counts into the globals Total_Axes,
 * Total_Steppers and Total_Servos and records in Axis_Counts_Of the controller and values they
 * were read for. countsTaken compares that record with the saved Controller_Name and
 * Controller_Options. Bad catalogue values are reported through Reconciliation::met at
 * Stage::System rather than thrown.
 */
#include "setup/controller/ControllerOptions.h"

#include "platform/DatabaseFault.h"
#include "setup/common/OptionsTable.h"
#include "setup/common/Reconciliation.h"
#include "shell/Globals.h"

#include <stdexcept>

using namespace Globals;

namespace {
const OptionsTable kTable(QStringLiteral("All Controllers"), QStringLiteral("Controller Name"));
}

QStringList ControllerOptions::levelValues(const QString& controller, int level, const QStringList& above)
{
    // above holds exactly the values of the levels over this one: level 3 takes two values. Any
    // other call throws.
    if (level < 1 || level > Levels || above.size() != level - 1)
        throw std::logic_error("A controller option level is listed with the values of the levels above it.");
    // Rows without a name are no controller's: none chosen lists nothing.
    if (controller.isEmpty())
        return {};
    const QString column = QStringLiteral("Option%1").arg(level);
    QStringList values;
    for (Recordset& rs = Run_Query(kTable.levelSql(level), OptionsTable::bound(controller, above));
         !rs.eof(); rs.moveNext()) {
        // A Null names no configuration a choice could find; level 1 lists no
        // empty value and no "N/A" either, the levels below list both.
        const QString value = rs.text(column);
        // For example, level 1 skips "" and "n/a", while level 2 keeps both; a Null is skipped at
        // every level.
        if (rs.isNull(column)
            || (level == 1 && (value.isEmpty() || value.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)))
            continue;
        values << value;
    }
    return values;
}

QStringList ControllerOptions::captions(const QString& controller)
{
    const Recordset& rs = Run_Query(
        QStringLiteral("SELECT [Controller Option Names].[Controller Name], [Controller Option Names].[Option1 Name], "
                       "[Controller Option Names].[Option2 Name], [Controller Option Names].[Option3 Name], "
                       "[Controller Option Names].[Option4 Name], "
                       "[Controller Option Names].[Option5 Name], [Controller Option Names].[Option6 Name] "
                       "From [Controller Option Names] WHERE ((([Controller Option Names].[Controller Name])=?));"),
        {controller});
    // Always Levels entries; a controller without a row in the table gets empty captions.
    QStringList captions;
    for (int level = 1; level <= Levels; ++level)
        captions << (rs.eof() ? QString() : rs.text(QStringLiteral("Option%1 Name").arg(level)));
    return captions;
}

ControllerOptions::Configuration ControllerOptions::configuration(const QString& controller,
                                                                  const QStringList& values)
{
    const Recordset& rs = Run_Query(kTable.rowSql(Levels, {QStringLiteral("Part Number"), QStringLiteral("JTR Ready"),
                                                           QStringLiteral("DUW Ready"), QStringLiteral("LUMIO Ready"),
                                                           QStringLiteral("Expansion IO Notes")}),
                                    OptionsTable::bound(controller, values));
    Configuration c;
    // No matching row leaves the Configuration as default-constructed.
    if (rs.eof())
        return c;
    c.partNumber = rs.text(QStringLiteral("Part Number"));
    c.duwReady = rs.boolean(QStringLiteral("DUW Ready"));
    c.jtrReady = rs.boolean(QStringLiteral("JTR Ready"));
    c.lumioReady = rs.boolean(QStringLiteral("LUMIO Ready"));
    c.expansionNotes = rs.text(QStringLiteral("Expansion IO Notes"));
    return c;
}

QVector<AccessoryStore::CardRow> ControllerOptions::cards(const QString& controller, const QStringList& values)
{
    return kTable.cards(controller, values, true);
}

void ControllerOptions::takeAxisCounts(const QString& controller, const QStringList& values)
{
    const QString table = QStringLiteral("All Controllers");
    const QString partColumn = QStringLiteral("Part Number");
    const Recordset& rs = Run_Query(kTable.rowSql(Levels, {partColumn, QStringLiteral("TotalAxes"),
                                                           QStringLiteral("TotalServos"), QStringLiteral("TotalSteppers")}),
                                    OptionsTable::bound(controller, values));
    const QString partNumber = rs.eof() ? QString() : rs.text(partColumn);
    // Recorded before the part number is checked, so a failed read still marks these values as
    // taken; the counts then keep their former values.
    Axis_Counts_Of = configurationOf(controller, values);
    if (partNumber.isEmpty()) {
        Reconciliation::met(
            DatabaseFault::badValue(System_Database.path(), table, partColumn, controller, QStringLiteral("value")),
            Stage::System);
        return;
    }
    // A count the form has no axes for is no count: Done would hide or lose axes by it.
    const int most = static_cast<int>(Axis.size());
    // Each entry gives a column, its least allowed value and the global it sets; all are capped at
    // Axis.size(). With 8 axes, a TotalAxes of 0, 9 or Null is a fault and leaves Total_Axes
    // unchanged.
    const std::tuple<const char*, int, int*> counts[] = {
        {"TotalAxes", 1, &Total_Axes}, {"TotalSteppers", 0, &Total_Steppers}, {"TotalServos", 0, &Total_Servos}};
    QList<DatabaseFault> faults;
    for (const auto& [column, least, count] : counts) {
        const std::optional<qlonglong> n = rs.wholeNumber(QLatin1String(column));
        if (n && *n >= least && *n <= most)
            *count = static_cast<int>(*n);
        else
            faults << DatabaseFault::badValue(System_Database.path(), table, QLatin1String(column), partNumber,
                                              QStringLiteral("whole number from %1 to %2").arg(least).arg(most));
    }
    // Reported only after all three columns are read, so one bad column does not keep the others
    // from being taken.
    for (const DatabaseFault& fault : faults)
        Reconciliation::met(fault, Stage::System);
}

QString ControllerOptions::configurationOf(const QString& controller, const QStringList& values)
{
    // The controller "C" with values "A" and "B" gives "C\nA\nB".
    return (QStringList {controller} + values).join(QLatin1Char('\n'));
}

bool ControllerOptions::countsTaken()
{
    return Axis_Counts_Of == configurationOf(Controller_Name, saved());
}

QStringList ControllerOptions::saved()
{
    // Skips the first entry of Controller_Options and takes the next Levels, which requires at
    // least Levels + 1 entries.
    return {Controller_Options.begin() + 1, Controller_Options.begin() + 1 + Levels};
}

const QString& ControllerOptions::accessoriesSql()
{
    // Built once; its one parameter is the controller's name, and rows come in accessory order.
    static const QString sql = QStringLiteral(
        "SELECT [Controller Accessories].[Controller Name], "
        "[Controller Accessories].[Controller Accessory] From [Controller Accessories] WHERE "
        "(([Controller Accessories].[Controller Name])=?)"
        "ORDER BY [Controller Accessories].[Controller Accessory];");
    return sql;
}
