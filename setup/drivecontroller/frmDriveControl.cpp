/*
 * Runs the drive/controller options dialog. OptionsLevelsDialog fills each level list through
 * listLevel, titles the levels through levelCaptions and passes the chosen values to configure.
 * configure copies the matching [All DriveControllers] row into the Drive_Controller_* globals,
 * rebuilds the part number through DriveControllerPartNumber and also writes the text to the setup
 * form when that form exists. Withdrawing a configuration rebuilds the part number without new
 * options and hides the setup form's accessories, while finishing or closing refreshes the setup
 * form. The dialog's accessory request and the static offer come from one description built from
 * the globals.
 */
#include "setup/drivecontroller/frmDriveControl.h"

#include "platform/ListControl.h"
#include "setup/common/FormControls.h"
#include "setup/common/OptionsTable.h"
#include "setup/common/SelectionCascade.h"
#include "setup/common/TextBox.h"
#include "setup/drivecontroller/DriveControllerPartNumber.h"
#include "setup/drivecontroller/frmDriveController_Setup.h"
#include "shell/Globals.h"
#include "shell/frmAccessories.h"

#include <QLabel>

using namespace Globals;

namespace {

const QString kNotApplicable = QStringLiteral("N/A");
const OptionsTable kTable(QStringLiteral("All DriveControllers"), QStringLiteral("DriveController Name"));

// Drive_Controller_Name is read on each call, so every query runs for the drive/controller chosen
// at that moment, followed by the given option values.
QVariantList bound(const QStringList& options)
{
    return OptionsTable::bound(Drive_Controller_Name, options);
}

// Built with Levels, so the row is looked up from the full set of level choices; configure reads
// exactly these four columns.
const QString kConfiguration = kTable.rowSql(frmDriveControl::Levels,
                                             {QStringLiteral("PartNumber"), QStringLiteral("JTR Ready"),
                                              QStringLiteral("DUW Ready"), QStringLiteral("Expansion IO Notes")});

// The single parameter is the drive/controller name. The Option1 to Option4 Name columns of the
// first row become the level captions.
const QString kOptionNames = QStringLiteral(
    "SELECT [DriveController Option Names].[DriveController Name], "
    "[DriveController Option Names].[Drivecontroller Option1 Name], "
    "[DriveController Option Names].[Drivecontroller Option2 Name], "
    "[DriveController Option Names].[Drivecontroller Option3 Name], "
    "[DriveController Option Names].[Drivecontroller Option4 Name] "
    "From [DriveController Option Names] WHERE ((([DriveController Option Names].[DriveController Name])=?));");

// Empty and N/A accessories are filtered out, so the offered list shows no placeholders. The list
// is sorted by accessory name.
const QString kOfferedAccessories = QStringLiteral(
    "SELECT [DriveController Accessories].[DriveController Name], "
    "[DriveController Accessories].[DriveController Accessory] From [DriveController Accessories] WHERE "
    "((([DriveController Accessories].[DriveController Name])=?) AND "
    "(Not ([DriveController Accessories].[DriveController Accessory])='' And Not "
    "([DriveController Accessories].[DriveController Accessory])='N/A')) "
    "ORDER BY [DriveController Accessories].[DriveController Accessory];");

// Rebuilt on every call, so readiness and expansion I/O reflect the globals at that moment. Picked
// accessories are written through the pointer into Drive_Controller_Accessories.
AccessoryRequest accessories()
{
    return {Drive_Controller_Name,
            kOfferedAccessories,
            QStringLiteral("DriveController Accessory"),
            QStringLiteral("Drive/Controller Accessories"),
            SetupKinds::DriveController,
            &Drive_Controller_Accessories,
            AccessoryRequest::Expansion {Drive_Controller_JTR_Ready, Drive_Controller_DUW_Ready, false,
                                         Drive_Controller_Expansion_IO != 0}};
}

QStringList savedOptions()
{
    // Drive_Controller_Options is indexed from 1: element 0 is skipped and entries 1 to Levels are
    // copied. The list must therefore hold at least Levels + 1 entries.
    return {Drive_Controller_Options.begin() + 1, Drive_Controller_Options.begin() + 1 + frmDriveControl::Levels};
}

} // namespace

frmDriveControl::frmDriveControl()
    : OptionsLevelsDialog(
          {SetupKinds::DriveController, Levels, 1, QStringLiteral("Drive/Controller"),
           QStringLiteral("picDriveController"),
           QStringLiteral("Previously selected DriveController option no longer available or restructured."),
           &Drive_Controller_Options, Stage::DriveConfiguration, Stage::DriveControllerResult,
           // The part-number box holds four lines, down to the notes caption.
           {7290, 6060, 3480, {4080, 360, 2880, 2475}, {240, 3240, 3480, 1020}, {4080, 3240, 2880, 1620},
            {4080, 5040, 1380, 420}, {5580, 5040, 1380, 420}}})
{
    // Added as shown with the result, so the notes caption and box appear only together with the
    // part number.
    addShownWithResult(FormControls::label(this, QStringLiteral("lblNotes"), QStringLiteral("Notes"), 240, 4320, 3480));
    addShownWithResult(FormControls::make<TextBox>(this, QStringLiteral("txtNotes"), 240, 4560, 3480, 900));
}

void frmDriveControl::listLevel(ListControl* list, int level, const QStringList& above) const
{
    // Rows without a name are no drive/controller's: none chosen lists nothing.
    if (Drive_Controller_Name.isEmpty())
        return;
    // Level 1 lists no empty value; below it an empty value is an option like any other.
    SelectionCascade::fillDistinct(list, kTable.levelSql(level), bound(above), QStringLiteral("Option%1").arg(level),
                                   level > 1);
}

QStringList frmDriveControl::levelCaptions() const
{
    // eof never changes inside the loop, so the result is all-or-nothing. With a row there are
    // four captions; with no row, for example an unknown name, the list is empty.
    const Recordset& rs = Run_Query(kOptionNames, {Drive_Controller_Name});
    QStringList captions;
    for (int level = 1; level <= Levels && !rs.eof(); ++level)
        captions << rs.text(QStringLiteral("Drivecontroller Option%1 Name").arg(level));
    return captions;
}

QString frmDriveControl::configure(const QStringList& chosen)
{
    // Options that name no configuration build nothing.
    if (const Recordset& rs = Run_Query(kConfiguration, bound(chosen)); !rs.eof()) {
        // Expansion notes and readiness change only when a row matches. Otherwise the earlier
        // values stay.
        frmAccessories::strExpIO_Note = rs.text(QStringLiteral("Expansion IO Notes"));
        Drive_Controller_JTR_Ready = rs.boolean(QStringLiteral("JTR Ready"));
        Drive_Controller_DUW_Ready = rs.boolean(QStringLiteral("DUW Ready"));
        // An empty code is as absent as a Null one.
        const QString code = rs.text(QStringLiteral("PartNumber"));
        // N/A keeps the option code non-empty, and build only forms a part number from a non-empty
        // code.
        Drive_Controller_Option_Code = code.isEmpty() ? kNotApplicable : code;
    }
    // Runs even when no row matched, so an earlier option code, or an iQO motor part number, still
    // sets the part number.
    DriveControllerPartNumber::build(Current_Record());
    return showPartNumber();
}

QString frmDriveControl::showPartNumber() const
{
    const QString text = DriveControllerPartNumber::driveText();
    // If the setup form is absent, only its box goes unwritten; the text is still returned.
    if (auto* setup = setupForm<frmDriveController_Setup>())
        setup->txtDriveController()->setText(text);
    return text;
}

void frmDriveControl::configurationWithdrawn()
{
    // A part number that is the motor's own does not wait for the options.
    DriveControllerPartNumber::build(Current_Record());
    if (auto* setup = setupForm<frmDriveController_Setup>())
        setup->hideAccessories();
}

AccessoryRequest frmDriveControl::accessoryRequest() const
{
    return accessories();
}

void frmDriveControl::configurationDone(bool complete)
{
    // Only a complete configuration reveals the box and its label. An incomplete one leaves their
    // visibility as it was.
    if (auto* setup = setupForm<frmDriveController_Setup>(); setup && complete) {
        setup->txtDriveController()->show();
        setup->lblDriveController()->show();
    }
    // Built by each choice that gives it (a level, the voltage): what they met was told there.
    showPartNumber();
}

void frmDriveControl::closed(bool)
{
    // Runs however the dialog closed, so both forms always show the stored accessories.
    Update_Accessories_Display();
}

void frmDriveControl::Update_Accessories_Display()
{
    // The dialog's own display is refreshed first, then the setup form's.
    OptionsLevelsDialog::Update_Accessories_Display();
    if (auto* setup = setupForm<frmDriveController_Setup>())
        setup->Update_Accessories_Display();
}

AccessoryStore::Offer frmDriveControl::Offered_Accessories()
{
    AccessoryStore::Offer offer;
    offer.accessories = accessories().offered();
    // Cards are looked up from the saved options of levels 1 to Levels, not from the choices on
    // screen.
    offer.cards = kTable.cards(Drive_Controller_Name, savedOptions(), false);
    return offer;
}
