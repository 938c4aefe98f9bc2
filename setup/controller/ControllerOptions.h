#pragma once

#include "shell/AccessoryStore.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What [All Controllers], [Controller Option Names] and [Controller
// Accessories] hold for the six option levels of a controller: each level's
// values narrowed by the values chosen above it, the level captions, the
// configuration the six values name and its axis counts.
class ControllerOptions {
public:
    static constexpr int Levels = 6;

    // The values of level (1 to 6) for the values chosen on the levels above
    // (above.size() == level - 1), in the catalogue's order. Level 1 leaves out
    // "N/A", empty and Null values; the others every value but Null.
    static QStringList levelValues(const QString& controller, int level, const QStringList& above);

    // The six level captions, empty without a row.
    static QStringList captions(const QString& controller);

    struct Configuration {
        QString partNumber;
        bool jtrReady = false;
        bool duwReady = false;
        bool lumioReady = false;
        QString expansionNotes;
    };
    // The configuration of the six values; empty values and no readiness without a row.
    static Configuration configuration(const QString& controller, const QStringList& values);
    // The card rows the accessory dialog offers for the six saved values (OptionsTable::cards).
    static QVector<AccessoryStore::CardRow> cards(const QString& controller, const QStringList& values);

    // The axis counts of the configuration of the six values, from the row
    // that gives its part number (another row may hold the same number),
    // become the system's, as Done sets them. A count that is no whole number
    // within the form's axes (at least one axis) is the catalogue's fault, met
    // at the system's stage: that count stays as the system holds it, the
    // others are taken; without a row or part number none is.
    static void takeAxisCounts(const QString& controller, const QStringList& values);
    // The configuration of a controller and its six values, as Axis_Counts_Of names it.
    static QString configurationOf(const QString& controller, const QStringList& values);
    // Whether the system's axis counts are the saved configuration's, taken by its Done or at Open:
    // else they are a former configuration's, which the next Done replaces.
    static bool countsTaken();
    // The six values Controller_Options holds.
    static QStringList saved();

    // The controller's offered accessories, one row each in [Controller Accessory].
    static const QString& accessoriesSql();
};
