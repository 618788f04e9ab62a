/*
 * Shows a contact as a single line: the name row takes the stretch of the main layout, and
 * optional parts are inserted behind it from baseIndex on. The setters store a value in the
 * private part and then refresh what depends on it, with refreshHoverControls() for the arrow and
 * the dot and update() for the background. Unread badge, broadcast icon and add button are created
 * on demand, and a null pointer stands for a part that isn't shown. Taking a part away nulls its
 * pointer at once but leaves the deletion to the event loop, so the part can be created again
 * straight away.
 */
#include "ui/contact_list/ZulCompactItemWidget.h"
#include "ui/contact_list/RowMirroring.h"
#include "ui/contact_list/ZulCompactItemWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/contact_list/ZulItemParts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/ClickNotifier.h"
#include "ui/widgets/CounterBadge.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/GiftWidget.h"
#include "ui/widgets/SmartLayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace ui::contact_list {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

// Any value other than 1, 2 or 3, including 0, gets the offline picture.
QString zulStatusIconPath(int status)
{
    switch (status) {
    case 1:
        return QStringLiteral(":/resources/images/common/status-online.svg");
    case 2:
        return QStringLiteral(":/resources/images/common/status-away.svg");
    case 3:
        return QStringLiteral(":/resources/images/common/status-dnd.svg");
    default:
        return QStringLiteral(":/resources/images/common/status-offline.svg");
    }
}

// Arrow and status dot take turns: one of them is shown, the other hidden. The arrow needs a
// hovered row or an open menu and no add button; a hovered row with an add button keeps its dot.
// Has to run after every change of hovered, contextMenuShown or addButton.
void ZulCompactItemWidgetPrivate::refreshHoverControls()
{
    const bool showArrow = (hovered || contextMenuShown) && !addButton;
    vButton->setVisible(showArrow);
    statusDot->setVisible(!showArrow);
}

// Serves both the constructor and a language change. The name row must have been built before,
// because refreshToolTips() uses its badges without a null check.
void ZulCompactItemWidgetPrivate::retranslate()
{
    vButton->setToolTip(QCoreApplication::translate("General", "More options"));
    if (addButton)
        addButton->setText(QCoreApplication::translate("General", "Add"));
    refreshToolTips();
}

// The widget's deletion is the trigger, so the setters just delete the part and its layout
// follows. Without this, each showing and hiding would leave one more childless layout in the main
// layout. With this object as the context, the connection ends when the private part is destroyed.
void ZulCompactItemWidgetPrivate::dropLayoutWithWidget(QWidget* widget, QHBoxLayout* layout)
{
    // Guarded pointers, because either layout may already be gone when the widget is destroyed.
    QPointer<QHBoxLayout> guarded(layout);
    QPointer<QHBoxLayout> main(mainLayout);
    connect(widget, &QObject::destroyed, this, [guarded, main] {
        if (!guarded)
            return;
        if (main)
            main->removeItem(guarded);
        // removeItem() takes the layout out but does not delete it.
        guarded->deleteLater();
    });
}

// Reports the pointer entering and leaving the broadcast icon; the event itself goes on to the
// icon as usual.
bool ZulCompactItemWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == broadcastIcon) {
        if (event->type() == QEvent::Enter) {
            // The point lies below the middle of the icon's lower edge, first in the row's
            // coordinates and then in those of the row's parent. Unscaled, an icon at (200, 3) of
            // 16 x 16 gives (200 + 8, 3 + 16 + 13) = (208, 32).
            const QRect geometry = broadcastIcon->geometry();
            const QPoint point(
                geometry.x() + geometry.width() / 2, geometry.y() + geometry.height() + dpiScaledY(13));
            emit q->roomBroadcastIconMouseEntered(q->mapToParent(point));
        } else if (event->type() == QEvent::Leave) {
            emit q->roomBroadcastIconMouseLeft();
        }
    }
    return QObject::eventFilter(watched, event);
}

ZulCompactItemWidget::ZulCompactItemWidget(QWidget* parent)
    : ZulItemWidgetInterface(parent)
    , d(new ZulCompactItemWidgetPrivate(this))
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFixedHeight(rowHeight());

    d->vButton = new diduda::IconedButton(QStringLiteral(":/resources/images/common/down-arrow"), this);
    d->vButton->setFixedSize(dpiScaledSize(QSize(19, 18)));
    d->vButton->setIconSize(dpiScaledSize(QSize(12, 5)));
    d->vButton->setAnimationDuration(100);
    placeMirrored(d->vButton, helpers::dpiScaledPoint(QPoint(11, 3)));
    d->vButton->hide();
    d->vButton->setAccessibleName(QStringLiteral("V"));
    d->vButton->setAccessibleDescription(QStringLiteral("V"));
    // The menu position is a fixed point of the row, not the pointer's place. It is mapped at the
    // moment of the click, so it follows a row that has moved since.
    connect(d->vButton, &diduda::IconedButton::clicked, this,
        [this] { emit vButtonClicked(mapToGlobal(helpers::dpiScaledPoint(QPoint(18, 16)))); });

    d->statusDot = new QLabel(this);
    d->statusDot->setFixedWidth(dpiScaledX(6));
    // height() is already the row height, as setFixedHeight() ran above. The label centres its
    // picture vertically, which puts the small dot in the middle of the row.
    d->statusDot->setFixedHeight(height());
    d->statusDot->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    placeMirrored(d->statusDot, helpers::dpiScaledPoint(QPoint(17, 0)));

    auto* nameRowContainer = new QWidget(this);
    d->nameLayout = new widgets::SmartLayout(nameRowContainer);
    d->nameLayout->setContentsMargins(0, 0, 0, 0);
    d->nameLayout->setSpacing(dpiScaledX(5));
    d->nameRow = new ZulNameRow(d->nameLayout, d.get());

    // Needs nameRow, with which it registers the widgets it creates.
    d->buildNameRow(nameRowContainer);
    d->achievementWidget->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));

    // The flair gets a container for its top margin of 1. It is this container that the name row
    // shows and hides, so it, not the flair, is registered.
    d->flairItem = new QWidget(nameRowContainer);
    auto* flairLayout = new QHBoxLayout(d->flairItem);
    flairLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    flairLayout->setSpacing(0);
    d->flair = new widgets::FlairWidget(d->flairItem);
    flairLayout->addWidget(d->flair);
    d->flairItem->hide();
    d->nameRow->registerWidget(d->flairItem, NameRowFlair);

    // Comes after the flair, since all four widgets must exist. The order for a contact without a
    // tier is the starting point until setBigSpenderTier() is called.
    d->nameRow->setItemOrder(false, d->nameContainer, d->flairItem, d->achievementWidget, d->giftWidget);
    nameRowContainer->setFixedHeight(dpiScaledY(20));

    d->mainLayout = new QHBoxLayout(this);
    setMirroredMargins(d->mainLayout, dpiScaledMargins(QMargins(31, 0, 18, 0)));
    d->mainLayout->setSpacing(0);
    d->mainLayout->addWidget(nameRowContainer, 1);
    // The name row is the one item so far, so this is 1: the place right behind it, where the
    // optional parts are inserted.
    d->baseIndex = d->mainLayout->count();

    d->retranslate();

    auto* clicks = new widgets::ClickNotifier(this);
    connect(clicks, &widgets::ClickNotifier::clicked, this, &ZulItemWidgetInterface::clicked);
    connect(clicks, &widgets::ClickNotifier::doubleClicked, this, &ZulItemWidgetInterface::doubleClicked);
}

// The private part, a member, is destroyed before the QWidget base deletes the child widgets.
ZulCompactItemWidget::~ZulCompactItemWidget() = default;

int ZulCompactItemWidget::rowHeight()
{
    return dpiScaledY(22);
}

// The interface asks for this setter, but this row has no picture; the other setters with empty
// bodies are likewise for values it doesn't show.
void ZulCompactItemWidget::setPicture(const QPixmap&) { }

// The object names of the dot and the arrow carry the nickname, so they are renewed along with it.
void ZulCompactItemWidget::setNickname(const QString& nickname)
{
    d->setNickname(this, nickname);
    d->statusDot->setObjectName(QStringLiteral("ContactListWidget_Item_StatusIcon_%1").arg(nickname));
    d->vButton->setObjectName(QStringLiteral("ContactListWidget_Item_ShowMenuButton_%1").arg(nickname));
}

void ZulCompactItemWidget::setNicknameColor(const QColor& color)
{
    d->setNicknameColor(color);
}

void ZulCompactItemWidget::setAchievement(brevont::domain::Achievement achievement)
{
    d->setAchievement(achievement);
}

void ZulCompactItemWidget::setBigSpenderTier(const brevont::domain::BigSpenderTier& tier)
{
    d->setBigSpenderTier(tier);
}

void ZulCompactItemWidget::setGift(brevont::domain::Gift gift)
{
    d->setGift(gift);
}

void ZulCompactItemWidget::setOnlineStatus(const brevont::domain::UserOnlineStatus& status)
{
    d->statusDot->setPixmap(
        cachedSvgPixmap(zulStatusIconPath(int(status)), dpiScaledSize(QSize(6, 6)), Qt::transparent));
}

void ZulCompactItemWidget::setRoomName(const QString&) { }

// Creates, redraws or removes the badge. Zero and negative counts both mean no badge.
void ZulCompactItemWidget::setUnreadCount(int count)
{
    // Counts from 100 on are treated as one: going from 120 to 130 returns here and unreadCount
    // stays 120, while going on to 99 redraws the badge. unreadCount is thus exact below 100 only.
    if (count == d->unreadCount || (count >= 100 && d->unreadCount >= 100))
        return;
    if (count <= 0) {
        d->unreadCount = 0;
        if (d->unreadBadge) {
            d->unreadBadge->deleteLater();
            d->mainLayout->removeWidget(d->unreadBadge);
            d->unreadBadge = nullptr;
        }
        return;
    }
    d->unreadCount = count;
    if (!d->unreadBadge) {
        d->unreadBadge = new QLabel(this);
        d->unreadBadge->setObjectName(QStringLiteral("ContactListWidget_Item_UnreadBadge"));
        setMirroredMargins(d->unreadBadge, dpiScaledMargins(QMargins(10, 0, 0, 0)));
        // Directly behind the name row, which pushes a broadcast icon already there one place on.
        d->mainLayout->insertWidget(d->baseIndex, d->unreadBadge);
    }
    d->unreadBadge->setPixmap(widgets::counterBadgePixmap(count, true));
}

void ZulCompactItemWidget::setFlair(const QString& flair)
{
    d->setFlair(flair);
}

void ZulCompactItemWidget::setContextMenuShown(bool shown)
{
    d->contextMenuShown = shown;
    d->refreshHoverControls();
    update();
}

void ZulCompactItemWidget::setUserId(int) { }

// Repeated calls with the same value change nothing: the pointer tells whether the icon is there.
// The icon's layout is removed by dropLayoutWithWidget() once the icon is really deleted.
void ZulCompactItemWidget::setInRoom(bool inRoom)
{
    if (!inRoom) {
        if (d->broadcastIcon) {
            d->broadcastIcon->deleteLater();
            d->broadcastIcon = nullptr;
        }
        return;
    }
    if (d->broadcastIcon)
        return;
    d->broadcastIcon = new QLabel(this);
    d->broadcastIcon->setObjectName(QStringLiteral("ContactListWidget_Item_BroadcastIcon"));
    d->broadcastIcon->setFixedSize(dpiScaledSize(QSize(16, 16)));
    d->broadcastIcon->setPixmap(
        cachedSvgPixmap(QStringLiteral(":/resources/images/common/broadcast-room-icon.svg"),
            dpiScaledSize(QSize(16, 16)), Qt::transparent));
    // The private part's eventFilter() turns enter and leave events into the row's signals.
    d->broadcastIcon->installEventFilter(d.get());
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(
        dpiScaledMargins(d->unreadBadge ? QMargins(8, 0, 2, 0) : QMargins(4, 0, 2, 0)));
    layout->addWidget(d->broadcastIcon);
    // In a row without an add button the order is name, badge, icon, whichever comes first: with a
    // badge at 1 the icon goes to 2, without one it goes to 1 and a later badge moves it to 2.
    d->mainLayout->insertLayout(d->unreadBadge ? d->baseIndex + 1 : d->baseIndex, layout);
    d->broadcastIconLayout = layout;
    d->dropLayoutWithWidget(d->broadcastIcon, layout);
}

void ZulCompactItemWidget::setLastConversationText(const QString&) { }

// The button is created for showing and deleted for hiding, so it picks up the current language
// and nickname each time.
void ZulCompactItemWidget::setAddButtonVisible(bool visible)
{
    if (!visible) {
        if (d->addButton) {
            d->addButton->deleteLater();
            d->addButton = nullptr;
            // After the pointer is nulled, since refreshHoverControls() reads it; a hovered row
            // gets its arrow back here.
            d->refreshHoverControls();
        }
        return;
    }
    if (d->addButton)
        return;
    d->addButton = createZulAddButton(this, d->nickname);
    d->addButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    d->addButton->setMaximumWidth(dpiScaledX(110));
    connect(d->addButton, &diduda::FlatButton::clicked, this, &ZulItemWidgetInterface::addZulButtonClicked);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(dpiScaledMargins(QMargins(8, 0, 0, 0)));
    layout->setSpacing(0);
    layout->addWidget(d->addButton);
    d->mainLayout->insertLayout(d->baseIndex, layout);
    d->addButtonLayout = layout;
    d->dropLayoutWithWidget(d->addButton, layout);
    // With the button in place the arrow gives way to the status dot, even under the pointer.
    d->refreshHoverControls();
}

void ZulCompactItemWidget::setRecent(bool) { }

void ZulCompactItemWidget::setSelected(bool selected)
{
    if (d->selected == selected)
        return;
    d->selected = selected;
    update();
}

void ZulCompactItemWidget::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->refreshHoverControls();
    update();
    QWidget::enterEvent(event);
}

void ZulCompactItemWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->refreshHoverControls();
    update();
    QWidget::leaveEvent(event);
}

void ZulCompactItemWidget::paintEvent(QPaintEvent* event)
{
    // The background is painted from the three flags as they are now, which is why the methods
    // that change them call update().
    paintZulRowBackground(this, d->selected, d->contextMenuShown, d->hovered);
    QWidget::paintEvent(event);
}

void ZulCompactItemWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::contact_list
