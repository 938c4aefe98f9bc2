/*
 * Drives a radio button's Click handler from a user's click, deferred through
 * HandlerCall::fromEventLoop, and from a change to checked made by code. Qt's own signals are
 * blocked meanwhile. m_settled holds the checked state last reported, and settle refreshes it for
 * the whole exclusive group, since one check clears the others. shownNow puts that state back
 * without running anything.
 */
#include "platform/OptionButton.h"

#include "platform/HandlerCall.h"

#include <QPointer>
#include <QSignalBlocker>

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::clicked, this, [this](bool) {
        HandlerCall::fromEventLoop([this] {
            settle();
            runClick();
        });
    });
}

void OptionButton::setClickHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

void OptionButton::setValue(bool on)
{
    if (isChecked() == on)
        return;
    {
        const QSignalBlocker blocker(this);
        // Qt keeps the checked button of an exclusive group checked; an option
        // button set to False from code must read False afterwards.
        const bool exclusive = autoExclusive();
        if (!on)
            setAutoExclusive(false);
        setChecked(on);
        setAutoExclusive(exclusive);
    }
    settle();
    if (on)
        runClick();
}

void OptionButton::choose()
{
    HandlerCall::fromEventLoop([this] {
        {
            const QSignalBlocker blocker(this);
            setChecked(true);
        }
        settle();
        runClick();
    });
}

void OptionButton::settle()
{
    // Checking one button of an exclusive group clears the others.
    const QList<OptionButton*> group = parentWidget() && autoExclusive()
        ? parentWidget()->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly)
        : QList<OptionButton*> {this};
    for (OptionButton* button : group)
        button->m_settled = button->isChecked();
}

void OptionButton::runClick()
{
    if (m_handler)
        m_handler();
}

std::function<void()> OptionButton::shownNow() const
{
    return [button = QPointer<OptionButton>(const_cast<OptionButton*>(this)), on = m_settled] {
        if (!button)
            return;
        ShownState::setCheckedAlone(button, on);
        button->m_settled = on;
    };
}
