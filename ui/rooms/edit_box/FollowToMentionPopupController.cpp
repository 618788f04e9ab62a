/*
 * Decides whether the user has to follow the room before mentioning someone, and shows, places and
 * removes the popup that says so. The popup is a child of the window, created on the first show()
 * and reused until hide(). An event filter on the anchor drives later calls to place() and hide(),
 * and the popup's button emits followButtonClicked before hiding it.
 */
#include "ui/rooms/edit_box/FollowToMentionPopupController.h"

#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/edit_box/FollowToMentionPopup.h"
#include "ui/rooms/edit_box/FollowToMentionPopupController_p.h"
#include "ui/rooms/edit_box/MentionEditorEventFilter.h"

#include <QApplication>

namespace ui {

using namespace ui::helpers;

FollowToMentionPopupController::FollowToMentionPopupController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<FollowToMentionPopupControllerPrivate>())
{
    d->session = std::move(session);
}

FollowToMentionPopupController::~FollowToMentionPopupController()
{
    hide();
}

// Without a session, or without an own member in it, the answer is false. The session is tested
// first because the later conditions dereference it, and members whose level is not Regular are
// exempt.
bool FollowToMentionPopupController::isFollowRequired() const
{
    if (!d->session || d->session->isTransientPrivateRoom() || d->session->info()->isFollowedByMe())
        return false;
    const QSharedPointer<core::rooms::IMember> own = d->session->ownMember();
    return own && own->adminLevel() == brevont::domain::AdminLevel::Regular;
}

void FollowToMentionPopupController::show(QWidget* anchor)
{
    QWidget* window = anchor ? anchor->window() : QApplication::activeWindow();
    if (!window)
        return;
    // A popup from another window cannot be reused, since it is positioned in its parent's
    // coordinates.
    if (d->popup && d->popup->parentWidget() != window)
        hide();
    d->anchor = anchor;
    if (!d->popup) {
        auto* popup = new FollowToMentionPopup(window);
        popup->setObjectName(QStringLiteral("FollowToMentionPopup"));
        if (anchor) {
            auto* filter = new MentionEditorEventFilter(popup, anchor, window, nullptr);
            connect(filter, &MentionEditorEventFilter::hidden, this, &FollowToMentionPopupController::hide);
            connect(filter, &MentionEditorEventFilter::updated, this, [this] { place(); });
        }
        connect(popup, &FollowToMentionPopup::joinRequested, this, [this] {
            emit followButtonClicked();
            hide();
        });
        d->popup = popup;
    }
    place();
}

void FollowToMentionPopupController::place()
{
    QWidget* popup = d->popup;
    if (!popup)
        return;
    QWidget* window = popup->parentWidget();
    popup->show();
    popup->raise();
    // Resized before the height is read below, which puts the popup's bottom edge 14 scaled units
    // below the anchor's top.
    popup->resize(popup->sizeHint());
    QPoint topLeft;
    if (d->anchor) {
        topLeft = d->anchor->mapTo(window, QPoint(dpiScaledX(87), dpiScaledY(14) - popup->height()));
        // Both corrections change x alone. At a scale of 1, a popup 460 wide that overruns a 600
        // wide window moves to 600 - 20 - 460 = 120.
        if (!window->rect().contains(topLeft))
            topLeft.setX(dpiScaledX(20));
        if (!window->rect().contains(QPoint(topLeft.x() + popup->width(), topLeft.y() + popup->height())))
            topLeft.setX(window->width() - dpiScaledX(20) - popup->width());
    } else {
        // With no anchor, the two centres are made to coincide.
        topLeft = window->rect().center() - popup->rect().center();
    }
    popup->move(topLeft);
}

void FollowToMentionPopupController::hide()
{
    if (!d->popup)
        return;
    d->popup->close();
    // Deferred deletion, because this can run inside the popup's own joinRequested signal.
    d->popup->deleteLater();
    d->popup = nullptr;
}

QWidget* FollowToMentionPopupController::popup() const
{
    return d->popup;
}

} // namespace ui
