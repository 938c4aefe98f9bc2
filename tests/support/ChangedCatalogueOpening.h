#pragma once

#include "support/CatalogueChange.h"
#include "support/ProjectOpening.h"

#include <QString>
#include <QStringList>

// What File > Open of a project on a changed catalogue must do, against the
// same file opened on the catalogue before the change (the intact run):
// - refused (the load error alone; the project not named in the title) only
//   when a key it uses is gone: its drive, drive/controller, controller or a
//   motor key of some axis, decided from the changed catalogue's rows apart
//   from the program; and refused whenever one is gone;
// - else opened, telling at most one message box: identical, quietly
//   otherwise only in case or in bill lines the file does not hold (a
//   cable's part number, a controller-drive pair's accessory), or told: then
//   every non-empty line of the intact run's saved file that the changed
//   run's holds otherwise is named, quoted, by the message, a value of an
//   axis by a line about that axis (an entry's quantity and description
//   with the entry, an entry moved up or down its list with one that went or
//   came); a configuration discarded at Done keeps its lines; every
//   value it names differs, as the file holds it, and is what the file and
//   what Save As hold; a catalogue fault is named only beside such values;
//   what the project holds otherwise lies in what the stages of the values
//   the change's columns give leave (Reconciliation::rule), the axis counts
//   following the configuration; the axes above a complete configuration's
//   count that hold a choice are told kept, exactly those;
//   every bill line that came or went, if the file holds it, is named, save
//   those of the axes above a controller's lowered count, or above its
//   count raised (told, or taken by Done over a former configuration's
//   counts, as in a session); a withdrawn
//   options level opens the message with the options dialog's sentence, is
//   named by its saved value and is not written back;
// - a change that adds rows or writes names in another case tells nothing
//   and changes nothing held or billed;
// - the bill holds only what the changed catalogue offers (OfferedBill), and
//   is one bill at Open, after Done and at the reopen;
// - what Save As wrote reopens on the changed catalogue telling nothing,
//   billing the same and saving the same bytes.
// Values compare as the project file holds them: a line break as LF, a
// character outside Windows-1252 as "?". Faults are readable lines; none
// when the opening keeps every promise.
class ChangedCatalogueOpening {
public:
    enum Outcome { Identical, Quiet, Told, Refused };

    struct Verdict {
        Outcome outcome = Identical;
        // The first message with what it names left out, for counts by kind.
        QString messageKind;
        QStringList faults;
    };

    // What the intact run holds: the file opened as the run opens it, or the
    // project as it was shown when saved, whose configuration the run's Done
    // finishes (SessionChecks::differences).
    enum Reference { Opened, Shown };

    // `changed`: the catalogue file the run opened on.
    static Verdict judge(const CatalogueChange& change, const QString& changed, const ProjectOpening::Run& intact,
                         const ProjectOpening::Run& run, Reference reference = Opened);

    // The messages that tell more than a session on the changed catalogue
    // may tell again and again: the options dialog's message, Done's
    // question after it and the catalogue's faults the change explains.
    static QStringList toldAnew(const CatalogueChange& change, const QStringList& messages);

    // What the program wrote (`file`) opened (`opened`) on the catalogue it
    // was written on: in silence but for Done's question, billing what the
    // catalogue offers, saving the same bytes (`asWritten`) or what a
    // reopening completes and Done gives besides, and billing at Open the
    // axes the session that wrote it billed (`sessionBill`, its report;
    // none for a file no session wrote). Faults; none when it keeps every promise.
    static QStringList reopened(int kind, const QByteArray& file, const ProjectOpening::Once& opened, bool asWritten,
                                const QString& sessionBill = {});

    // The values of the project that the catalogue at `path` no longer
    // offers so that it can be shown at all (its product, drive or motor),
    // as readable lines; none when every one is offered.
    static QStringList gone(const QString& path, int kind, const ProjectValues& held);
};
