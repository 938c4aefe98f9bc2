#pragma once

#include <QString>

// What a box lays out of a text the program holds. Qt wraps a run that offers
// no place to break in time that grows with the square of its length, and a
// project file may hold a value of megabytes: a box shows such a run's
// beginning and a bounded part of the text, while its owner keeps the text whole.
class ShownText {
public:
    // The longest run shown whole: a path the system can name.
    static constexpr qsizetype Longest_Run = 4096;
    // What a box shows at most, the longest value a user types.
    static constexpr qsizetype Most_Shown = 64 * 1024;

    // Whether a run of the text offers no place to break for more than Longest_Run characters.
    static bool hasLongRun(const QString& text);
    // The text with every longer run cut to its beginning and "...", and cut
    // after Most_Shown characters with "...".
    static QString of(const QString& text);
};
