#include "setup/common/TextBox.h"

#include "platform/ShownText.h"
#include "platform/UserAction.h"

#include <QEvent>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>
#include <utility>

TextBox::TextBox(QWidget* parent)
    : QPlainTextEdit(parent), m_margin(document()->documentMargin())
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

namespace {

QList<QPointer<TextBox>>& pending()
{
    static QList<QPointer<TextBox>> boxes;
    return boxes;
}

} // namespace

void TextBox::setText(const QString& text)
{
    // The replay sets many boxes again to what they show, and many a text that
    // a later step of the same action replaces: the layout is what a box costs.
    if (text == m_text)
        return;
    m_text = text;
    if (!UserAction::running()) {
        layOut();
        return;
    }
    if (m_pending)
        return;
    m_pending = true;
    static const bool registered = (UserAction::atEnd(&TextBox::layOutPending), true);
    (void)registered;
    pending().append(this);
}

std::function<void()> TextBox::shownNow() const
{
    return [box = QPointer<TextBox>(const_cast<TextBox*>(this)), text = m_text] {
        if (box)
            box->setText(text);
    };
}

void TextBox::layOut()
{
    m_pending = false;
    QString shown = m_text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(ShownText::of(shown));
}

void TextBox::layOutPending()
{
    const QList<QPointer<TextBox>> boxes = std::exchange(pending(), {});
    for (TextBox* box : boxes)
        if (box && box->m_pending)
            box->layOut();
}

void TextBox::makeOneLine()
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fitMargin();
}

void TextBox::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitMargin();
}

void TextBox::fitMargin()
{
    // The small boxes were drawn for two lines of a narrower font: the margin
    // gives way so that the second line is not cut. Taller boxes keep theirs.
    const int room = contentsRect().height();
    const int line = std::max(1, fontMetrics().lineSpacing());
    const int lines = std::clamp(room / line, 1, 2);
    const qreal margin = std::clamp<qreal>(room - lines * line, 0, m_margin);
    if (document()->documentMargin() != margin)
        document()->setDocumentMargin(margin);
}
