#pragma once

#include "platform/ShownState.h"

#include <QListWidget>

#include <functional>

// A multi-select list box with the same event rules as ListControl: filling
// and clearing run nothing, a selection changed by code runs the Click handler
// when it changes, a user's click always runs it.
class MultiList : public QListWidget, public ShownState::Control {
    Q_OBJECT
public:
    explicit MultiList(QWidget* parent = nullptr);

    void setClickHandler(std::function<void()> handler);

    void addItem(const QString& text);
    void clear();

    int listCount() const { return count(); }
    QString list(int index) const;
    QStringList items() const;
    bool selected(int index) const;
    void setSelected(int index, bool on);
    QList<int> selectedRows() const;

    // A user's click on an entry: toggles it and always runs the handler.
    void choose(int index);

    // The entries and the selection this class last left: a click that has
    // changed the selection but not yet reported itself is not shown.
    std::function<void()> shownNow() const override;

private:
    // Takes the selection as it stands as the one shown.
    void settle();
    void runClick();

    std::function<void()> m_handler;
    QList<int> m_settled;
};
