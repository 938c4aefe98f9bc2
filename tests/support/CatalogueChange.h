#pragma once

#include "shell/Stage.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <random>
#include <utility>

struct ProjectValues;

// A catalogue a maker may ship next: statements that change a copy of a base
// catalogue, with what they touched, so that a check can tell a fault the
// change explains from one it does not. The changes come from the program's
// list of the columns it reads (Globals::Catalogue_Columns) and the base's
// own rows, so that a new table, column, option or value is covered as it
// comes.
class CatalogueChange {
public:
    enum Kind {
        Emptied,          // a table without rows
        Null,             // a column Null in every row
        EmptyText,        // a column '' in every row
        RowNull,          // a column Null in one row, one a project uses or one none does
        RowEmpty,         // a column '' in one row, as RowNull
        Doubled,          // every row of a table twice
        Added,            // a row with a new value in a list: an accessory, a card, an option, a length
        Withdrawn,        // one value of an options level gone with its rows
        ProductRemoved,   // every options row of one product gone
        Renamed,          // a part number, accessory or code changed to another text
        SecondRow,        // a second row for one key, with other values
        OtherCase,        // the names of a table in lower case
        PlaceholderCase,  // "N/A", "None", "Any", "No ..." of a table in lower case
        AxisCount,        // a controller's axis counts below the axes a project configures, or above its own
        Spaced,           // numbers with blanks around them, and "0 " for none
        OddText,          // a line break (CR LF), or a character outside Windows-1252, inside shown texts or levels
        OddKey,           // the same in a key a project holds, wherever the catalogue names it (rekeyed)
        ControllerChanged, // no statement: a controller chosen anew before its options' Done
        ExpansionOff,     // no statement: a project's expansion choice written off beside its cards
        Pair,             // two of the above at once
    };
    static constexpr int Kinds = Pair + 1;
    static QString kindName(Kind kind);

    Kind kind = Emptied;
    QStringList statements;
    // The tables the statements change, and those they take rows from.
    QStringList tables;
    QStringList removedFrom;
    // The columns made Null or empty, as "Table.Column": a step that needs a
    // value there meets the catalogue's damage.
    QStringList damaged;
    // The texts the statements wrote, which a lookup may fail to find.
    QStringList written;
    // The columns the statements change, as "Table.Column", "Table.*" for
    // every column of a table they add or take rows of or change whole.
    QStringList columns;
    // Each key the change writes otherwise, with its text now.
    QList<std::pair<QString, QString>> rekeyed;
    // The controller a ControllerChanged change chooses.
    QString controller;

    QString text() const
    {
        return kind == ControllerChanged ? QStringLiteral("controller %1 chosen").arg(controller)
            : kind == ExpansionOff       ? QStringLiteral("expansion choice off beside the cards")
                                         : statements.join(QLatin1String("; "));
    }
    // The project file of the kind with its expansion choice written off, as
    // the original's writer leaves it beside the cards while the accessory
    // dialog is open; none where the choice is not on.
    static std::optional<QByteArray> expansionOff(const QByteArray& file, int kind);
    // A project's keys (technology, product, series) as the changed catalogue
    // names them; whether it holds any the change writes otherwise.
    bool rekey(ProjectValues& values) const;

    // Every change of the catalogue at `path`. A part number, accessory or
    // code that one of the `held` texts contains (a project's lines, its
    // bill) is changed on its own; the other values of its column are
    // changed together, as they cannot change such a project one by one.
    // `controllers`: the configuration part number of each controller
    // project, with the highest axis it configures, whose counts are lowered
    // below it.
    static QList<CatalogueChange> all(const QString& path, const QStringList& held,
                                      const QList<std::pair<QString, int>>& controllers = {});
    // The stages of the values the change's columns give a project: what it reaches.
    QList<Stage> reached() const;
    // Each column the program reads (Globals::Catalogue_Columns) that the
    // guard's table of columns names in no row or in more than one, and each
    // column it names that the program does not read, as "Table.Column".
    static QStringList columnsWithoutTheirRow();

    // Whether the change, applied to a catalogue, may change nothing a
    // project holds (case aside) and tell nothing: it adds rows or writes
    // names in another case.
    bool changesNothing() const;
    // The change of `text` among `changes`, or a pair of two of them, which
    // names a change as a session's action list keeps it whichever pairs the
    // guard ranks first; none when it is neither.
    static std::optional<CatalogueChange> named(const QList<CatalogueChange>& changes, const QString& text);
    // One change of all(path, held), drawn.
    static CatalogueChange drawn(const QString& path, const QStringList& held, std::mt19937& rng);
};
