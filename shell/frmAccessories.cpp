/*
 * Builds and runs the controller accessories dialog. It holds an accessory multi-select list, two
 * expansion option buttons and Card_Rows rows of card caption, quantity list and description.
 * Form_Load hides every card row and sizes the window to the list alone. optExp_Click fills the
 * rows from AccessoryStore::Cards for the expansion type, shows only those with a card, and grows
 * the window to fit them. store gathers the list, expansion and card choices into an
 * AccessoryStore::Choice for the setup kind captured at load and refreshes the opener's displays.
 * Form_Unload stores, then hands control back to the opener.
 */
#include "shell/frmAccessories.h"

#include "platform/Caption.h"
#include "platform/FlagGuard.h"
#include "platform/HandlerCall.h"
#include "platform/ListControl.h"
#include "platform/MsgBox.h"
#include "platform/MultiList.h"
#include "platform/OptionButton.h"
#include "platform/Twips.h"
#include "shell/AccessoryOwner.h"
#include "shell/AccessoryStore.h"
#include "shell/DialogSupport.h"
#include "shell/Forms.h"
#include "shell/SetupForm.h"
#include "shell/SetupKinds.h"

#include <QLabel>
#include <QPushButton>

// The expansion type whose cards are listed; a static shared by every instance, replaced only when
// AccessoryStore::Expansion_Type gives a non-empty type.
QString frmAccessories::strExpIO;
// Text shown in lblNote whenever the expansion option is chosen.
QString frmAccessories::strExpIO_Note;

namespace {

// Sizes in twips: the fixed width, the height with the list alone, and the height that holds
// kRowsInCardsHeight card rows.
constexpr int kWidth = 7425;
constexpr int kListHeight = 2910;
constexpr int kCardsHeight = 9300;
// Rows of the card table: first row, spacing, and the count that fits kCardsHeight.
constexpr int kFirstRowTop = 2580;
constexpr int kRowStep = 360;
constexpr int kRowsInCardsHeight = 14;
// Height added or removed per shown row relative to kRowsInCardsHeight; see the worked height in
// optExp_Click.
constexpr int kHeightPerRow = 400;
// Rows 15 to 17 fall back to "0" only when reopened, not with "No Expansion IO".
constexpr int kRowsResetByNoExpansion = 15;

// Captions of the first six rows as built. Later rows start with no card caption and "8 Analog
// Outputs" as description.
const char* const kCardCaptions[] = {"TUQ #",        "TUQ8-OUT-NPN", "TUQ8-OUT-PNP",
                                     "TUQ8-OUT-SSR", "TUQ8-OUT-HCR", "TUQ8-AN-IN"};
const char* const kDescCaptions[] = {"8 Digital Inputs (Sinking and Sourcing)",
                                     "8 Digital Sinking Outputs",
                                     "8 Digital Sourcing Outputs",
                                     "8 Digital High Voltage Low Current Relay Outputs",
                                     "8 Digital Low Voltage High Current Relay Outputs",
                                     "8 Analog Inputs"};

// Object name of an arrayed control, e.g. indexed("cmbTuq", 3) gives "cmbTuq(3)".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* label = new Caption(parent);
    label->setText(caption);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

void updateOwner(const QString& name)
{
    if (auto* owner = Forms::find<AccessoryOwner>(name))
        owner->Update_Accessories_Display();
}

void updateSetupForm(const QString& name)
{
    if (auto* form = Forms::find<SetupForm>(name))
        form->Update_Accessories_Display();
}

// Tells the user only when AccessoryStore::Store reports entries past its limit; zero stays
// silent.
void tellDropped(int dropped)
{
    if (dropped > 0)
        MsgBox::show(QStringLiteral("Only %1 accessories and expansion IO cards can be stored. The last %2 chosen "
                                    "were not stored.")
                         .arg(AccessoryStore::Entries)
                         .arg(dropped),
                     MsgBox::OKOnly, Globals::Product_Title, MsgBox::Exclamation);
}

} // namespace

frmAccessories::frmAccessories()
    : Form(Name, OwnedDialog)
{
    setCaption(QStringLiteral("Controller Accessories"));

    m_lstAccessories = new MultiList(this);
    m_lstAccessories->setObjectName(QStringLiteral("lstAccessories"));
    m_lstAccessories->setGeometry(Twips::rect(120, 120, 4815, 2160));

    m_optExp[0] = new OptionButton(QStringLiteral("No Expansion IO"), this);
    m_optExp[1] = new OptionButton(QStringLiteral("JTR or DUW"), this);
    for (int i = 0; i < 2; ++i) {
        m_optExp[i]->setObjectName(indexed("optExp", i));
        m_optExp[i]->setGeometry(Twips::rect(5160, 120 + i * 360, 2160, 315));
        // Each button passes its own index, though optExp_Click reads both buttons' states
        // instead.
        m_optExp[i]->setClickHandler([this, i] { optExp_Click(i); });
    }

    m_lblNote = makeLabel(this, QStringLiteral("lblNote"), QStringLiteral("4 TUQ Cards per JTR32"),
                          Twips::rect(5160, 840, 2160, 855));
    m_lblNote->setWordWrap(true);
    m_lblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_cmdDone = new QPushButton(QStringLiteral("Done"), this);
    m_cmdDone->setObjectName(QStringLiteral("cmdDone"));
    m_cmdDone->setGeometry(Twips::rect(5160, 1800, 2040, 435));
    connect(m_cmdDone, &QPushButton::clicked, this,
            [this] { HandlerCall::fromEventLoop([this] { cmdDone_Click(); }); });

    // Column headings sit 300 twips above the first row, at 2280.
    constexpr int headingTop = kFirstRowTop - 300;
    m_lblTuq = makeLabel(this, QStringLiteral("lblTuq"), QStringLiteral("Tuq Cards"),
                         Twips::rect(120, headingTop, 1620, 255));
    m_lblQuantity = makeLabel(this, QStringLiteral("lblQuantity"), QStringLiteral("Quantities"),
                              Twips::rect(1800, headingTop, 840, 255));
    m_lblDescription = makeLabel(this, QStringLiteral("lblDescription"), QStringLiteral("Description"),
                                 Twips::rect(2700, headingTop, 4605, 255));

    for (int r = 0; r < Card_Rows; ++r) {
        // Rows stack kRowStep apart, e.g. row 2 at 2580 + 2 * 360 = 3300 twips.
        const int top = kFirstRowTop + r * kRowStep;
        const QString card = r < 6 ? QString::fromLatin1(kCardCaptions[r]) : QString();
        const QString desc = QString::fromLatin1(r < 6 ? kDescCaptions[r] : "8 Analog Outputs");
        m_lblTuq_Card[r] = makeLabel(this, indexed("lblTuq_Card", r), card, Twips::rect(120, top, 1620, 255));
        m_cmbTuq[r] = new ListControl(this);
        m_cmbTuq[r]->setObjectName(indexed("cmbTuq", r));
        // The list starts 30 twips above its labels and is taller (315 against 255).
        m_cmbTuq[r]->setGeometry(Twips::rect(1800, top - 30, 780, 315));
        m_lblTuq_Desc[r] = makeLabel(this, indexed("lblTuq_Desc", r), desc, Twips::rect(2700, top, 4665, 255));
    }

    // Placed 1000 twips above kCardsHeight and hidden; optExp_Click moves it to the actual height
    // before showing it.
    m_lblWarning = makeLabel(this, QStringLiteral("lblWarning"),
                             QStringLiteral("Warning, this software does not check if the user exceeds the maximum "
                                            "expansion IO for the controller/drivecontroller or BusCoupler/Base."),
                             Twips::rect(120, kCardsHeight - 1000, 7185, 600));
    m_lblWarning->setWordWrap(true);
    m_lblWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblWarning->hide();
}

// Out-of-range indexes give nullptr rather than reading past the arrays.
OptionButton* frmAccessories::optExp(int index) const
{
    return index >= 0 && index < 2 ? m_optExp[index] : nullptr;
}

ListControl* frmAccessories::cmbTuq(int index) const
{
    return index >= 0 && index < Card_Rows ? m_cmbTuq[index] : nullptr;
}

QLabel* frmAccessories::lblTuq_Card(int index) const
{
    return index >= 0 && index < Card_Rows ? m_lblTuq_Card[index] : nullptr;
}

QLabel* frmAccessories::lblTuq_Desc(int index) const
{
    return index >= 0 && index < Card_Rows ? m_lblTuq_Desc[index] : nullptr;
}

void frmAccessories::setWindowHeight(int heightTwips)
{
    setSizeTwips(kWidth, heightTwips);
    // Grown by the cards, it stays where it was as far as the screen allows.
    keepOnScreen();
}

void frmAccessories::Form_Load()
{
    // Each quantity list offers "0" to "8", so index 0 is "0", which the No Expansion choice
    // relies on.
    for (ListControl* list : m_cmbTuq)
        for (int q = 0; q <= 8; ++q)
            list->addItem(QString::number(q));

    setWindowHeight(kListHeight);
    placeOverOwner();

    // The kind is captured once; store and Form_Unload use this value rather than reading
    // System_Type again.
    m_context = Globals::System_Type;
    // Kinds whose context has no expansion setting hide both option buttons; a kind with no
    // context at all keeps them shown.
    if (const auto* context = SetupKinds::accessoryContext(m_context); context && !context->expansion) {
        m_optExp[0]->hide();
        m_optExp[1]->hide();
    }
    // All card rows start hidden until an expansion choice shows them.
    for (int r = 0; r < Card_Rows; ++r) {
        m_cmbTuq[r]->hide();
        m_lblTuq_Card[r]->hide();
        m_lblTuq_Desc[r]->hide();
    }
    for (QLabel* label : {m_lblQuantity, m_lblTuq, m_lblDescription, m_lblNote})
        label->hide();
    // The toolbar stays off while the dialog is open; Form_Unload decides whether to turn it back
    // on.
    DialogSupport::setToolbarEnabled(false);
}

// An empty quantity shows no selection. A quantity that is not offered, e.g. "12", is appended to
// the list and then selected.
void frmAccessories::setQuantity(int row, const QString& quantity)
{
    ListControl* list = m_cmbTuq[row];
    if (quantity.isEmpty()) {
        list->setListIndex(-1);
        return;
    }
    // A quantity beyond the offered ones is shown (and stored) all the same.
    if (!list->setText(quantity)) {
        list->addItem(quantity);
        list->setText(quantity);
    }
}

// Each button's state is read directly, so the clicked index is not needed.
void frmAccessories::optExp_Click(int Index)
{
    (void)Index;
    if (m_optExp[0]->value()) {
        setWindowHeight(kListHeight);
        for (QLabel* label : {m_lblQuantity, m_lblTuq, m_lblDescription, m_lblNote})
            label->hide();
        // Index 0 is "0" (see Form_Load), so rows 0 to 14 drop to zero while the last rows keep
        // their quantities.
        for (int r = 0; r < kRowsResetByNoExpansion; ++r)
            m_cmbTuq[r]->setListIndex(0);
    }
    if (m_optExp[1]->value()) {
        // The type is looked up by the button's caption; an unknown caption leaves the previous
        // strExpIO in place.
        if (const QString type = AccessoryStore::Expansion_Type(m_optExp[1]->text()); !type.isEmpty())
            strExpIO = type;

        for (QLabel* label : {m_lblQuantity, m_lblTuq, m_lblDescription})
            label->show();
        m_lblNote->setText(strExpIO_Note);
        m_lblNote->show();

        int r = 0;
        // A type with more cards than rows shows the first 18. A damaged
        // required quantity is named where the user's choice shows the rows.
        QStringList damaged;
        const QVector<AccessoryStore::CardRow> rows = AccessoryStore::Cards(strExpIO, &damaged);
        // Damaged quantities are reported only when the dialog is visible, so filling it before it
        // shows raises no message.
        if (Visible())
            for (const QString& fault : damaged)
                MsgBox::show(fault, MsgBox::OKOnly, Globals::Product_Title, MsgBox::Critical);
        for (const AccessoryStore::CardRow& row : rows) {
            setQuantity(r, row.quantity);
            m_lblTuq_Card[r]->setText(row.card);
            m_lblTuq_Desc[r]->setText(row.description);
            ++r;
        }
        // Rows the query did not reach hold no card: no design caption shows through.
        for (; r < Card_Rows; ++r) {
            m_lblTuq_Card[r]->setText(QString());
            m_lblTuq_Desc[r]->setText(QString());
            m_cmbTuq[r]->setListIndex(-1);
        }

        // A row is shown exactly when it has a card caption, whether it came from the query or
        // remained from the design.
        int count = 0;
        for (r = 0; r < Card_Rows; ++r) {
            const bool shown = !m_lblTuq_Card[r]->text().isEmpty();
            m_cmbTuq[r]->setHidden(!shown);
            m_lblTuq_Card[r]->setHidden(!shown);
            m_lblTuq_Desc[r]->setHidden(!shown);
            count += shown ? 1 : 0;
        }
        // With 14 rows shown the height is 9300 twips; with 6 it is 9300 - 8 * 400 = 6100; with 18
        // it is 9300 + 4 * 400 = 10900.
        const int height = kCardsHeight - (kRowsInCardsHeight - count) * kHeightPerRow;
        setWindowHeight(height);
        // The warning stays 1000 twips above the new bottom. move takes pixels, so the twips are
        // converted first.
        m_lblWarning->move(m_lblWarning->x(), Twips::toPixels(height - 1000));
        m_lblWarning->show();
    }
}

// Restores saved quantities by card caption, matched case-insensitively: the first matching entry
// wins, rows with no caption are skipped, and unmatched cards keep their current quantity.
// quantity is read at the same index as entry.
void frmAccessories::Restore_Card_Quantities(const Globals::List21& entry, const Globals::List21& quantity)
{
    for (int r = 0; r < Card_Rows; ++r) {
        const QString card = m_lblTuq_Card[r]->text();
        if (card.isEmpty())
            continue;
        for (int q = 0; q < static_cast<int>(entry.size()); ++q) {
            if (entry[q].compare(card, Qt::CaseInsensitive) == 0) {
                setQuantity(r, quantity[q]);
                break;
            }
        }
    }
}

void frmAccessories::cmdDone_Click()
{
    Unload();
}

// Stores the dialog's choice for the kind captured at load and returns how many entries
// AccessoryStore::Store could not keep. Loading_Lists is held true until the stores and display
// refreshes finish, and restored at the end of the block.
int frmAccessories::store()
{
    const int number = m_context;
    const SetupKinds::AccessoryContext* context = SetupKinds::accessoryContext(number);
    const SetupKinds::Kind* opener = context ? SetupKinds::find(context->kind) : nullptr;
    int dropped = 0;
    {
        FlagGuard loading(Globals::Loading_Lists, true);
        AccessoryStore::Choice choice;
        // Each selected accessory is stored by its list text.
        for (int i : m_lstAccessories->selectedRows())
            choice.accessories << m_lstAccessories->list(i);
        choice.expansion = m_optExp[1]->value();
        // Every row is stored, including hidden ones with an empty caption, in row order.
        for (int r = 0; r < Card_Rows; ++r)
            choice.cards.append({m_lblTuq_Card[r]->text(), m_lblTuq_Desc[r]->text(), m_cmbTuq[r]->text()});
        // The breakout quantity follows the controller's options 2 and 3, as
        // the options dialog chose them or, on a level it could not restore,
        // as they were saved: as a reopen holds it to them.
        if (context && context->breakoutQuantity) {
            choice.controllerOption2 = Globals::Controller_Options[2];
            choice.controllerOption3 = Globals::Controller_Options[3];
        }
        // The expansion choice is stored with the cards it keeps, not before:
        // a project saved while the dialog is open holds the two together.
        if (context && context->expansion)
            *context->expansion = choice.expansion ? 1 : 0;
        dropped = AccessoryStore::Store(number, choice);

        // Openers that are not loaded (or not built yet) are skipped.
        if (opener) {
            if (context->byOptionsDialog)
                updateOwner(opener->optionsDialog);
            if (opener->formShowsAccessories)
                updateSetupForm(opener->form);
        }
    }
    return dropped;
}

// Stores without closing and tells the user about any entries that were not kept.
void frmAccessories::Store_Shown()
{
    tellDropped(store());
}

// The unload always goes ahead; cancel is not set. The context and opener are looked up before
// storing, from the kind captured at load.
void frmAccessories::Form_Unload(bool& cancel)
{
    (void)cancel;
    const SetupKinds::AccessoryContext* context = SetupKinds::accessoryContext(m_context);
    const SetupKinds::Kind* opener = context ? SetupKinds::find(context->kind) : nullptr;
    const int dropped = store();

    // Back to the options dialog that opened the dialog (the toolbar stays off
    // while it is open), else to the setup form.
    if (opener) {
        // System_Type is put back to the opener's kind, which may differ from the value it holds
        // after other dialogs ran.
        Globals::Current_Form = context->byOptionsDialog ? opener->optionsDialog : opener->form;
        Globals::System_Type = opener->number;
        DialogSupport::setToolbarEnabled(!context->byOptionsDialog);
    }
    tellDropped(dropped);
}
