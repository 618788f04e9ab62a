#pragma once

#include "ui/video/RoomVideoSlotWidgetInterface.h"

#include <functional>

namespace ui::video {

class SelfRoomVideoSlotWidgetPrivate;

// The tile of the user's own camera: an invitation to share while empty, the camera while
// publishing, "Your Video" pill and a hover overlay from the creator's factory.
class SelfRoomVideoSlotWidget : public RoomVideoSlotWidgetInterface
{
    Q_OBJECT

public:
    enum SelfSlotState {
        SlotEmpty = 0,
        CamAlreadyShared = 1,
        VideoShown = 2,
    };

    using OverlayFactory = std::function<QWidget*()>;

    SelfRoomVideoSlotWidget(QSharedPointer<core::video::RoomVideoViewerSlot> slot, int theme,
        OverlayFactory overlayFactory, bool showIndicator, QWidget* parent = nullptr);
    ~SelfRoomVideoSlotWidget() override;

    QSharedPointer<core::video::RoomVideoViewerSlot> slot() const override;
    QPixmap grabFrame() override;

    void setClosable(bool closable);
    void setEmptyState();
    void setCamIsAlreadyShared(const QString& roomName);
    // The centre of the share button, in global coordinates.
    QPoint menuAnchorGlobal() const;

    SelfSlotState state() const;
    QWidget* overlay() const;
    bool isCloseButtonShown() const;
    bool isIndicatorShown() const;
    bool isTalkerFrameShown() const;

signals:
    void publishButtonClicked();
    void closeSlotButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class SelfRoomVideoSlotWidgetPrivate;
    SelfRoomVideoSlotWidgetPrivate* d;
};

} // namespace ui::video
