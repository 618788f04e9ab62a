#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

// What the conversation controller and the admin console controller do alike with their session,
// their widget and the window that shows it.
namespace ui::im::conversation {

// The window showing the widget: its own while detached, else the one it is embedded in.
template <typename Docking, typename Widget>
QWidget* shownWindow(Docking* docking, const QPointer<Widget>& widget)
{
    if (docking && docking->isDetached())
        return docking->container();
    return widget ? widget->window() : nullptr;
}

// The session is active while the widget's window is; an active conversation takes the focus.
template <typename Session, typename Widget>
void followWindowActivation(const QSharedPointer<Session>& session, const QPointer<Widget>& widget)
{
    if (!session)
        return;
    const bool active = widget->window() && widget->window()->isActiveWindow();
    session->setActive(active);
    if (active)
        widget->setFocus();
}

// The window goes first; its conversation ends on the next turn, after the close is done.
template <typename Private> void closeSessionOnNextTurn(Private* d)
{
    QTimer::singleShot(0, d, [d] {
        if (d->session)
            d->session->close();
    });
}

// Closes the current session and opens the given one, active, under a new header request.
template <typename Private, typename Session> void replaceSession(Private& d, QSharedPointer<Session> session)
{
    if (d.session)
        d.session->close();
    // A session that was closed without telling (or never opened) is let go here.
    if (d.session)
        d.onSessionClosed();
    d.session = std::move(session);
    ++d.headerRequest;
    d.session->open();
    d.session->setActive(true);
}

} // namespace ui::im::conversation
