/*
 * Keeps the own-camera tile in one of three states and derives every visible part from that state
 * plus two flags, hovered and closable. The slot's changed signal leads to onSlotChanged, which
 * feeds the viewer widget and then calls moveTo; the public setters for the empty and
 * already-shared panels go straight to moveTo. Pointer enter and leave rerun the same rules
 * without changing the state. The indicator rule reads whether an overlay exists, so it has to run
 * after the overlay has been opened or closed.
 */
#include "ui/video/SelfRoomVideoSlotWidget.h"

#include "core/Core.h"
#include "core/rooms/RoomMemberNowTalkingNotifier.h"
#include "core/session/MyUserInfo.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/RoomVideoSlotPanels.h"
#include "ui/video/RoomVideoSlotTalkerIndicator.h"
#include "ui/video/RoomVideoSlotTileParts.h"
#include "ui/video/VideoViewerWidget.h"

#include <QPointer>

namespace ui::video {

// A QObject so that it can be the context of the slot connection, which then ends together with
// it.
class SelfRoomVideoSlotWidgetPrivate : public QObject
{
public:
    explicit SelfRoomVideoSlotWidgetPrivate(SelfRoomVideoSlotWidget* tile)
        : QObject(tile)
        , q(tile)
    {
    }

    void onSlotChanged();
    void moveTo(SelfRoomVideoSlotWidget::SelfSlotState next);
    void applyCloseButtonRule();
    void applyOverlayRule();
    void closeOverlay();
    void updateIndicator();

    SelfRoomVideoSlotWidget* q;
    // Set once in the constructor and used without a null check from then on.
    QSharedPointer<core::video::RoomVideoViewerSlot> slot;
    // Starting at SlotEmpty makes a first move to SlotEmpty a no-op, so the constructor itself
    // must leave the panels as that state wants them.
    SelfRoomVideoSlotWidget::SelfSlotState state = SelfRoomVideoSlotWidget::SlotEmpty;
    int theme = 0;
    std::unique_ptr<RoomVideoSlotTileParts> parts;
    SlotEmptyStatePanel* emptyState = nullptr;
    CamIsAlreadySharedWidget* camIsAlreadyShared = nullptr;
    // Stays null when the creator asked for no indicator.
    IndicatorWidget* indicator = nullptr;
    bool closable = true;
    bool hovered = false;
};

void SelfRoomVideoSlotWidgetPrivate::onSlotChanged()
{
    if (slot->isEmpty()) {
        parts->viewerWidget->clearViewer();
        moveTo(SelfRoomVideoSlotWidget::SlotEmpty);
        if (!parts->talking->isEmpty())
            parts->talking->reset();
        return;
    }
    // The viewer widget gets its viewer before the move, because moveTo may open the overlay at
    // once when the pointer is already over the tile.
    const auto viewer = slot->viewer();
    parts->viewerWidget->setViewer(viewer);
    moveTo(SelfRoomVideoSlotWidget::VideoShown);
    // The talking state needs both a viewer and the own user info; without either the video is
    // still shown, only no member is set.
    const auto* me = core::Core::instance() ? core::Core::instance()->myUserInfo() : nullptr;
    if (viewer && me)
        parts->talking->setMember(viewer->roomId(), me->uid());
}

void SelfRoomVideoSlotWidgetPrivate::moveTo(SelfRoomVideoSlotWidget::SelfSlotState next)
{
    // When the slot swaps one viewer for another the state stays VideoShown, so an open overlay
    // survives the change.
    if (next == state)
        return;
    state = next;
    emptyState->setVisible(state == SelfRoomVideoSlotWidget::SlotEmpty);
    camIsAlreadyShared->setVisible(state == SelfRoomVideoSlotWidget::CamAlreadyShared);
    applyCloseButtonRule();
    // Must come before updateIndicator, which looks at parts->overlay.
    applyOverlayRule();
    updateIndicator();
}

void SelfRoomVideoSlotWidgetPrivate::applyCloseButtonRule()
{
    // With the pointer over a closable tile the button shows in SlotEmpty and CamAlreadyShared,
    // but not in VideoShown.
    parts->setCloseButtonVisible(hovered && closable && state != SelfRoomVideoSlotWidget::VideoShown);
}

void SelfRoomVideoSlotWidgetPrivate::applyOverlayRule()
{
    // Every combination other than a hovered, shown video ends in a close, also when no overlay is
    // open.
    if (state != SelfRoomVideoSlotWidget::VideoShown || !hovered)
        closeOverlay();
    else
        parts->showOverlay();
}

void SelfRoomVideoSlotWidgetPrivate::closeOverlay()
{
    parts->closeOverlay();
}

void SelfRoomVideoSlotWidgetPrivate::updateIndicator()
{
    if (indicator)
        indicator->setVisible(!parts->overlay);
}

SelfRoomVideoSlotWidget::SelfRoomVideoSlotWidget(QSharedPointer<core::video::RoomVideoViewerSlot> slot, int theme,
    OverlayFactory overlayFactory, bool showIndicator, QWidget* parent)
    : RoomVideoSlotWidgetInterface(parent)
    , d(new SelfRoomVideoSlotWidgetPrivate(this))
{
    Q_ASSERT(slot);
    d->slot = std::move(slot);
    d->theme = theme;
    d->parts = std::make_unique<RoomVideoSlotTileParts>(
        this, d, theme, QColor(QStringLiteral("#202020")), std::move(overlayFactory));
    // The panels know two looks: theme 0 gives 0 and any other value, say 3, gives 1. The tile
    // parts get the theme unchanged.
    const bool light = theme == 0;
    d->emptyState = new SlotEmptyStatePanel(SlotEmptyStatePanel::ShareCamera, light ? 0 : 1, this);
    d->camIsAlreadyShared = new CamIsAlreadySharedWidget(light ? 0 : 1, this);
    d->camIsAlreadyShared->hide();
    if (showIndicator)
        d->indicator = new IndicatorWidget(this);
    // The panels are not in a layout, so they take the tile's current size here and are laid out
    // again in resizeEvent.
    for (QWidget* child : { static_cast<QWidget*>(d->emptyState), static_cast<QWidget*>(d->camIsAlreadyShared) })
        child->resize(size());

    connect(d->slot.data(), &core::video::RoomVideoViewerSlot::changed, d, [this] { d->onSlotChanged(); });
    connect(d->parts->closeButton, &diduda::BaseButton::clicked, this,
        &SelfRoomVideoSlotWidget::closeSlotButtonClicked);
    connect(d->emptyState->button(), &diduda::BaseButton::clicked, this,
        &SelfRoomVideoSlotWidget::publishButtonClicked);
    // The slot may already hold a viewer, for which no changed signal would come. This runs last
    // because it uses the parts and panels created above.
    d->onSlotChanged();
}

SelfRoomVideoSlotWidget::~SelfRoomVideoSlotWidget()
{
    // Deleting the child here also takes it off the tile's child list, so the QObject destructor
    // does not delete it a second time.
    delete d;
}

QSharedPointer<core::video::RoomVideoViewerSlot> SelfRoomVideoSlotWidget::slot() const
{
    return d->slot;
}

QPixmap SelfRoomVideoSlotWidget::grabFrame()
{
    return d->parts->viewerWidget->grabFrame();
}

void SelfRoomVideoSlotWidget::setClosable(bool closable)
{
    d->closable = closable;
    d->applyCloseButtonRule();
}

void SelfRoomVideoSlotWidget::setEmptyState()
{
    // Touches only the state; the slot and its viewer stay, and the next changed signal derives
    // the state from the slot again.
    d->moveTo(SlotEmpty);
}

void SelfRoomVideoSlotWidget::setCamIsAlreadyShared(const QString& roomName)
{
    // Set before the move, so the name is also updated when the panel is already showing and
    // moveTo returns early.
    d->camIsAlreadyShared->setRoomName(roomName);
    d->moveTo(CamAlreadyShared);
}

QPoint SelfRoomVideoSlotWidget::menuAnchorGlobal() const
{
    const QWidget* button = d->emptyState->button();
    return d->emptyState->mapToGlobal(button->geometry().center());
}

SelfRoomVideoSlotWidget::SelfSlotState SelfRoomVideoSlotWidget::state() const
{
    return d->state;
}

QWidget* SelfRoomVideoSlotWidget::overlay() const
{
    return d->parts->overlay;
}

bool SelfRoomVideoSlotWidget::isCloseButtonShown() const
{
    // isHidden reads the button's own flag, so the answer holds even while the tile itself is not
    // on screen.
    return !d->parts->closeButton->isHidden();
}

bool SelfRoomVideoSlotWidget::isIndicatorShown() const
{
    return d->indicator && !d->indicator->isHidden();
}

bool SelfRoomVideoSlotWidget::isTalkerFrameShown() const
{
    return d->parts->talkerIndicator != nullptr;
}

void SelfRoomVideoSlotWidget::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->applyOverlayRule();
    d->updateIndicator();
    d->applyCloseButtonRule();
    RoomVideoSlotWidgetInterface::enterEvent(event);
}

void SelfRoomVideoSlotWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->closeOverlay();
    d->updateIndicator();
    d->applyCloseButtonRule();
    RoomVideoSlotWidgetInterface::leaveEvent(event);
}

void SelfRoomVideoSlotWidget::resizeEvent(QResizeEvent* event)
{
    d->parts->layout({ d->emptyState, d->camIsAlreadyShared });
    if (d->indicator) {
        // At most three quarters of the tile, rounded down: a tile 200 wide allows 150, so a hint
        // of 180 is cut to 150 and a hint of 90 stays 90.
        d->indicator->setMaximumWidth(int(width() * 0.75));
        const QSize hint = d->indicator->sizeHint();
        d->indicator->setGeometry(
            helpers::dpiScaledX(5), helpers::dpiScaledY(5), qMin(hint.width(), d->indicator->maximumWidth()), hint.height());
    }
    RoomVideoSlotWidgetInterface::resizeEvent(event);
}

} // namespace ui::video
