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

// Two kinds of reading meet here. Chat tests use the client's expect() and until(), which go by
// the type in the chat header, while audio tests need nextAudioEvent, which parses each payload
// again as the message wanted.
class MediaDevicesServiceTest : public SimFixture
{
protected:
    // Sends and returns without reading, so each caller decides which answer should follow. Both
    // branches name the Lounge group whether or not the client has joined it.
    void publishRequest(RelayTestClient& client, bool start)
    {
        if (start) {
            CliStartVideoPublishing request;
            request.set_type(Cli_StartVideoPublishing);
            request.set_group_id(world::loungeGroup);
            request.set_publish_param_3(5); // what the client sends for its camera
            request.set_publish_param_4(640);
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
        // Each call to next() has its own time-out, so unrelated events prolong the wait. Events
        // passed over here are consumed and cannot be read later.
        while (audio.next(&event)) {
            // A partial parse lets through messages that lack fields Event requires, so the type
            // comparison is what picks the right one. After a false return, out may still hold the
            // last event that did not match.
            if (out->ParsePartialFromString(event.payload) && out->type() == type)
                return true;
        }
        return false;
    }

    // Asks for a new list at each call instead of remembering one, so it shows the state after a
    // plug or unplug. If no list arrives the EXPECT fails the test, which keeps a time-out from
    // passing as a count of 0.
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
    // Reads the join's answers up to the static message, so that the expect() below meets the
    // publishing answer as the very next event.
    ASSERT_FALSE(alice.until(Svr_GroupStaticMessage).empty());

    publishRequest(alice, true);
    SvrVideoPublishStart started;
    ASSERT_TRUE(alice.expect(Svr_VideoPublishStart, &started));
    EXPECT_EQ(started.group_id(), world::loungeGroup);
    EXPECT_EQ(started.uid(), world::alice);
    EXPECT_FALSE(started.endpoint_host().empty());
    EXPECT_GT(started.endpoint_port(), 0);
    // The room hears of her camera, she too.
    SvrGroupPublisherChanged marked;
    ASSERT_TRUE(alice.expect(Svr_GroupPublisherChanged, &marked));
    EXPECT_EQ(marked.uid(), world::alice);
    EXPECT_TRUE(marked.publishing());

    publishRequest(alice, false);
    EXPECT_TRUE(alice.expect(Svr_VideoPublishStop, nullptr));
    // The message is reused: parsing clears it first, so publishing() cannot be left over from the
    // start.
    ASSERT_TRUE(alice.expect(Svr_GroupPublisherChanged, &marked));
    EXPECT_FALSE(marked.publishing());
}

TEST_F(MediaDevicesServiceTest, CameraWordsReachTheRoomAndOnlyALitCameraCanBeWatched)
{
    RelayTestClient alice;
    ASSERT_TRUE(alice.connectTo(sim().relayPort()));
    ASSERT_TRUE(alice.startUp());
    ASSERT_TRUE(alice.signIn(QStringLiteral("alice"), QStringLiteral("secret")));
    CliGroupJoinByTableID join;
    join.set_type(Cli_GroupJoinByTableID);
    join.set_table_id(world::loungeTable);
    alice.send(join);
    ASSERT_FALSE(alice.until(Svr_GroupStaticMessage).empty());

    EXPECT_FALSE(sim().control(QStringLiteral("publish"), QStringLiteral("bob on h264")).startsWith("error"));
    SvrGroupPublisherChanged lit;
    // until() is used for its skipping alone; lit is first filled further down, when bob's camera
    // goes off.
    ASSERT_FALSE(alice.until(Svr_GroupPublisherChanged).empty());
    // Just sends the request, so the same lambda serves the viewing that is granted and the one
    // that is refused.
    const auto watch = [&](int uid) {
        CliStartVideoViewing view;
        view.set_type(Cli_StartVideoViewing);
        view.set_uid(uid);
        view.set_group_id(world::loungeGroup);
        alice.send(view);
    };
    watch(world::bob);
    SvrVideoReceiveStart start;
    ASSERT_TRUE(alice.expect(Svr_VideoReceiveStart, &start));
    EXPECT_EQ(start.uid(), world::bob);
    watch(world::dave); // his camera is off
    SvrEventFailed refused;
    ASSERT_TRUE(alice.expect(Svr_EventFailed, &refused));
    // The failure names the type of the request it refuses, which ties it to the second watch and
    // not to the first.
    EXPECT_EQ(refused.request_type(), Cli_StartVideoViewing);

    EXPECT_FALSE(sim().control(QStringLiteral("move"), QStringLiteral("bob")).startsWith("error"));
    SvrVideoReceivePublisherMoved moved;
    ASSERT_TRUE(alice.expect(Svr_VideoReceivePublisherMoved, &moved));
    EXPECT_EQ(moved.uid(), world::bob);
    // start still holds the endpoint from the first viewing answer, so this shows that the move
    // gave alice a different port for the same publisher.
    EXPECT_NE(moved.endpoint_port(), start.endpoint_port());

    EXPECT_FALSE(sim().control(QStringLiteral("webcamrestrict"), QStringLiteral("on")).startsWith("error"));
    SvrReddotSettingsChange closed;
    ASSERT_TRUE(alice.expect(Svr_ReddotSettingsChange, &closed));
    EXPECT_TRUE(closed.reddot_video_mode());

    EXPECT_FALSE(sim().control(QStringLiteral("publish"), QStringLiteral("bob off")).startsWith("error"));
    ASSERT_TRUE(alice.expect(Svr_GroupPublisherChanged, &lit));
    EXPECT_EQ(lit.uid(), world::bob);
    EXPECT_FALSE(lit.publishing());
    EXPECT_TRUE(sim().control(QStringLiteral("publish"), QStringLiteral("nobody on")).startsWith("error"));
    // A bad name and a zero dimension must both bring a reply that starts with "error", the same
    // prefix whose absence marks success above.
    EXPECT_TRUE(sim().control(QStringLiteral("size"), QStringLiteral("bob 0 480")).startsWith("error"));
}

TEST_F(MediaDevicesServiceTest, UnplugEmptiesTheListsAndPlugRestoresThem)
{
    // The audio channel needs no start-up or sign-in here: after the hello from connectTo, the
    // device requests are answered.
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

    // The reply counts the audio connections that were told, and this test has opened one.
    EXPECT_TRUE(sim().control(QStringLiteral("unplug"), QStringLiteral("audio-in")).contains("told 1 audio"));
    AudioUSBDeviceRemoved removed;
    // The removal event is read before the list is asked for again, so the 0 below is the state
    // after the unplugging. The plug step keeps the same order and goes from 0 back to 2.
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
