#pragma once

#include "platform/FileDialog.h"

#include <QString>
#include <QStringList>

class mdiMain;

// The File commands Open, Save and Save As of the main window: a project file
// is the setup kind on its first line and the setup form's values after it,
// each followed by a carriage return.
namespace ProjectFile {

// The dialog all three commands show: ".dat" files preselected, no default extension.
FileDialog::Settings dialogSettings();

// Checks the chosen file and opens the catalogue before anything changes (a
// catalogue that cannot be opened throws DatabaseError, the open project left
// as it was), then shows the setup form of its kind and replays the file into
// it. A fault of the program there puts back the project that was open (as
// Save As writes it) or the start screen, and is thrown on to be told.
void open(mdiMain& main);
// Writes Save_String of the setup form of the current kind to the project's
// file, asking for a name while the project has none. With no setup form
// open neither asks nor writes.
void save(mdiMain& main);
void saveAs(mdiMain& main);

// A value as a project file holds it: every line break as LF, a character
// Windows-1252 lacks as "?". The file's values end in a carriage return.
QString heldAs(const QString& value);
// Whether `saved`, a value of a project file, is `value` as the file can hold
// it, case aside: what the program writes, it reads.
bool holds(const QString& saved, const QString& value);
// Where the entries hold a project file's value: the same text first, then
// case aside, then as the file can hold an entry; -1 when none does.
qsizetype entryOf(const QStringList& entries, const QString& saved);

// The setup kind a project text declares on its first line (1, 2 or 4), or 0
// with the reason in why.
int projectKind(const QString& text, const QString& fileName, QString* why);

} // namespace ProjectFile
