/*
 * Assembles a tile's shared parts and keeps their stacking and geometry. The notifier's signals
 * create and delete the talker frame, while showOverlay() and closeOverlay() govern the overlay.
 * Whichever of the two appears second puts the overlay back under the frame. New parts take the
 * tile's size once, so layout() has to run whenever the tile is resized.
 */
#include "ui/video/RoomVideoSlotTileParts.h"

#include "core/rooms/RoomMemberNowTalkingNotifier.h"
#include "diduda/IconedButton.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/RoomVideoSlotTalkerIndicator.h"
#include "ui/video/VideoViewerWidget.h"

namespace ui::video {

RoomVideoSlotTileParts::RoomVideoSlotTileParts(QWidget* tileWidget, QObject* context, int theme,
    const QColor& darkBackground, std::function<QWidget*()> factory)
    : tile(tileWidget)
    , overlayFactory(std::move(factory))
{
    const bool light = theme == 0;
    talking = new core::rooms::RoomMemberNowTalkingNotifier(tile);
    viewerWidget = new VideoViewerWidget(tile);
    viewerWidget->setBackgroundColor(light ? QColor(QStringLiteral("#e5f0f2")) : darkBackground);
    viewerWidget->setLoadingTextColor(QColor(light ? QStringLiteral("#6f8b91") : QStringLiteral("#727272")));
    viewerWidget->setLoadingSpinnerColor(QColor(light ? QStringLiteral("#B9CCD2") : QStringLiteral("#727272")));
    closeButton = new diduda::IconedButton(light
            ? QStringLiteral(":/resources/images/common/black-close-empty-video-button")
            : QStringLiteral(":/resources/images/common/white-close-empty-video-button"),
        tile);
    closeButton->setObjectName(QStringLiteral("RoomVideoSlot_CloseButton"));
    closeButton->setAnimationDuration(100);
    closeButton->hide();
    viewerWidget->resize(tile->size());
    // Both lambdas capture `this`, so `context` must end the connections before this object
    // becomes unusable.
    QObject::connect(talking, &core::rooms::RoomMemberNowTalkingNotifier::startedTalking, context, [this] {
        if (talkerIndicator)
            return;
        talkerIndicator = new RoomVideoSlotTalkerIndicator(tile);
        talkerIndicator->setGeometry(tile->rect());
        talkerIndicator->show();
        if (overlay)
            overlay->stackUnder(talkerIndicator);
    });
    QObject::connect(talking, &core::rooms::RoomMemberNowTalkingNotifier::stoppedTalking, context, [this] {
        delete talkerIndicator;
        // The reset matters: the next start, showOverlay() and layout() all test this pointer.
        talkerIndicator = nullptr;
    });
}

void RoomVideoSlotTileParts::showOverlay()
{
    if (overlay || !overlayFactory)
        return;
    QWidget* created = overlayFactory();
    if (!created)
        return;
    overlay = created;
    // setParent() hides a widget, hence the show() after it.
    created->setParent(tile);
    created->setGeometry(tile->rect());
    created->show();
    if (talkerIndicator)
        created->stackUnder(talkerIndicator);
}

void RoomVideoSlotTileParts::closeOverlay()
{
    if (QWidget* shown = overlay.data()) {
        // Cleared before close(), so code that runs during the closing already finds no overlay
        // and a second call does nothing.
        overlay = nullptr;
        shown->close();
    }
}

void RoomVideoSlotTileParts::setCloseButtonVisible(bool visible)
{
    closeButton->setVisible(visible);
    if (visible)
        closeButton->raise();
}

void RoomVideoSlotTileParts::layout(std::initializer_list<QWidget*> panels)
{
    for (QWidget* child : panels)
        child->setGeometry(tile->rect());
    for (QWidget* child : { static_cast<QWidget*>(viewerWidget), overlay.data(), static_cast<QWidget*>(talkerIndicator) }) {
        // The overlay and the talker frame exist only at times, so either may be null here.
        if (child)
            child->setGeometry(tile->rect());
    }
    // With a scale of 1, a tile 200 wide gets the button's left edge at 177.
    closeButton->move(tile->width() - helpers::dpiScaledX(23), helpers::dpiScaledY(7));
}

} // namespace ui::video
