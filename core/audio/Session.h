#pragma once

#include "core/audio/SessionEnvironment.h"
#include "core/rooms/Id.h"

#include <QObject>

#include <memory>
#include <vector>

namespace brevont::domain {
class MediaServerGateway;
} // namespace brevont::domain

namespace core::audio {

class SessionPrivate;

// The voice side of one joined room: which audio server to play it from, speaker, microphone and
// voice activation, who talks now, and a new address when the voice connection drops. Only one
// room's audio is active at a time; a session that becomes active makes every other one step back.
class Session : public QObject
{
    Q_OBJECT

public:
    struct AudioParameters
    {
        int audioParameterA = 0;
        int audioChannelCount = 0;
        int audioParameterC = 0;
        bool operator==(const AudioParameters& o) const
        {
            return audioParameterA == o.audioParameterA && audioChannelCount == o.audioChannelCount
                && audioParameterC == o.audioParameterC;
        }
    };

    explicit Session(std::shared_ptr<brevont::domain::MediaServerGateway> gateway,
        SessionEnvironment environment = SessionEnvironment::fromCore());
    ~Session() override;

    void setRoom(const rooms::Id& id, int audioParameterA, int audioChannelCount, int audioParameterC);
    void connectToServer(const QString& host, int port);
    // The room was left: the playback ends and no reconnect is asked for until the next connect.
    void shutdown();
    int connectionState() const;
    AudioParameters audioParameters() const;
    void setAudioParameters(int audioParameterA, int audioChannelCount, int audioParameterC);
    void setSpeakerEnabled(bool on);
    bool isSpeakerEnabled() const;
    bool isActive() const;
    void setVoiceActivationMode(bool on);
    bool isVoiceActivationModeOn() const;
    void turnMicrophoneOn();
    void turnMicrophoneOff();
    void activateIfAllowed();
    void ignoreUser(int userId, bool ignore);
    bool isTalking(int userId) const;
    std::vector<int> talkers() const;
    void unlinkSpeakerAndMicrophone();
    void setVoiceDetectionWhileMutedEnabled(bool enabled);

signals:
    void userStartedTalking(int userId);
    void userStoppedTalking(int userId);
    void talkingNowVolumeChanged(double volume);
    void myMicrophoneVolumeChanged(double volume);
    void connectionStateChanged();
    void audioSpeakerStateChanged();
    void voiceActivationModeChanged();
    void voiceDetectedWhileBeingMuted();
    void reconnectRequested();
    void microphonePermissionDenied();

protected:
    void customEvent(QEvent* event) override;

private:
    friend class SessionPrivate;
    std::unique_ptr<SessionPrivate> d;
};

} // namespace core::audio
