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

    // What a file must hold to be taken: throws DatabaseError naming what it lacks.
    using Check = void (*)(const Database&);

    // Throws DatabaseUnreadable (refusing the running user action) for a
    // missing, unreadable or non-database file, or one that fails the check;
    // never creates a file. While a connection to the file is alive, the
    // handle shares it; the file is read either way, so that it opens only
    // when it can be read now.
    // Every handle reads the file the path names now: before a statement
    // (in a user action, before its first), a file replaced or written by
    // another program since the connection opened it is opened afresh and
    // checked again, and one gone cannot be read.
    static Database open(const QString& path, Check check = nullptr);

    bool isOpen() const { return m_connection != nullptr; }
    QString path() const;
    void Close() { m_connection.reset(); }

    // Which opening of its file the connection reads: another after the file
    // was replaced or written since.
    quint64 opening() const;
    // The names of the file's tables.
    QStringList tableNames() const;
    // Throws DatabaseUnreadable when the file cannot be read now (held by
    // another program, damaged since it opened). Within a user action the file
    // stays readable from then until the action ends or waits.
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
    // column, or DatabaseUnreadable naming the file as in use by another
    // program (or damaged), never the statement. Within a refused action
    // nothing is read.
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
