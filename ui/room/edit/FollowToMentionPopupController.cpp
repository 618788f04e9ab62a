/*
 * Decides whether to ask the user to follow a room before mentioning its members, and shows that
 * request as a small popup inside the window. isDue() only answers the question; calling show() is
 * left to the caller. The popup is kept between calls and rebuilt for another window, and a click
 * on its button is passed on as followButtonClicked().
 */
#include "ui/room/edit/FollowToMentionPopupController.h"

#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "diduda/FlatButton.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/room/edit/FollowToMentionPopupController_p.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace ui {

using namespace ui::helpers;

FollowToMentionPopupController::FollowToMentionPopupController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<FollowToMentionPopupControllerPrivate>())
{
    d->session = std::move(session);
}

// The popup's parent is the window, not this controller, so it would otherwise stay behind.
FollowToMentionPopupController::~FollowToMentionPopupController()
{
    hide();
}

// True only for a regular member of a room not yet followed. While the own member is unknown the
// answer is false.
bool FollowToMentionPopupController::isDue() const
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
    // A child widget can't appear outside its window, so a popup built for another window is
    // dropped and made anew.
    if (!d->popup || d->popup->parentWidget() != window) {
        hide();
        auto* popup = new QWidget(window);
        popup->setObjectName(QStringLiteral("FollowToMentionPopup"));
        popup->setAttribute(Qt::WA_StyledBackground);
        // The selector names the popup alone, so the label and button don't take on its border.
        popup->setStyleSheet(QStringLiteral("#FollowToMentionPopup { background: white; border: 1px solid "
                                            "rgba(0, 0, 0, 40); border-radius: 6px; }"));
        auto* label = new QLabel(
            QCoreApplication::translate("General", "Follow this room to mention its members"), popup);
        label->setTextFormat(Qt::PlainText);
        label->setFont(robotoNormalFontPx(dpiScaledY(13)));
        auto* button = new diduda::FlatButton(QCoreApplication::translate("General", "Follow"), popup);
        button->setObjectName(QStringLiteral("FollowToMentionButton"));
        button->setFont(robotoBoldFontPx(dpiScaledY(13)));
        button->setBackgroundVisible(true);
        button->setBackgroundColors(diduda::StateColors(QColor(0x18, 0x95, 0xD2), QColor(0x11, 0x6C, 0x99),
            QColor(0x11, 0x6C, 0x99), QColor(0x18, 0x95, 0xD2, 127)));
        button->setTextColors(diduda::StateColors(Qt::white));
        button->setBorderRadius(dpiScaledX(4));
        button->setTextContentsMargins(dpiScaledMargins(QMargins(12, 4, 12, 4)));
        button->setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(popup);
        row->setContentsMargins(dpiScaledMargins(QMargins(12, 8, 8, 8)));
        row->setSpacing(dpiScaledX(12));
        row->addWidget(label);
        row->addWidget(button);
        connect(button, &diduda::FlatButton::clicked, this, [this] {
            emit followButtonClicked();
            hide();
        });
        d->popup = popup;
    }
    d->popup->resize(d->popup->sizeHint());
    QPoint topLeft;
    if (anchor) {
        // Puts the popup's bottom edge 14 below the anchor's top. Unscaled, with the anchor at 500
        // and a popup 40 high, y is 500 + 14 - 40 = 474; an anchor at 10 gives -16, raised to 0.
        // The resize above must come first, as the height is used here.
        topLeft = anchor->mapTo(window, QPoint(dpiScaledX(87), dpiScaledY(14) - d->popup->height()));
        topLeft.setY(std::max(0, topLeft.y()));
    } else {
        topLeft = window->rect().center() - d->popup->rect().center();
    }
    d->popup->move(topLeft);
    d->popup->show();
    d->popup->raise();
}

// Does nothing without a popup. Deletion is deferred because the button's own click handler calls
// this.
void FollowToMentionPopupController::hide()
{
    if (!d->popup)
        return;
    d->popup->close();
    d->popup->deleteLater();
    d->popup = nullptr;
}

QWidget* FollowToMentionPopupController::popup() const
{
    return d->popup;
}

} // namespace ui
