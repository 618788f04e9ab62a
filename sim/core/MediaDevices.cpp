// The simulated audio engine's devices: two microphones and two speakers, which the "plug" and
// "unplug" controls take away and give back, telling every engine connection as a USB change.

#include "sim/core/MediaServer.h"
#include "sim/core/MediaServer_p.h"

#include "sim/common/RelayFrame.h"
#include "sim/core/Recorder.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"

namespace sim {

namespace {

struct SimAudioDevice
{
    int id;
    const char* name;
    const char* guid;
};

const SimAudioDevice kSimInputs[] = { { 0, "Sim Microphone", "{5a1f0000-0000-0000-0000-000000000001}" },
    { 1, "Sim Headset Mic", "{5a1f0000-0000-0000-0000-000000000002}" } };
const SimAudioDevice kSimOutputs[] = { { 0, "Sim Speakers", "{5a1f0000-0000-0000-0000-000000000011}" },
    { 1, "Sim Headset", "{5a1f0000-0000-0000-0000-000000000012}" } };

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

} // namespace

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
        const bool known
            = (input ? inputsPlugged : outputsPlugged) && m.device_id() >= 0 && m.device_id() < 2;
        record(input ? QStringLiteral("AudioSelectInputDevice") : QStringLiteral("AudioSelectOutputDevice"),
            QStringLiteral("device %1%2").arg(m.device_id()).arg(known ? "" : " (no such device)"));
        return true;
    }
    default:
        return false;
    }
}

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

} // namespace sim
