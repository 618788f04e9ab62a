#pragma once

#include <QRect>
#include <QSharedPointer>
#include <QWidget>

#include <memory>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class PrivateRoomButtonsPanelPrivate;
class PrivateRoomButtonsPanelControllerPrivate;

// The row of buttons under a private room's member tiles: invite, speaker, gift, chat, menu, then
// camera and microphone. Every click is a signal; the owner sets looks, tool tips and states.
class PrivateRoomButtonsPanel : public QWidget
{
    Q_OBJECT

public:
    PrivateRoomButtonsPanel();
    ~PrivateRoomButtonsPanel() override;

    QRect cameraButtonGlobalRect() const;
    QRect micButtonGlobalRect() const;
    QRect speakerButtonGlobalRect() const;
    QRect menuButtonGlobalRect() const;
    void showChatUnreadDot();
    void hideChatUnreadDot();
    bool isChatUnreadDotShown() const;
    void setChatButtonToolTip(const QString& toolTip);
    QString chatButtonToolTip() const;
    void setGiftButtonToolTip(const QString& toolTip);
    void setInviteButtonToolTip(const QString& toolTip);
    void setInviteButtonVisible(bool visible);
    bool isInviteButtonShown() const;
    void setMenuButtonToolTip(const QString& toolTip);
    void setMenuButtonVisible(bool visible);
    void setMenuButtonEnabled(bool enabled);
    bool isMenuButtonShown() const;
    bool isMenuButtonEnabled() const;
    void showMicOff();
    void showMicOn();
    void setMicButtonToolTip(const QString& toolTip);
    void showSpeakerOff();
    void showSpeakerOn();
    void setSpeakerButtonEnabled(bool enabled);
    bool isSpeakerButtonEnabled() const;
    void setSpeakerButtonToolTip(const QString& toolTip);
    void showCameraOff();
    void showCameraOn();
    void setCameraButtonEnabled(bool enabled);
    void setCameraButtonToolTip(const QString& toolTip);
    int micButtonState() const;
    int speakerButtonState() const;
    int cameraButtonState() const;

signals:
    void camButtonClicked();
    void chatButtonClicked();
    void giftButtonClicked();
    void inviteButtonClicked();
    void menuButtonClicked();
    void micButtonClicked();
    void speakerButtonClicked();
    void cameraMenuRequested();
    void micMenuRequested();
    void speakerMenuRequested();
    void languageChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<PrivateRoomButtonsPanelPrivate> d;
};

// Keeps a private room's buttons panel in step with the room's audio, join and camera state and
// turns its clicks into the room's actions or its own signals.
class PrivateRoomButtonsPanelController : public QObject
{
    Q_OBJECT

public:
    PrivateRoomButtonsPanelController(QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    ~PrivateRoomButtonsPanelController() override;

    // Null once the panel is gone.
    PrivateRoomButtonsPanel* widget() const;
    QRect menuButtonGeometry() const;
    void setChatShown();
    void setChatHidden();

signals:
    void openChatRequested();
    void closeChatRequested();
    void giftDialogRequested();
    void inviteButtonClicked();
    void menuButtonClicked();
    void audioSettingsClicked();
    void videoSettingsClicked();

private:
    std::unique_ptr<PrivateRoomButtonsPanelControllerPrivate> d;
};

} // namespace ui::rooms
