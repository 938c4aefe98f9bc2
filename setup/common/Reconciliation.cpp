#include "setup/common/Reconciliation.h"

#include "platform/DatabaseFault.h"
#include "platform/FlagGuard.h"
#include "platform/MsgBox.h"
#include "setup/common/AccessoryRequest.h"
#include "setup/common/NotOffered.h"
#include "shell/AxisRecord.h"
#include "shell/Dependents.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/ProjectFile.h"
#include "shell/ProjectValues.h"
#include "shell/frmAccessories.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

using namespace Globals;

namespace {

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// One line of the message, blaming neither side: the program cannot know
// whether the file or the catalogue changed.
QString told(const Dependents::Difference& d, bool axesNamed)
{
    const QString what =
        capitalized(axesNamed && d.axis ? QStringLiteral("Axis %1 %2").arg(d.axis).arg(d.what) : d.what);
    if (d.folded)
        return QStringLiteral("%1: \"%2\" in several rows in the project file, in one now.").arg(what, d.saved);
    if (d.saved.isEmpty())
        return QStringLiteral("%1: \"%2\" now, not in the project file.").arg(what, d.now);
    if (d.now.isEmpty())
        return QStringLiteral("%1: \"%2\" in the project file, none now.").arg(what, d.saved);
    return QStringLiteral("%1: \"%2\" in the project file, \"%3\" now.").arg(what, d.saved, d.now);
}

} // namespace

namespace {

using S = Stage;
using R = Reconciliation;

// Every stage, in the order of its enumeration.
constexpr R::Rule kRules[] = {
    // No value of its own is put back.
    {S::Project, R::Kept, S::Project},
    // The extras stay as the file holds them; the axis counts of a complete
    // configuration are the catalogue's, as its Done would take them, where
    // the file holds them for it (counts a former configuration left stay
    // until the user's Done).
    {S::System, R::TakenAsDone, S::System},
    // The product.
    {S::Controller, R::Refused, S::Controller},
    // The breakout, the options and what they give: the user's to choose again.
    {S::Breakout, R::LeftForUser, S::Breakout},
    {S::BreakoutPorts, R::LeftForUser, S::BreakoutPorts},
    {S::BreakoutLength, R::LeftForUser, S::BreakoutLength},
    {S::ControllerOptions, R::LeftForUser, S::ControllerOptions},
    {S::ControllerResult, R::LeftForUser, S::ControllerResult},
    {S::ControllerAccessories, R::LeftForUser, S::ControllerAccessories},
    {S::Axis, R::Kept, S::Axis},
    // The product of the axis.
    {S::Technology, R::Refused, S::Technology},
    {S::Drive, R::Refused, S::Drive},
    {S::DriveConfiguration, R::LeftForUser, S::DriveConfiguration},
    {S::DriveControllerResult, R::LeftForUser, S::DriveControllerResult},
    {S::DriveControllerAccessories, R::LeftForUser, S::DriveControllerAccessories},
    {S::ControllerConnection, R::LeftForUser, S::ControllerConnection},
    {S::ControllerCableLength, R::LeftForUser, S::ControllerCableLength},
    {S::DriveOffer, R::LeftForUser, S::DriveOffer},
    // The motor, down to the option that chooses its configuration.
    {S::Series, R::Refused, S::Series},
    {S::FrameSize, R::Refused, S::FrameSize},
    {S::StackLength, R::Refused, S::StackLength},
    {S::Winding, R::Refused, S::Winding},
    {S::FourthList, R::Refused, S::FourthList},
    {S::FifthList, R::Refused, S::FifthList},
    {S::CableOption, R::Refused, S::CableOption},
    {S::MotorOption, R::Refused, S::MotorOption},
    // The option list shows the gearhead chosen: the option goes with it.
    {S::Gearhead, R::LeftForUser, S::MotorOption},
    // What the motor's row gives, the voltage, the cables and the drive's part number.
    {S::MotorResult, R::LeftForUser, S::MotorResult},
    {S::MotorCableLength, R::LeftForUser, S::MotorCableLength},
    {S::FeedbackCableLength, R::LeftForUser, S::FeedbackCableLength},
    {S::Voltage, R::LeftForUser, S::Voltage},
    {S::Wiring, R::LeftForUser, S::Wiring},
    {S::DriveCode, R::LeftForUser, S::DriveCode},
    {S::DriveControllerPartNumber, R::LeftForUser, S::DriveControllerPartNumber},
    {S::Curve, R::LeftForUser, S::Curve},
};

constexpr bool everyStageInOrder()
{
    for (std::size_t i = 0; i < std::size(kRules); ++i)
        if (static_cast<std::size_t>(kRules[i].stage) != i)
            return false;
    return std::size(kRules) == static_cast<std::size_t>(S::Curve) + 1;
}
static_assert(everyStageInOrder(), "every stage has its outcome, in the order of the enumeration");

// Whether a fault met at the rule's stage cost a value the file holds, as the rule's outcome says.
bool costs(const R::Rule& rule, int axis, const ProjectValues& saved, const ProjectValues& now)
{
    switch (rule.outcome) {
    case R::LeftForUser:
        // A value a later step gave back as the file holds it (the "iQO"
        // part number, the motor's) cost nothing.
        return Dependents::lost(saved, now, rule.leaves, axis);
    case R::TakenAsDone: {
        // What stayed as the file holds it stands for the configuration the
        // file held it for: only another one now has lost it.
        const QString& held = saved.controller.configuration.Controller_Part_Number;
        return !held.isEmpty() && !ProjectFile::holds(held, now.controller.configuration.Controller_Part_Number);
    }
    case R::Refused:
    case R::Kept:
        return false;
    }
    return false;
}

// The opening under way.
Reconciliation* s_opening = nullptr;

} // namespace

const Reconciliation::Rule& Reconciliation::rule(Stage stage)
{
    return kRules[static_cast<std::size_t>(stage)];
}

Reconciliation::Reconciliation()
{
    s_opening = this;
}

Reconciliation::~Reconciliation()
{
    if (s_opening == this)
        s_opening = nullptr;
}

void Reconciliation::leave(Stage stage, int axis)
{
    if (rule(stage).outcome != LeftForUser)
        return;
    // A replay keeps what it restores: this value goes all the same.
    FlagGuard emptying(Loading_Project, false);
    Dependents::drop(rule(stage).leaves, axis);
}

void Reconciliation::left(Stage stage, int axis, const QString& fault)
{
    const int at = axis > 0 ? axis : Current_Axis;
    if (!fault.isEmpty() && std::ranges::none_of(m_faults, [&](const Fault& f) {
            return f.text == fault && f.stage == stage && f.axis == at;
        }))
        m_faults.append({fault, stage, at});
    leave(stage, axis);
}

void Reconciliation::attempt(Stage stage, int axis, const std::function<void()>& step)
{
    try {
        step();
    } catch (const DatabaseFault& fault) {
        if (rule(stage).outcome == Refused)
            throw;
        left(stage, axis, QString::fromUtf8(fault.what()));
    } catch (const NotOffered&) {
        if (rule(stage).outcome == Refused)
            throw;
        left(stage, axis, QString());
    }
}

void Reconciliation::met(const DatabaseFault& fault, Stage stage, int axis)
{
    if (rule(stage).outcome == Refused)
        throw fault;
    if (s_opening) {
        s_opening->left(stage, axis, QString::fromUtf8(fault.what()));
        return;
    }
    leave(stage, axis);
    // A record shown again (an axis switched to or copied, the axis list
    // rebuilt) meets what the step that chose the value met: told there once.
    if (!Loading_Project)
        MsgBox::show(QString::fromUtf8(fault.what()), MsgBox::OKOnly, Product_Title, MsgBox::Critical);
}

bool Reconciliation::headWith(const QString& sentence)
{
    if (!s_opening)
        return false;
    s_opening->m_heading = sentence;
    return true;
}

void Reconciliation::note(const QString& line)
{
    if (!line.isEmpty())
        m_notes << line;
}

QString Reconciliation::keptNotBilled(const QString& one, const QString& many, const QStringList& names)
{
    if (names.isEmpty())
        return {};
    if (names.size() == 1)
        return QStringLiteral("%1 %2 is kept but not billed.").arg(one, names.first());
    return QStringLiteral("%1 %2 and %3 are kept but not billed.")
        .arg(many, names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

void Reconciliation::storeAsShown(const AccessoryRequest& request)
{
    const AccessoryChoice before = *request.choice;
    if (frmAccessories* dialog = request.open(false))
        dialog->Store_Shown();
    Forms::unload<frmAccessories>();
    // The dialog stores in its list's and card rows' order, which a catalogue may sort otherwise.
    AccessoryStore::Keep_Places(before, *request.choice);
}

void Reconciliation::keepOfferedDriveAccessories(const AccessoryRequest& request, const AxisRecord& record)
{
    const QStringList offered = request.offered();
    const AccessoryStore::Offer offer {offered, {}, {}, {}};
    if (!AccessoryStore::Storable(request.context, offer, *request.choice)
        || !AccessoryStore::Listed_As_Offered(*request.choice, offered)) {
        *request.choice = AccessoryStore::Offered_Part(request.context, offer, *request.choice);
        storeAsShown(request);
    }
    if (!AccessoryStore::Offers(offered, record.Required_Drive_Accessory))
        left(Stage::DriveOffer, Current_Axis, QString());
}

void Reconciliation::tell(const std::function<void()>& readHeld, bool axesNamed) const
{
    const ProjectValues now = ProjectValues::current();
    ProjectValues saved = now;
    saved.exchange();
    try {
        readHeld();
    } catch (...) {
        saved.exchange();
        throw;
    }
    saved.exchange();

    QStringList lines;
    for (const Dependents::Difference& d : Dependents::differences(saved, now))
        lines << told(d, axesNamed);
    if (!lines.isEmpty())
        lines += m_notes;
    QStringList faults;
    // A fault told is one that cost a value the file holds.
    for (const Fault& f : m_faults)
        if (costs(rule(f.stage), f.axis, saved, now) && !faults.contains(f.text))
            faults << f.text;
    lines = faults + lines;
    // Nothing differs as the file holds it: the options dialog's sentence tells nothing either.
    if (lines.isEmpty())
        return;
    lines.prepend(QStringLiteral("The project file and the database %1 differ; the project now holds what the "
                                 "database offers:")
                      .arg(QFileInfo(System_Database.path()).fileName()));
    if (!m_heading.isEmpty())
        lines.prepend(m_heading);
    MsgBox::show(lines.join(QStringLiteral("\r\n")), MsgBox::OKOnly, Product_Title);
}
