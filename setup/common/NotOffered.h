#pragma once

#include <QString>

#include <stdexcept>

// A value a project file or a record shown again holds that the catalogue no
// longer offers as it holds it: the replay leaves it for the user or refuses
// the file, as the reconciliation's table says. Only this is taken for a
// withdrawn value; anything else thrown in a replay's step is a fault and goes on.
class NotOffered : public std::runtime_error {
public:
    explicit NotOffered(const QString& what) : std::runtime_error(what.toStdString()) {}
};
