#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace core::rooms {
class RoomMemberNowTalkingNotifier;
} // namespace core::rooms

namespace diduda {
class IconedButton;
} // namespace diduda

namespace ui::video {

class RoomVideoSlotTalkerIndicator;
class VideoViewerWidget;

// What the own tile and a member's tile share: the viewer, the empty-slot close button, the green
// talker frame while the member talks, and the hover overlay made by the tile's factory. The parts
// are children of the tile; `context` (the tile's private part) ends the connections.
class RoomVideoSlotTileParts
{
public:
    // Theme 0 is light; `darkBackground` is the viewer's background in the dark theme.
    RoomVideoSlotTileParts(QWidget* tile, QObject* context, int theme, const QColor& darkBackground,
        std::function<QWidget*()> overlayFactory);

    // Makes the overlay when none is shown and the factory gives one, under the talker frame.
    void showOverlay();
    // Closes (not hides) the shown overlay.
    void closeOverlay();
    // The close button shown or not, raised over the rest when shown.
    void setCloseButtonVisible(bool visible);
    // Every part, and the tile's own `panels`, across the whole tile; the close button top right.
    void layout(std::initializer_list<QWidget*> panels);

    QWidget* tile = nullptr;
    VideoViewerWidget* viewerWidget = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    RoomVideoSlotTalkerIndicator* talkerIndicator = nullptr;
    core::rooms::RoomMemberNowTalkingNotifier* talking = nullptr;
    std::function<QWidget*()> overlayFactory;
    QPointer<QWidget> overlay;
};

} // namespace ui::video
