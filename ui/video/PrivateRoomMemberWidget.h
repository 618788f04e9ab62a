#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace core::video {
class Viewer;
} // namespace core::video

namespace ui::video {

class PrivateRoomEmptyMemberWidgetPrivate;
class PrivateRoomMemberWidgetPrivate;
class PrivateMemberVideoOverlayPrivate;
class VideoViewerWidget;

// A member without video: round picture, whose border pulses while the member talks, and name.
class PrivateRoomEmptyMemberWidget : public QWidget
{
    Q_OBJECT

public:
    PrivateRoomEmptyMemberWidget();
    ~PrivateRoomEmptyMemberWidget() override;

    void setAvatar(const QPixmap& picture);
    void setName(const QString& name);
    QString name() const;
    void startTalkingAnimation();
    void stopTalkingAnimation();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<PrivateRoomEmptyMemberWidgetPrivate> d;
};

// One member's tile in a private room: the video or the placeholder, the mute badge, the talker
// frame and a hover overlay from the owner's factory.
class PrivateRoomMemberWidget : public QWidget
{
    Q_OBJECT

public:
    PrivateRoomMemberWidget(QWidget* placeholder, std::function<QWidget*()> overlayFactory);
    ~PrivateRoomMemberWidget() override;

    void setViewer(const std::shared_ptr<core::video::Viewer>& viewer);
    void clearViewer();
    bool hasVideo() const;
    void setMicMuted(bool muted);
    void showTalkerIndicator();
    void hideTalkerIndicator();
    void refreshOverlay();

    QWidget* overlay() const;
    bool isMuteIndicatorShown() const;
    bool isTalkerIndicatorShown() const;
    bool isPlaceholderShown() const;
    VideoViewerWidget* viewerWidget() const;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<PrivateRoomMemberWidgetPrivate> d;
};

struct PrivateMemberOverlayOptions
{
    int style = 0;
    bool showName = false;
    bool showMuteIndicator = false;
    bool showSettingsButton = false;
    bool showGiftButton = false;
    bool showProfileButton = false;
    bool showOptionsButton = false;
    QString name;
    bool isOwnUser = false;
};

// The hover overlay of a private-room tile: name, video settings or gift and profile, mute badge
// and options.
class PrivateMemberVideoOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit PrivateMemberVideoOverlay(const PrivateMemberOverlayOptions& options);
    ~PrivateMemberVideoOverlay() override;

    QPoint optionsButtonGlobalCenter() const;

signals:
    void settingsButtonClicked();
    void giftButtonClicked();
    void profileButtonClicked();
    void optionsButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<PrivateMemberVideoOverlayPrivate> d;
};

} // namespace ui::video
