// The simulated engines' devices: two microphones, two speakers and two cameras, which the "plug"
// and "unplug" controls take away and give back, telling every engine connection as a USB change.
// "plug camera-twins" gives two cameras of one name.

#include "sim/core/MediaServer.h"
#include "sim/core/MediaServer_p.h"

#include "sim/common/RelayFrame.h"
#include "sim/core/Recorder.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"
#include "VideoCommands.pb.h"
#include "VideoEvents.pb.h"

#include <QTimer>

namespace sim {

namespace {

// One row of the audio device tables below. The ids in a table run from 0 without a gap, because
// handleDeviceCommand checks a selected id by its range and does not look it up here.
struct SimAudioDevice
{
    int id;
    const char* name;
    const char* guid;
};

// Inputs and outputs both use ids 0 and 1, so an id means something only together with its
// direction. A third device takes more than a new row: fillDevices accepts arrays of exactly two,
// and handleDeviceCommand refuses ids from 2 up.
const SimAudioDevice kSimInputs[] = { { 0, "Sim Microphone", "{5a1f0000-0000-0000-0000-000000000001}" },
    { 1, "Sim Headset Mic", "{5a1f0000-0000-0000-0000-000000000002}" } };
const SimAudioDevice kSimOutputs[] = { { 0, "Sim Speakers", "{5a1f0000-0000-0000-0000-000000000011}" },
    { 1, "Sim Headset", "{5a1f0000-0000-0000-0000-000000000012}" } };

// A template because the input and output lists are separate message types that both offer
// add_devices(). When unplugged, the list stays empty and the caller still sends it, so the client
// gets an answer with no devices instead of silence.
template <typename List> void fillDevices(List& list, const SimAudioDevice (&devices)[2], bool plugged)
{
    if (!plugged)
        return;
    for (const SimAudioDevice& device : devices) {
        AudioDevice* entry = list.add_devices();
        entry->set_id(device.id);
        entry->set_friendly_name(device.name);
        entry->set_guid(device.guid);
    }
}

// The position in the returned list is the camera's id: with Two, "Sim Camera B" is device 1. The
// twins share a name, so a client can tell them apart just by id or guid.
QStringList simCameraNames(MediaServerPrivate::Cameras cameras)
{
    switch (cameras) {
    case MediaServerPrivate::Cameras::Two:
        return { QStringLiteral("Sim Camera A"), QStringLiteral("Sim Camera B") };
    case MediaServerPrivate::Cameras::Twins:
        return { QStringLiteral("Sim Camera"), QStringLiteral("Sim Camera") };
    case MediaServerPrivate::Cameras::None:
        break;
    }
    return {};
}

} // namespace

// Returns true when the command was dealt with. A payload without a readable type, or with a type
// not handled here, gives false and leaves the reaction to the caller. A typed message of whatever
// kind also enrols the connection in videoConnections, the set that the plug, failure and stream
// events below go to.
bool MediaServer::handleVideoCommand(int connection, const std::string& payload)
{
    // This message serves just to read the type; the payload is parsed again as its own message
    // once the type is known. Partial parsing does not insist on required fields, which a payload
    // of another kind may lack.
    VideoPublisherGetCaptureDevices header;
    if (!header.ParsePartialFromString(payload) || !header.has_type())
        return false;
    d->videoConnections.insert(connection);
    const int type = header.type();
    if (d->handleStreamCommand(connection, type, payload))
        return true;
    auto record = [&](const QString& name, const QString& summary) {
        d->recorder.record({ connection, static_cast<int>(RelayChannel::Video), type, name, summary });
    };
    // A fresh copy for this command, so blanking the hidden names below changes this connection's
    // answer and not the plugged state shared by the others.
    QStringList cameras = simCameraNames(d->cameras);
    if (type == VIDEO_INIT) {
        VideoInit m;
        m.ParsePartialFromString(payload);
        QStringList hidden;
        for (const std::string& name : m.webcam_black_list().device_names())
            hidden << QString::fromStdString(name);
        // Replaces what an earlier VideoInit of this connection hid, so an init with an empty list
        // shows the cameras again. Whole names are compared: hiding "Sim Camera" hides both twins
        // but neither "Sim Camera A" nor "Sim Camera B".
        d->blacklists[connection] = hidden;
        record(QStringLiteral("VideoInit"), hidden.join(QLatin1Char(',')));
        return true;
    }
    // Blacklisted cameras are hidden; the others keep their ids.
    for (const QString& hidden : d->blacklists[connection])
        for (QString& name : cameras)
            if (name == hidden)
                name.clear();
    if (type == PUBLISHER_GET_CAPTURE_DEVICES) {
        record(QStringLiteral("VideoPublisherGetCaptureDevices"), QString());
        VideoPublisherCaptureDeviceList list;
        list.set_type(PUBLISHER_VIDEO_CAPTURE_DEVICE_LIST);
        for (int i = 0; i < cameras.size(); ++i) {
            // Skipping the blanked entry keeps the index usable as the id. With "Sim Camera A"
            // hidden, the list sent holds one device: id 1, "Sim Camera B".
            if (cameras.at(i).isEmpty())
                continue;
            VideoPublisherCaptureDevice* device = list.add_devices();
            device->set_id(i);
            device->set_friendly_name(cameras.at(i).toStdString());
            // The guid ends in the index, so the twins differ here although their names are equal.
            device->set_guid(QStringLiteral("{5a1fca00-0000-0000-0000-00000000000%1}").arg(i).toStdString());
        }
        d->sendEvent(connection, list);
        return true;
    }
    if (type == PUBLISHER_SELECT_CAPTURE_DEVICE) {
        VideoPublisherSelectCaptureDevice m;
        m.ParsePartialFromString(payload);
        // The range is tested first because at() must not get an index outside the list. With the
        // cameras unplugged the size is 0, so even id 0 fails; a hidden camera fails by its empty
        // name.
        const bool known
            = m.device_id() >= 0 && m.device_id() < cameras.size() && !cameras.at(m.device_id()).isEmpty();
        record(QStringLiteral("VideoPublisherSelectCaptureDevice"),
            QStringLiteral("device %1%2").arg(m.device_id()).arg(known ? "" : " (no such device)"));
        if (known) {
            VideoPublisherCaptureSelectDeviceReturn answer;
            answer.set_type(PUBLISHER_SELECT_CAPTURE_DEVICE_RETURN);
            answer.set_code(0);
            d->sendEvent(connection, answer);
        } else {
            VideoPublisherCaptureDeviceFailure failure;
            failure.set_type(PUBLISHER_VIDEO_CAPTURE_DEVICE_FAILURE);
            failure.set_error_code(VideoPublisherCaptureDeviceFailure::BadDeviceIndex);
            d->sendEvent(connection, failure);
        }
        return true;
    }
    return false;
}

// The twins flag counts only while plugged is true. The result is the number of connections told,
// and they are told even if the state was the same before.
int MediaServer::setCamerasPlugged(bool plugged, bool twins)
{
    // Set before the events go out, so a client that reacts by asking for the devices gets the new
    // list. It has to ask, as the event names no camera.
    d->cameras = !plugged ? MediaServerPrivate::Cameras::None
        : twins           ? MediaServerPrivate::Cameras::Twins
                          : MediaServerPrivate::Cameras::Two;
    for (int connection : d->videoConnections) {
        if (plugged) {
            VideoUSBDeviceAdded added;
            added.set_type(USB_DEVICE_ADDED);
            d->sendEvent(connection, added);
        } else {
            VideoUSBDeviceRemoved removed;
            removed.set_type(USB_DEVICE_REMOVED);
            d->sendEvent(connection, removed);
        }
    }
    return static_cast<int>(d->videoConnections.size());
}

// Reports a failure without touching the plugged state, so the cameras stay listed and can be
// selected again. The number is cast without a check and has to be a value of DeviceErrorCode.
int MediaServer::failCamera(int errorCode)
{
    for (int connection : d->videoConnections) {
        VideoPublisherCaptureDeviceFailure failure;
        failure.set_type(PUBLISHER_VIDEO_CAPTURE_DEVICE_FAILURE);
        failure.set_error_code(static_cast<VideoPublisherCaptureDeviceFailure::DeviceErrorCode>(errorCode));
        d->sendEvent(connection, failure);
    }
    return static_cast<int>(d->videoConnections.size());
}

// The word picks the event, and reason is used by "lose" alone. The event goes to the video
// connections whether or not they view userId, and no stored stream state changes with it.
int MediaServer::sendStreamEvent(const QString& word, int userId, int reason)
{
    for (int connection : d->videoConnections) {
        if (word == QLatin1String("lose")) {
            VideoViewerLost lost;
            lost.set_type(VIEWER_LOST_VIDEO);
            lost.set_user_id(userId);
            lost.set_reason(static_cast<VideoViewerLostReason>(reason));
            d->sendEvent(connection, lost);
        } else if (word == QLatin1String("blurlayer")) {
            VideoViewerHasBlurredLayer layer;
            layer.set_type(VIEWER_HAS_BLURRED_LAYER);
            layer.set_user_id(userId);
            d->sendEvent(connection, layer);
        } else if (word == QLatin1String("blurstart")) {
            VideoViewerBlurredVideoStarted started;
            started.set_type(VIEWER_BLURRED_VIDEO_STARTED);
            started.set_user_id(userId);
            d->sendEvent(connection, started);
        } else if (word == QLatin1String("pubdrop")) {
            VideoPublisherDisconnected dropped;
            dropped.set_type(PUBLISHER_DISCONNECTED);
            dropped.set_user_id(userId);
            d->sendEvent(connection, dropped);
        } else {
            return -1;
        }
    }
    return static_cast<int>(d->videoConnections.size());
}

// The message is the same for the whole set, so it is built once. Width and height are passed on
// as given.
int MediaServer::resizeStream(int userId, int width, int height)
{
    VideoViewerIntendedSizeChange change;
    change.set_type(VIEWER_INTENDED_SIZE_CHANGE);
    change.set_user_id(userId);
    change.set_width(width);
    change.set_height(height);
    for (int connection : d->videoConnections)
        d->sendEvent(connection, change);
    return static_cast<int>(d->videoConnections.size());
}

// Sends "device added" three times per connection, at 0, 300 and 600 ms, and leaves the plugged
// state alone. The call returns before the first one goes out, since even the 0 ms timer waits for
// the event loop; the result counts connections, not events.
int MediaServer::plugBurst(bool video)
{
    // A copy, because the lambdas run after this function has returned. Connections that turn up
    // during the burst are not part of it.
    const QSet<int> connections = video ? d->videoConnections : d->engineConnections;
    for (int step = 0; step < 3; ++step) {
        // Qt drops the pending steps once timerContext is destroyed, which keeps the lambda from
        // running on a MediaServer that is gone.
        QTimer::singleShot(step * 300, &d->timerContext, [this, video, connections] {
            for (int connection : connections) {
                if (video) {
                    VideoUSBDeviceAdded added;
                    added.set_type(USB_DEVICE_ADDED);
                    d->sendEvent(connection, added);
                } else {
                    AudioUSBDeviceAdded added;
                    added.set_type(AudioEvtType_USBDeviceAdded);
                    d->sendEvent(connection, added);
                }
            }
        });
    }
    return connections.size();
}

// handleCommand offers typed audio commands here first, and false sends them on to the playback
// commands. The connection is enrolled before the type is looked at, so an engine that has sent
// nothing but a create_playback hears of USB changes too.
bool MediaServerPrivate::handleDeviceCommand(int connection, int type, const std::string& payload)
{
    engineConnections.insert(connection);
    auto record = [&](const QString& name, const QString& summary) {
        recorder.record({ connection, static_cast<int>(RelayChannel::Audio), type, name, summary });
    };
    switch (type) {
    case AudioMsgType_get_input_devices: {
        record(QStringLiteral("AudioGetInputDevices"), QString());
        AudioInputDevices list;
        list.set_type(AudioEvtType_input_devices);
        fillDevices(list, kSimInputs, inputsPlugged);
        sendEvent(connection, list);
        return true;
    }
    case AudioMsgType_get_output_devices: {
        record(QStringLiteral("AudioGetOutputDevices"), QString());
        AudioOutputDevices list;
        list.set_type(AudioEvtType_output_devices);
        fillDevices(list, kSimOutputs, outputsPlugged);
        sendEvent(connection, list);
        return true;
    }
    case AudioMsgType_select_input_device:
    case AudioMsgType_select_output_device: {
        AudioSelectInputDevice m; // both messages carry the id in field 2
        m.ParsePartialFromString(payload);
        const bool input = type == AudioMsgType_select_input_device;
        // Ids 0 and 1 exist while their direction is plugged. With the inputs unplugged, selecting
        // input 0 is recorded as "device 0 (no such device)".
        const bool known
            = (input ? inputsPlugged : outputsPlugged) && m.device_id() >= 0 && m.device_id() < 2;
        record(input ? QStringLiteral("AudioSelectInputDevice") : QStringLiteral("AudioSelectOutputDevice"),
            QStringLiteral("device %1%2").arg(m.device_id()).arg(known ? "" : " (no such device)"));
        // Unlike a camera selection, an audio selection gets no event back, known or not; the
        // record is its only trace.
        return true;
    }
    default:
        return false;
    }
}

// Switches one direction or both, but a connection gets a single event per call, which does not
// say which side changed. The flags are set before the events, so a list asked for in reaction is
// already the new one.
int MediaServer::setAudioDevicesPlugged(bool inputs, bool outputs, bool plugged)
{
    if (inputs)
        d->inputsPlugged = plugged;
    if (outputs)
        d->outputsPlugged = plugged;
    int told = 0;
    for (int connection : d->engineConnections) {
        if (plugged) {
            AudioUSBDeviceAdded added;
            added.set_type(AudioEvtType_USBDeviceAdded);
            d->sendEvent(connection, added);
        } else {
            AudioUSBDeviceRemoved removed;
            removed.set_type(AudioEvtType_USBDeviceRemoved);
            d->sendEvent(connection, removed);
        }
        ++told;
    }
    return told;
}

// The bytes go out as given, with no protobuf message built or checked, so a malformed event can
// be delivered too. The loop finishes before the return, so a reference to the set is enough where
// plugBurst needs a copy.
int MediaServer::sendRawEvent(bool video, const std::string& bytes)
{
    const QSet<int>& connections = video ? d->videoConnections : d->engineConnections;
    for (int connection : connections)
        d->send(connection, bytes);
    return connections.size();
}

} // namespace sim
