#include "platform/ListControl.h"

#include "platform/HandlerCall.h"
#include "platform/ListEntries.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

ListControl::ListControl(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    // A wheel passing over the list must not take the focus it then follows.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, &ListControl::onActivated);
}

void ListControl::setClickHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

void ListControl::addItem(const QString& text)
{
    addItems({text});
}

void ListControl::addItems(const QStringList& texts)
{
    // One insertion into the model: a long list costs no per-entry notifications.
    const QSignalBlocker blocker(this);
    const int before = currentIndex();
    if (!m_entries && m_items.size() + texts.size() > Long_List)
        shareEntries();
    if (m_entries)
        m_entries->append(texts);
    else
        QComboBox::addItems(texts);
    // An empty list takes the texts shared.
    if (m_items.isEmpty())
        m_items = texts;
    else
        m_items += texts;
    if (before < 0)
        setCurrentIndex(-1);
    m_settled = currentIndex();
}

void ListControl::clear()
{
    const QSignalBlocker blocker(this);
    if (m_entries)
        m_entries->clear();
    else
        QComboBox::clear();
    m_items.clear();
    setCurrentIndex(-1);
    m_settled = -1;
}

void ListControl::removeItem(int index)
{
    if (index < 0 || index >= count())
        return;
    const QSignalBlocker blocker(this);
    const int selected = currentIndex();
    if (m_entries)
        m_entries->removeAt(index);
    else
        QComboBox::removeItem(index);
    m_items.removeAt(index);
    if (selected == index)
        setCurrentIndex(-1);
    m_settled = currentIndex();
}

void ListControl::shareEntries()
{
    const int selected = currentIndex();
    m_entries = new ListEntries(this);
    m_entries->assign(m_items);
    setModel(m_entries);
    setCurrentIndex(selected);
}

const QStringList& ListControl::items() const
{
    return m_items;
}

QString ListControl::list(int index) const
{
    return index < 0 || index >= count() ? QString() : items().at(index);
}

QString ListControl::text() const
{
    return list(currentIndex());
}

void ListControl::setListIndex(int index)
{
    if (index < -1 || index >= count())
        index = -1;
    if (index == currentIndex())
        return;
    select(index);
    runClick();
}

int ListControl::findEntry(const QString& text) const
{
    const QStringList& entries = items();
    if (const qsizetype exact = entries.indexOf(text); exact >= 0)
        return static_cast<int>(exact);
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

bool ListControl::setText(const QString& text)
{
    const int index = findEntry(text);
    if (index < 0)
        return false;
    select(index);
    runClick();
    return true;
}

void ListControl::choose(int index)
{
    if (index < 0 || index >= count())
        return;
    // The choice is the action's own: what the action keeps shows the list before it.
    HandlerCall::fromEventLoop([this, index] {
        select(index);
        runClick();
    });
}

bool ListControl::choose(const QString& text)
{
    const int index = findEntry(text);
    if (index < 0)
        return false;
    choose(index);
    return true;
}

void ListControl::showPopup()
{
    // A style that opens the list as a menu widens it to the entries itself;
    // the others keep the closed width. Measured only when opened: filling a
    // list stays free of it.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (!style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this)) {
        QAbstractItemView* entries = view();
        int width = entries->sizeHintForColumn(0) + 2 * entries->frameWidth();
        if (count() > maxVisibleItems())
            width += entries->verticalScrollBar()->sizeHint().width();
        entries->setMinimumWidth(width);
    }
    QComboBox::showPopup();
}

void ListControl::wheelEvent(QWheelEvent* event)
{
    // Ignored, the turn goes to the parents: the form scrolls as over empty space.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void ListControl::runClick()
{
    if (m_handler)
        m_handler();
}

void ListControl::select(int index)
{
    m_former = currentIndex();
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
    m_settled = index;
}

void ListControl::restore(const QStringList& entries, int index)
{
    const QSignalBlocker blocker(this);
    if (m_items != entries) {
        if (!m_entries && entries.size() > Long_List)
            shareEntries();
        if (m_entries) {
            m_entries->assign(entries);
        } else {
            QComboBox::clear();
            QComboBox::addItems(entries);
        }
        m_items = entries;
    }
    setCurrentIndex(index);
    m_settled = currentIndex();
}

void ListControl::onActivated(int)
{
    // A user's choice arrives through the event loop: nothing may escape here.
    HandlerCall::fromEventLoop([this] {
        m_former = m_settled;
        m_settled = currentIndex();
        runClick();
    });
}

std::function<void()> ListControl::shownNow() const
{
    return [list = QPointer<ListControl>(const_cast<ListControl*>(this)), items = m_items, index = m_settled] {
        if (list)
            list->restore(items, index);
    };
}
