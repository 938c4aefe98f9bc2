#pragma once

#include "platform/ShownState.h"

#include <QPlainTextEdit>

// A read-only multi-line text box of a setup form. It keeps the text exactly
// as the program set it (lines end in CR LF) and shows it line by line, as
// many whole lines as its height holds in the desktop's font; a value too long
// to lay out in time is shown as ShownText cuts it.
class TextBox : public QPlainTextEdit, public ShownState::Control {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // Lays the box out only for a text it does not show already; within a
    // user action once, for the text it holds when the action ends or waits.
    void setText(const QString& text);
    // For a box that only ever holds one line (a part number): no wrapping
    // and no scroll bars to lay out on every change.
    void makeOneLine();
    // The text as it was set, CR LF included.
    QString text() const { return m_text; }

    std::function<void()> shownNow() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitMargin();
    void layOut();
    static void layOutPending();

    QString m_text;
    qreal m_margin;
    bool m_pending = false;
};
