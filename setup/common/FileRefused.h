#pragma once

#include <QString>

#include <stdexcept>

// A project file no writer produces, as its reader finds it (lines missing, a
// number line without a number, accessory lists no dialog stores): the file is
// refused with the load error, as it is for a product the catalogue no longer
// offers (NotOffered). Anything else a replay throws is the program's fault.
class FileRefused : public std::runtime_error {
public:
    explicit FileRefused(const QString& what) : std::runtime_error(what.toStdString()) {}
};
