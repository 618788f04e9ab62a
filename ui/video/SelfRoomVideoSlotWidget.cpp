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
#include "ui/video/VideoViewerWidget.h"

#include <QPointer>

namespace ui::video {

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
    QSharedPointer<core::video::RoomVideoViewerSlot> slot;
    SelfRoomVideoSlotWidget::SelfSlotState state = SelfRoomVideoSlotWidget::SlotEmpty;
    int theme = 0;
    VideoViewerWidget* viewerWidget = nullptr;
    SlotEmptyStatePanel* emptyState = nullptr;
    CamIsAlreadySharedWidget* camIsAlreadyShared = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    IndicatorWidget* indicator = nullptr;
    RoomVideoSlotTalkerIndicator* talkerIndicator = nullptr;
    SelfRoomVideoSlotWidget::OverlayFactory overlayFactory;
    QPointer<QWidget> overlay;
    core::rooms::RoomMemberNowTalkingNotifier* talking = nullptr;
    bool closable = true;
    bool hovered = false;
};

void SelfRoomVideoSlotWidgetPrivate::onSlotChanged()
{
    if (slot->isEmpty()) {
        viewerWidget->clearViewer();
        moveTo(SelfRoomVideoSlotWidget::SlotEmpty);
        if (!talking->isEmpty())
            talking->reset();
        return;
    }
    const auto viewer = slot->viewer();
    viewerWidget->setViewer(viewer);
    moveTo(SelfRoomVideoSlotWidget::VideoShown);
    const auto* me = core::Core::instance() ? core::Core::instance()->myUserInfo() : nullptr;
    if (viewer && me)
        talking->setMember(viewer->roomId(), me->uid());
}

void SelfRoomVideoSlotWidgetPrivate::moveTo(SelfRoomVideoSlotWidget::SelfSlotState next)
{
    if (next == state)
        return;
    state = next;
    emptyState->setVisible(state == SelfRoomVideoSlotWidget::SlotEmpty);
    camIsAlreadyShared->setVisible(state == SelfRoomVideoSlotWidget::CamAlreadyShared);
    applyCloseButtonRule();
    applyOverlayRule();
    updateIndicator();
}

void SelfRoomVideoSlotWidgetPrivate::applyCloseButtonRule()
{
    closeButton->setVisible(hovered && closable && state != SelfRoomVideoSlotWidget::VideoShown);
    if (closeButton->isVisible())
        closeButton->raise();
}

void SelfRoomVideoSlotWidgetPrivate::applyOverlayRule()
{
    if (state != SelfRoomVideoSlotWidget::VideoShown || !hovered) {
        closeOverlay();
        return;
    }
    if (overlay || !overlayFactory)
        return;
    QWidget* created = overlayFactory();
    if (!created)
        return;
    overlay = created;
    created->setParent(q);
    created->setGeometry(q->rect());
    created->show();
    if (talkerIndicator)
        created->stackUnder(talkerIndicator);
}

void SelfRoomVideoSlotWidgetPrivate::closeOverlay()
{
    if (QWidget* shown = overlay.data()) {
        overlay = nullptr;
        shown->close();
    }
}

void SelfRoomVideoSlotWidgetPrivate::updateIndicator()
{
    if (indicator)
        indicator->setVisible(!overlay);
}

SelfRoomVideoSlotWidget::SelfRoomVideoSlotWidget(QSharedPointer<core::video::RoomVideoViewerSlot> slot, int theme,
    OverlayFactory overlayFactory, bool showIndicator, QWidget* parent)
    : RoomVideoSlotWidgetInterface(parent)
    , d(new SelfRoomVideoSlotWidgetPrivate(this))
{
    Q_ASSERT(slot);
    d->slot = std::move(slot);
    d->theme = theme;
    d->overlayFactory = std::move(overlayFactory);
    d->talking = new core::rooms::RoomMemberNowTalkingNotifier(this);
    const bool light = theme == 0;
    d->viewerWidget = new VideoViewerWidget(this);
    d->viewerWidget->setBackgroundColor(QColor(light ? QStringLiteral("#e5f0f2") : QStringLiteral("#202020")));
    d->viewerWidget->setLoadingTextColor(QColor(light ? QStringLiteral("#6f8b91") : QStringLiteral("#727272")));
    d->viewerWidget->setLoadingSpinnerColor(QColor(light ? QStringLiteral("#B9CCD2") : QStringLiteral("#727272")));
    d->emptyState = new SlotEmptyStatePanel(SlotEmptyStatePanel::ShareCamera, light ? 0 : 1, this);
    d->camIsAlreadyShared = new CamIsAlreadySharedWidget(light ? 0 : 1, this);
    d->camIsAlreadyShared->hide();
    d->closeButton = new diduda::IconedButton(light
            ? QStringLiteral(":/resources/images/common/black-close-empty-video-button")
            : QStringLiteral(":/resources/images/common/white-close-empty-video-button"),
        this);
    d->closeButton->setAnimationDuration(100);
    d->closeButton->hide();
    if (showIndicator)
        d->indicator = new IndicatorWidget(this);
    for (QWidget* child : { static_cast<QWidget*>(d->viewerWidget), static_cast<QWidget*>(d->emptyState),
             static_cast<QWidget*>(d->camIsAlreadyShared) })
        child->resize(size());

    connect(d->slot.data(), &core::video::RoomVideoViewerSlot::changed, d, [this] { d->onSlotChanged(); });
    connect(d->talking, &core::rooms::RoomMemberNowTalkingNotifier::startedTalking, d, [this] {
        if (d->talkerIndicator)
            return;
        d->talkerIndicator = new RoomVideoSlotTalkerIndicator(this);
        d->talkerIndicator->setGeometry(rect());
        d->talkerIndicator->show();
        if (d->overlay)
            d->overlay->stackUnder(d->talkerIndicator);
    });
    connect(d->talking, &core::rooms::RoomMemberNowTalkingNotifier::stoppedTalking, d, [this] {
        delete d->talkerIndicator;
        d->talkerIndicator = nullptr;
    });
    connect(d->closeButton, &diduda::BaseButton::clicked, this, &SelfRoomVideoSlotWidget::closeSlotButtonClicked);
    connect(d->emptyState->button(), &diduda::BaseButton::clicked, this,
        &SelfRoomVideoSlotWidget::publishButtonClicked);
    d->onSlotChanged();
}

SelfRoomVideoSlotWidget::~SelfRoomVideoSlotWidget()
{
    delete d;
}

QSharedPointer<core::video::RoomVideoViewerSlot> SelfRoomVideoSlotWidget::slot() const
{
    return d->slot;
}

QPixmap SelfRoomVideoSlotWidget::grabFrame()
{
    return d->viewerWidget->grabFrame();
}

void SelfRoomVideoSlotWidget::setClosable(bool closable)
{
    d->closable = closable;
    d->applyCloseButtonRule();
}

void SelfRoomVideoSlotWidget::setEmptyState()
{
    d->moveTo(SlotEmpty);
}

void SelfRoomVideoSlotWidget::setCamIsAlreadyShared(const QString& roomName)
{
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
    return d->overlay;
}

bool SelfRoomVideoSlotWidget::isCloseButtonShown() const
{
    return !d->closeButton->isHidden();
}

bool SelfRoomVideoSlotWidget::isIndicatorShown() const
{
    return d->indicator && !d->indicator->isHidden();
}

bool SelfRoomVideoSlotWidget::isTalkerFrameShown() const
{
    return d->talkerIndicator != nullptr;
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
    for (QWidget* child : { static_cast<QWidget*>(d->viewerWidget), static_cast<QWidget*>(d->emptyState),
             static_cast<QWidget*>(d->camIsAlreadyShared), d->overlay.data(),
             static_cast<QWidget*>(d->talkerIndicator) }) {
        if (child)
            child->setGeometry(rect());
    }
    d->closeButton->move(width() - helpers::dpiScaledX(23), helpers::dpiScaledY(7));
    if (d->indicator) {
        d->indicator->setMaximumWidth(int(width() * 0.75));
        const QSize hint = d->indicator->sizeHint();
        d->indicator->setGeometry(
            helpers::dpiScaledX(5), helpers::dpiScaledY(5), qMin(hint.width(), d->indicator->maximumWidth()), hint.height());
    }
    RoomVideoSlotWidgetInterface::resizeEvent(event);
}

} // namespace ui::video
