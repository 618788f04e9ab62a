#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

namespace core::video {
class Viewer;
}

namespace ui::settings {

class VideoAndAudioPagePrivate;
class VolumeIndicatorWidgetPrivate;

// One microphone or speaker as the page lists it: the engine's id and the name shown.
using AudioDeviceEntries = QVector<QPair<int, QString>>;

// The microphone level as a bar: 0 draws an empty track, 1 a full one.
class VolumeIndicatorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VolumeIndicatorWidget(QWidget* parent = nullptr);
    ~VolumeIndicatorWidget() override;

    // Not clamped: the bar draws what it is given.
    void setLevel(double level);
    double level() const;

private:
    std::unique_ptr<VolumeIndicatorWidgetPrivate> d;
};

// "VIDEO & AUDIO": camera with its preview, microphone with its level, speaker, the overlays on
// room videos and how private rooms are joined. A view only: it holds no device and starts
// nothing; setters show values, the signals report the user's choices.
class VideoAndAudioPage : public QWidget
{
    Q_OBJECT

public:
    VideoAndAudioPage();
    ~VideoAndAudioPage() override;

    // Refilling a list leaves no row chosen until a setter finds one.
    void setVideoDevices(const QStringList& names);
    void setVideoDevice(const QString& name);
    void setAudioInputDevices(const AudioDeviceEntries& devices);
    void setAudioOutputDevices(const AudioDeviceEntries& devices);
    void setAudioInputDevice(int id);
    void setAudioOutputDevice(int id);
    void setPreviewViewer(const std::shared_ptr<core::video::Viewer>& viewer);
    void clearPreviewViewer();
    void setMicrophoneLevel(double level);
    void setShowAchievementOnTheVideo(bool enabled);
    void setShowRecentlyGiftedIndicatorOnTheVideo(bool enabled);
    void setPrivateRoomsJoinWithVideo(bool enabled);
    void setPrivateRoomsMuteMic(bool enabled);
    void setPrivateRoomsShowPreview(bool enabled);

signals:
    void videoDeviceChanged(const QString& device);
    void audioInputDeviceChanged(int deviceId);
    void audioOutputDeviceChanged(int deviceId);
    void showAchievementOnTheVideoChanged(bool enabled);
    void showRecentlyGiftedIndicatorOnTheVideoChanged(bool enabled);
    void privateRoomsJoinWithVideoChanged(bool enabled);
    void privateRoomsMuteMicChanged(bool enabled);
    void privateRoomsShowPreviewChanged(bool enabled);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<VideoAndAudioPagePrivate> d;
};

} // namespace ui::settings
