// The simulated service's own-camera publishing answers and the audio engine's device lists with
// their plug and unplug controls, spoken to over the relay as the engines would.

#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"
#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace sim::testing {
namespace {

class MediaDevicesServiceTest : public SimFixture
{
protected:
    void publishRequest(RelayTestClient& client, bool start)
    {
        if (start) {
            CliStartVideoPublishing request;
            request.set_type(Cli_StartVideoPublishing);
            request.set_group_id(world::loungeGroup);
            client.send(request);
        } else {
            CliVideoStopPublishToGroup request;
            request.set_type(Cli_VideoStopPublishToGroup);
            request.set_group_id(world::loungeGroup);
            client.send(request);
        }
    }

    // Reads audio events until one of that type (the chat header cannot name audio types).
    template <typename Event> bool nextAudioEvent(RelayTestClient& audio, AudioEvtType type, Event* out)
    {
        ReceivedEvent event;
        while (audio.next(&event)) {
            if (out->ParsePartialFromString(event.payload) && out->type() == type)
                return true;
        }
        return false;
    }

    int inputDeviceCount(RelayTestClient& audio)
    {
        AudioGetInputDevices get;
        get.set_type(AudioMsgType_get_input_devices);
        audio.send(get);
        AudioInputDevices list;
        EXPECT_TRUE(nextAudioEvent(audio, AudioEvtType_input_devices, &list));
        return list.devices_size();
    }
};

TEST_F(MediaDevicesServiceTest, OwnCameraPublishingIsAnsweredInAJoinedRoomOnly)
{
    RelayTestClient alice;
    ASSERT_TRUE(alice.connectTo(sim().relayPort()));
    ASSERT_TRUE(alice.startUp());
    ASSERT_TRUE(alice.signIn(QStringLiteral("alice"), QStringLiteral("secret")));

    publishRequest(alice, true); // not in the room yet: no answer
    CliGroupJoinByTableID join;
    join.set_type(Cli_GroupJoinByTableID);
    join.set_table_id(world::loungeTable);
    alice.send(join);
    ASSERT_FALSE(alice.until(Svr_GroupStaticMessage).empty());

    publishRequest(alice, true);
    SvrVideoPublishStart started;
    ASSERT_TRUE(alice.expect(Svr_VideoPublishStart, &started));
    EXPECT_EQ(started.group_id(), world::loungeGroup);
    EXPECT_EQ(started.uid(), world::alice);
    EXPECT_FALSE(started.endpoint_host().empty());
    EXPECT_GT(started.endpoint_port(), 0);

    publishRequest(alice, false);
    EXPECT_TRUE(alice.expect(Svr_VideoPublishStop, nullptr));
}

TEST_F(MediaDevicesServiceTest, UnplugEmptiesTheListsAndPlugRestoresThem)
{
    RelayTestClient audio(RelayChannel::Audio);
    ASSERT_TRUE(audio.connectTo(sim().relayPort()));
    EXPECT_EQ(inputDeviceCount(audio), 2);

    AudioGetOutputDevices outputs;
    outputs.set_type(AudioMsgType_get_output_devices);
    audio.send(outputs);
    AudioOutputDevices speakers;
    ASSERT_TRUE(nextAudioEvent(audio, AudioEvtType_output_devices, &speakers));
    ASSERT_EQ(speakers.devices_size(), 2);
    EXPECT_EQ(speakers.devices(0).friendly_name(), "Sim Speakers");

    EXPECT_TRUE(sim().control(QStringLiteral("unplug"), QStringLiteral("audio-in")).contains("told 1 audio"));
    AudioUSBDeviceRemoved removed;
    EXPECT_TRUE(nextAudioEvent(audio, AudioEvtType_USBDeviceRemoved, &removed));
    EXPECT_EQ(inputDeviceCount(audio), 0);
    sim().control(QStringLiteral("plug"), QString());
    AudioUSBDeviceAdded added;
    EXPECT_TRUE(nextAudioEvent(audio, AudioEvtType_USBDeviceAdded, &added));
    EXPECT_EQ(inputDeviceCount(audio), 2);
    EXPECT_TRUE(sim().control(QStringLiteral("unplug"), QStringLiteral("screen")).startsWith("error"));
}

} // namespace
} // namespace sim::testing
