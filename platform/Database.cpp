#include "platform/Database.h"

#include "platform/DatabaseError.h"
#include "platform/DatabaseFault.h"
#include "platform/DatabaseUnreadable.h"
#include "platform/FlagGuard.h"
#include "platform/UserAction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// What tells a changed or replaced file from the one a connection opened.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified {};
    timespec changed {};
    bool regular = false;

    // One stat of the path (encoded as the file system takes it); a missing file has no stamp.
    static FileStamp of(const QByteArray& path)
    {
        struct stat info {};
        if (::stat(path.constData(), &info) != 0)
            return {};
        return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim, S_ISREG(info.st_mode)};
    }
    bool exists() const { return size >= 0; }
    bool operator==(const FileStamp& other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && same(modified, other.modified) && same(changed, other.changed);
    }

private:
    static bool same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
};

// SQLite's file change counter (header bytes 24 to 27): another program's
// write changes it also where the clock leaves the modification time as it was.
quint32 changeCounter(const QByteArray& path)
{
    // Never waits: the path was a regular file a moment ago, but need not be now.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return 0;
    unsigned char bytes[4] = {};
    const bool read = ::pread(fd, bytes, sizeof bytes, 24) == static_cast<ssize_t>(sizeof bytes);
    ::close(fd);
    return read ? (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | bytes[3] : 0;
}

// The running action cannot read the file: refused, and what reads goes no further.
[[noreturn]] void refuse(const DatabaseUnreadable& cause)
{
    UserAction::refuse(QString::fromUtf8(cause.what()));
    throw cause;
}

// How long a statement waits for a lock another connection holds.
constexpr int kBusyWaitMs = 1000;

// SQLite's primary result code of an error (an extended code carries it in its low byte).
int sqliteCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// SQLITE_BUSY or SQLITE_LOCKED: another connection holds the file.
bool isLock(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == 5 || code == 6;
}

// What the file itself is wrong with, by SQLite's code: held by another
// program, damaged (SQLITE_CORRUPT), no database at all (SQLITE_NOTADB).
DatabaseUnreadable fileFault(const QString& path, const QSqlError& error)
{
    if (isLock(error))
        return DatabaseUnreadable::inUse(path);
    switch (sqliteCode(error)) {
    case 11:
        return DatabaseUnreadable::damaged(path);
    case 26:
        return DatabaseUnreadable::notADatabase(path);
    default:
        return DatabaseUnreadable::unreadable(path);
    }
}

// The failed statement's fault, never its text: the missing table or column
// by name, else the file that cannot be read.
[[noreturn]] void fail(const QString& path, const QSqlError& error)
{
    static const QRegularExpression missing(QStringLiteral("no such (table|column): (.+)$"));
    const QRegularExpressionMatch m = missing.match(error.databaseText().trimmed());
    if (!m.hasMatch())
        refuse(fileFault(path, error));
    if (m.captured(1) == QLatin1String("table"))
        throw DatabaseFault::missingTable(path, m.captured(2));
    throw DatabaseFault::missingColumn(path, m.captured(2));
}

// A statement's bound values, each value's type and Null kept apart (an
// empty text and a Null bind differently); numbers as fixed-width characters,
// so that no text can pass for another value.
QString valuesKey(const QVariantList& params)
{
    const auto number = [](QString& key, qsizetype n) {
        key += QChar(static_cast<char16_t>(n & 0xffff));
        key += QChar(static_cast<char16_t>((n >> 16) & 0xffff));
    };
    QString key;
    key.reserve(params.size() * 24);
    for (const QVariant& value : params) {
        const QString text = value.toString();
        number(key, value.typeId());
        if (text.isNull()) {
            key += QLatin1Char('N');
        } else {
            key += QLatin1Char('=');
            number(key, text.size());
            key += text;
        }
    }
    return key;
}

} // namespace

class Database::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(const QString& path)
        : m_path(path)
        , m_file(QFile::encodeName(path))
        , m_name(QStringLiteral("quenro-db-%1").arg(++s_counter))
        , m_stamp(FileStamp::of(m_file))
        , m_changeCounter(changeCounter(m_file))
        , m_opening(++s_openings)
    {
        live().insert(this);
        // Connections still open when the application object goes (the global
        // database handles outlive main) are closed while the SQL driver exists.
        static const bool registered = [] {
            qAddPostRoutine(&Connection::closeAll);
            UserAction::atEnd(&Connection::endReads);
            return true;
        }();
        (void)registered;
    }
    ~Connection()
    {
        live().remove(this);
        release();
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString m_path;
    QByteArray m_file;
    QString m_name;
    // The file as the connection last opened it.
    FileStamp m_stamp;
    quint32 m_changeCounter = 0;
    quint64 m_opening = 0;
    // Prepared statements by their text.
    QHash<QString, QSqlQuery> m_statements;

    // The live connection to the file, for a new handle to share.
    static std::shared_ptr<Connection> shared(const QString& path)
    {
        auto it = opened().find(path);
        if (it == opened().end())
            return nullptr;
        std::shared_ptr<Connection> c = it->lock();
        return c && !c->m_released ? c : nullptr;
    }
    static void remember(const std::shared_ptr<Connection>& c) { opened().insert(c->m_path, c); }

    // Closes what is still open while the SQL module's own state exists.
    static void closeAll()
    {
        for (Connection* c : live())
            c->release();
    }

    // The check every opening of the file must pass; a new one is run.
    void setCheck(Check check)
    {
        if (check && check != m_check) {
            m_check = check;
            m_checked = false;
        }
    }

    // Throws the file's fault when it cannot be read now. In an action the
    // first statement of its read does it, and holds the file readable until
    // the read ends.
    void probe()
    {
        begin();
        if (m_holding)
            return;
        execute(QStringLiteral("SELECT count(*) FROM sqlite_master"), {});
        m_holding = m_reading;
    }

    // In an action each distinct statement is read once, in one read of the
    // file; elsewhere every statement reads the file on its own.
    Recordset read(const QString& sql, const QVariantList& params)
    {
        begin();
        if (!m_reading)
            return execute(sql, params);
        // By statement, then by values: the statement's text is hashed, never copied.
        QHash<QString, Recordset>& byValues = m_results[sql];
        const QString key = valuesKey(params);
        if (auto kept = byValues.constFind(key); kept != byValues.cend())
            return *kept;
        Recordset rows = execute(sql, params);
        m_holding = true;
        byValues.insert(key, rows);
        return rows;
    }

    // Kept for as long as the file stays as the action's read found it.
    QStringList keptList(const QString& key, const std::function<QStringList()>& make)
    {
        if (!UserAction::running())
            return make();
        probe();
        if (!m_reading)
            return make();
        if (!(m_keptStamp == m_readStamp)) {
            m_kept.clear();
            m_keptStamp = m_readStamp;
        }
        if (auto kept = m_kept.constFind(key); kept != m_kept.cend())
            return *kept;
        QStringList made = make();
        // The file changed while it was read: what was made is of neither stamp.
        if (m_reading && m_keptStamp == m_readStamp)
            m_kept.insert(key, made);
        return made;
    }

    static void endReads()
    {
        for (Connection* c : live())
            c->endRead();
    }

    // Opens the SQLite connection to the file, read-only.
    void connect()
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (!db.isValid()) {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            db.setDatabaseName(m_path);
            // Read-only: SQLite then never creates or changes the file. A writer's
            // commit holds the file for moments; a lock held longer is another
            // program's use of the file, told after this wait.
            db.setConnectOptions(
                QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
        }
        if (!db.open())
            refuse(fileFault(m_path, db.lastError()));
    }

private:
    // Before a statement: in an action the action's read of the file, begun
    // (following the file) by its first statement; elsewhere the file followed
    // for this statement alone. Nothing is read for a refused action.
    void begin()
    {
        if (UserAction::refused())
            throw DatabaseUnreadable(UserAction::refusalCause());
        enterRead();
        if (!m_reading)
            follow();
    }

    // Begins the action's read, anew when the file changed during it.
    void enterRead()
    {
        if (!UserAction::running() || m_released)
            return;
        const FileStamp now = FileStamp::of(m_file);
        if (m_reading && now == m_readStamp)
            return;
        endRead();
        follow();
        // A check run on a new opening has begun the read already.
        if (m_reading)
            return;
        // Without a transaction each statement goes on reading on its own.
        if (!control(QStringLiteral("BEGIN")))
            return;
        m_reading = true;
        m_readStamp = now;
    }

    // The file the path names now: one gone cannot be read; one replaced or
    // written since the connection opened it is opened afresh, as a new
    // catalogue from the maker is, and checked again.
    void follow()
    {
        if (m_checking || m_released)
            return;
        const FileStamp now = FileStamp::of(m_file);
        if (!now.exists())
            refuse(DatabaseUnreadable::notFound(m_path));
        if (!now.regular)
            refuse(DatabaseUnreadable::notRegular(m_path));
        const quint32 counter = changeCounter(m_file);
        if (!(now == m_stamp) || counter != m_changeCounter)
            reopen(now, counter);
        if (!m_checked)
            runCheck();
    }

    void reopen(const FileStamp& now, quint32 counter)
    {
        endRead();
        m_results.clear();
        m_kept.clear();
        m_statements.clear();
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        m_checked = false;
        connect();
        m_stamp = now;
        m_changeCounter = counter;
        m_opening = ++s_openings;
    }

    // What the check throws refuses the file, until an opening passes it.
    void runCheck()
    {
        if (m_check) {
            const FlagGuard checking(m_checking, true);
            Database handle;
            handle.m_connection = shared_from_this();
            try {
                m_check(handle);
            } catch (const DatabaseUnreadable&) {
                throw;
            } catch (const DatabaseError& e) {
                refuse(DatabaseUnreadable(QString::fromUtf8(e.what())));
            }
        }
        m_checked = true;
    }

    void endRead()
    {
        if (!m_reading)
            return;
        m_reading = false;
        m_holding = false;
        m_results.clear();
        if (!control(QStringLiteral("COMMIT")))
            control(QStringLiteral("ROLLBACK"));
    }

    // The statement of that text, prepared once; none when it cannot be prepared.
    QSqlQuery* prepared(const QString& sql, QSqlError* error)
    {
        auto cached = m_statements.find(sql);
        if (cached == m_statements.end()) {
            QSqlQuery query(QSqlDatabase::database(m_name, false));
            query.setForwardOnly(true);
            if (!query.prepare(sql)) {
                *error = query.lastError();
                return nullptr;
            }
            cached = m_statements.insert(sql, query);
        }
        return &*cached;
    }

    // A statement that returns no rows: whether it ran.
    bool control(const QString& sql)
    {
        QSqlError error;
        QSqlQuery* query = prepared(sql, &error);
        const bool ran = query && query->exec();
        if (query)
            query->finish();
        return ran;
    }

    Recordset execute(const QString& sql, const QVariantList& params)
    {
        QSqlError error;
        QSqlQuery* statement = prepared(sql, &error);
        if (!statement)
            fail(m_path, error);
        QSqlQuery& query = *statement;
        for (int i = 0; i < params.size(); ++i)
            query.bindValue(i, params.at(i));
        if (!query.exec()) {
            error = query.lastError();
            m_statements.remove(sql);
            fail(m_path, error);
        }

        const QSqlRecord record = query.record();
        QStringList fields;
        for (int i = 0; i < record.count(); ++i)
            fields << record.fieldName(i);
        const int width = record.count();
        QVector<QVariant> cells;
        while (query.next())
            for (int i = 0; i < width; ++i)
                cells.append(query.value(i));
        // Lets the statement go back to its prepared state for the next use.
        query.finish();
        return Recordset(std::move(fields), std::move(cells));
    }

    void release()
    {
        if (m_released)
            return;
        m_released = true;
        m_reading = false;
        m_holding = false;
        m_results.clear();
        m_kept.clear();
        if (auto it = opened().find(m_path); it != opened().end() && it->expired())
            opened().erase(it);
        m_statements.clear();
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

    static QSet<Connection*>& live()
    {
        // Never destroyed: a handle held by a global may let go after every
        // other static is gone.
        static auto* set = new QSet<Connection*>;
        return *set;
    }

    static QHash<QString, std::weak_ptr<Connection>>& opened()
    {
        static auto* map = new QHash<QString, std::weak_ptr<Connection>>;
        return *map;
    }

    bool m_released = false;
    Check m_check = nullptr;
    // The opening passed the check (one without a check passes).
    bool m_checked = false;
    bool m_checking = false;
    // A transaction is open for the action's read.
    bool m_reading = false;
    // A statement of the read succeeded: the file stays readable until it ends.
    bool m_holding = false;
    FileStamp m_readStamp;
    // What the read's statements returned, by statement and bound values.
    QHash<QString, QHash<QString, Recordset>> m_results;
    // Lists made from the file as it was at that stamp, which outlive the action.
    FileStamp m_keptStamp;
    QHash<QString, QStringList> m_kept;
    static inline quint64 s_counter = 0;
    static inline quint64 s_openings = 0;
};

Database Database::open(const QString& path, Check check)
{
    const QFileInfo info(path);
    if (!info.exists())
        refuse(DatabaseUnreadable::notFound(path));
    if (info.isDir())
        refuse(DatabaseUnreadable::folder(path));
    if (!info.isFile())
        refuse(DatabaseUnreadable::notRegular(path));
    if (!info.isReadable())
        refuse(DatabaseUnreadable::mayNotBeRead(path));

    Database result;
    // A kept connection is read too: another program may hold the unchanged
    // file, or have put another in its place.
    result.m_connection = Connection::shared(info.absoluteFilePath());
    const bool fresh = !result.m_connection;
    if (fresh) {
        result.m_connection = std::make_shared<Connection>(info.absoluteFilePath());
        // Registered after the SQL module set up its connection list and its null
        // statement (a statement asks for it when it goes), so that an exit with
        // the application object alive closes ours before they go.
        static const bool closedAtExit = [] {
            const QSqlQuery none;
            std::atexit(&Connection::closeAll);
            return true;
        }();
        (void)closedAtExit;
        result.m_connection->connect();
    }
    result.m_connection->setCheck(check);
    result.m_connection->probe();
    if (fresh)
        Connection::remember(result.m_connection);
    return result;
}

void Database::requireReadable() const
{
    if (!m_connection)
        throw DatabaseError(QStringLiteral("Object invalid or no longer set."));
    m_connection->probe();
}

quint64 Database::opening() const
{
    return m_connection ? m_connection->m_opening : 0;
}

QStringList Database::tableNames() const
{
    QStringList names;
    for (Recordset rs = OpenRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
         !rs.eof(); rs.moveNext())
        names << rs.text(QStringLiteral("name"));
    return names;
}

namespace {

QString bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

} // namespace

void Database::requireTable(const QString& table, const QStringList& columns) const
{
    // Each column named with its table, so that a missing one is named so too.
    QStringList fields;
    for (const QString& column : columns)
        fields << bracketed(table) + QLatin1Char('.') + bracketed(column);
    if (fields.isEmpty())
        fields << QStringLiteral("*");
    OpenRecordset(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(fields.join(QStringLiteral(", ")), bracketed(table)));
}

QString Database::path() const
{
    return m_connection ? m_connection->m_path : QString();
}

Recordset Database::OpenRecordset(const QString& sql, const QVariantList& params) const
{
    if (!m_connection)
        throw DatabaseError(QStringLiteral("Object invalid or no longer set."));
    return m_connection->read(sql, params);
}

QStringList Database::keptList(const QString& key, const std::function<QStringList()>& make) const
{
    if (!m_connection)
        throw DatabaseError(QStringLiteral("Object invalid or no longer set."));
    return m_connection->keptList(key, make);
}
