#pragma once

#include <QString>
#include <QStringList>

// Where the program finds the files it reads and never writes, file by file,
// the first that exists being used: the user's own folder first (a newer
// catalogue, their own Quenro.ini), then the system's folders (an installed
// package's), then the program's own folder (the build tree, a copy run from a
// folder of its own). The folders follow the XDG base directory rules: an empty
// or relative value is ignored and the rule's default taken.
namespace FileSearch {

enum Kind {
    // $XDG_DATA_HOME/quenro/, quenro/ under each of $XDG_DATA_DIRS
    Data,
    // $XDG_CONFIG_HOME/quenro/, quenro/ under each of $XDG_CONFIG_DIRS
    Config,
};

// The folders searched for a file of the kind, in order, each ending in "/";
// the last is Globals::Application_Folder().
QStringList folders(Kind kind);

// The path of the first fileName in folders(kind) that exists; empty when
// none does.
QString find(Kind kind, const QString& fileName);

// The path of the database fileName as find(Data) gives it; throws
// DatabaseError naming the file and every folder searched where it is found
// nowhere.
QString database(const QString& fileName);

} // namespace FileSearch
