#pragma once

#include "platform/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

// A read-only SQLite database file. Handles are cheap to copy and share one
// connection; the connection closes when the last handle lets go.
class Database {
public:
    Database() = default;

    // Throws DatabaseError for a missing, unreadable or non-database file
    // (DatabaseFault for one another program holds); never creates a file.
    // While a connection to the same file is alive and the file has not
    // changed since it was opened, the handle shares it; the file is read
    // either way, so that it opens only when it can be read now.
    static Database open(const QString& path);

    bool isOpen() const { return m_connection != nullptr; }
    QString path() const;
    void Close() { m_connection.reset(); }

    // Whether both handles share one connection (the same unchanged file).
    bool sharesConnectionWith(const Database& other) const
    {
        return m_connection && m_connection == other.m_connection;
    }
    // Whether the file was changed or replaced since the connection opened it.
    bool fileChanged() const;
    // The names of the file's tables.
    QStringList tableNames() const;
    // Throws DatabaseFault when the file cannot be read now (held by another
    // program, damaged since it opened). Within a user action the file stays
    // readable from then until the action ends or waits.
    void requireReadable() const;
    // Throws DatabaseFault when the file lacks the table or one of its
    // columns; a table without rows has both.
    void requireTable(const QString& table, const QStringList& columns) const;

    // Runs a SELECT with every chosen value bound to a "?" placeholder, in order.
    // Each statement text is prepared once per connection. Within a user
    // action (UserAction) the statements share one read of the file, and a
    // statement run again with the same values returns what it read, until
    // the action ends or waits or the file changes. A failing statement
    // throws DatabaseFault with a short text naming the missing table or
    // column, or the file as in use by another program, never the statement.
    Recordset OpenRecordset(const QString& sql, const QVariantList& params = {}) const;

    // A list made from the file's rows (by `make`, through OpenRecordset),
    // kept by `key` on the connection while the file does not change, so
    // that the same list is handed out shared. Within a user action only: the
    // file is still found readable first, as by the action's first statement;
    // outside any action the list is made afresh each time.
    QStringList keptList(const QString& key, const std::function<QStringList()>& make) const;

private:
    class Connection;
    std::shared_ptr<Connection> m_connection;
};
