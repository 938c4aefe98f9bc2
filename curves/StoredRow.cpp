/*
 * Reads values from a recordset's current row, rejecting what a reader cannot use through damaged,
 * which builds the DatabaseFault and only then calls the key. StoredRow holds references to the
 * recordset and database, so it follows the recordset from row to row and must not outlive either.
 */
#include "curves/StoredRow.h"

#include "curves/CurveNotFound.h"
#include "platform/Database.h"
#include "platform/DatabaseFault.h"
#include "platform/Recordset.h"

#include <cmath>
#include <optional>

namespace {

// A stored number, or none for Null, text that is no number and other kinds.
std::optional<double> numberIn(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    double number = 0;
    // Numeric kinds and trimmed text convert; Bool and every other kind give none. Text " 3.5 "
    // gives 3.5, while "" and "abc" give none.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        number = value.toDouble(&ok);
        break;
    case QMetaType::QString:
        number = value.toString().trimmed().toDouble(&ok);
        break;
    default:
        break;
    }
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

StoredRow::StoredRow(const Recordset& rs, const Database& db, QString table, Key key)
    : m_rs(rs), m_db(db), m_table(std::move(table)), m_key(std::move(key))
{
}

double StoredRow::number(const QString& column) const
{
    const std::optional<double> value = numberIn(m_rs.value(column));
    if (!value)
        damaged(column, QStringLiteral("number"));
    return *value;
}

int StoredRow::id(const QString& column) const
{
    const double id = number(column);
    // An out-of-range ID reads as a missing curve, not as damage: 40000 throws CurveNotFound, and
    // 12.7 passes and truncates to 12.
    if (id < -32768 || id > 32767)
        throw CurveNotFound();
    return static_cast<int>(id);
}

bool StoredRow::yes(const QString& column) const
{
    // Stored as a number: a text, even "Yes" or "1", is none of the files' values.
    const QVariant value = m_rs.value(column);
    // An int 1 or double 1.0 gives true and 0 gives false; 2, a Null or any text throws through
    // damaged.
    const std::optional<double> number = value.typeId() == QMetaType::QString ? std::nullopt : numberIn(value);
    if (number != 1.0 && number != 0.0)
        damaged(column, QStringLiteral("Yes/No value"));
    return *number == 1.0;
}

bool StoredRow::yesOrNullNo(const QString& column) const
{
    // A Null returns false before yes runs, so only a present value must be 1 or 0.
    return !m_rs.value(column).isNull() && yes(column);
}

void StoredRow::damaged(const QString& column, const QString& wanted) const
{
    throw DatabaseFault::badValue(m_db.path(), m_table, column, m_key(), wanted);
}
