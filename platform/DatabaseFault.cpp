/*
 * Builds the user-facing texts for faults in a database file's content, each opened by "The
 * database" and the file as named() gives it, so every fault reads in one wording. The factories
 * return DatabaseFault values for the caller to throw, while partNumberChanged returns only the
 * text. setOwnFolder sets a process-wide folder that named() compares each file's folder against.
 */
#include "platform/DatabaseFault.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The folder whose files are named by file name alone; while it is empty, every file is named that
// way.
QString s_ownFolder;

QString database(const QString& path)
{
    return QStringLiteral("The database ") + DatabaseFault::named(path);
}

QString column(const QString& table, const QString& name)
{
    // Joins table and column name as "Table.Column", the form missingColumn is also given;
    // ("Parts", "Code") gives "Parts.Code".
    return table + QLatin1Char('.') + name;
}

} // namespace

DatabaseFault DatabaseFault::missingTable(const QString& path, const QString& table)
{
    return DatabaseFault(QStringLiteral("%1 has no table \"%2\".").arg(database(path), table));
}

DatabaseFault DatabaseFault::missingColumn(const QString& path, const QString& column)
{
    return DatabaseFault(QStringLiteral("%1 has no column \"%2\".").arg(database(path), column));
}

DatabaseFault DatabaseFault::missingRow(const QString& path, const QString& table, const QString& name,
                                        const QString& key)
{
    return DatabaseFault(
        QStringLiteral("%1 has no row for \"%2\" in column \"%3\".").arg(database(path), key, column(table, name)));
}

DatabaseFault DatabaseFault::badValue(const QString& path, const QString& table, const QString& name,
                                      const QString& key, const QString& wanted)
{
    // The single key goes through the list overload, so both overloads share one wording.
    return badValue(path, table, name, QStringList {key}, wanted);
}

DatabaseFault DatabaseFault::badValue(const QString& path, const QString& table, const QString& name,
                                      const QStringList& key, const QString& wanted)
{
    // The key values are joined with a closing quote, comma and opening quote, so that inside the
    // outer quotes keys {"A", "B"} read as "A", "B".
    return DatabaseFault(QStringLiteral("%1 has no %2 in column \"%3\" for \"%4\".")
                             .arg(database(path), wanted, column(table, name), key.join(QStringLiteral("\", \""))));
}

QString DatabaseFault::partNumberChanged(const QString& path, const QString& description, const QString& saved,
                                         const QString& now)
{
    // An empty now means the database dropped the line, and an empty saved means it added one; now
    // is tested first, so both empty gives the first wording.
    if (now.isEmpty())
        return QStringLiteral("%1 no longer gives \"%2\" for \"%3\", which the project file holds.")
            .arg(database(path), saved, description);
    if (saved.isEmpty())
        return QStringLiteral("%1 now gives \"%2\" for \"%3\", which the project file does not hold.")
            .arg(database(path), now, description);
    return QStringLiteral("%1 now gives \"%2\" for \"%3\", where the project file holds \"%4\".")
        .arg(database(path), now, description, saved);
}

void DatabaseFault::setOwnFolder(const QString& folder)
{
    s_ownFolder = folder;
}

QString DatabaseFault::named(const QString& path)
{
    const QFileInfo file(path);
    // Folders are compared as absolute path strings, so a relative own folder is resolved against
    // the current directory first.
    const bool own = s_ownFolder.isEmpty() || file.absolutePath() == QDir(s_ownFolder).absolutePath();
    return own ? file.fileName() : file.absoluteFilePath();
}
