#pragma once

#include <QWidget>

#include <functional>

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
    // Whether the video can go back into its room now (a full grid has no place for it). Asked as
    // the window shows and each time the pointer comes to the header: the attach button is greyed
    // out while the answer is no. Without a check the button stays enabled.
    void setAttachCheck(std::function<bool()> canAttach);
    QWidget* attachButton() const;

signals:
    void attachButtonClicked();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateAttachButton();
    void retranslate();

    RoomVideoSlotWidgetInterface* tile_ = nullptr;
    QWidget* header_ = nullptr;
    QWidget* title_ = nullptr;
    QWidget* attach_ = nullptr;
    std::function<bool()> canAttach_;
};

// The same header, titled "Unlock all videos", over the upgrade placeholder.
class DetachedUpgradePlaceholderWrapperWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DetachedUpgradePlaceholderWrapperWidget(QWidget* parent = nullptr);

    UpgradePlaceholderWidget* placeholderWidget() const;
    int headerHeight() const;
    QString title() const;
    QWidget* attachButton() const;

signals:
    void attachButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QWidget* header_ = nullptr;
    QWidget* title_ = nullptr;
    QWidget* attach_ = nullptr;
    UpgradePlaceholderWidget* placeholder_ = nullptr;
};

} // namespace ui::video
