#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class ListControl;
class QAbstractButton;

// What the controls of a window show (entries and selection, text, picture,
// checked, shown and enabled), kept so that it can be shown again as it was,
// running no handler.
class ShownState {
public:
    // A control that keeps what it shows in a form of its own (a list's
    // entries and the selection it last settled on, a box's text as set).
    class Control {
    public:
        virtual ~Control() = default;
        // A call that shows again what the control shows now, running no handler.
        virtual std::function<void()> shownNow() const = 0;

    protected:
        Control() = default;
        Control(const Control&) = default;
        Control& operator=(const Control&) = default;
    };

    // A widget with this property set keeps its own visibility out of what
    // is kept (a layer whose visibility an action's batch owns).
    static constexpr const char* Visibility_Not_Kept = "quenroVisibilityNotKept";

    ShownState() = default;
    // The controls within `window` (not those of windows of their own);
    // `chosen`, whose choice now runs, with the selection that choice replaced.
    explicit ShownState(QWidget* window, const ListControl* chosen = nullptr);

    void putBack() const;

    // Checks or clears the button alone, running nothing (an exclusive group
    // would keep its checked button checked).
    static void setCheckedAlone(QAbstractButton* button, bool on);

private:
    struct Kept {
        QPointer<QWidget> widget;
        bool hidden = false;
        bool enabled = true;
        bool visibilityKept = true;
        std::function<void()> shown;
    };

    void take(QWidget* parent, const ListControl* chosen);

    QList<Kept> m_kept;
};
