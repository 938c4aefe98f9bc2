#pragma once

#include "platform/ShownState.h"

#include <QComboBox>
#include <QStringList>

#include <functional>

class ListEntries;

// A drop-down list whose Click handler runs the way the cascade expects:
// filling or clearing never runs it, a selection made by code runs it at once
// (nested) when the index changes, a selection by text always runs it, and a
// user's choice always runs it, also when the same entry is picked again.
// The mouse wheel picks entries only while the list has the keyboard focus;
// over any other list it scrolls what lies behind, and it never gives focus.
class ListControl : public QComboBox, public ShownState::Control {
    Q_OBJECT
public:
    explicit ListControl(QWidget* parent = nullptr);

    void setClickHandler(std::function<void()> handler);

    // The open list is at least as wide as its widest entry, whatever the
    // closed list's width and the style.
    void showPopup() override;

    // Filling never selects: a list without a selection keeps none.
    void addItem(const QString& text);
    // All entries at once, in order.
    void addItems(const QStringList& texts);
    void clear();
    // Removing the selected entry leaves nothing selected.
    void removeItem(int index);

    int listCount() const { return count(); }
    QString list(int index) const;
    // The entries, shared: a copy costs nothing.
    const QStringList& items() const;
    int listIndex() const { return currentIndex(); }
    // The selected entry's text, empty when nothing is selected.
    QString text() const;

    // Selection by code: runs the handler only when the index changes.
    void setListIndex(int index);
    // Selection of an entry by its text (exact, else ignoring case); runs the
    // handler even when it is already selected. False when no entry matches:
    // nothing changes then.
    bool setText(const QString& text);

    // A user's choice, as from the keyboard or mouse: always runs the handler.
    void choose(int index);
    bool choose(const QString& text);

    int findEntry(const QString& text) const;

    // The selection that the choice now running (or run last) replaced, -1 for none.
    int formerIndex() const { return m_former; }
    // Entries and selection put back as they were, running no handler.
    void restore(const QStringList& entries, int index);
    // The choice now running (or run last) taken back: the former selection
    // shown again, running no handler.
    void takeBack() { restore(items(), formerIndex()); }

    // The entries and the selection this class last left: a user's choice
    // that has changed the index but not yet reported itself is not shown.
    std::function<void()> shownNow() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    // Selects without notice, keeping the selection it replaces.
    void select(int index);
    void runClick();
    void onActivated(int index);

    // A list of more entries than this is shown through ListEntries.
    static constexpr qsizetype Long_List = 64;
    // A long list takes the model of its texts, for good, with its selection.
    void shareEntries();

    // The entries as the list shows them, kept beside the model: read and
    // copied shared, where a model hands out one text at a time.
    QStringList m_items;
    // The model of a long list; none while the list keeps the combo box's own.
    ListEntries* m_entries = nullptr;
    std::function<void()> m_handler;
    // The selection as this class last left it: a user's choice has already
    // changed the index when it reports itself.
    int m_settled = -1;
    int m_former = -1;
};
