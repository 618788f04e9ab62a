#pragma once

#include <QWidget>

#include <memory>

namespace ui::settings {

class SoundsAndNotificationsPagePrivate;

// "SOUND & NOTIFICATIONS": which events show a notification window, which play a sound, and the
// mention-notification mute, over the live notifications section. Setters only show a value; the
// signals report the user's clicks.
class SoundsAndNotificationsPage : public QWidget
{
    Q_OBJECT

public:
    // The section becomes the last item of the page and its child; may be null.
    explicit SoundsAndNotificationsPage(QWidget* liveNotificationsSection);
    ~SoundsAndNotificationsPage() override;

    void setShowNotificationSliderForComesOnline(bool enabled);
    void setShowNotificationSliderForSendIm(bool enabled);
    void setShowNotificationSliderForSendFile(bool enabled);
    void setShowNotificationSliderForHighlightedWordUsed(bool enabled);
    void setSoundNotificationForIm(bool enabled);
    void setSoundNotificationForReceiveIm(bool enabled);
    void setSoundNotificationForZulComesOnline(bool enabled);
    void setSoundNotificationForZulGoesOffline(bool enabled);
    void setSoundNotificationForHighlightedWord(bool enabled);
    void setStopAllSoundsWhenInRoom(bool enabled);
    void setMuteMentionNotifications(bool enabled);

signals:
    void showNotificationSliderForComesOnlineChanged(bool enabled);
    void showNotificationSliderForSendImChanged(bool enabled);
    void showNotificationSliderForSendFileChanged(bool enabled);
    void showNotificationSliderForHighlightedWordUsedChanged(bool enabled);
    void soundNotificationForImChanged(bool enabled);
    void soundNotificationForReceiveImChanged(bool enabled);
    void soundNotificationForZulComesOnlineChanged(bool enabled);
    void soundNotificationForZulGoesOfflineChanged(bool enabled);
    void soundNotificationForHighlightedWordChanged(bool enabled);
    void stopAllSoundsWhenInRoomChanged(bool enabled);
    void muteMentionNotificationsChanged(bool enabled);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<SoundsAndNotificationsPagePrivate> d;
};

} // namespace ui::settings
