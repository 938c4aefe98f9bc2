#pragma once

#include "platform/ShownState.h"

#include <QRadioButton>

#include <functional>

// An option button of a group. Choosing it from code runs its Click handler at
// once (nested) when it was not chosen yet; clearing it from code runs nothing;
// a user's click always runs it.
class OptionButton : public QRadioButton, public ShownState::Control {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = QString(), QWidget* parent = nullptr);

    void setClickHandler(std::function<void()> handler);

    bool value() const { return isChecked(); }
    void setValue(bool on);

    // A user's click.
    void choose();

    // Chosen or not as this class last left it: a click that has checked it
    // (and cleared the group's other button) but not yet reported itself is not shown.
    std::function<void()> shownNow() const override;

private:
    // Takes the group's buttons as they stand as shown.
    void settle();
    void runClick();

    std::function<void()> m_handler;
    bool m_settled = false;
};
