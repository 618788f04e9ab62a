#pragma once

#include "sim/core/MediaServer.h"

#include <QSet>
#include <QObject>

#include <map>

namespace google::protobuf {
class MessageLite;
}

namespace sim {

struct MediaPlayback
{
    int userId = 0;
    bool talking = false;
    bool blocked = false; // told MicrophoneBlocked, not yet MicrophoneTransmitted
};

class MediaServerPrivate
{
public:
    MediaServerPrivate(World& w, Recorder& r, MediaServer::SendFn s);

    // Talkers of a room that are not clients: the fixture's, then the hooks'.
    QSet<int>& worldTalkers(int groupId);
    int usedSlots(int groupId) const;
    void sendEvent(int connection, const google::protobuf::MessageLite& event);
    void tellOthers(int groupId, int exceptConnection, int uid, bool talking);
    void stopTalking(int connection, int groupId, MediaPlayback& playback);
    // Device lists and selections; false for any other command.
    bool handleDeviceCommand(int connection, int type, const std::string& payload);
    // Viewer and publisher commands of a video engine, checked; false for any other command.
    bool handleStreamCommand(int connection, int type, const std::string& payload);

    World& world;
    Recorder& recorder;
    MediaServer::SendFn send;
    // connection -> group id -> playback
    std::map<int, std::map<int, MediaPlayback>> playbacks;
    std::map<int, QSet<int>> talkersByGroup;
    // Owns the delayed sends (device bursts): none runs after the server is gone.
    QObject timerContext;
    // Engine connections that have spoken, told of plugged and unplugged devices.
    QSet<int> engineConnections;
    bool inputsPlugged = true;
    bool outputsPlugged = true;
    enum class Cameras { None, Two, Twins };
    Cameras cameras = Cameras::Two;
    QSet<int> videoConnections;
    // Camera names each video engine was told to hide (VideoInit).
    std::map<int, QStringList> blacklists;
    // Publishers each video engine views (-1: the local camera).
    std::map<int, QSet<int>> videoViewers;
    // Audio engines whose microphone test (loopback) runs.
    QSet<int> loopbacks;
};

} // namespace sim
