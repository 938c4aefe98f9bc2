/*
 * Snapshots what each widget inside a window shows as one restore call per widget, and later
 * replays those calls with each widget's explicit hidden and disabled state. shownBy picks the
 * call by the widget's kind. An empty function marks a widget that only holds others, which take
 * then walks into, so parents come before their children in m_kept. Each call holds a QPointer and
 * blocks signals or skips unchanged values, so putting back runs no handler and passes over
 * deleted widgets.
 */
#include "platform/ShownState.h"

#include "platform/ListControl.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

std::function<void()> labelShown(QLabel* label)
{
    return [label = QPointer<QLabel>(label), text = label->text(), picture = label->pixmap()] {
        if (!label)
            return;
        const QPixmap shown = label->pixmap();
        // A label that showed a picture is restored by its picture alone; cacheKey tells whether
        // it is the same pixmap without comparing pixels.
        if (!picture.isNull()) {
            if (shown.cacheKey() != picture.cacheKey())
                label->setPixmap(picture);
            return;
        }
        // Setting the same text again would leave a picture shown.
        if (!shown.isNull())
            label->clear();
        if (label->text() != text)
            label->setText(text);
    };
}

std::function<void()> checkShown(QAbstractButton* button)
{
    return [button = QPointer<QAbstractButton>(button), on = button->isChecked()] {
        if (button)
            ShownState::setCheckedAlone(button, on);
    };
}

// What a control shows, none for a widget that only holds others.
std::function<void()> shownBy(QWidget* w, const ListControl* chosen)
{
    // The list whose choice now runs gets back the index that choice replaced; it is tested before
    // Control so that it is not restored to its new selection.
    if (auto* list = qobject_cast<ListControl*>(w); list && list == chosen)
        return [list = QPointer<ListControl>(list), items = list->items(), index = list->formerIndex()] {
            if (list)
                list->restore(items, index);
        };
    if (const auto* control = dynamic_cast<const ShownState::Control*>(w))
        return control->shownNow();
    if (auto* label = qobject_cast<QLabel*>(w))
        return labelShown(label);
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return [line = QPointer<QLineEdit>(line), text = line->text()] {
            if (line && line->text() != text) {
                const QSignalBlocker blocker(line);
                line->setText(text);
            }
        };
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        const QString text = edit->toPlainText();
        return [edit = QPointer<QPlainTextEdit>(edit), text] {
            if (edit && edit->toPlainText() != text) {
                const QSignalBlocker blocker(edit);
                edit->setPlainText(text);
            }
        };
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->isCheckable() ? checkShown(button) : [] {};
    // What such a widget holds inside is its own (scroll bars, a viewport, a popup).
    if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return [] {};
    return {};
}

} // namespace

ShownState::ShownState(QWidget* window, const ListControl* chosen)
{
    if (window)
        take(window, chosen);
}

void ShownState::take(QWidget* parent, const ListControl* chosen)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        Kept kept;
        kept.widget = w;
        kept.hidden = w->isHidden();
        // Only an explicit disabling is kept, so a child disabled only through its parent is kept
        // as enabled and follows the parent back.
        kept.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
        kept.visibilityKept = !w->property(Visibility_Not_Kept).toBool();
        kept.shown = shownBy(w, chosen);
        const bool holdsOthers = !kept.shown;
        m_kept << std::move(kept);
        if (holdsOthers)
            take(w, chosen);
    }
}

void ShownState::putBack() const
{
    for (const Kept& kept : m_kept) {
        QWidget* w = kept.widget;
        if (!w)
            continue;
        if (kept.shown)
            kept.shown();
        // The attribute equal to the kept flag means the two differ: kept enabled true with
        // WA_ForceDisabled now set calls setEnabled(true).
        if (w->testAttribute(Qt::WA_ForceDisabled) == kept.enabled)
            w->setEnabled(kept.enabled);
        if (kept.visibilityKept && w->isHidden() != kept.hidden)
            w->setHidden(kept.hidden);
    }
}

void ShownState::setCheckedAlone(QAbstractButton* button, bool on)
{
    if (button->isChecked() == on)
        return;
    const QSignalBlocker blocker(button);
    const bool exclusive = button->autoExclusive();
    // With exclusivity dropped, checking does not clear the other buttons and clearing is not
    // refused. So a group whose check a click moved from A to B is put back by setting A checked
    // and B cleared, each alone.
    button->setAutoExclusive(false);
    button->setChecked(on);
    button->setAutoExclusive(exclusive);
}
