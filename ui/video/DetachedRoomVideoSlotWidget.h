#pragma once

#include <QWidget>

namespace ui::video {

class RoomVideoSlotWidgetInterface;
class UpgradePlaceholderWidget;

// The body of a detached video window: a skin-coloured header with the logo, whose video it is
// and a button back into the room, over the video tile.
class DetachedRoomVideoSlotWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DetachedRoomVideoSlotWidget(RoomVideoSlotWidgetInterface* tile, QWidget* parent = nullptr);
    ~DetachedRoomVideoSlotWidget() override;

    RoomVideoSlotWidgetInterface* contentWidget() const;
    int headerHeight() const;
    void updateTitle();
    QString title() const;

signals:
    void attachButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    RoomVideoSlotWidgetInterface* tile_ = nullptr;
    QWidget* header_ = nullptr;
    QWidget* title_ = nullptr;
};

// The same header, titled "Unlock all videos", over the upgrade placeholder.
class DetachedUpgradePlaceholderWrapperWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DetachedUpgradePlaceholderWrapperWidget(QWidget* parent = nullptr);

    UpgradePlaceholderWidget* placeholderWidget() const;
    int headerHeight() const;

signals:
    void attachButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* header_ = nullptr;
    QWidget* title_ = nullptr;
    UpgradePlaceholderWidget* placeholder_ = nullptr;
};

} // namespace ui::video
