#pragma once

#include "ui/video/RoomVideoSlotWidgetInterface.h"

#include <functional>

namespace ui::video {

class CommonRoomVideoSlotWidgetPrivate;

// The tile of another member's camera: an offer to add a video while empty, the stream with a
// hover overlay from the creator's factory (kept without hover while the stream is blurred).
class CommonRoomVideoSlotWidget : public RoomVideoSlotWidgetInterface
{
    Q_OBJECT

public:
    using OverlayFactory = std::function<QWidget*()>;

    CommonRoomVideoSlotWidget(QSharedPointer<core::video::RoomVideoViewerSlot> slot, int theme,
        OverlayFactory overlayFactory, QWidget* parent = nullptr);
    ~CommonRoomVideoSlotWidget() override;

    QSharedPointer<core::video::RoomVideoViewerSlot> slot() const override;
    QPixmap grabFrame() override;

    void setClosable(bool closable);

    QWidget* overlay() const;
    bool isCloseButtonShown() const;
    bool isEmptyStateShown() const;
    bool areBadgesShown() const;
    bool isTalkerFrameShown() const;

signals:
    void addUserButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CommonRoomVideoSlotWidgetPrivate;
    CommonRoomVideoSlotWidgetPrivate* d;
};

} // namespace ui::video
