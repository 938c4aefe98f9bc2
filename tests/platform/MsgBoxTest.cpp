/*
 * Exercises MsgBox::show on prompts from a two-line note up to megabytes of text, checking the box
 * it puts up and the answer it returns. showAndPress queues a check for the next pass of the event
 * loop, which runs inside the modal box, and then closes the box with a key. A short prompt stays
 * a plain QMessageBox, while the longer ones in these tests show their text in a QPlainTextEdit.
 * MsgBox::ScreenSeam sets the available screen area for as long as it lives, so one loop can try
 * several screen sizes.
 */
#include "platform/MsgBox.h"
#include "platform/ShownText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs check on the box MsgBox::show puts up, then presses key in it.
MsgBox::Answer showAndPress(const QString& prompt, MsgBox::Buttons buttons, Qt::Key key,
                            const std::function<void(QWidget&)>& check)
{
    // A zero-delay timer fires only once MsgBox::show has entered its modal loop, so the box is
    // the active modal widget by then, and the captured references are used while show is still
    // running.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            ADD_FAILURE() << "no box up";
            return;
        }
        check(*box);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // The key goes to the focused child first, as a user's key would, and to the box only if
        // nothing has focus.
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : box, &press);
        // A box left up would keep show blocked, so it is closed here and the test can go on to
        // its next case.
        if (box->isVisible()) {
            ADD_FAILURE() << "the key left the box up";
            box->close();
        }
    });
    // Title and icon stay fixed. Only the prompt, the buttons and the key change the answer.
    return MsgBox::show(prompt, buttons, "Brevan Quenro", MsgBox::Exclamation);
}

} // namespace

// Every difference of a project from the catalogue in one message: the box
// stays on the screen with its buttons, the text wraps and scrolls, whole.
TEST(MsgBox, LongPromptScrollsInABoxOnTheScreen)
{
    QStringList lines;
    for (int i = 1; i <= 33; ++i)
        lines << QString("Position %1: the catalogue no longer offers the drive the project names, so it is billed "
                         "at what the maker quotes for its nearest successor today.")
                     .arg(i);
    // This line holds over 600 characters with no space, so the box must wrap it anywhere to avoid
    // a horizontal scroll bar.
    lines[20] = "Picture file: /" + QString("deep/").repeated(120) + "drive.png"; // no place to wrap
    // The prompt uses CRLF line ends. The scrolling text is expected to show them as single
    // newlines.
    const QString prompt = lines.join("\r\n");

    // The same box is answered twice: Return gives Yes and Escape gives No.
    for (auto [key, answer] : {std::pair{Qt::Key_Return, MsgBox::Yes}, std::pair{Qt::Key_Escape, MsgBox::No}}) {
        EXPECT_EQ(showAndPress(prompt, MsgBox::YesNo, key, [&](QWidget& box) {
                      const QRect screen = box.screen()->availableGeometry();
                      EXPECT_TRUE(screen.contains(box.frameGeometry())) << "box of " << box.frameGeometry().height();
                      const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
                      ASSERT_EQ(buttons.size(), 2);
                      for (const QPushButton* button : buttons)
                          EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));

                      auto* text = box.findChild<QPlainTextEdit*>();
                      ASSERT_TRUE(text);
                      EXPECT_EQ(text->toPlainText(), lines.join('\n'));
                      // A vertical range above zero means the 33 lines are taller than the text
                      // area and scroll. A horizontal range of zero means every line, the unbroken
                      // path too, wraps within the width.
                      EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
                      EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
                  }),
                  answer);
    }
}

// Whatever its text, a box shown fits the screen's available area, frame
// included, with its buttons in sight and its text whole.
TEST(MsgBox, EveryBoxFitsTheScreen)
{
    QStringList manyLines;
    for (int i = 1; i <= 29; ++i)
        manyLines << QString("Axis %1 motor cable: the project holds 12 m, the catalogue now offers 10 m.").arg(i);
    const QString longLine = QString("The catalogue no longer offers the gearhead the project names for this axis, "
                                     "so it is left for you to choose again. ")
                                 .repeated(8);
    // Each prompt pushes the box a different way: height, width, one long word, or a run with no
    // place to break.
    const std::pair<const char*, QString> prompts[] = {
        {"short", "The project was saved.\r\nIts bill is priced at today's catalogue."},
        {"many lines", manyLines.join("\r\n")},
        {"long lines", QStringList(4, longLine).join("\r\n")},
        {"long word", "Picture file: /" + QString("deep/").repeated(120) + "drive.png"},
        {"word without a place to break", "Part number: " + QString(600, 'X') + " is no longer offered."},
    };
    // The program's messages come up over its main window.
    QWidget main;
    main.show();
    QApplication::setActiveWindow(&main);

    // The available area runs from 640x480 up. The seam holds it for every prompt in the inner
    // loop.
    for (const QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        const MsgBox::ScreenSeam available(QRect(QPoint(0, 0), screen));
        for (const auto& [name, prompt] : prompts) {
            SCOPED_TRACE(testing::Message() << name << " on " << screen.width() << "x" << screen.height());
            showAndPress(prompt, MsgBox::YesNoCancel, Qt::Key_Escape, [&](QWidget& box) {
                const QSize frame = box.frameGeometry().size();
                // Only the frame's size is compared, not its position.
                EXPECT_TRUE(frame.width() <= screen.width() && frame.height() <= screen.height())
                    << "box of " << frame.width() << "x" << frame.height();
                const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
                EXPECT_EQ(buttons.size(), 3);
                for (const QPushButton* button : buttons) {
                    const QRect place(button->mapTo(&box, QPoint(0, 0)), button->size());
                    EXPECT_TRUE(button->isVisible() && box.rect().contains(place)) << button->text().toStdString();
                }
                // The box is one of two kinds, chosen by its prompt. Exactly one of these two
                // pointers is expected to be set.
                auto* plain = qobject_cast<QMessageBox*>(&box);
                auto* scrolling = box.findChild<QPlainTextEdit*>();
                // A plain box's label wraps only between words and cuts a longer one.
                for (const QLabel* label : plain ? box.findChildren<QLabel*>() : QList<QLabel*>())
                    EXPECT_LE(label->minimumSizeHint().width(), label->width()) << label->text().left(40).toStdString();
                // A plain box keeps the CRLF prompt as given, while the scrolling text shows
                // newlines.
                EXPECT_EQ(plain ? plain->text() : scrolling ? scrolling->toPlainText() : QString(),
                          QString(prompt).replace("\r\n", plain ? "\r\n" : "\n"));
            });
        }
    }
}

// Values of megabytes named in a message: the box lays out the beginning of
// a run with no place to break, marked as cut, the lines after it whole, and
// at most a bounded part of a longer text.
TEST(MsgBox, AValueOfMegabytesShowsItsBeginningAndTheLinesAfterIt)
{
    const QString after = "Axis 2 accessory: \"HX25-08\" in the project file, none now.";
    // The 4 Mi run may be cut to between 1000 and 4096 characters and must then show "...". Both
    // the rest of its line and the following line must stay whole.
    const QRegularExpression cut("^Controller accessory: \"A{1000,4096}\\.\\.\\. in the project file, none now\\.\n"
                                 + QRegularExpression::escape(after) + "$");
    const QString longLine = QString("Axis 1 accessory: \"HX25-08\" in the project file, none now. ").repeated(60);
    const std::pair<QString, std::function<void(const QString&)>> rows[] = {
        {"Controller accessory: \"" + QString(4 << 20, 'A') + "\" in the project file, none now.\r\n" + after,
         [&](const QString& shown) { EXPECT_TRUE(cut.match(shown).hasMatch()) << shown.size(); }},
        {QStringList(1000, longLine).join("\r\n"),
         [&](const QString& shown) {
             // A long text is cut to at most Most_Shown characters plus the three of the "..."
             // that marks the cut. It still begins with whole lines.
             EXPECT_LE(shown.size(), ShownText::Most_Shown + 3);
             EXPECT_TRUE(shown.startsWith(longLine + "\n" + longLine) && shown.endsWith("..."));
         }},
    };
    for (const auto& [prompt, expectShown] : rows)
        showAndPress(prompt, MsgBox::OKOnly, Qt::Key_Return, [&](QWidget& box) {
            auto* text = box.findChild<QPlainTextEdit*>();
            ASSERT_TRUE(text);
            expectShown(text->toPlainText());
        });
}

// A two-line prompt keeps its CRLF text unchanged in a QMessageBox, and Escape in an OK/Cancel box
// answers Cancel.
TEST(MsgBox, ShortPromptIsAPlainMessageBox)
{
    const QString prompt = "The project was saved.\r\nIts bill is priced at today's catalogue.";
    EXPECT_EQ(showAndPress(prompt, MsgBox::OKCancel, Qt::Key_Escape, [&](QWidget& box) {
                  auto* plain = qobject_cast<QMessageBox*>(&box);
                  ASSERT_TRUE(plain);
                  EXPECT_EQ(plain->text(), prompt);
              }),
              MsgBox::Cancel);
}
