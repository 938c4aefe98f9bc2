/*
 * Keeps a multi-selection list's Click handler in step with the selection, and in m_settled the
 * rows last reported. Filling, clearing and selection changes from code run with signals blocked
 * and settle at once. A user's click reaches the handler only through HandlerCall::fromEventLoop,
 * which settles first. shownNow snapshots the entries and m_settled, so a click whose deferred
 * call has not yet run is put back to the selection before it.
 */
#include "platform/MultiList.h"

#include "platform/HandlerCall.h"

#include <QPointer>
#include <QSignalBlocker>

MultiList::MultiList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    // Qt has already toggled the clicked entry when this runs; m_settled keeps the old rows until
    // the deferred call settles.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        HandlerCall::fromEventLoop([this] {
            settle();
            runClick();
        });
    });
}

void MultiList::setClickHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

void MultiList::addItem(const QString& text)
{
    const QSignalBlocker blocker(this);
    QListWidget::addItem(text);
    settle();
}

void MultiList::clear()
{
    const QSignalBlocker blocker(this);
    QListWidget::clear();
    settle();
}

QString MultiList::list(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

QStringList MultiList::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

bool MultiList::selected(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void MultiList::setSelected(int index, bool on)
{
    QListWidgetItem* it = item(index);
    // An index out of range, or a selection already as asked, runs nothing, so the handler runs
    // only on a change.
    if (!it || it->isSelected() == on)
        return;
    {
        const QSignalBlocker blocker(this);
        it->setSelected(on);
    }
    settle();
    runClick();
}

QList<int> MultiList::selectedRows() const
{
    QList<int> out;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            out << i;
    return out;
}

void MultiList::choose(int index)
{
    QListWidgetItem* it = item(index);
    if (!it)
        return;
    HandlerCall::fromEventLoop([this, it] {
        {
            const QSignalBlocker blocker(this);
            it->setSelected(!it->isSelected());
        }
        settle();
        runClick();
    });
}

void MultiList::settle()
{
    m_settled = selectedRows();
}

void MultiList::runClick()
{
    if (m_handler)
        m_handler();
}

std::function<void()> MultiList::shownNow() const
{
    return [list = QPointer<MultiList>(const_cast<MultiList*>(this)), items = items(), rows = m_settled] {
        if (!list)
            return;
        const QSignalBlocker blocker(list.data());
        // The entries are refilled only when they differ, so an unchanged list keeps its items and
        // only the selection is set again, row by row.
        if (list->items() != items) {
            list->QListWidget::clear();
            list->QListWidget::addItems(items);
        }
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(rows.contains(i));
        list->settle();
    };
}
