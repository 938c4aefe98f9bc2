/*
 * Points the XDG data and config variables at one empty temporary folder, and builds the message
 * given when a database file is found in none of the searched folders.
 */
#include "EmptyUserFolders.h"

EmptyUserFolders::EmptyUserFolders()
{
    const QByteArray folder = m_folder.path().toLocal8Bit();
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        qputenv(name, folder);
}

QString EmptyUserFolders::notFound(const QString& fileName, const QString& programFolder)
{
    QString program = programFolder;
    // The slash is added only when missing, so both "/opt/q" and "/opt/q/" appear as "/opt/q/" in
    // the message.
    if (!program.endsWith(QLatin1Char('/')))
        program += QLatin1Char('/');
    return QStringLiteral("The database file %1 was not found in any of these folders:\n%2/quenro/\n%3")
        .arg(fileName, qEnvironmentVariable("XDG_DATA_HOME"), program);
}
