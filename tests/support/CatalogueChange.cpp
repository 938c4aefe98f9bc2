#include "support/CatalogueChange.h"

#include "platform/Database.h"
#include "shell/Globals.h"
#include "shell/ProjectValues.h"
#include "shell/SetupKinds.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace {

// Pairs of changes chosen by their texts: the same pairs on every run.
constexpr unsigned kPairSeed = 40;
constexpr int kPairs = 40;

// The tables whose rows are the levels of an options dialog, by the column naming their product.
const std::pair<const char*, const char*> kLevelTables[] = {
    {"All Controllers", "Controller Name"},
    {"All DriveControllers", "DriveController Name"},
};

QString bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString literal(const QString& value)
{
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

using S = Stage;

// What the guard takes a column for: a value a bill line or a part number
// takes as it stands (a part number, accessory, drive code, prefix or
// portion, shaft or motor option code, gearhead, card), a text shown or held
// as it stands (notes, descriptions), or neither.
enum Use { Read, Billed, Shown };

// Every column the program reads (Globals::Catalogue_Columns), in one row:
// the stages of the values it gives a project, which a change of it
// reaches, and its use. A column the program reads without its row fails
// CatalogueChange::columnsWithoutTheirRow.
struct Columns {
    const char* table;
    QStringList columns;
    QList<Stage> stages;
    Use use = Read;
};
const QList<Stage> kCableStages = {S::ControllerConnection, S::MotorCableLength, S::FeedbackCableLength,
                                   S::BreakoutLength};
const QList<Stage> kCardStages = {S::ControllerAccessories, S::DriveControllerAccessories};
const Columns kColumns[] = {
    {"Drives", {"Drive Name"}, {S::Drive}},
    {"Drives", {"Drive Type"}, {S::Technology}},
    {"DriveControllers", {"DriveController Name"}, {S::Drive}},
    {"DriveControllers", {"DriveController Type"}, {S::Technology}},
    {"Controllers", {"Controller Name"}, {S::Controller}},
    {"Motors", {"Motor Name", "Motor Type", "Include with Drives", "Include with DriveControllers", "PartNumber Type"},
     {S::Series}},
    {"Drive to Motor", {"Drive Name"}, {S::Drive, S::Series}},
    {"Drive to Motor", {"Motor Name"}, {S::Series}},
    {"Drive to Motor", {"Frame_Size", "Stack_Length", "Winding", "Feedback", "Cable_Option"}, {S::FrameSize}},
    // The curve key is not billed: neither the bill nor the project file holds one.
    {"Drive to Motor", {"Motor_Cable", "Feedback_Cable", "Curve Database Motor Part Number"}, {S::MotorResult}},
    {"Drive to Motor", {"Notes", "Drive_Notes"}, {S::MotorResult}, Shown},
    // The voltage columns offer the voltages and give the drive codes.
    {"Drive to Motor",
     {"24VDC_Drive", "48VDC_Drive", "75VDC_Drive", "120VAC_Drive", "230VAC_Drive", "460VAC_Drive",
      "24VDC_Drive_Parallel", "48VDC_Drive_Parallel", "75VDC_Drive_Parallel", "120VAC_Drive_Parallel",
      "230VAC_Drive_Parallel", "460VAC_Drive_Parallel"},
     {S::Voltage},
     Billed},
    {"Shaft Options", {"Motor Name", "Frame_Size", "Stack_Length"}, {S::FourthList}},
    {"Shaft Options", {"Shaft_Options"}, {S::FourthList}, Billed},
    {"Options", {"Motor Name", "Frame_Size", "Stack_Length", "Winding", "Feedback", "Cable_Option"}, {S::MotorOption}},
    {"Options", {"Options"}, {S::MotorOption}, Billed},
    {"Gearhead", {"Motor Name", "Frame_Size", "Stack_Length"}, {S::Gearhead}},
    {"Gearhead", {"GXX"}, {S::Gearhead}, Billed},
    {"Gearhead", {"Notes"}, {S::Gearhead}, Shown},
    {"Cables", {"Cable", "Length"}, kCableStages},
    {"Cables", {"Cable Part Number"}, kCableStages, Billed},
    {"Cables", {"Notes"}, kCableStages, Shown},
    // The curve keys of the drives.
    {"Drive Cross Ref", {"Drive Part Number", "Database Part Number"}, {S::DriveCode}},
    {"Drive Construction", {"Drive Name"}, {S::DriveCode}},
    {"Drive Construction", {"Prefix", "DriveOnly_Controller_Portion"}, {S::DriveCode}, Billed},
    {"DriveController Construction", {"DriveController Name", "Power Level First"}, {S::DriveControllerPartNumber}},
    {"DriveController Construction", {"Prefix"}, {S::DriveControllerPartNumber}, Billed},
    {"Drive Only Accessories", {"Drive Name"}, {S::DriveConfiguration}},
    {"Drive Only Accessories", {"Drive Only Accessory"}, {S::DriveConfiguration}, Billed},
    {"Drive Accessories", {"Drive Name"}, {S::DriveConfiguration, S::DriveOffer}},
    {"Drive Accessories", {"Drive Accessory"}, {S::DriveConfiguration, S::DriveOffer}, Billed},
    {"DriveController Accessories", {"DriveController Name"}, {S::DriveControllerAccessories}},
    {"DriveController Accessories", {"DriveController Accessory"}, {S::DriveControllerAccessories}, Billed},
    {"All DriveControllers", {"DriveController Name", "Option1", "Option2", "Option3", "Option4"},
     {S::DriveConfiguration}},
    {"All DriveControllers", {"PartNumber"}, {S::DriveControllerResult, S::DriveControllerAccessories}, Billed},
    {"All DriveControllers", {"JTR Ready", "DUW Ready"}, {S::DriveControllerResult, S::DriveControllerAccessories}},
    {"All DriveControllers", {"Expansion IO Notes"}, {}, Shown},
    {"DriveController Option Names",
     {"DriveController Name", "Drivecontroller Option1 Name", "Drivecontroller Option2 Name",
      "Drivecontroller Option3 Name", "Drivecontroller Option4 Name"},
     {S::DriveConfiguration}},
    {"All Controllers", {"Controller Name"}, {S::ControllerOptions, S::Breakout}},
    {"All Controllers", {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"}, {S::ControllerOptions}},
    {"All Controllers", {"Part Number"}, {S::ControllerResult}, Billed},
    {"All Controllers", {"TotalAxes", "TotalServos", "TotalSteppers"}, {S::System}},
    {"All Controllers", {"Required Accessory"}, {S::Breakout}, Billed},
    // The ports complete the breakout's part ("TNL-BKn").
    {"All Controllers", {"TNL Axes"}, {S::Breakout}},
    {"All Controllers", {"JTR Ready", "DUW Ready", "LUMIO Ready"}, {S::ControllerResult, S::ControllerAccessories}},
    {"All Controllers", {"Expansion IO Notes"}, {}, Shown},
    {"Controller Option Names",
     {"Controller Name", "Option1 Name", "Option2 Name", "Option3 Name", "Option4 Name", "Option5 Name",
      "Option6 Name"},
     {S::ControllerOptions}},
    {"Controller Accessories", {"Controller Name"}, {S::ControllerAccessories}},
    {"Controller Accessories", {"Controller Accessory"}, {S::ControllerAccessories}, Billed},
    {"Controller to Drive", {"Controller Name", "Drive Name", "Tech"}, {S::Drive, S::ControllerConnection}},
    {"Controller to Drive", {"Cable"}, {S::ControllerConnection}},
    {"Controller to Drive", {"ControllerDriveRequired_Accessory"}, {S::ControllerConnection}, Billed},
    {"ExpIO", {"Expansion IO Type", "Required Quantity"}, kCardStages},
    {"ExpIO", {"DUW Number"}, kCardStages, Billed},
    {"ExpIO", {"DUW Description"}, kCardStages, Shown},
};

// The column's row; a column without one is a fault of the guard.
const Columns& rowOf(const QString& table, const QString& column)
{
    const auto row = std::ranges::find_if(kColumns, [&](const Columns& r) {
        return table == QLatin1String(r.table) && r.columns.contains(column);
    });
    if (row == std::end(kColumns))
        throw std::logic_error(QStringLiteral("The guard has no row for the column %1.%2 in CatalogueChange.cpp.")
                                   .arg(table, column)
                                   .toStdString());
    return *row;
}

bool billedColumn(const Globals::Catalogue_Column& c)
{
    return rowOf(c.table, c.column).use == Billed;
}

// Another text for a value: its code, before " = ", gains a letter.
QString renamed(const QString& value)
{
    const qsizetype at = value.indexOf(QLatin1String(" = "));
    return at < 0 ? value + QLatin1Char('Q') : value.left(at) + QLatin1Char('Q') + value.mid(at);
}

// renamed() in SQL, for the column's text in every row it changes.
QString renamedSql(const QString& column)
{
    const QString c = bracketed(column);
    return QStringLiteral("CASE WHEN instr(%1, ' = ') > 0 THEN substr(%1, 1, instr(%1, ' = ') - 1) || 'Q' || "
                          "substr(%1, instr(%1, ' = ')) ELSE %1 || 'Q' END")
        .arg(c);
}

class Base {
public:
    explicit Base(const QString& path) : m_db(Database::open(path)) {}

    QStringList columns(const QString& table) const
    {
        QStringList names;
        for (Recordset rs = m_db.OpenRecordset(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
             !rs.eof(); rs.moveNext())
            names << rs.text(QStringLiteral("name"));
        return names;
    }

    QString declaredType(const QString& table, const QString& column) const
    {
        Recordset rs = m_db.OpenRecordset(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?"),
                                          {table, column});
        return rs.eof() ? QString() : rs.text(QStringLiteral("type"));
    }

    // The distinct rows of the columns, Null kept apart from empty text.
    QList<QVariantList> rows(const QString& table, const QStringList& columns, const QString& where = {}) const
    {
        QStringList fields;
        for (const QString& c : columns)
            fields << bracketed(c);
        QList<QVariantList> out;
        for (Recordset rs = m_db.OpenRecordset(QStringLiteral("SELECT DISTINCT %1 FROM %2 %3")
                                                   .arg(fields.join(QStringLiteral(", ")), bracketed(table), where));
             !rs.eof(); rs.moveNext()) {
            QVariantList row;
            for (const QString& c : columns)
                row << rs.value(c);
            out << row;
        }
        return out;
    }

private:
    Database m_db;
};

// A change of the column, or of the whole table without one.
CatalogueChange make(CatalogueChange::Kind kind, const QString& table, const QString& sql, const QString& column = {})
{
    CatalogueChange change;
    change.kind = kind;
    change.statements = {sql};
    change.tables = {table};
    change.columns = {table + QLatin1Char('.') + (column.isEmpty() ? QStringLiteral("*") : column)};
    if (kind == CatalogueChange::Emptied || kind == CatalogueChange::Withdrawn
        || kind == CatalogueChange::ProductRemoved)
        change.removedFrom = {table};
    return change;
}

// The two changes at once.
CatalogueChange pairOf(const CatalogueChange& a, const CatalogueChange& b)
{
    return {CatalogueChange::Pair, a.statements + b.statements, a.tables + b.tables, a.removedFrom + b.removedFrom,
            a.damaged + b.damaged, a.written + b.written, a.columns + b.columns, {}, {}};
}

// Pairs of a change of `firsts` and one of `seconds`, ranked by their texts
// with the seed: the changes a new column or table brings take the place of
// some pairs and leave every other pair as it was.
void addPairs(QList<CatalogueChange>& out, const QList<CatalogueChange>& firsts, const QList<CatalogueChange>& seconds,
              unsigned seed)
{
    const auto rank = [seed](const QString& text) { return qHash(text, seed); };
    QList<const CatalogueChange*> ranked;
    for (const CatalogueChange& c : firsts)
        ranked << &c;
    const qsizetype count = std::min<qsizetype>(kPairs, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + count, ranked.end(),
                      [&](const CatalogueChange* x, const CatalogueChange* y) { return rank(x->text()) < rank(y->text()); });
    for (qsizetype p = 0; p < count; ++p) {
        const CatalogueChange& a = *ranked.at(p);
        const CatalogueChange* b = nullptr;
        for (const CatalogueChange& c : seconds)
            if (c.text() != a.text() && (!b || rank(a.text() + c.text()) < rank(a.text() + b->text())))
                b = &c;
        if (b)
            out << pairOf(a, *b);
    }
}

// Each value of each level of each product withdrawn in turn, and each product's rows all at once.
void levelChanges(const Base& base, QList<CatalogueChange>& out)
{
    static const QRegularExpression level(QStringLiteral("^Option\\d+$"));
    for (const auto& [tableName, productColumn] : kLevelTables) {
        const QString table = QLatin1String(tableName);
        const QString product = QLatin1String(productColumn);
        for (const QVariantList& row : base.rows(table, {product}, QStringLiteral("WHERE %1 IS NOT NULL").arg(bracketed(product))))
            out << make(CatalogueChange::ProductRemoved, table,
                        QStringLiteral("DELETE FROM %1 WHERE %2 = %3")
                            .arg(bracketed(table), bracketed(product), literal(row.at(0).toString())));
        for (const QString& column : base.columns(table).filter(level))
            for (const QVariantList& row : base.rows(table, {product, column})) {
                if (row.at(0).isNull())
                    continue;
                const QVariant& value = row.at(1);
                out << make(CatalogueChange::Withdrawn, table,
                            QStringLiteral("DELETE FROM %1 WHERE %2 = %3 AND %4 %5")
                                .arg(bracketed(table), bracketed(product), literal(row.at(0).toString()),
                                     bracketed(column),
                                     value.isNull() ? QStringLiteral("IS NULL")
                                                    : QStringLiteral("= ") + literal(value.toString())));
            }
    }
}

// Each value a project holds changed on its own, the column's others together.
void renamedValues(const Base& base, const Globals::Catalogue_Column& c, const QString& held,
                   QList<CatalogueChange>& out)
{
    QStringList alone;
    for (const QVariantList& row :
         base.rows(c.table, {c.column}, QStringLiteral("WHERE typeof(%1) = 'text' AND %1 <> ''").arg(bracketed(c.column)))) {
        const QString value = row.at(0).toString();
        if (!held.contains(value, Qt::CaseInsensitive))
            continue;
        alone << literal(value);
        CatalogueChange change = make(CatalogueChange::Renamed, c.table,
                                      QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 = %4")
                                          .arg(bracketed(c.table), bracketed(c.column), literal(renamed(value)),
                                               literal(value)),
                                      c.column);
        change.written = {renamed(value)};
        out << change;
    }
    QString rest = QStringLiteral("WHERE typeof(%1) = 'text' AND %1 <> ''").arg(bracketed(c.column));
    if (!alone.isEmpty())
        rest += QStringLiteral(" AND NOT %1 IN (%2)").arg(bracketed(c.column), alone.join(QLatin1Char(',')));
    const QList<QVariantList> others = base.rows(c.table, {c.column}, rest);
    if (others.isEmpty())
        return;
    CatalogueChange change = make(CatalogueChange::Renamed, c.table,
                                  QStringLiteral("UPDATE %1 SET %2 = %3 %4")
                                      .arg(bracketed(c.table), bracketed(c.column), renamedSql(c.column), rest),
                                  c.column);
    for (const QVariantList& row : others)
        change.written << renamed(row.at(0).toString());
    out << change;
}

// A second row for the key of one row a project holds (else of the first),
// its other read columns changed: texts renamed, a flag turned, other numbers
// one more, Null a text.
void secondRow(const Base& base, const QString& table, const QList<Globals::Catalogue_Column>& read,
               const QSet<QString>& heldLines, QList<CatalogueChange>& out)
{
    QStringList keys;
    QStringList others;
    for (const Globals::Catalogue_Column& c : read)
        if (c.table == table)
            (c.needed ? keys : others) << c.column;
    if (keys.isEmpty() && !others.isEmpty())
        keys << others.takeFirst();
    if (others.isEmpty())
        return;
    const QList<QVariantList> rows = base.rows(table, {QStringLiteral("rowid"), keys.first()},
                                               QStringLiteral("ORDER BY rowid"));
    if (rows.isEmpty())
        return;
    const auto heldRow = std::ranges::find_if(rows, [&](const QVariantList& r) {
        return heldLines.contains(r.at(1).toString().toLower());
    });
    const QVariantList& row = heldRow == rows.end() ? rows.first() : *heldRow;
    QStringList fields;
    QStringList values;
    for (const QString& column : base.columns(table)) {
        fields << bracketed(column);
        const QString c = bracketed(column);
        values << (others.contains(column)
                       ? QStringLiteral("CASE WHEN typeof(%1) = 'text' THEN %2 WHEN %1 IN (0, 1) THEN 1 - %1 "
                                        "WHEN typeof(%1) IN ('integer', 'real') THEN %1 + 1 ELSE 'Q' END")
                             .arg(c, renamedSql(column))
                       : c);
    }
    CatalogueChange change = make(CatalogueChange::SecondRow, table,
                                  QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE rowid = %4")
                                      .arg(bracketed(table), fields.join(QStringLiteral(", ")),
                                           values.join(QStringLiteral(", ")), row.at(0).toString()));
    for (const QVariantList& r : base.rows(table, others, QStringLiteral("WHERE rowid = %1").arg(row.at(0).toString())))
        for (const QVariant& value : r)
            change.written << (value.isNull() ? QStringLiteral("Q") : renamed(value.toString()));
    out << change;
}

// The columns of the table the program reads.
QStringList columnsOf(const QList<Globals::Catalogue_Column>& read, const QString& table)
{
    QStringList columns;
    for (const Globals::Catalogue_Column& c : read)
        if (c.table == table)
            columns << c.column;
    return columns;
}

// The rows of the table by rowid with the read columns, the one holding most
// values a project holds first (none when no row holds one), then the first
// holding none.
QList<QVariantList> usedAndUnused(const Base& base, const QString& table, const QStringList& columns,
                                  const QSet<QString>& heldLines)
{
    const QList<QVariantList> rows = base.rows(table, QStringList {QStringLiteral("rowid")} + columns,
                                               QStringLiteral("ORDER BY rowid"));
    const auto heldValues = [&](const QVariantList& row) {
        return std::ranges::count_if(row.begin() + 1, row.end(), [&](const QVariant& v) {
            return !v.isNull() && !v.toString().isEmpty() && heldLines.contains(v.toString().toLower());
        });
    };
    QList<QVariantList> out;
    const auto used = std::ranges::max_element(rows, {}, heldValues);
    if (used != rows.end() && heldValues(*used) > 0)
        out << *used;
    if (const auto unused = std::ranges::find_if(rows, [&](const QVariantList& r) { return heldValues(r) == 0; });
        unused != rows.end())
        out << *unused;
    return out;
}

// Each read column Null and empty in one row a project uses and in one it does not.
void rowValues(const Base& base, const QString& table, const QList<Globals::Catalogue_Column>& read,
               const QSet<QString>& heldLines, QList<CatalogueChange>& out)
{
    const QStringList columns = columnsOf(read, table);
    for (const QVariantList& row : usedAndUnused(base, table, columns, heldLines))
        for (qsizetype i = 0; i < columns.size(); ++i)
            for (const auto& [kind, value] :
                 {std::pair {CatalogueChange::RowNull, "NULL"}, std::pair {CatalogueChange::RowEmpty, "''"}}) {
                const QVariant& was = row.at(i + 1);
                if (kind == CatalogueChange::RowNull ? was.isNull() : !was.isNull() && was.toString().isEmpty())
                    continue;
                CatalogueChange change = make(kind, table,
                                              QStringLiteral("UPDATE %1 SET %2 = %3 WHERE rowid = %4")
                                                  .arg(bracketed(table), bracketed(columns.at(i)),
                                                       QLatin1String(value), row.at(0).toString()),
                                              columns.at(i));
                change.damaged = {table + QLatin1Char('.') + columns.at(i)};
                out << change;
            }
}

// The list each table offers, by the column that names an entry, and the
// columns a new entry has its own of (a configuration's part number, a
// length's cable part number); a new card is not required.
struct Listed {
    const char* table;
    const char* column;
    const char* own;
    const char* none;
};
const Listed kListed[] = {
    {"Drives", "Drive Name", nullptr, nullptr},
    {"DriveControllers", "DriveController Name", nullptr, nullptr},
    {"Controllers", "Controller Name", nullptr, nullptr},
    {"Motors", "Motor Name", nullptr, nullptr},
    {"Drive to Motor", "Winding", nullptr, nullptr},
    {"Shaft Options", "Shaft_Options", nullptr, nullptr},
    {"Options", "Options", nullptr, nullptr},
    {"Gearhead", "GXX", nullptr, nullptr},
    {"Cables", "Length", "Cable Part Number", nullptr},
    {"Drive Only Accessories", "Drive Only Accessory", nullptr, nullptr},
    {"Drive Accessories", "Drive Accessory", nullptr, nullptr},
    {"DriveController Accessories", "DriveController Accessory", nullptr, nullptr},
    {"All DriveControllers", "Option4", "PartNumber", nullptr},
    {"All Controllers", "Option6", "Part Number", nullptr},
    {"Controller Accessories", "Controller Accessory", nullptr, nullptr},
    {"Controller to Drive", "Drive Name", nullptr, nullptr},
    {"ExpIO", "DUW Number", nullptr, "Required Quantity"},
};

// A new entry in each list, beside the one a project uses (else the first):
// a copy of its row with a new name.
void addedRows(const Base& base, const QList<Globals::Catalogue_Column>& read, const QSet<QString>& heldLines,
               QList<CatalogueChange>& out)
{
    for (const Listed& l : kListed) {
        const QString table = QLatin1String(l.table);
        const QStringList columns = columnsOf(read, table);
        const QList<QVariantList> rows = usedAndUnused(base, table, columns, heldLines);
        if (rows.isEmpty())
            continue;
        QStringList fields;
        QStringList values;
        for (const QString& column : base.columns(table)) {
            fields << bracketed(column);
            values << (column == QLatin1String(l.column) || column == QLatin1String(l.own) ? renamedSql(column)
                       : column == QLatin1String(l.none)                                  ? QStringLiteral("''")
                                                                                           : bracketed(column));
        }
        CatalogueChange change = make(CatalogueChange::Added, table,
                                      QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE rowid = %4")
                                          .arg(bracketed(table), fields.join(QStringLiteral(", ")),
                                               values.join(QStringLiteral(", ")), rows.first().at(0).toString()));
        change.written = {renamed(rows.first().at(columns.indexOf(QLatin1String(l.column)) + 1).toString())};
        out << change;
    }
}

// The texts that stand for no value or for every value, in lower case.
void placeholdersInLowerCase(const Base& base, const QString& table, const QList<Globals::Catalogue_Column>& read,
                             QList<CatalogueChange>& out)
{
    const QString placeholder = QStringLiteral("(upper(%1) IN ('N/A', 'NONE', 'ANY', 'NO') OR %1 LIKE 'No %')");
    QStringList set;
    QStringList any;
    for (const Globals::Catalogue_Column& c : read)
        if (c.table == table) {
            const QString column = bracketed(c.column);
            set << QStringLiteral("%1 = CASE WHEN %2 THEN lower(%1) ELSE %1 END").arg(column, placeholder.arg(column));
            any << placeholder.arg(column);
        }
    if (!set.isEmpty() && !base.rows(table, {QStringLiteral("rowid")}, QStringLiteral("WHERE ") + any.join(" OR ")).isEmpty())
        out << make(CatalogueChange::PlaceholderCase, table,
                    QStringLiteral("UPDATE %1 SET %2").arg(bracketed(table), set.join(QStringLiteral(", "))));
}

// A controller's axis counts one below the highest axis a project configures
// (that axis kept, not billed), and one above its own.
void axisCounts(const Base& base, const QList<std::pair<QString, int>>& controllers, QList<CatalogueChange>& out)
{
    const QString table = QStringLiteral("All Controllers");
    QStringList made;
    for (const auto& [partNumber, axes] : controllers)
        for (const QString& column :
             {QStringLiteral("TotalAxes"), QStringLiteral("TotalServos"), QStringLiteral("TotalSteppers")})
            for (const QVariantList& row : base.rows(table, {column}, QStringLiteral("WHERE [Part Number] = %1").arg(literal(partNumber)))) {
                const int count = row.at(0).toInt();
                for (const int to : {axes - 1, count + 1}) {
                    const QString sql = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE [Part Number] = %4")
                                            .arg(bracketed(table), column)
                                            .arg(to)
                                            .arg(literal(partNumber));
                    if (to < 0 || to == count || made.contains(sql))
                        continue;
                    made << sql;
                    // Above the sixteen axes a controller may have, the count is damage.
                    CatalogueChange change = make(CatalogueChange::AxisCount, table, sql, column);
                    if (to > static_cast<int>(Globals::Axis.size()))
                        change.damaged = {table + QLatin1Char('.') + column};
                    out << change;
                }
            }
}

// The statements that let a column declared a number hold text, as a
// catalogue declaring it text does: moved to the table's end, values kept.
QStringList heldAsText(const Base& base, const QString& table, const QString& column)
{
    if (base.declaredType(table, column).compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0)
        return {};
    const QString t = bracketed(table);
    const QString c = bracketed(column);
    const QString old = bracketed(column + QStringLiteral(" was"));
    return {QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(t, c, old),
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT COLLATE NOCASE").arg(t, c),
            QStringLiteral("UPDATE %1 SET %2 = %3").arg(t, c, old),
            QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t, old)};
}

// Counts and quantities with blanks around them, and none written "0 ".
void spacedNumbers(const Base& base, QList<CatalogueChange>& out)
{
    const std::pair<const char*, const char*> numbers[] = {
        {"ExpIO", "Required Quantity"}, {"All Controllers", "TNL Axes"},     {"All Controllers", "TotalAxes"},
        {"All Controllers", "TotalServos"}, {"All Controllers", "TotalSteppers"}};
    for (const auto& [tableName, columnName] : numbers) {
        const QString table = QLatin1String(tableName);
        const QString column = bracketed(QLatin1String(columnName));
        const QStringList asText = heldAsText(base, table, QLatin1String(columnName));
        for (const QString& where : {QStringLiteral("WHERE trim(%1) <> ''"), QStringLiteral("WHERE trim(%1) IN ('', '0')")}) {
            if (base.rows(table, {QStringLiteral("rowid")}, where.arg(column)).isEmpty())
                continue;
            CatalogueChange change = make(
                CatalogueChange::Spaced, table,
                QStringLiteral("UPDATE %1 SET %2 = %3 %4")
                    .arg(bracketed(table), column,
                         where.contains(QLatin1String("IN")) ? QStringLiteral("'0 '")
                                                             : QStringLiteral("' ' || trim(%1) || ' '").arg(column),
                         where.arg(column)),
                QLatin1String(columnName));
            change.statements = asText + change.statements;
            out << change;
        }
    }
}

// A line break, or a character the project file cannot hold, before the
// last character of every text a project shows or holds (notes, part
// numbers, accessories, descriptions, codes), the texts that stand for none
// and breakouts (whose seventh character is their count) aside.
// The characters oddTexts and oddKeys insert: in SQL and as text.
const std::pair<const char*, const char16_t*> kOdd[] = {{"char(13, 10)", u"\r\n"}, {"char(8209)", u"\u2011"}};

// The text with the odd characters before its last character, in SQL.
QString oddSql(const QString& column, const char* inserted)
{
    return QStringLiteral("substr(%1, 1, length(%1) - 1) || %2 || substr(%1, length(%1))")
        .arg(bracketed(column), QLatin1String(inserted));
}

void oddTexts(const Globals::Catalogue_Column& c, QList<CatalogueChange>& out)
{
    static const QRegularExpression level(QStringLiteral("^Option\\d+$"));
    const bool ofLevels = std::ranges::any_of(kLevelTables, [&](const auto& t) { return c.table == QLatin1String(t.first); });
    if (!(rowOf(c.table, c.column).use != Read || (ofLevels && level.match(c.column).hasMatch()))
        || c.column.endsWith(QLatin1String("Options")))
        return;
    const QString column = bracketed(c.column);
    for (const auto& [inserted, text] : kOdd)
        out << make(CatalogueChange::OddText, c.table,
                    QStringLiteral("UPDATE %1 SET %2 = %3 "
                                   "WHERE typeof(%2) = 'text' AND length(%2) > 1 AND NOT upper(%2) IN ('N/A', 'NONE') "
                                   "AND NOT %2 LIKE 'No%' AND NOT %2 LIKE 'TNL%'")
                        .arg(bracketed(c.table), column, oddSql(c.column, inserted)),
                    c.column);
}

// The columns naming a project's keys: its technology, product and series,
// each wherever the catalogue names it.
const QStringList kKeyColumns[] = {
    {QStringLiteral("Drive Type"), QStringLiteral("DriveController Type"), QStringLiteral("Motor Type"),
     QStringLiteral("Tech")},
    // A drive/controller is a drive of its motors' rows.
    {QStringLiteral("Drive Name"), QStringLiteral("DriveController Name")},
    {QStringLiteral("Controller Name")},
    {QStringLiteral("Motor Name")},
};
// Names the program's own rules know (a series' keyway, a drive that is its
// motor): another text is another product for them.
const QStringList kRuledNames = {QStringLiteral("KX"), QStringLiteral("iQO")};

// Each key a project holds with odd characters before its last character,
// wherever the catalogue names it: a project saved there holds it as the
// file can (rekeyed), and opens there as it was saved.
void oddKeys(const Base& base, const QList<Globals::Catalogue_Column>& read, const QSet<QString>& heldLines,
             QList<CatalogueChange>& out)
{
    for (const QStringList& names : kKeyColumns) {
        QList<Globals::Catalogue_Column> columns;
        QStringList values;
        for (const Globals::Catalogue_Column& c : read) {
            if (!names.contains(c.column))
                continue;
            columns << c;
            for (const QVariantList& row : base.rows(c.table, {c.column}, QStringLiteral("WHERE typeof(%1) = 'text'").arg(bracketed(c.column))))
                if (const QString value = row.at(0).toString(); value.size() > 1 && heldLines.contains(value.toLower())
                    && !kRuledNames.contains(value, Qt::CaseInsensitive) && !values.contains(value, Qt::CaseInsensitive))
                    values << value;
        }
        for (const QString& value : values)
            for (const auto& [inserted, text] : kOdd) {
                CatalogueChange change;
                change.kind = CatalogueChange::OddKey;
                for (const Globals::Catalogue_Column& c : columns) {
                    change.statements << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 = %4")
                                             .arg(bracketed(c.table), bracketed(c.column), oddSql(c.column, inserted),
                                                  literal(value));
                    change.tables << c.table;
                    change.columns << c.table + QLatin1Char('.') + c.column;
                }
                const QString now = value.chopped(1) + QString::fromUtf16(text) + value.right(1);
                change.written = {now};
                change.rekeyed = {{value, now}};
                out << change;
            }
    }
}

// Each level of each configuration a project holds withdrawn in its own row,
// which stays: its cards and accessories wait for a configuration that takes them.
void ownLevelsWithdrawn(const Base& base, const QSet<QString>& heldLines, QList<CatalogueChange>& out)
{
    static const QRegularExpression level(QStringLiteral("^Option\\d+$"));
    for (const auto& [tableName, productColumn] : kLevelTables) {
        const QString table = QLatin1String(tableName);
        const QString part = table == QLatin1String("All Controllers") ? QStringLiteral("Part Number")
                                                                       : QStringLiteral("PartNumber");
        for (const QVariantList& row : base.rows(table, {QLatin1String(productColumn), part})) {
            if (!heldLines.contains(row.at(1).toString().toLower()) || row.at(1).toString().isEmpty())
                continue;
            for (const QString& column : base.columns(table).filter(level))
                out << make(CatalogueChange::Withdrawn, table,
                            QStringLiteral("UPDATE %1 SET %2 = '9 = Gone' WHERE %3 = %4 AND %5 = %6")
                                .arg(bracketed(table), bracketed(column), bracketed(QLatin1String(productColumn)),
                                     literal(row.at(0).toString()), bracketed(part), literal(row.at(1).toString())),
                            column);
        }
    }
}

// "None" written in other ways where the catalogue names a required
// accessory or breakout: each is none as "N/A" is, in any case.
void noneWrittenOtherwise(const Base& base, QList<CatalogueChange>& out)
{
    const std::pair<const char*, const char*> columns[] = {{"All Controllers", "Required Accessory"},
                                                           {"Controller to Drive", "ControllerDriveRequired_Accessory"}};
    for (const auto& [tableName, columnName] : columns) {
        const QString table = QLatin1String(tableName);
        const QString column = bracketed(QLatin1String(columnName));
        const QString none = QStringLiteral("WHERE upper(trim(%1)) IN ('N/A', 'NONE') OR %1 LIKE 'No %'").arg(column);
        if (base.rows(table, {QStringLiteral("rowid")}, none).isEmpty())
            continue;
        for (const char* text : {"NONE", "none", "no accessory"})
            out << make(CatalogueChange::PlaceholderCase, table,
                        QStringLiteral("UPDATE %1 SET %2 = '%3' %4").arg(bracketed(table), column, QLatin1String(text), none),
                        QLatin1String(columnName));
    }
}

// A project's expansion choice off beside its cards (ExpansionOff): one change, for every seed that holds one.
void expansionChoiceOff(QList<CatalogueChange>& out)
{
    CatalogueChange change;
    change.kind = CatalogueChange::ExpansionOff;
    out << change;
}

// Each controller of the catalogue chosen anew over a controller project, before its options' Done.
void controllersChosen(const Base& base, QList<CatalogueChange>& out)
{
    for (const QVariantList& row : base.rows(QStringLiteral("Controllers"), {QStringLiteral("Controller Name")},
                                             QStringLiteral("WHERE [Controller Name] <> ''"))) {
        CatalogueChange change;
        change.kind = CatalogueChange::ControllerChanged;
        change.controller = row.at(0).toString();
        out << change;
    }
}

} // namespace

QString CatalogueChange::kindName(Kind kind)
{
    static const char* const names[Kinds] = {
        "table emptied",        "column Null",         "column empty",          "value Null in one row",
        "value empty in one row", "rows doubled",      "row added to a list",   "option withdrawn",
        "product's options removed", "value renamed",  "second row for a key",  "names in lower case",
        "placeholders in lower case", "axis count changed", "blanks around numbers", "line break or odd character",
        "line break or odd character in a key", "controller chosen before its options' Done",
        "expansion choice off beside cards", "pair of changes"};
    return QLatin1String(names[kind]);
}

QList<Stage> CatalogueChange::reached() const
{
    QList<Stage> out;
    for (const QString& touched : columns) {
        const QString table = touched.section(QLatin1Char('.'), 0, -2);
        const QString column = touched.section(QLatin1Char('.'), -1);
        for (const Globals::Catalogue_Column& c : Globals::Catalogue_Columns())
            if (c.table == table && (column == c.column || column == QLatin1String("*")))
                out << rowOf(c.table, c.column).stages;
    }
    return out;
}

QStringList CatalogueChange::columnsWithoutTheirRow()
{
    QStringList out;
    const QList<Globals::Catalogue_Column> read = Globals::Catalogue_Columns();
    for (const Globals::Catalogue_Column& c : read)
        if (std::ranges::count_if(kColumns, [&](const Columns& r) {
                return c.table == QLatin1String(r.table) && r.columns.contains(c.column);
            }) != 1)
            out << c.table + QLatin1Char('.') + c.column;
    for (const Columns& r : kColumns)
        for (const QString& column : r.columns)
            if (std::ranges::none_of(read, [&](const Globals::Catalogue_Column& c) {
                    return c.table == QLatin1String(r.table) && c.column == column;
                }))
                out << QLatin1String(r.table) + QLatin1Char('.') + column;
    return out;
}

bool CatalogueChange::changesNothing() const
{
    return kind == Doubled || kind == Added || kind == OtherCase || kind == PlaceholderCase;
}

QList<CatalogueChange> CatalogueChange::all(const QString& path, const QStringList& held,
                                            const QList<std::pair<QString, int>>& controllers)
{
    const Base base(path);
    const QList<Globals::Catalogue_Column> read = Globals::Catalogue_Columns();
    const QString heldText = held.join(QLatin1Char('\n'));
    QSet<QString> heldLines;
    for (const QString& text : held)
        heldLines << text.toLower();
    QStringList tables;
    for (const Globals::Catalogue_Column& c : read)
        if (!tables.contains(c.table))
            tables << c.table;

    QList<CatalogueChange> out;
    for (const QString& table : tables) {
        out << make(Emptied, table, QStringLiteral("DELETE FROM %1").arg(bracketed(table)));
        out << make(Doubled, table, QStringLiteral("INSERT INTO %1 SELECT * FROM %1").arg(bracketed(table)));
        QStringList lowered;
        for (const Globals::Catalogue_Column& c : read)
            if (c.table == table)
                lowered << QStringLiteral("%1 = CASE WHEN typeof(%1) = 'text' THEN lower(%1) ELSE %1 END")
                               .arg(bracketed(c.column));
        out << make(OtherCase, table, QStringLiteral("UPDATE %1 SET %2").arg(bracketed(table), lowered.join(", ")));
        secondRow(base, table, read, heldLines, out);
    }
    for (const Globals::Catalogue_Column& c : read)
        for (const auto& [kind, value] : {std::pair {Null, "NULL"}, std::pair {EmptyText, "''"}}) {
            CatalogueChange change = make(
                kind, c.table,
                QStringLiteral("UPDATE %1 SET %2 = %3").arg(bracketed(c.table), bracketed(c.column), value), c.column);
            change.damaged = {c.table + QLatin1Char('.') + c.column};
            out << change;
        }
    levelChanges(base, out);
    for (const Globals::Catalogue_Column& c : read)
        if (billedColumn(c))
            renamedValues(base, c, heldText, out);
    const QList<CatalogueChange> singles = out;
    addPairs(out, singles, singles, kPairSeed);

    QList<CatalogueChange> later;
    for (const QString& table : tables) {
        placeholdersInLowerCase(base, table, read, later);
        rowValues(base, table, read, heldLines, later);
    }
    addedRows(base, read, heldLines, later);
    axisCounts(base, controllers, later);
    spacedNumbers(base, later);
    for (const Globals::Catalogue_Column& c : read)
        oddTexts(c, later);
    out += later;
    // Pairs of the later changes with any single one.
    addPairs(out, later, singles + later, kPairSeed + 1);
    // Alone: keys and levels the file cannot hold as they stand, a
    // configuration's own level withdrawn, "None" written otherwise, a
    // controller chosen anew.
    oddKeys(base, read, heldLines, out);
    ownLevelsWithdrawn(base, heldLines, out);
    noneWrittenOtherwise(base, out);
    controllersChosen(base, out);
    expansionChoiceOff(out);
    return out;
}

std::optional<QByteArray> CatalogueChange::expansionOff(const QByteArray& file, int kind)
{
    // The line of the expansion choice, from 1.
    const int line = kind == SetupKinds::Controller ? 1037 : kind == SetupKinds::DriveController ? 132 : 0;
    QList<QByteArray> lines = file.split('\r');
    if (line == 0 || lines.value(line - 1).trimmed().toInt() == 0)
        return std::nullopt;
    lines[line - 1] = "0";
    return lines.join('\r');
}

bool CatalogueChange::rekey(ProjectValues& values) const
{
    bool any = false;
    QList<QString*> keys {&values.controller.Controller_Name, &values.driveController.Drive_Controller_Name};
    for (AxisRecord& axis : values.axes)
        keys << &axis.Motor_Technology << &axis.Drive_Name << &axis.Motor_Series;
    for (QString* key : keys)
        for (const auto& [was, now] : rekeyed)
            if (key->compare(was, Qt::CaseInsensitive) == 0) {
                *key = now;
                any = true;
            }
    return any;
}

std::optional<CatalogueChange> CatalogueChange::named(const QList<CatalogueChange>& changes, const QString& text)
{
    const QString between = QStringLiteral("; ");
    for (const CatalogueChange& a : changes) {
        if (a.text() == text)
            return a;
        if (text.startsWith(a.text() + between))
            for (const CatalogueChange& b : changes)
                if (b.text() == text.mid(a.text().size() + between.size()))
                    return pairOf(a, b);
    }
    return std::nullopt;
}

CatalogueChange CatalogueChange::drawn(const QString& path, const QStringList& held, std::mt19937& rng)
{
    const QList<CatalogueChange> changes = all(path, held);
    return changes.at(std::uniform_int_distribution<qsizetype>(0, changes.size() - 1)(rng));
}
