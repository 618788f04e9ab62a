#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sim {

class Recorder;
class World;

class MediaServerPrivate;

// The simulated voice service behind the audio engine relay: plays a room for a connection once
// it names the endpoint the chat service handed out, opens and blocks microphones by the room's
// talker slots, and reports who talks; the stand-in engine renders that as sound and reports its
// levels itself. Used on the relay thread only.
class MediaServer
{
public:
    using SendFn = std::function<void(int connection, const std::string& payload)>;
    MediaServer(World& world, Recorder& recorder, SendFn send);
    ~MediaServer();
    MediaServer(const MediaServer&) = delete;
    MediaServer& operator=(const MediaServer&) = delete;

    // One audio command from `connection`.
    void handleCommand(int connection, const std::string& payload);
    void connectionClosed(int connection);

    // A world user starts or stops talking in a room (by group id).
    void setTalker(int groupId, int uid, bool talking);
    // The voice connection of every playback of the room breaks; returns how many.
    int dropAudio(int groupId);
    // The engine hears `uid` speak into a closed microphone in the room; returns how many of the
    // user's playbacks were told.
    int talkWhileMuted(int groupId, int uid);
    // Takes away or gives back the microphones and/or the speakers; returns how many engine
    // connections were told.
    int setAudioDevicesPlugged(bool inputs, bool outputs, bool plugged);
    // One video engine command; false when it is not one of the capture-device commands.
    bool handleVideoCommand(int connection, const std::string& payload);
    // Takes the cameras away or gives back two (twins: of one name); returns how many video
    // engine connections were told.
    int setCamerasPlugged(bool plugged, bool twins);
    // Every video engine reports that its selected camera failed with this error code.
    int failCamera(int errorCode);
    // A video engine event about one publisher's stream, to every video engine: "lose" (with a
    // lost reason), "blurlayer", "blurstart", or "pubdrop" (the own engine publisher went).
    int sendStreamEvent(const QString& word, int userId, int reason);
    // Every video engine hears that the user's stream now comes at that size (the stand-in
    // engines draw it so from the next frame). How many engines were told.
    int resizeStream(int userId, int width, int height);
    // Three device-added events 300 ms apart to every engine of the kind ("audio" or "video").
    int plugBurst(bool video);
    // Hands the bytes unchanged to every audio (or video) engine connection as one event; returns
    // how many were told.
    int sendRawEvent(bool video, const std::string& bytes);

private:
    std::unique_ptr<MediaServerPrivate> d;
};

} // namespace sim
