#pragma once

#include <QSize>
#include <QWidget>

// What the window system puts around the window a widget lies in (title bar
// and borders); nothing without a widget, or before its window is shown.
class WindowFrame {
public:
    static QSize around(const QWidget* widget)
    {
        if (!widget)
            return {};
        const QWidget* window = widget->window();
        return window->frameGeometry().size() - window->size();
    }
};
