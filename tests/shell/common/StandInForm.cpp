/*
 * Records every lifecycle, list and save call made on a form into the static log, and lets a test
 * steer loading, unloading and saving through the static config. Each instance gets a name and a
 * kind. The constructor wires the two lists' click handlers to log entries. Form_Load and
 * Form_Unload change the shared Globals state only for kinds other than 0. Both statics live until
 * reset() is called, so a test should call it before each run.
 */
#include "StandInForm.h"

#include "platform/ListControl.h"
#include "platform/MsgBox.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/mdiMain.h"

#include <stdexcept>

// Shared by every instance, so entries from different forms interleave in call order.
QStringList StandInForm::log;
// Also shared: a setting made once applies to every form until reset() runs.
StandInForm::Config StandInForm::config;

void StandInForm::reset()
{
    log.clear();
    config = {};
}

void StandInForm::registerAs(const QString& name, int kind)
{
    // The factory captures name and kind by value, so each creation through Forms builds a new
    // form of the same kind.
    Forms::registerForm(name, [name, kind] { return new StandInForm(name, kind); });
}

StandInForm::StandInForm(const QString& name, int kind)
    : Form(name), shaft(new ListControl(this)), options(new ListControl(this)), m_kind(kind)
{
    shaft->setObjectName(QStringLiteral("cmbShaft_options"));
    options->setObjectName(QStringLiteral("cmbOptions"));
    // The detail is the list's text at the moment of the click, not at construction.
    shaft->setClickHandler([this] { note(QStringLiteral("cmbShaft_options"), shaft->text()); });
    options->setClickHandler([this] {
        // What the motor-options handler finds in the record when it runs.
        const AxisRecord& r = Globals::Current_Record();
        // For list text "X", shaft "K" and gearhead "G10", the logged detail is "X|K|G10".
        note(QStringLiteral("cmbOptions"), options->text() + '|' + r.Shaft_Option + '|' + r.Gearhead_Code);
    });
}

void StandInForm::note(const QString& call, const QString& detail) const
{
    // A null detail adds no brackets, but an empty one adds "[]". With Loading_Lists set, Load on
    // frmGear logs "Load:frmGear{L}".
    log << call + QLatin1Char(':') + Name() + (detail.isNull() ? QString() : '[' + detail + ']')
               + (Globals::Loading_Lists ? QStringLiteral("{L}") : QString());
}

void StandInForm::Form_Load()
{
    note(QStringLiteral("Load"));
    // Kind 0 only logs, so dialogs leave Current_Axis, Current_Form and System_Type untouched.
    if (m_kind == 0)
        return;
    Globals::Current_Axis = 1;
    // Runs after Current_Axis is set to 1, so "Reset" follows "Load" in the log.
    Reset();
    Globals::Current_Form = Name();
    Globals::System_Type = m_kind;
}

void StandInForm::Form_Unload(bool& cancel)
{
    note(QStringLiteral("Unload"));
    // The "Unload" entry is still logged when the unload is refused.
    if (config.refuseUnload) {
        cancel = true;
        return;
    }
    // While a project is loading, closing a setup form does not return to the selection form.
    if (m_kind == 0 || Globals::Loading_Project)
        return;
    Forms::get(QStringLiteral("frmSelection"))->Show();
    if (mdiMain* main = mdiMain::instance())
        main->showStartState();
    Globals::Current_Form = QStringLiteral("frmSelection");
}

void StandInForm::Reset()
{
    note(QStringLiteral("Reset"));
}

void StandInForm::Reset_Axis()
{
    note(QStringLiteral("Reset_Axis"));
}

void StandInForm::Load_Previous_Values()
{
    note(QStringLiteral("Load_Previous_Values"));
    // A count of 2 makes the first two calls throw and the third proceed.
    if (config.faultLoads > 0) {
        --config.faultLoads;
        throw std::logic_error("a fault of the program");
    }
    if (config.rejectLoad) {
        // As a setup form does with a file it cannot replay: its message, flags left set.
        Globals::Loading_Lists = true;
        MsgBox::show(QStringLiteral("Error Incompatible File Format or Motor/Drive No Longer Available"),
                     MsgBox::OKOnly, QStringLiteral("Brevan Quenro"));
        return;
    }
    // Only a load that neither throws nor is rejected clears Loading_Project.
    Globals::Loading_Project = false;
}

QString StandInForm::Save_String()
{
    note(QStringLiteral("Save_String"));
    return config.saveText;
}

void StandInForm::Update_Accessories_Display()
{
    note(QStringLiteral("Update_Accessories_Display"));
}
