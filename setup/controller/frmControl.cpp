/*
 * Six-level controller options dialog built on OptionsLevelsDialog. Each level's values, the
 * captions and the finished configuration come from ControllerOptions for the current
 * Controller_Name. configure copies the chosen configuration's readiness flags, expansion notes
 * and part number into the globals. configurationDone then takes the catalogue's axis counts and
 * shows the part number on the setup form. A close by the user rebuilds that form's axis list to
 * Total_Axes. The accessory request and offer are rebuilt from the controller globals on each
 * call, and activation brings the accessories dialog back in front when it is the current form.
 */
#include "setup/controller/frmControl.h"

#include "platform/HandlerCall.h"
#include "platform/ListControl.h"
#include "setup/common/FormControls.h"
#include "setup/controller/ControllerOptions.h"
#include "setup/controller/frmController_Setup.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/frmAccessories.h"

#include <QEvent>
#include <QLabel>

using namespace Globals;

// Levels are numbered from 0: levels 2 and 3, which carry a controller's axis
// count, are cmb1(1) and cmb1(2).
frmControl::frmControl()
    : OptionsLevelsDialog({SetupKinds::Controller, Levels, 0, QStringLiteral("Controller"),
                           QStringLiteral("picController"),
                           QStringLiteral("Previously selected controller option no longer available or restructured."),
                           &Controller_Options, Stage::ControllerOptions, Stage::ControllerResult,
                           {7275, 8010, 3255, {3840, 360, 2160, 1860}, {240, 4800, 3255, 495},
                            {3840, 2640, 3135, 1815}, {3840, 4560, 1455, 375}, {5400, 6360, 1575, 495}}})
{
    auto* warning = FormControls::make<QLabel>(this, QStringLiteral("lblWarning"), 240, 5520, 6735, 615);
    warning->setText(QStringLiteral("Warning, this software does not check if the user has selected the correct "
                                    "number of stepper and servo axis for the selected drives.  This is up to "
                                    "the user."));
    // Wrapped and top-aligned so that the three sentences fit the fixed 6735 by 615 box.
    warning->setWordWrap(true);
    warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Adds the level's values to whatever the list already holds, since nothing here clears it; the
// values depend on the controller and on the values chosen on the levels above.
void frmControl::listLevel(ListControl* list, int level, const QStringList& above) const
{
    list->addItems(ControllerOptions::levelValues(Controller_Name, level, above));
}

QStringList frmControl::levelCaptions() const
{
    return ControllerOptions::captions(Controller_Name);
}

// A combination with no catalogue row gives empty values and no readiness, so the part number is
// cleared and all three readiness flags fall to false.
QString frmControl::configure(const QStringList& chosen)
{
    const ControllerOptions::Configuration c = ControllerOptions::configuration(Controller_Name, chosen);
    Controller_DUW_Ready = c.duwReady;
    Controller_JTR_Ready = c.jtrReady;
    Controller_LUMIO_Ready = c.lumioReady;
    frmAccessories::strExpIO_Note = c.expansionNotes;
    Controller_Part_Number = c.partNumber;
    return c.partNumber;
}

namespace {
// Built anew on each call from the current globals, so the expansion flags are those of the latest
// configure; expansion I/O counts as present for any nonzero Controller_Expansion_IO.
AccessoryRequest accessories()
{
    return {Controller_Name,
            ControllerOptions::accessoriesSql(),
            QStringLiteral("Controller Accessory"),
            QStringLiteral("Controller Accessories"),
            SetupKinds::Controller,
            &Controller_Accessories,
            AccessoryRequest::Expansion {Controller_JTR_Ready, Controller_DUW_Ready, Controller_LUMIO_Ready,
                                         Controller_Expansion_IO != 0}};
}
} // namespace

AccessoryRequest frmControl::accessoryRequest() const
{
    return accessories();
}

// Offers the controller's accessories, the card rows of the six saved values, and the values at
// indexes 2 and 3 of Controller_Options.
AccessoryStore::Offer frmControl::Offered_Accessories()
{
    AccessoryStore::Offer offer;
    offer.accessories = accessories().offered();
    // Cards only where the saved configuration takes them.
    offer.cards = ControllerOptions::cards(Controller_Name, ControllerOptions::saved());
    offer.controllerOption2 = Controller_Options[2];
    offer.controllerOption3 = Controller_Options[3];
    return offer;
}

// An incomplete configuration clears the part number and leaves the axis counts alone. A complete
// one takes the catalogue's counts only when they are not already the saved configuration's.
void frmControl::configurationDone(bool complete)
{
    if (!complete) {
        Controller_Part_Number.clear();
        return;
    }
    // A count the catalogue cannot give is named once and stays as it was.
    if (!ControllerOptions::countsTaken())
        ControllerOptions::takeAxisCounts(Controller_Name, ControllerOptions::saved());
    if (auto* setup = setupForm<frmController_Setup>())
        setup->Show_Controller_Part_Number(true);
}

// Rebuilding to Total_Axes picks up any count a Done changed; passing false refreshes the part
// number text but leaves its box and label hidden or shown as they were.
void frmControl::closed(bool byUser)
{
    // Taken down with the setup form or the main window, the dialog leaves
    // the setup form alone.
    if (auto* setup = setupForm<frmController_Setup>(); setup && byUser) {
        // A smaller count hides the axes beyond it and empties none: a larger
        // one shows them again as they were.
        setup->Rebuild_Axis_List(Total_Axes);
        setup->Show_Controller_Part_Number(false);
    }
}

// Runs when this dialog becomes active: if the accessories dialog is the current form, it is
// raised and activated again so that it stays in front of this one.
void frmControl::Form_Activate()
{
    if (Current_Form != frmAccessories::Name)
        return;
    if (Form* dialog = Forms::find<frmAccessories>()) {
        dialog->frameWidget()->raise();
        dialog->frameWidget()->activateWindow();
    }
}

void frmControl::changeEvent(QEvent* event)
{
    OptionsLevelsDialog::changeEvent(event);
    // The handler is queued to run from the event loop, not inside the activation change itself.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        HandlerCall::fromEventLoop([this] { Form_Activate(); });
}
