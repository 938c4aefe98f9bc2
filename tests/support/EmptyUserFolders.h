#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the folders the program searches before its own (the user's and the
// system's, by the XDG variables) at one empty folder while it lives, so that a
// catalogue or Quenro.ini kept in a developer's own folders or installed on
// the machine never reaches a test: a test finds the program's folder, or the
// one Set_App_Folder_For_Tests gives, as a copy run from a folder of its own.
class EmptyUserFolders {
public:
    EmptyUserFolders();
    EmptyUserFolders(const EmptyUserFolders&) = delete;
    EmptyUserFolders& operator=(const EmptyUserFolders&) = delete;

    // The cause a database found nowhere is named with while the empty folder
    // is in place and the program's folder is programFolder.
    static QString notFound(const QString& fileName, const QString& programFolder);

private:
    QTemporaryDir m_folder;
};
