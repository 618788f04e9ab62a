#pragma once

#include "core/rooms/Id.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace ui::video {

class SelfOverlayVideoWidgetPrivate;

// The hover overlay on the user's own camera: room name, window buttons, stop and settings.
class SelfOverlayVideoWidget : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        bool showRoomName = false;
        bool showAttach = false;
        bool showDetach = false;
        bool showShrink = false;
        bool showExpand = false;
        QString roomName;
    };

    explicit SelfOverlayVideoWidget(const Options& options);
    ~SelfOverlayVideoWidget() override;

signals:
    void roomNameButtonClicked();
    void shrinkButtonClicked();
    void expandButtonClicked();
    void attachButtonClicked();
    void detachButtonClicked();
    void stopButtonClicked();
    void closeVideoButtonClicked();
    void settingsButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<SelfOverlayVideoWidgetPrivate> d;
};

// Starts the own camera in the room; without a room, in the only joined room, or in the room the
// user picks from a menu under the anchor. The pick runs after the menu closed, while parent lives.
void startMyBroadcast(const core::rooms::Id& roomId, const QPoint& anchorGlobal, QWidget* parent);

} // namespace ui::video
