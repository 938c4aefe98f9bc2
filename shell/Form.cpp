/*
 * Gives each form its window: an MDI sub-window made on first use in the main window's area, a
 * top-level window, or a dialog reparented onto the main window. Size and position calls act
 * through frameWidget(), so they move the MDI frame where there is one and the form itself
 * otherwise, with twips converted by Twips. A close box never closes the window directly: the
 * close event is ignored and Forms::unload is queued on the event loop, so Form_Unload can still
 * refuse.
 */
#include "shell/Form.h"

#include "platform/HandlerCall.h"
#include "platform/Twips.h"
#include "platform/WindowFrame.h"
#include "shell/Forms.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <algorithm>

// TopLevel adds Qt::Window to the existing flags, OwnedDialog replaces all flags with Qt::Dialog,
// and MdiChild stays a plain widget until ensureFrame wraps it.
Form::Form(const QString& name, Kind kind)
    : m_name(name), m_kind(kind)
{
    setObjectName(name);
    if (kind == TopLevel)
        setWindowFlag(Qt::Window, true);
    else if (kind == OwnedDialog)
        setWindowFlags(Qt::Dialog);
}

// The filter and the widget are taken off the frame before the frame's deferred deletion, so that
// frame no longer filters or holds a form that is being destroyed; the QPointer is null where the
// area has already destroyed the frame.
Form::~Form()
{
    if (m_sub) {
        m_sub->removeEventFilter(this);
        m_sub->setWidget(nullptr);
        m_sub->deleteLater();
    }
}

// Runs only for an OwnedDialog. Nothing changes where there is no MDI area or the main window
// already owns the form. The current flags go to setParent so that the form stays a dialog rather
// than becoming a child widget.
void Form::ensureOwner()
{
    QMdiArea* area = Forms::mdiArea();
    QWidget* owner = area ? area->window() : nullptr;
    if (!owner || parentWidget() == owner)
        return;
    // Reparenting hides a window and may move it: it keeps both.
    const QRect geometry = this->geometry();
    const bool wasShown = isVisible();
    setParent(owner, windowFlags());
    setGeometry(geometry);
    if (wasShown)
        QWidget::show();
}

// Makes the sub-window once, and only where an MDI area exists, so a form shown before the area is
// set stays unframed until a later call. The form's size is read first and given to the frame.
void Form::ensureFrame()
{
    if (m_kind == OwnedDialog)
        ensureOwner();
    if (m_kind != MdiChild || m_sub)
        return;
    QMdiArea* area = Forms::mdiArea();
    if (!area)
        return;
    const QSize size = this->size();
    m_sub = area->addSubWindow(this);
    m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
    m_sub->setWindowTitle(windowTitle());
    m_sub->resize(size);
    m_sub->installEventFilter(this);
}

QWidget* Form::frameWidget()
{
    ensureFrame();
    return m_sub ? static_cast<QWidget*>(m_sub) : static_cast<QWidget*>(this);
}

// With a frame, both the form and its sub-window are shown, and the sub-window is made the active
// one in its area.
void Form::Show()
{
    ensureFrame();
    m_shown = true;
    if (m_sub) {
        QWidget::show();
        m_sub->show();
        m_sub->raise();
        if (QMdiArea* area = m_sub->mdiArea())
            area->setActiveSubWindow(m_sub);
    } else {
        QWidget::show();
        raise();
        activateWindow();
    }
}

void Form::Hide()
{
    m_shown = false;
    if (m_sub)
        m_sub->hide();
    else
        QWidget::hide();
}

// The counter is shared by every form and rises on each call, so comparing opened values orders
// windows by when their subject was last set.
void Form::setSubject(Stage stage, int axis, bool throughForm)
{
    static quint64 opened = 0;
    m_subject = Subject {stage, axis, throughForm, ++opened};
}

void Form::Unload()
{
    Forms::unload(m_name);
}

void Form::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    if (m_sub)
        m_sub->setWindowTitle(caption);
}

void Form::setSizeTwips(int widthTwips, int heightTwips)
{
    frameWidget()->resize(Twips::size(widthTwips, heightTwips));
}

void Form::moveTwips(int leftTwips, int topTwips)
{
    frameWidget()->move(Twips::point(leftTwips, topTwips));
}

void Form::placeAboveScreenMiddle(int widthTwips, int heightTwips)
{
    setSizeTwips(widthTwips, heightTwips);
    const QPoint at = aboveScreenMiddle({Twips::screenWidth(), Twips::screenHeight()}, {widthTwips, heightTwips});
    moveTwips(at.x(), at.y());
}

void Form::placeOverOwner()
{
    QWidget* frame = frameWidget();
    const QWidget* owner = frame->parentWidget() ? frame->parentWidget()->window() : nullptr;
    const QRect over = owner ? owner->frameGeometry() : frame->screen()->availableGeometry();
    const QSize outer = frame->size() + WindowFrame::around(owner);
    frame->move(over.center() - QPoint(outer.width() / 2, outer.height() / 2));
    keepOnScreen();
}

void Form::keepOnScreen()
{
    QWidget* frame = frameWidget();
    const QWidget* owner = frame->parentWidget() ? frame->parentWidget()->window() : nullptr;
    const QRect area = (owner ? owner : frame)->screen()->availableGeometry();
    // A visible frame reports its real outer size; for a hidden one the outer size is estimated
    // from WindowFrame::around.
    const QSize outer = frame->isVisible() ? frame->frameGeometry().size() : frame->size() + WindowFrame::around(owner);
    // The title bar stays in reach: the top left corner wins where the window is larger than the area.
    frame->move(std::max(area.left(), std::min(frame->x(), area.right() + 1 - outer.width())),
                std::max(area.top(), std::min(frame->y(), area.bottom() + 1 - outer.height())));
}

// For a screen of 15360x11520 and a form of 6000x4000 this gives x = (15360-6000)/2 = 4680 and y =
// 5760-4000 = 1760. A form 7000 high gives 5760-7000, which is negative and becomes 0.
QPoint Form::aboveScreenMiddle(QSize screenTwips, QSize formTwips)
{
    return {std::max(0, (screenTwips.width() - formTwips.width()) / 2),
            std::max(0, screenTwips.height() / 2 - formTwips.height())};
}

int Form::widthTwips() const
{
    return Twips::fromPixels(m_sub ? m_sub->width() : width());
}

int Form::heightTwips() const
{
    return Twips::fromPixels(m_sub ? m_sub->height() : height());
}

int Form::topTwips() const
{
    return Twips::fromPixels(m_sub ? m_sub->y() : y());
}

void Form::closeEvent(QCloseEvent* event)
{
    // The window's close box unloads the form as its own Unload would.
    event->ignore();
    const QString name = m_name;
    // The name is captured instead of the form, and the unload runs after this event handler has
    // returned.
    HandlerCall::fromEventLoop([name] { Forms::unload(name); });
}

// Installed on the sub-window by ensureFrame, so it sees that frame's events as well as its own.
bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // The MDI frame's close box unloads the form too.
    if (watched == m_sub && event->type() == QEvent::Close) {
        event->ignore();
        const QString name = m_name;
        HandlerCall::fromEventLoop([name] { Forms::unload(name); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
