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
#include "ui/video/VideoViewerWidget.h"

#include <QPointer>

namespace ui::video {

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
    VideoViewerWidget* viewerWidget = nullptr;
    AchievementInfoWidget* badges = nullptr;
    SlotEmptyStatePanel* emptyState = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    RoomVideoSlotTalkerIndicator* talkerIndicator = nullptr;
    CommonRoomVideoSlotWidget::OverlayFactory overlayFactory;
    QPointer<QWidget> overlay;
    QMetaObject::Connection blurConnection;
    QMetaObject::Connection restrictedConnection;
    QMetaObject::Connection achievementConnection;
    core::rooms::RoomMemberNowTalkingNotifier* talking = nullptr;
    bool closable = true;
    bool hovered = false;
};

bool CommonRoomVideoSlotWidgetPrivate::isBlurred() const
{
    const auto viewer = slot->viewer();
    return viewer && viewer->isBlurred();
}

void CommonRoomVideoSlotWidgetPrivate::dropConnections()
{
    QObject::disconnect(blurConnection);
    QObject::disconnect(restrictedConnection);
    QObject::disconnect(achievementConnection);
}

void CommonRoomVideoSlotWidgetPrivate::applyBadgeRule()
{
    badges->setVisible(!slot->isEmpty() && !hovered && !isBlurred()
        && viewerWidget->state() == VideoViewerWidget::Playing);
    if (!badges->isHidden())
        badges->raise();
    if (talkerIndicator)
        talkerIndicator->raise();
    updateBadgeData();
}

void CommonRoomVideoSlotWidgetPrivate::updateBadgeData()
{
    const auto viewer = slot->viewer();
    const auto member = slot->roomMember();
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
    if (slot->isEmpty() || !viewer) {
        viewerWidget->clearViewer();
        if (!talking->isEmpty())
            talking->reset();
    } else {
        viewerWidget->setViewer(viewer);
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
            talking->setMember(member->roomId(), member->uid());
        }
        closeOverlay();
    }
    emptyState->setVisible(slot->isEmpty());
    applyCloseButtonRule();
    applyOverlayRule();
    applyBadgeRule();
}

void CommonRoomVideoSlotWidgetPrivate::applyCloseButtonRule()
{
    closeButton->setVisible(hovered && closable && slot->isEmpty());
    if (closeButton->isVisible())
        closeButton->raise();
}

void CommonRoomVideoSlotWidgetPrivate::applyOverlayRule()
{
    if (slot->isEmpty() || !(hovered || isBlurred())) {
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

void CommonRoomVideoSlotWidgetPrivate::closeOverlay()
{
    if (QWidget* shown = overlay.data()) {
        overlay = nullptr;
        shown->close();
    }
}

CommonRoomVideoSlotWidget::CommonRoomVideoSlotWidget(
    QSharedPointer<core::video::RoomVideoViewerSlot> slot, int theme, OverlayFactory overlayFactory, QWidget* parent)
    : RoomVideoSlotWidgetInterface(parent)
    , d(new CommonRoomVideoSlotWidgetPrivate(this))
{
    Q_ASSERT(slot);
    d->slot = std::move(slot);
    d->theme = theme;
    d->overlayFactory = std::move(overlayFactory);
    d->talking = new core::rooms::RoomMemberNowTalkingNotifier(this);
    const bool light = theme == 0;
    d->viewerWidget = new VideoViewerWidget(this);
    d->viewerWidget->setBackgroundColor(QColor(light ? QStringLiteral("#e5f0f2") : QStringLiteral("#282828")));
    d->viewerWidget->setLoadingTextColor(QColor(light ? QStringLiteral("#6f8b91") : QStringLiteral("#727272")));
    d->viewerWidget->setLoadingSpinnerColor(QColor(light ? QStringLiteral("#B9CCD2") : QStringLiteral("#727272")));
    d->badges = new AchievementInfoWidget(this);
    d->badges->hide();
    d->emptyState = new SlotEmptyStatePanel(SlotEmptyStatePanel::AddUser, light ? 0 : 1, this);
    d->closeButton = new diduda::IconedButton(light
            ? QStringLiteral(":/resources/images/common/black-close-empty-video-button")
            : QStringLiteral(":/resources/images/common/white-close-empty-video-button"),
        this);
    d->closeButton->setAnimationDuration(100);
    d->closeButton->hide();
    d->viewerWidget->resize(size());
    d->badges->resize(size());
    d->emptyState->resize(size());
    connect(d->viewerWidget, &VideoViewerWidget::stateChanged, d, [this] { d->applyBadgeRule(); });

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
    connect(d->closeButton, &diduda::BaseButton::clicked, this, &CommonRoomVideoSlotWidget::closeSlotButtonClicked);
    connect(d->emptyState->button(), &diduda::BaseButton::clicked, this,
        &CommonRoomVideoSlotWidget::addUserButtonClicked);
    d->onSlotChanged();
}

CommonRoomVideoSlotWidget::~CommonRoomVideoSlotWidget()
{
    d->dropConnections();
    delete d;
}

QSharedPointer<core::video::RoomVideoViewerSlot> CommonRoomVideoSlotWidget::slot() const
{
    return d->slot;
}

QPixmap CommonRoomVideoSlotWidget::grabFrame()
{
    return d->viewerWidget->grabFrame();
}

void CommonRoomVideoSlotWidget::setClosable(bool closable)
{
    d->closable = closable;
    d->applyCloseButtonRule();
}

QWidget* CommonRoomVideoSlotWidget::overlay() const
{
    return d->overlay;
}

bool CommonRoomVideoSlotWidget::isCloseButtonShown() const
{
    return !d->closeButton->isHidden();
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
    return d->talkerIndicator != nullptr;
}

void CommonRoomVideoSlotWidget::enterEvent(QEvent* event)
{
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
    for (QWidget* child : { static_cast<QWidget*>(d->viewerWidget), static_cast<QWidget*>(d->badges),
             static_cast<QWidget*>(d->emptyState), d->overlay.data(), static_cast<QWidget*>(d->talkerIndicator) }) {
        if (child)
            child->setGeometry(rect());
    }
    d->closeButton->move(width() - helpers::dpiScaledX(23), helpers::dpiScaledY(7));
    RoomVideoSlotWidgetInterface::resizeEvent(event);
}

} // namespace ui::video
