#pragma once

#include "ui/coach/CoachPopupAnchor.h"

#include <QWidget>

#include <memory>

namespace ui::rooms {

class RoomTopPanelWidgetPrivate;

// The coloured strip at the top of a room window: picture, name, badge, follow button, counts,
// owner, status line and the row of action and device buttons. Holds no room logic: setters change
// what is shown without emitting anything, user actions leave as signals.
class RoomTopPanelWidget : public QWidget
{
    Q_OBJECT

public:
    RoomTopPanelWidget(bool isPrivateRoom, bool isInvisible, QWidget* parent = nullptr);
    ~RoomTopPanelWidget() override;

    void setRoomAvatar(const QPixmap& pixmap);
    void setAchievement(int level);
    void setRoomName(const QString& name);
    void setOwnerName(const QString& name);
    void setStatusMessage(const QString& text);
    void setMemberCount(int count);
    void setPublisherCount(int count);
    void setFollowed(bool followed);
    void setSkin(int skin);
    void setMultiWindowMode(bool on);

    void setFollowButtonVisible(bool visible);
    void setFollowButtonEnabled(bool enabled);
    void setInviteButtonVisible(bool visible);
    void setInviteButtonEnabled(bool enabled);
    void setGiftButtonVisible(bool visible);
    void setGiftButtonEnabled(bool enabled);
    void setMenuButtonVisible(bool visible);
    void setMenuButtonEnabled(bool enabled);
    void setEndCallButtonVisible(bool visible);
    void setSpeakerButtonVisible(bool visible);
    void setSpeakerButtonEnabled(bool enabled);
    void setSpeakerOff();
    void setSpeakerOn();
    void setWebcamButtonVisible(bool visible);
    void setWebcamButtonEnabled(bool enabled);
    void setWebcamOff();
    void setWebcamOn();
    void setWebcamButtonToolTip(const QString& toolTip);
    void setMicButtonVisible(bool visible);
    void setMicButtonEnabled(bool enabled);
    void setMicOff();
    void setMicOn();
    void setMicLevel(double level);

    QRect webcamButtonGlobalRect() const;
    QRect menuButtonGlobalRect() const;
    QRect micButtonGlobalRect() const;
    QRect speakerButtonGlobalRect() const;

    CoachPopupAnchor speakerButtonCoachAnchor() const;
    CoachPopupAnchor webcamButtonCoachAnchor() const;
    CoachPopupAnchor followButtonCoachAnchor() const;
    CoachPopupAnchor menuButtonCoachAnchor() const;

    // The background now: red while invisible, otherwise the skin's accent.
    QColor panelColor() const;

signals:
    void roomAvatarClicked();
    void roomNameClicked();
    void roomStatusLinkActivated(const QString& url);
    void roomFollowButtonClicked(bool checked);
    void inviteButtonClicked();
    void giftButtonClicked();
    void speakerButtonClicked();
    void micButtonClicked();
    void camButtonClicked();
    void menuButtonClicked();
    void endCallButtonClicked();
    void cameraMenuRequested();
    void speakerMenuRequested();
    void micMenuRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomTopPanelWidgetPrivate> d;
};

} // namespace ui::rooms
