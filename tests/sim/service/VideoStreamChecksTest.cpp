// The simulated service's checks of what a video engine asks for: each viewer names an endpoint
// the chat service hands out, the local camera (-1) is never sized, a publisher starts only beside
// the local camera's viewer; and the "fps" word, which reaches the engines as a control line.

#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include "AudioCommands.pb.h"
#include "VideoCommands.pb.h"
#include "VideoEvents.pb.h"

#include <string>
#include <vector>

namespace sim::testing {
namespace {

// Passed as a publisher id, this selects the viewer's own camera instead of a member's stream.
constexpr int kLocalCamera = -1;
const char* const kVideoHost = "sim-video.invalid";
// A room's stream port is 40000 plus its group id, so plain 40000 belongs to no room. The
// ViewerOfNoRoom row relies on that.
constexpr int kLoungePort = 40000 + world::loungeGroup;
// A second port, 500 above the first. The rows accept a viewer on it but expect a publisher there
// to be turned down, so the two ports are not interchangeable in the table.
constexpr int kMovedLoungePort = kLoungePort + 500;

// Returns the serialized bytes, so that a row can hold different message types in one list of
// strings. YUV420P is the default because the rows expect RGB to raise BadVideoRequest.
std::string viewerCreate(int publisher, const std::string& host, int port, VideoPixelFormat format = YUV420P)
{
    VideoViewerCreate m;
    m.set_type(VIEWER_CREATE);
    m.set_publisher_id(publisher);
    m.set_server_address(host);
    m.set_server_port(port);
    m.set_user_id(world::alice);
    m.set_pixel_format(format);
    return m.SerializeAsString();
}

// An empty host and port 0 are the accepted form for the local camera. The lounge endpoint, valid
// for a member, is expected to raise UnknownMediaEndpoint when the local camera names it.
std::string localViewer()
{
    return viewerCreate(kLocalCamera, std::string(), 0);
}

// With the local camera's id this takes away what a later publisherCreate depends on.
std::string viewerShutdown(int publisher)
{
    VideoViewerShutdown m;
    m.set_type(VIEWER_SHUTDOWN);
    m.set_publisher_id(publisher);
    return m.SerializeAsString();
}

// The id decides here, not the numbers: 0 by 0 passes for a member, while 320 by 240 for the local
// camera is a violation.
std::string setDimensions(int publisher, int width, int height)
{
    VideoViewerSetDimensions m;
    m.set_type(VIEWER_SET_DIMENSIONS);
    m.set_publisher_id(publisher);
    m.set_width(width);
    m.set_height(height);
    return m.SerializeAsString();
}

// The publisher is fixed as alice in the lounge, so rows differ in the port and in what was sent
// before.
std::string publisherCreate(int port)
{
    VideoPublisherCreate m;
    m.set_type(PUBLISHER_CREATE);
    m.set_room_id(world::loungeGroup);
    m.set_publisher_id(world::alice);
    m.set_server_address(kVideoHost);
    m.set_server_port(port);
    m.set_mode(V_GROUP_NORMAL);
    return m.SerializeAsString();
}

// One scripted session on a single connection. Both result lists are compared whole and in order,
// so a missing, extra or swapped entry fails the row.
struct StreamCheckRow
{
    const char* label;
    std::vector<std::string> commands;
    // A violation does not imply silence: ViewerInRgb still expects VIEWER_CONNECTED, whereas
    // PublisherAtAViewersPort expects no PUBLISHER_CONNECTED.
    std::vector<ViolationKind> violations;
    // Video events answered before the closing device list, in order.
    std::vector<int> answers;
};

class VideoStreamChecks : public SimFixture, public ::testing::WithParamInterface<StreamCheckRow>
{
};

TEST_P(VideoStreamChecks, AreAnsweredAndJudged)
{
    const StreamCheckRow& row = GetParam();
    RelayTestClient video(RelayChannel::Video);
    ASSERT_TRUE(video.connectTo(sim().relayPort()));
    for (const std::string& command : row.commands)
        video.sendPayload(command, RelayChannel::Video);
    // The device list answers last: everything before it has been judged.
    VideoPublisherGetCaptureDevices list;
    list.set_type(PUBLISHER_GET_CAPTURE_DEVICES);
    video.send(list);
    std::vector<int> answers;
    ReceivedEvent event;
    for (;;) {
        // A failed read leaves the test here, so the endless loop cannot spin when the device list
        // does not come.
        ASSERT_TRUE(video.next(&event));
        VideoEvt header;
        // Partial parsing accepts unset required fields, and fields the header does not declare do
        // no harm, so one type can read the kind of different events.
        ASSERT_TRUE(header.ParsePartialFromString(event.payload));
        if (header.type() == PUBLISHER_VIDEO_CAPTURE_DEVICE_LIST)
            break;
        answers.push_back(header.type());
    }
    EXPECT_EQ(answers, row.answers);
    std::vector<ViolationKind> kinds;
    // Reduced to kinds, so the wording of a violation's detail can change without touching the
    // table.
    for (const Violation& violation : takeViolations())
        kinds.push_back(violation.kind);
    EXPECT_EQ(kinds, row.violations);
}

// Each row runs in a fresh fixture. PublisherAfterTheLocalCameraWent, for example, sends three
// commands but expects two answers, since the shutdown gets none, and one BadVideoRequest because
// the local viewer is gone by then.
const StreamCheckRow kStreamCheckRows[] = {
    { "ViewerAtTheRoomsStream", { viewerCreate(world::bob, kVideoHost, kLoungePort) }, {}, { VIEWER_CONNECTED } },
    { "ViewerAtTheMovedStream", { viewerCreate(world::bob, kVideoHost, kMovedLoungePort) }, {}, { VIEWER_CONNECTED } },
    { "ViewerAtAnotherHost", { viewerCreate(world::bob, "elsewhere.invalid", kLoungePort) },
        { ViolationKind::UnknownMediaEndpoint }, { VIEWER_CONNECTED } },
    { "ViewerOfNoRoom", { viewerCreate(world::bob, kVideoHost, 40000) }, { ViolationKind::UnknownMediaEndpoint },
        { VIEWER_CONNECTED } },
    { "ViewerInRgb", { viewerCreate(world::bob, kVideoHost, kLoungePort, RGB) }, { ViolationKind::BadVideoRequest },
        { VIEWER_CONNECTED } },
    { "LocalCameraWithoutAddress", { localViewer() }, {}, { VIEWER_CONNECTED } },
    { "LocalCameraWithAnAddress", { viewerCreate(kLocalCamera, kVideoHost, kLoungePort) },
        { ViolationKind::UnknownMediaEndpoint }, { VIEWER_CONNECTED } },
    { "DimensionsOfAMember", { viewerCreate(world::bob, kVideoHost, kLoungePort), setDimensions(world::bob, 0, 0) }, {},
        { VIEWER_CONNECTED } },
    { "DimensionsOfTheLocalCamera", { localViewer(), setDimensions(kLocalCamera, 320, 240) },
        { ViolationKind::BadVideoRequest }, { VIEWER_CONNECTED } },
    { "PublisherBesideTheLocalCamera", { localViewer(), publisherCreate(kLoungePort) }, {},
        { VIEWER_CONNECTED, PUBLISHER_CONNECTED } },
    { "PublisherAlone", { publisherCreate(kLoungePort) }, { ViolationKind::BadVideoRequest }, { PUBLISHER_CONNECTED } },
    { "PublisherAfterTheLocalCameraWent", { localViewer(), viewerShutdown(kLocalCamera), publisherCreate(kLoungePort) },
        { ViolationKind::BadVideoRequest }, { VIEWER_CONNECTED, PUBLISHER_CONNECTED } },
    { "PublisherAtAViewersPort", { localViewer(), publisherCreate(kMovedLoungePort) },
        { ViolationKind::UnknownMediaEndpoint }, { VIEWER_CONNECTED } },
};

// The label becomes part of the test's name, so it has to be unique in the table and consist of
// ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, VideoStreamChecks, ::testing::ValuesIn(kStreamCheckRows),
    [](const ::testing::TestParamInfo<StreamCheckRow>& info) { return std::string(info.param.label); });

using VideoRateWord = SimFixture;

// Connects one engine of each kind, so that a line sent to the wrong kind would show.
TEST_F(VideoRateWord, ReachesEveryVideoEngineAsAControlLine)
{
    RelayTestClient video(RelayChannel::Video);
    ASSERT_TRUE(video.connectTo(sim().relayPort()));
    RelayTestClient audio(RelayChannel::Audio);
    ASSERT_TRUE(audio.connectTo(sim().relayPort()));
    // A first command makes sure the service has seen the hellos.
    VideoPublisherGetCaptureDevices list;
    list.set_type(PUBLISHER_GET_CAPTURE_DEVICES);
    video.send(list);
    ReceivedEvent event;
    // Takes the device list off the queue; otherwise the next read would return it instead of the
    // control line.
    ASSERT_TRUE(video.next(&event));

    // The count is 1 although two engines are connected, as the audio one is left out.
    EXPECT_EQ(sim().control(QStringLiteral("fps"), QStringLiteral("30")),
        QStringLiteral("streams at 30 pictures a second in 1 video engine(s)"));
    ASSERT_TRUE(video.next(&event));
    EXPECT_EQ(event.channel, RelayChannel::Control);
    EXPECT_EQ(event.payload, "fps 30");
    // Only video engines draw pictures: the audio engine's next event is its own answer.
    AudioGetInputDevices inputs;
    inputs.set_type(AudioMsgType_get_input_devices);
    audio.send(inputs);
    ASSERT_TRUE(audio.next(&event));
    EXPECT_NE(event.channel, RelayChannel::Control);

    // A number below and one above what is accepted, a word, a number with something after it, and
    // no value: each has to give an error text instead of a setting.
    for (const char* wrong : { "0", "61", "fast", "30 bob", "" })
        EXPECT_TRUE(sim().control(QStringLiteral("fps"), QString::fromLatin1(wrong)).startsWith("error")) << wrong;
}

} // namespace
} // namespace sim::testing
