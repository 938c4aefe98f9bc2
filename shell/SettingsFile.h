#pragma once

#include <QString>

// Quenro.ini, where FileSearch finds it, read as its lines write it: lines of
// "[Section]", "Key=Value", comments (";" or "#") and blank ones, in UTF-8 or
// in the encoding its byte-order mark names. A value is the rest of its line,
// commas and all (QSettings reads "a,b" as a list whose text is empty), without
// blanks around it or the double quotes around the whole of it.
namespace SettingsFile {

// The last value of key in [section]; empty when no Quenro.ini is found or it
// sets none. A Quenro.ini that is there but is no regular file, is larger than
// a project file may be, cannot be read or holds a line of no such kind throws
// std::runtime_error naming the file and why, and is not read further.
QString value(const QString& section, const QString& key);

} // namespace SettingsFile
