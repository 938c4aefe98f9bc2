#include "platform/MsgBox.h"

#include "platform/ShownText.h"
#include "platform/UserAction.h"
#include "platform/WindowFrame.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

static MsgBox::Answer firstButton(MsgBox::Buttons buttons)
{
    return (buttons == MsgBox::YesNo || buttons == MsgBox::YesNoCancel) ? MsgBox::Yes : MsgBox::OK;
}

// The answer of Escape or of closing the window, as a message box gives it.
static MsgBox::Answer escapeAnswer(MsgBox::Buttons buttons)
{
    switch (buttons) {
    case MsgBox::OKOnly: return MsgBox::OK;
    case MsgBox::YesNo: return MsgBox::No;
    default: return MsgBox::Cancel;
    }
}

// The screen a dialog is centred on: its parent's, else the one under the mouse.
static QScreen* screenFor(const QWidget* parent)
{
    if (parent)
        return parent->screen();
    QScreen* underMouse = QGuiApplication::screenAt(QCursor::pos());
    return underMouse ? underMouse : QGuiApplication::primaryScreen();
}

// The box of a message, on the screen it comes up on: a box wraps its text to
// its screen's width when it is shown, and a window made only then would still
// be on the primary screen.
static void compose(QMessageBox& box, const MsgBox::Message& message, QScreen* screen)
{
    box.setWindowTitle(message.title);
    box.setText(message.prompt);
    switch (message.icon) {
    case MsgBox::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgBox::Question: box.setIcon(QMessageBox::Question); break;
    case MsgBox::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgBox::Information: box.setIcon(QMessageBox::Information); break;
    case MsgBox::NoIcon: break;
    }
    switch (message.buttons) {
    case MsgBox::OKOnly: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgBox::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgBox::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgBox::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.winId();
    box.windowHandle()->setScreen(screen);
}

// The size of the box as it will be shown, and whether it shows its text
// whole: its label wraps only between words and cuts a longer one at its edge.
// A message box sets its size only when it is shown, so a twin is shown unseen
// (the box itself, shown so once, would come up where it was first placed).
struct ShownBox {
    QSize size;
    bool whole;
};
static ShownBox shownBox(const MsgBox::Message& message, QWidget* parent, QScreen* screen)
{
    QMessageBox twin(parent);
    compose(twin, message, screen);
    twin.setAttribute(Qt::WA_DontShowOnScreen);
    twin.show();
    const QList<QLabel*> labels = twin.findChildren<QLabel*>();
    const auto text = std::ranges::find(labels, twin.text(), &QLabel::text);
    return {twin.size(), text == labels.end() || (*text)->minimumSizeHint().width() <= (*text)->width()};
}

// The box's icon, text and buttons in a window of four fifths of the screen,
// the text wrapped to its width and scrolling, the buttons always in sight.
static int execScrolling(const QMessageBox& box, const QSize& available)
{
    QDialog dialog(box.parentWidget());
    dialog.setWindowTitle(box.windowTitle());

    auto* text = new QPlainTextEdit(box.text());
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* body = new QHBoxLayout;
    if (!box.iconPixmap().isNull()) {
        auto* icon = new QLabel;
        icon->setPixmap(box.iconPixmap());
        body->addWidget(icon, 0, Qt::AlignTop);
    }
    body->addWidget(text);

    // Both carry the same standard button values.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(box.standardButtons())));
    QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton* button) {
        dialog.done(buttons->standardButton(button));
    });

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(body);
    layout->addWidget(buttons);

    const QSize limit = available * 4 / 5;
    dialog.resize(std::min(limit.width(), QFontMetrics(text->font()).averageCharWidth() * 100),
                  limit.height());
    // Enter answers OK or Yes, as in the plain box.
    buttons->button(box.standardButtons() & QMessageBox::Ok ? QDialogButtonBox::Ok : QDialogButtonBox::Yes)
        ->setDefault(true);
    return dialog.exec();
}

MsgBox::Answer MsgBox::show(const QString& prompt, Buttons buttons, const QString& title, Icon icon)
{
    // What a refused action asks counts for nothing: it is put back and its cause told once.
    if (UserAction::refused())
        return escapeAnswer(buttons);
    UserAction::waits();
    if (Seam* seam = Seam::current())
        return seam->answer({prompt, buttons, title, icon});
    // A value of megabytes named in a message is shown cut, as a box shows it.
    const Message message{ShownText::of(prompt), buttons, title, icon};

    QWidget* parent = QApplication::activeWindow();
    QScreen* screen = screenFor(parent);
    const ScreenSeam* seam = ScreenSeam::current();
    // What the box may take of the screen, its frame set aside.
    const QSize available = (seam ? seam->available : screen->availableGeometry()).size() - WindowFrame::around(parent);
    const ShownBox shown = shownBox(message, parent, screen);
    const bool fits =
        shown.whole && shown.size.width() <= available.width() && shown.size.height() <= available.height();
    QMessageBox box(parent);
    compose(box, message, screen);
    switch (fits ? box.exec() : execScrolling(box, available)) {
    case QMessageBox::Ok: return OK;
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    default: return escapeAnswer(buttons);
    }
}

QStringList MsgBox::Seam::prompts() const
{
    QStringList out;
    for (const Message& m : m_messages)
        out << m.prompt;
    return out;
}

MsgBox::Answer MsgBox::Seam::answer(const Message& message)
{
    m_messages.append(message);
    if (m_answers.empty())
        return m_answerer ? m_answerer(message) : firstButton(message.buttons);
    const Answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}
