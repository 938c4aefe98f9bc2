#pragma once

#include "shell/AccessoryStore.h"
#include "shell/Stage.h"

#include <QStringList>

#include <functional>

class DatabaseFault;
struct AccessoryRequest;
struct AxisRecord;

// One File > Open of a project against the catalogue, in one place: what the
// replay does with a value the catalogue does not offer as the file holds it,
// or meets damaged at its step, and what the user is told of it.
//
// Each value of the project (a row of the stage table, Dependents) takes the
// outcome of its stage in one table (`rule`): the product (drive,
// drive/controller, controller) and the motor, from its series to the motor
// option that chooses its configuration, refuse the file with the load error,
// as the catalogue that lacks them cannot show the project at all; the axis
// counts of a complete configuration are taken as its Done would take them;
// anything else is left for the user, emptied with what derives from it, and
// the project opens. A fault of the catalogue costs only the value it is in: the
// step that meets it names it with that value's stage (`met`) and goes on.
// Once the replay is done, every value the file holds that the project now
// holds otherwise is named in one message, with each fault of the catalogue
// that cost one.
class Reconciliation {
public:
    enum Outcome {
        // The file is refused with the load error.
        Refused,
        // The value, and what derives from it, is emptied for the user to choose again.
        LeftForUser,
        // No step puts a value of the stage back: the project keeps what the file holds.
        Kept,
        // Open takes the value from the catalogue as Done would (the axis
        // counts of a complete configuration the file holds them for; a former
        // configuration's stay until the user's Done); a value it cannot take stays as
        // the file holds it, which costs that value only where the file holds
        // it for another configuration than the one the project now has.
        TakenAsDone,
    };
    struct Rule {
        Stage stage;
        Outcome outcome;
        // What leaving the value empties: its own stage, or the one whose
        // list shows it (a gearhead is the motor option the list shows).
        Stage leaves;
    };
    // The table of outcomes: what a value at the stage that the catalogue no
    // longer offers, or whose step meets the catalogue's fault, does to the file.
    static const Rule& rule(Stage stage);

    // The opening under way, while it lives: the faults steps meet join its message.
    Reconciliation();
    ~Reconciliation();
    Reconciliation(const Reconciliation&) = delete;
    Reconciliation& operator=(const Reconciliation&) = delete;

    // A step of the replay that puts back a value at the stage of the axis
    // (0 for a value of the system): a value it finds not offered (NotOffered)
    // or damaged (DatabaseFault) refuses the file (it throws on) or is left for
    // the user; anything else it throws goes on.
    void attempt(Stage stage, int axis, const std::function<void()>& step);
    // A step met the catalogue's damage in a value it needs, at the value's
    // stage: that value is left as the table says (the file refused where it
    // refuses), and the step goes on with the rest. While a project opens the
    // fault joins the opening's message; else a step the user takes tells it
    // at once, and a record shown again tells nothing.
    static void met(const DatabaseFault& fault, Stage stage, int axis = 0);

    // What the accessory dialog stores for `request` when it is opened and
    // closed with nothing changed, as the options dialog's Done stores it;
    // what was stored keeps its place.
    static void storeAsShown(const AccessoryRequest& request);
    // The drive accessories of the current axis that the catalogue no longer
    // offers, or no longer lists, as the file holds them (an entry gone, one
    // held in two rows, a listed one withdrawn): stored again as the
    // accessory dialog stores what it shows; and its required drive
    // accessory, which one of them must name.
    void keepOfferedDriveAccessories(const AccessoryRequest& request, const AxisRecord& record);

    // Once the replay and the restore of the options dialog it opened are
    // done: the values the file holds, read by `readHeld` into the program's
    // state over a copy of the reopened values, set against the reopened
    // ones; one message names each value that differs and what the project
    // now holds, and each fault of the catalogue met that cost a value the
    // file holds (what Save As wrote reopens with nothing told), after `heading` (the
    // options dialog's sentence for a level it could not restore) when given.
    // `axesNamed`: the project has axes of its own (a controller's).
    void tell(const std::function<void()>& readHeld, bool axesNamed) const;
    // The sentence that opens the message of the opening under way (an
    // options level no longer offered); false when no project is opening.
    static bool headWith(const QString& sentence);
    // A line told after the differences, when there are any (none for empty).
    void note(const QString& line);
    // The note that names what the record keeps and the bill does not hold
    // (`one` or `many` of it, as "Axis"/"Axes"); empty for none.
    static QString keptNotBilled(const QString& one, const QString& many, const QStringList& names);

private:
    // The value at the stage is left as the table says, also while a replay keeps values.
    static void leave(Stage stage, int axis);
    void left(Stage stage, int axis, const QString& fault);

    // A fault of the catalogue met, with the stage of the value it cost.
    struct Fault {
        QString text;
        Stage stage;
        int axis;
    };
    QList<Fault> m_faults;
    QStringList m_notes;
    QString m_heading;
};
