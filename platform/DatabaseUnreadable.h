#pragma once

#include "platform/DatabaseError.h"

#include <QString>

// A database file that cannot be read now: missing, a folder or no regular
// file, not to be read by this user, held by another program, damaged, no
// database at all, or no longer what its opening found there. Where a
// DatabaseFault names what the file's content lacks and costs that value, this
// costs the user action that met it (UserAction::refuse), which Database
// refuses as it throws. Every such text is built here.
class DatabaseUnreadable : public DatabaseError {
public:
    static DatabaseUnreadable notFound(const QString& path);
    static DatabaseUnreadable folder(const QString& path);
    static DatabaseUnreadable notRegular(const QString& path);
    static DatabaseUnreadable mayNotBeRead(const QString& path);
    static DatabaseUnreadable inUse(const QString& path);
    static DatabaseUnreadable unreadable(const QString& path);
    static DatabaseUnreadable damaged(const QString& path);
    static DatabaseUnreadable notADatabase(const QString& path);
    // The opening of a file failed for `cause`: the running user action is
    // refused with `heading`, the program's text for that failure, above the
    // cause; the fault returned names both, as the user is told.
    static DatabaseUnreadable openingFailed(const QString& heading, const DatabaseError& cause);

    // The cause as the running action was refused for it.
    explicit DatabaseUnreadable(const QString& cause)
        : DatabaseError(cause)
    {
    }
};
