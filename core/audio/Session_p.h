#pragma once

#include "core/audio/Session.h"

#include <QTimer>

namespace core::audio {

class SessionPrivate : public QObject
{
public:
    SessionPrivate(Session* q, std::shared_ptr<brevont::domain::MediaServerGateway> gateway,
        SessionEnvironment environment);

    void activate();
    void createPlayback();
    void addTalker(int userId);
    void removeTalker(int userId);
    void removeAllTalkers();
    void afterDisconnect();
    // A QoS event about this room's voice connection.
    void logQos(int severity, int value, const char* message) const;
    void requestReconnect();
    bool isOwnRoom(const rooms::Id& id) const { return roomSet && id == roomId; }

    Session* q;
    std::shared_ptr<brevont::domain::MediaServerGateway> gateway;
    SessionEnvironment env;
    std::vector<int> talkers;
    rooms::Id roomId;
    Session::AudioParameters audioParameters;
    bool roomSet = false;
    int connectionState = 0;
    QString host;
    int port = 0;
    unsigned reconnectAttempts = 0;
    QTimer reconnectTimer;
    bool active = false;
    bool speakerEnabled = true;
    bool microphoneBlocked = false;
    bool voiceActivation = false;
    bool speakerAndMicrophoneLinked = true;
    bool voiceDetectionWhileMutedEnabled = false;
    // Set by shutdown(): a left room asks for no new audio server.
    bool shutDown = false;
};

// Every live room audio session, in creation order.
std::vector<Session*>& sessionRegistry();

} // namespace core::audio
