/*
 * Keeps just enough state, gathered from passing commands, to stand in for a lost service. sent()
 * notes playbacks and device choices; startResuming() turns the noted playbacks into disconnect
 * events, and resumeRequests() hands the device choices back for the new connection. answer() and
 * reconnectsFor() store nothing and judge one command by its type. There is no lock here, so calls
 * on one responder must not overlap.
 */
#include "sim/engines/zulxmedia/MediaOfflineResponders.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"
#include "VideoCommands.pb.h"

namespace sim::engines {

namespace {

// Partial parses: judging malformed commands is the service's job, not the relay's.
int audioCommandType(const std::string& command)
{
    AudioMsg header;
    // 0 stands for a command that does not parse or names no type.
    if (!header.ParsePartialFromString(command) || !header.has_type())
        return 0;
    return header.type();
}

std::string audioDisconnectedEvent(int groupId)
{
    AudioOnDisconnected event;
    event.set_type(AudioEvtType_OnDisconnected);
    event.set_room_id(groupId);
    return event.SerializeAsString();
}

} // namespace

void AudioOfflineResponder::answer(const std::string& command, const DeliverFn& deliver)
{
    if (audioCommandType(command) != AudioMsgType_create_playback)
        return; // nothing else waits for the service
    AudioCreatePlayback create;
    if (create.ParsePartialFromString(command))
        deliver(audioDisconnectedEvent(create.room_id()));
}

void AudioOfflineResponder::sent(const std::string& command)
{
    switch (audioCommandType(command)) {
    case AudioMsgType_create_playback: {
        AudioCreatePlayback create;
        // A set: a second create for the same room still leads to one disconnect.
        if (create.ParsePartialFromString(command))
            playbacks_.insert(create.room_id());
        break;
    }
    case AudioMsgType_shutdown_playback: {
        AudioShutdownPlayback shutdown;
        if (shutdown.ParsePartialFromString(command))
            playbacks_.erase(shutdown.room_id());
        break;
    }
    case AudioMsgType_select_input_device:
        // The whole serialized command is kept, so it can be repeated unchanged; a later choice
        // replaces it.
        inputSelection_ = command;
        break;
    case AudioMsgType_select_output_device:
        outputSelection_ = command;
        break;
    default:
        break;
    }
}

bool AudioOfflineResponder::startResuming(const DeliverFn& deliver)
{
    // The service held the voice connections: none of them survives it.
    const std::set<int> lost = std::move(playbacks_);
    // A moved-from set has unspecified content, so it is emptied explicitly, and before the loop:
    // a playback noted during deliver() is then not wiped.
    playbacks_.clear();
    for (int groupId : lost)
        deliver(audioDisconnectedEvent(groupId));
    return true;
}

std::vector<std::string> AudioOfflineResponder::resumeRequests()
{
    std::vector<std::string> requests;
    // Empty means never chosen. Nothing is cleared here, so each later call repeats the latest
    // choices, input before output.
    for (const std::string* selection : { &inputSelection_, &outputSelection_ }) {
        if (!selection->empty())
            requests.push_back(*selection);
    }
    return requests;
}

bool AudioOfflineResponder::reconnectsFor(const std::string& command)
{
    switch (audioCommandType(command)) {
    case AudioMsgType_create_playback:
    case AudioMsgType_get_input_devices:
    case AudioMsgType_get_output_devices:
        return true;
    default:
        return false;
    }
}

bool VideoOfflineResponder::reconnectsFor(const std::string& command)
{
    VideoMsg header;
    if (!header.ParsePartialFromString(command) || !header.has_type())
        return false;
    switch (header.type()) {
    case VIEWER_CREATE:
    case PUBLISHER_CREATE:
    case PUBLISHER_GET_CAPTURE_DEVICES:
        return true;
    default:
        return false;
    }
}

} // namespace sim::engines
