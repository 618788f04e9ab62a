/*
 * Keeps the parts of one video tile in step with its slot. The slot's content, the hover flag, the
 * viewer's blur and the player's state feed small rule functions, each recomputing its visibility
 * from scratch, so a rule can be rerun whenever an input changes. A slot change goes through
 * onSlotChanged, which rebinds the viewer and member signals before it runs the rules; enter and
 * leave events flip the hover flag and run them again. The slot must not be null, as the rules
 * dereference it unchecked.
 */
#include "ui/video/CommonRoomVideoSlotWidget.h"

#include "core/rooms/IMember.h"
#include "core/rooms/RoomMemberNowTalkingNotifier.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/AchievementInfoWidget.h"
#include "ui/video/RoomVideoSlotPanels.h"
#include "ui/video/RoomVideoSlotTalkerIndicator.h"
#include "ui/video/RoomVideoSlotTileParts.h"
#include "ui/video/VideoViewerWidget.h"

#include <QPointer>

namespace ui::video {

// A QObject so that it can be the context of the lambda connections: Qt ends them when it is
// deleted.
class CommonRoomVideoSlotWidgetPrivate : public QObject
{
public:
    explicit CommonRoomVideoSlotWidgetPrivate(CommonRoomVideoSlotWidget* tile)
        : QObject(tile)
        , q(tile)
    {
    }

    void onSlotChanged();
    void dropConnections();
    void applyCloseButtonRule();
    void applyOverlayRule();
    void closeOverlay();
    bool isBlurred() const;
    void applyBadgeRule();
    void updateBadgeData();

    CommonRoomVideoSlotWidget* q;
    QSharedPointer<core::video::RoomVideoViewerSlot> slot;
    int theme = 0;
    std::unique_ptr<RoomVideoSlotTileParts> parts;
    AchievementInfoWidget* badges = nullptr;
    SlotEmptyStatePanel* emptyState = nullptr;
    // Handles to the links with the current viewer and member, so a slot change can cut just those
    // and leave the link to the slot itself in place.
    QMetaObject::Connection blurConnection;
    QMetaObject::Connection restrictedConnection;
    QMetaObject::Connection achievementConnection;
    bool closable = true;
    bool hovered = false;
};

bool CommonRoomVideoSlotWidgetPrivate::isBlurred() const
{
    // A slot without a viewer counts as not blurred, so the rules need no null check of their own.
    const auto viewer = slot->viewer();
    return viewer && viewer->isBlurred();
}

void CommonRoomVideoSlotWidgetPrivate::dropConnections()
{
    // Disconnecting a handle that is unset or already cut only returns false, so this can run
    // before the first bind and again on destruction.
    QObject::disconnect(blurConnection);
    QObject::disconnect(restrictedConnection);
    QObject::disconnect(achievementConnection);
}

void CommonRoomVideoSlotWidgetPrivate::applyBadgeRule()
{
    // All four conditions must hold: a playing, unblurred stream shows its badges until the
    // pointer enters, and gets them back when it leaves.
    badges->setVisible(!slot->isEmpty() && !hovered && !isBlurred()
        && parts->viewerWidget->state() == VideoViewerWidget::Playing);
    if (!badges->isHidden())
        badges->raise();
    // Raised after the badges, so the talker indicator ends up above them.
    if (parts->talkerIndicator)
        parts->talkerIndicator->raise();
    updateBadgeData();
}

void CommonRoomVideoSlotWidgetPrivate::updateBadgeData()
{
    const auto viewer = slot->viewer();
    const auto member = slot->roomMember();
    // Every field is reset, with -1 for the user, so the badges keep nothing of the previous
    // member.
    if (slot->isEmpty() || !viewer || !member) {
        badges->setUserId(-1);
        badges->setRoomId(core::rooms::Id());
        badges->setAchievement(brevont::domain::Achievement());
        badges->setGiftId(brevont::domain::Gift());
        return;
    }
    badges->setUserId(viewer->userId());
    badges->setRoomId(viewer->roomId());
    badges->setAchievement(member->achievement());
    badges->setGiftId(member->gift());
}

void CommonRoomVideoSlotWidgetPrivate::onSlotChanged()
{
    // A slot that moved to another member must not keep the previous one's connections.
    dropConnections();
    const auto viewer = slot->viewer();
    // A filled slot whose viewer is still null lands here too: the player is cleared, yet the
    // empty state below stays hidden because it asks isEmpty alone.
    if (slot->isEmpty() || !viewer) {
        parts->viewerWidget->clearViewer();
        if (!parts->talking->isEmpty())
            parts->talking->reset();
    } else {
        parts->viewerWidget->setViewer(viewer);
        // Closing first and then applying the rule means that a tile that is still hovered or
        // blurred goes through showOverlay again instead of keeping the overlay from before the
        // change.
        blurConnection = QObject::connect(viewer.get(), &core::video::Viewer::blurChanged, this, [this] {
            closeOverlay();
            applyOverlayRule();
            applyBadgeRule();
        });
        if (const auto member = slot->roomMember()) {
            restrictedConnection = QObject::connect(member.data(), &core::rooms::IMember::restrictedChanged, this, [this] {
                closeOverlay();
                applyOverlayRule();
            });
            achievementConnection = QObject::connect(
                member.data(), &core::rooms::IMember::achievementChanged, this, [this] { updateBadgeData(); });
            parts->talking->setMember(member->roomId(), member->uid());
        }
        // An overlay opened for the previous viewer must not stay over the new one;
        // applyOverlayRule below shows it again if needed.
        closeOverlay();
    }
    emptyState->setVisible(slot->isEmpty());
    applyCloseButtonRule();
    applyOverlayRule();
    applyBadgeRule();
}

void CommonRoomVideoSlotWidgetPrivate::applyCloseButtonRule()
{
    parts->setCloseButtonVisible(hovered && closable && slot->isEmpty());
}

void CommonRoomVideoSlotWidgetPrivate::applyOverlayRule()
{
    // Hover or blur is enough on a filled slot: a blurred stream keeps its overlay after the
    // pointer leaves, a clear one loses it.
    if (slot->isEmpty() || !(hovered || isBlurred()))
        closeOverlay();
    else
        parts->showOverlay();
}

void CommonRoomVideoSlotWidgetPrivate::closeOverlay()
{
    parts->closeOverlay();
}

CommonRoomVideoSlotWidget::CommonRoomVideoSlotWidget(
    QSharedPointer<core::video::RoomVideoViewerSlot> slot, int theme, OverlayFactory overlayFactory, QWidget* parent)
    : RoomVideoSlotWidgetInterface(parent)
    , d(new CommonRoomVideoSlotWidgetPrivate(this))
{
    Q_ASSERT(slot);
    d->slot = std::move(slot);
    d->theme = theme;
    d->parts = std::make_unique<RoomVideoSlotTileParts>(
        this, d, theme, QColor(QStringLiteral("#282828")), std::move(overlayFactory));
    const bool light = theme == 0;
    d->badges = new AchievementInfoWidget(this);
    d->badges->hide();
    d->emptyState = new SlotEmptyStatePanel(SlotEmptyStatePanel::AddUser, light ? 0 : 1, this);
    // Sizes both panels for the tile as it is now; later sizes come through resizeEvent.
    d->badges->resize(size());
    d->emptyState->resize(size());
    // Only the badge rule reads the player's state, so no other rule has to run here.
    connect(d->parts->viewerWidget, &VideoViewerWidget::stateChanged, d, [this] { d->applyBadgeRule(); });

    // The shared slot can outlive the tile; with the private object as context, the connection
    // ends with it.
    connect(d->slot.data(), &core::video::RoomVideoViewerSlot::changed, d, [this] { d->onSlotChanged(); });
    connect(d->emptyState->button(), &diduda::BaseButton::clicked, this,
        &CommonRoomVideoSlotWidget::addUserButtonClicked);
    // Brings the tile to the slot's present state without waiting for its first signal. It has to
    // come last, as the rules use the parts, the badges and the empty state made above.
    d->onSlotChanged();
}

CommonRoomVideoSlotWidget::~CommonRoomVideoSlotWidget()
{
    // Deleted by hand, although it is a child of the tile, so that it goes while the tile's child
    // widgets still exist; QWidget deletes those later.
    d->dropConnections();
    delete d;
}

QSharedPointer<core::video::RoomVideoViewerSlot> CommonRoomVideoSlotWidget::slot() const
{
    return d->slot;
}

QPixmap CommonRoomVideoSlotWidget::grabFrame()
{
    return d->parts->viewerWidget->grabFrame();
}

void CommonRoomVideoSlotWidget::setClosable(bool closable)
{
    d->closable = closable;
    d->applyCloseButtonRule();
}

QWidget* CommonRoomVideoSlotWidget::overlay() const
{
    return d->parts->overlay;
}

bool CommonRoomVideoSlotWidget::isCloseButtonShown() const
{
    // isHidden reads the button's own flag, so the answer holds even while the tile itself is not
    // on screen.
    return !d->parts->closeButton->isHidden();
}

bool CommonRoomVideoSlotWidget::isEmptyStateShown() const
{
    return !d->emptyState->isHidden();
}

bool CommonRoomVideoSlotWidget::areBadgesShown() const
{
    return !d->badges->isHidden();
}

bool CommonRoomVideoSlotWidget::isTalkerFrameShown() const
{
    return d->parts->talkerIndicator != nullptr;
}

void CommonRoomVideoSlotWidget::enterEvent(QEvent* event)
{
    // The flag changes before the rules run, as all three read it.
    d->hovered = true;
    d->applyCloseButtonRule();
    d->applyOverlayRule();
    d->applyBadgeRule();
    RoomVideoSlotWidgetInterface::enterEvent(event);
}

void CommonRoomVideoSlotWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->applyCloseButtonRule();
    d->applyOverlayRule();
    d->applyBadgeRule();
    RoomVideoSlotWidgetInterface::leaveEvent(event);
}

void CommonRoomVideoSlotWidget::resizeEvent(QResizeEvent* event)
{
    d->parts->layout({ d->badges, d->emptyState });
    RoomVideoSlotWidgetInterface::resizeEvent(event);
}

} // namespace ui::video
