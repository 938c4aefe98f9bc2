/*
 * Builds the texts of DatabaseUnreadable for each way a database file cannot be read. Texts about
 * the file's kind or access name it by the path as given, while those about its state name it as
 * DatabaseFault::named does, matching the content faults. openingFailed also refuses the running
 * user action.
 */
#include "platform/DatabaseUnreadable.h"

#include "platform/DatabaseFault.h"
#include "platform/UserAction.h"

namespace {

// Named as the content's faults name the file.
QString database(const QString& path)
{
    return QStringLiteral("The database ") + DatabaseFault::named(path);
}

} // namespace

DatabaseUnreadable DatabaseUnreadable::notFound(const QString& path)
{
    // The path is shown exactly as given, not shortened by named().
    return DatabaseUnreadable(QStringLiteral("The database file %1 was not found.").arg(path));
}

DatabaseUnreadable DatabaseUnreadable::folder(const QString& path)
{
    return DatabaseUnreadable(QStringLiteral("The database file %1 is a folder.").arg(path));
}

DatabaseUnreadable DatabaseUnreadable::notRegular(const QString& path)
{
    return DatabaseUnreadable(QStringLiteral("The database file %1 is not a regular file.").arg(path));
}

DatabaseUnreadable DatabaseUnreadable::mayNotBeRead(const QString& path)
{
    return DatabaseUnreadable(QStringLiteral("The database file %1 may not be read.").arg(path));
}

DatabaseUnreadable DatabaseUnreadable::inUse(const QString& path)
{
    return DatabaseUnreadable(QStringLiteral("%1 is in use by another program.").arg(database(path)));
}

DatabaseUnreadable DatabaseUnreadable::unreadable(const QString& path)
{
    return DatabaseUnreadable(QStringLiteral("%1 cannot be read.").arg(database(path)));
}

DatabaseUnreadable DatabaseUnreadable::damaged(const QString& path)
{
    return DatabaseUnreadable(QStringLiteral("%1 is damaged.").arg(database(path)));
}

DatabaseUnreadable DatabaseUnreadable::notADatabase(const QString& path)
{
    // Without the "The database" prefix, since the file is not taken for one.
    return DatabaseUnreadable(QStringLiteral("The file %1 is not a database.").arg(DatabaseFault::named(path)));
}

DatabaseUnreadable DatabaseUnreadable::openingFailed(const QString& heading, const DatabaseError& cause)
{
    const QString text = QString::fromUtf8(cause.what());
    // The action is refused first with the heading above the cause; the returned fault then
    // carries UserAction::told's text, so what is thrown matches what the user is told.
    UserAction::refuse(text, heading);
    return DatabaseUnreadable(UserAction::told(text, heading));
}
