/*
 * Builds the ordered list of folders where read-only files are looked for, following the XDG
 * environment variables, and returns the first existing file found in them. folders() feeds
 * find(), and database() wraps find() for the Data kind, turning a miss into an error that lists
 * every folder tried.
 */
#include "shell/FileSearch.h"

#include "platform/DatabaseError.h"
#include "platform/DatabaseFault.h"
#include "shell/Globals.h"

#include <QDir>
#include <QFileInfo>

namespace FileSearch {

namespace {

// Appends a slash only where one is missing, so any folder joins with a bare file name:
// "/usr/share" and "/usr/share/" both give "/usr/share/".
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// A folder given by the environment counts only when it is absolute.
QStringList absoluteOnly(const QStringList& folders)
{
    QStringList kept;
    for (const QString& folder : folders)
        if (QDir::isAbsolutePath(folder))
            kept << withSlash(folder);
    return kept;
}

} // namespace

// By hand, as QStandardPaths of Qt 6.4 keeps the relative folders the rules ignore.
QStringList folders(Kind kind)
{
    const bool data = kind == Data;
    // An unset variable reads as an empty string, which absoluteOnly drops, so home ends up empty
    // and the default under the home folder is taken instead.
    QStringList home = absoluteOnly({qEnvironmentVariable(data ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME")});
    if (home.isEmpty())
        home << withSlash(QDir::homePath()) + QLatin1String(data ? ".local/share/" : ".config/");
    QString system = qEnvironmentVariable(data ? "XDG_DATA_DIRS" : "XDG_CONFIG_DIRS");
    if (system.isEmpty())
        system = QLatin1String(data ? "/usr/local/share:/usr/share" : "/etc/xdg");
    QStringList searched;
    // The user's folder comes before the system folders, and SkipEmptyParts drops empty entries
    // such as the one between "::".
    for (const QString& base : home + absoluteOnly(system.split(QLatin1Char(':'), Qt::SkipEmptyParts)))
        searched << base + QStringLiteral("quenro/");
    searched << Globals::Application_Folder();
    // removeDuplicates keeps the first occurrence, so a folder that is listed twice is searched at
    // its earliest place.
    searched.removeDuplicates();
    return searched;
}

QString find(Kind kind, const QString& fileName)
{
    for (const QString& folder : folders(kind))
        if (QFileInfo::exists(folder + fileName))
            return folder + fileName;
    return {};
}

QString database(const QString& fileName)
{
    DatabaseFault::setOwnFolder(Globals::Application_Folder());
    const QString path = find(Data, fileName);
    if (path.isEmpty())
        throw DatabaseError(QStringLiteral("The database file %1 was not found in any of these folders:\n%2")
                                .arg(fileName, folders(Data).join(QLatin1Char('\n'))));
    return path;
}

} // namespace FileSearch
