/*
 * Drives the media gateway in both directions without a real engine behind it. Commands end in a
 * sink that records bytes and channel, to be compared with hex rows; events enter as raw bytes,
 * directly or through the wrappers, and the signals they raise are compared as text lines. The two
 * tables serve several tests: the command rows also run with no engine loaded, and the event rows
 * also pass through the wrappers and the protocol adjuster. Where wrappers are used, they are
 * created before the gateway and destroyed after it. Bursts of device changes are the one part
 * that depends on time.
 */
#include "data/media/ZulxmediaGateway.h"
#include "data/media/EngineLocalLog.h"
#include "data/media/ZulxmediaProtocolAdjuster.h"

#include "tests/support/Hex.h"
#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MediaSignalLog.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"
#include "vesk/VeskEvent.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

using brevont::data::ZulxmediaGateway;
using brevont::domain::AudioPlaybackParams;
using brevont::domain::AudioRingBufferConfig;
using brevont::domain::NetworkEndpoint;
using brevont::domain::RoomId;
using testsupport::unhex;

namespace {

using Channel = ZulxmediaGateway::Channel;

// A gateway whose commands land in a list instead of the engine, keeping each one's channel.
class SinkedMediaGateway : public ZulxmediaGateway
{
public:
    // The sink captures this while the base class is still being built, before the two lists
    // exist. That works as long as the base constructor sends nothing itself; a command sent from
    // there would touch unconstructed vectors. The optional bytesSink sees the same bytes after
    // they are recorded.
    explicit SinkedMediaGateway(std::function<void(const std::string&)> bytesSink = {})
        : ZulxmediaGateway([this, bytesSink](Channel channel, const std::string& bytes) {
            channels.push_back(channel);
            sent.push_back(bytes);
            if (bytesSink)
                bytesSink(bytes);
        })
    {
    }
    std::vector<Channel> channels;
    std::vector<std::string> sent;
};

struct MediaCommandRow
{
    std::string label;
    Channel channel;
    std::function<void(ZulxmediaGateway&)> call;
    // Borrowed text: the row does not own it, so it must be a literal or a string that lives as
    // long as the row.
    const char* hex;
};

// GoogleTest finds this through the row's namespace and prints the label when a case fails, in
// place of the raw bytes of the struct.
void PrintTo(const MediaCommandRow& row, std::ostream* os)
{
    *os << row.label;
}

// 1234 is split into groups of seven bits, lowest first: 52 hex with the continuation bit gives
// D2, and the remaining 9 follows.
const RoomId kRoom = RoomId::fromGroupId(1234); // varint D2 09
// In the rows below the port 443 shows up as BB 03 and the host as nine text bytes.
const NetworkEndpoint kServer { QStringLiteral("192.0.2.1"), 443 };

// Leaves connectRetry and ringBuffer unset, so the message made from it ends at field 9. Each
// value can be found again in playbackBase: channels as 18 01, the two settings as 20 02 and 28
// 03, user 7 as 38 07, the host "a.b" as 42 03 61 2E 62.
AudioPlaybackParams playbackParams()
{
    AudioPlaybackParams p;
    p.audioChannels = 1;
    p.roomAudioSettingA = 2;
    p.roomAudioSettingB = 3;
    p.roomId = kRoom;
    p.userId = 7;
    p.serverAddress = QStringLiteral("a.b");
    p.serverPort = 443;
    return p;
}

std::vector<MediaCommandRow> mediaCommandRows()
{
    using G = ZulxmediaGateway;
    // Copied into the rows' lambdas by [=], since they run long after this function has returned;
    // a capture by reference would dangle.
    const auto withRetryAndRing = [](std::optional<int> retry, std::optional<AudioRingBufferConfig> ring) {
        AudioPlaybackParams p = playbackParams();
        p.connectRetry = retry;
        p.ringBuffer = ring;
        return p;
    };
    AudioRingBufferConfig bufferSizeOnly;
    bufferSizeOnly.bufferSize = 960;
    // Shared start of the three playback rows. The optional parts are appended behind it, which
    // also pins that they come after field 9.
    const char* const playbackBase = "08 01 10 FF 01 18 01 20 02 28 03 30 D2 09 38 07 42 03 61 2E 62 48 BB 03";
    // Static because the rows keep only c_str(); a local string would be gone by the time a test
    // reads the hex. The added 50 02 is the retry count 2 in field 10, and 62 02 08 14 is a ring
    // buffer message holding just its first field, 20, although the test set nothing in it.
    static std::string withRetryHex = std::string(playbackBase) + " 50 02 62 02 08 14";
    // With bufferSize given, the nested message grows to five bytes: 08 14 as before, then 10 C0
    // 07 for 960. No retry was given, so field 10 is absent.
    static std::string withRingHex = std::string(playbackBase) + " 62 05 08 14 10 C0 07";
    // The bytes are protobuf: each key is the field number times 8 plus the wire type, so 08 09 10
    // 02 reads as field 1 = 9 and field 2 = 2. Field 1 is the command type. A negative number
    // takes ten bytes, as in the row for room -1, and zeros such as 18 00 are expected to be
    // written out and not left off. Lists repeat their key per entry: 10 05 10 AC 02 is 5 and 300.
    return {
        { "audio input devices", Channel::Audio, [](G& g) { g.audioGetInputDevices(); }, "08 07" },
        { "audio output devices", Channel::Audio, [](G& g) { g.audioGetOutputDevices(); }, "08 08" },
        { "select input device", Channel::Audio, [](G& g) { g.audioSelectInputDevice(2); }, "08 09 10 02" },
        { "select output device", Channel::Audio, [](G& g) { g.audioSelectOutputDevice(3); }, "08 0A 10 03" },
        { "create loopback", Channel::Audio, [](G& g) { g.audioCreateLoopback(); }, "08 0E" },
        { "shutdown loopback", Channel::Audio, [](G& g) { g.audioShutdownLoopback(); }, "08 0F" },
        { "microphone off without a room is room -1", Channel::Audio,
            [](G& g) { g.audioToggleMic(false, std::nullopt); },
            "08 03 10 FF FF FF FF FF FF FF FF FF 01 18 00" },
        { "microphone on in a room", Channel::Audio, [](G& g) { g.audioToggleMic(true, kRoom); },
            "08 03 10 D2 09 18 01" },
        { "speaker off", Channel::Audio, [](G& g) { g.audioToggleSpeaker(false, kRoom); }, "08 04 10 D2 09 18 00" },
        { "playback without retry or ring buffer has fields 1 to 9", Channel::Audio,
            [](G& g) { g.audioCreatePlayback(playbackParams()); }, playbackBase },
        { "playback with retry and an empty ring buffer", Channel::Audio,
            [=](G& g) { g.audioCreatePlayback(withRetryAndRing(2, AudioRingBufferConfig())); },
            withRetryHex.c_str() },
        { "playback ring buffer sets only the given values", Channel::Audio,
            [=](G& g) { g.audioCreatePlayback(withRetryAndRing(std::nullopt, bufferSizeOnly)); },
            withRingHex.c_str() },
        { "shutdown playback of a table-only room is group 0", Channel::Audio,
            [](G& g) { g.audioShutdownPlayback(RoomId::fromTableId(9)); }, "08 02 10 00" },
        { "reinit", Channel::Audio, [](G& g) { g.audioReInit(kRoom, 3, 2, 1); }, "08 17 10 D2 09 18 02 20 01 28 03" },
        { "voice activation", Channel::Audio, [](G& g) { g.audioSetVoiceActivation(kRoom, true); },
            "08 0B 10 D2 09 18 01" },
        { "ignore user", Channel::Audio, [](G& g) { g.audioIgnoreUser(12345, true); }, "08 12 10 B9 60 18 01" },
        { "active group", Channel::Audio, [](G& g) { g.audioSetActiveGroup(kRoom); }, "08 0C 10 D2 09" },
        { "video init with an empty black list", Channel::Video, [](G& g) { g.videoInit({}); }, "08 0F 12 00" },
        { "video init with one name", Channel::Video, [](G& g) { g.videoInit({ QStringLiteral("Cam") }); },
            "08 0F 12 05 0A 03 43 61 6D" },
        { "capture devices", Channel::Video, [](G& g) { g.videoPublisherGetCaptureDevices(); }, "08 06" },
        { "select capture device", Channel::Video, [](G& g) { g.videoPublisherSelectCaptureDevice(1); },
            "08 07 10 01" },
        { "viewer without retry still has its pixel format", Channel::Video,
            [](G& g) { g.videoViewerCreate(7, 42, kServer, std::nullopt); },
            "08 01 10 2A 1A 09 31 39 32 2E 30 2E 32 2E 31 20 BB 03 28 07 38 02" },
        { "viewer with retry", Channel::Video, [](G& g) { g.videoViewerCreate(7, 42, kServer, 3); },
            "08 01 10 2A 1A 09 31 39 32 2E 30 2E 32 2E 31 20 BB 03 28 07 30 03 38 02" },
        { "viewer shutdown", Channel::Video, [](G& g) { g.videoViewerShutdown(42); }, "08 02 10 2A" },
        { "viewer list shutdown", Channel::Video, [](G& g) { g.videoViewerListShutdown({ 5, 300 }); },
            "08 10 10 05 10 AC 02" },
        { "empty viewer list shutdown is the type alone", Channel::Video,
            [](G& g) { g.videoViewerListShutdown({}); }, "08 10" },
        { "publisher writes its mode explicitly", Channel::Video,
            [](G& g) { g.videoPublisherCreate(kRoom, 42, kServer, std::nullopt); },
            "08 04 10 D2 09 18 2A 22 09 31 39 32 2E 30 2E 32 2E 31 28 BB 03 38 00" },
        { "publisher shutdown", Channel::Video, [](G& g) { g.videoPublisherShutdown(kRoom); }, "08 05 10 D2 09" },
        { "viewer dimensions", Channel::Video, [](G& g) { g.videoViewerSetDimensions(42, QSize(320, 240)); },
            "08 03 10 2A 18 C0 02 20 F0 01" },
        { "empty external data keeps its payload", Channel::Video, [](G& g) { g.videoExternalData({}); },
            "08 16 12 00" },
        { "external data", Channel::Video, [](G& g) { g.videoExternalData({ 1, 2 }); }, "08 16 12 02 01 02" },
        { "virtual background", Channel::Video, [](G& g) { g.videoVirtualBackground(true); }, "08 17 10 01" },
    };
}

class MediaCommandBytes : public ::testing::TestWithParam<MediaCommandRow>
{
};

TEST_P(MediaCommandBytes, SendsExactlyItsBytesOnItsChannel)
{
    const MediaCommandRow& row = GetParam();
    // This helper is given the label, the call and the bytes but not the channel, so a second
    // gateway below runs the same call to check that.
    testsupport::expectSendsExactly(testsupport::OutboundCase<SinkedMediaGateway> {
        row.label, [&](SinkedMediaGateway& g) { row.call(g); }, unhex(row.hex) });
    SinkedMediaGateway gateway;
    row.call(gateway);
    // Fatal, because the next line reads the first element. It also rules out a call that sends
    // two commands.
    ASSERT_EQ(gateway.channels.size(), 1u);
    EXPECT_EQ(gateway.channels[0], row.channel);
}

INSTANTIATE_TEST_SUITE_P(Commands, MediaCommandBytes, ::testing::ValuesIn(mediaCommandRows()),
    testsupport::rowNamedBy(&MediaCommandRow::label));

TEST(ZulxmediaGatewayCommands, EveryOperationReturnsWhileNoEngineIsLoaded)
{
    // The wrappers refuse every command; no operation fails or waits for it.
    brevont::vesk::audio::createZulxaudioWrapper();
    brevont::vesk::video::createZulxvideoWrapper();
    {
        // The plain gateway, without the recording sink, so the commands take the route to the
        // wrappers.
        ZulxmediaGateway gateway;
        testsupport::LogCapture quiet;
        for (const MediaCommandRow& row : mediaCommandRows())
            row.call(gateway);
    }
    brevont::vesk::video::destroyZulxvideoWrapper();
    brevont::vesk::audio::destroyZulxaudioWrapper();
}

TEST(ZulxmediaGatewayCommands, LogsTheOperationsTheirLines)
{
    SinkedMediaGateway gateway;
    testsupport::LogCapture log;
    gateway.audioToggleMic(true, std::nullopt);
    gateway.videoViewerCreate(7, 42, kServer, std::nullopt);
    gateway.videoViewerListShutdown({ 5, 300 });
    gateway.audioToggleSpeaker(true, kRoom);
    // Four calls but three lines: the speaker toggle writes none. Comparing the whole list also
    // catches an extra line, and a missing room is logged as -1, the same number that goes over
    // the wire.
    EXPECT_EQ(log.messages(),
        QStringList({ "ZulxmediaGateway: AudioMsgType_toggle_mic Toggle: true Room: -1",
            "ZulxmediaGateway: VIEWER_CREATE Publisher UID: 42 IP/Port: 192.0.2.1:443",
            "ZulxmediaGateway: VIEWER_LIST_SHUTDOWN (\"5\", \"300\")" }));
}

// ---- inbound ----

struct MediaEventRow
{
    std::string label;
    Channel channel;
    // Passed to the handler apart from the bytes, although field 1 of the bytes repeats it.
    // Through the wrappers the type comes from the bytes alone, so the two must agree in a row.
    int type;
    const char* hex;
    // The expected signals in order, each with its arguments as text. An empty list means that the
    // event must raise nothing.
    QStringList signalLines;
};

void PrintTo(const MediaEventRow& row, std::ostream* os)
{
    *os << row.label;
}

// The data pointer refers to the caller's string and is valid only during the call, so a handler
// that needs bytes later has to copy them.
void feedMediaEvent(ZulxmediaGateway& g, Channel channel, int type, const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (channel == Channel::Audio)
        g.handleAudioEvent(type, data, static_cast<int>(bytes.size()));
    else
        g.handleVideoEvent(type, data, static_cast<int>(bytes.size()));
}

// 333 divided by 1000 in single precision and widened to double is not the double 0.333. The
// expected text is made from the float, so doing the division in double would fail the row that
// uses it.
const QString kFloatThird = testsupport::mediaLevelText(static_cast<double>(0.333f));

std::vector<MediaEventRow> mediaEventRows()
{
    const Channel A = Channel::Audio;
    const Channel V = Channel::Video;
    // Some rows rest on the sign or range of a number. A talker value of 42 means user 42 starts
    // and -42 means the same user stops; the lowest 32-bit integer has no positive counterpart and
    // is dropped. Levels are thousandths: 500 gives 0.5 and 250 gives 0.25, while 1001 and -1 both
    // read as 1. For the microphone, room -1 means no room, shown as "none", whereas a room
    // missing from a connected event reads as group 0.
    return {
        { "authenticated emits nothing", A, 1, "08 01 10 4D", {} },
        { "connected", A, 2, "08 02 10 4D", { "audioConnected 77" } },
        { "connected without a room is group 0", A, 2, "08 02", { "audioConnected 0" } },
        { "disconnected", A, 3, "08 03 10 4D", { "audioDisconnected 77" } },
        { "talker starts", A, 4, "08 04 10 4D 18 2A", { "currentTalkerChanged 77 42 1" } },
        { "talker stops", A, 4, "08 04 10 4D 18 D6 FF FF FF FF FF FF FF FF 01", { "currentTalkerChanged 77 42 0" } },
        { "talker zero", A, 4, "08 04 10 4D 18 00", { "currentTalkerChanged 77 0 0" } },
        { "talker without a magnitude is dropped", A, 4, "08 04 10 4D 18 80 80 80 80 F8 FF FF FF FF 01", {} },
        { "talker int32 max", A, 4, "08 04 10 4D 18 FF FF FF FF 07", { "currentTalkerChanged 77 2147483647 1" } },
        { "speaker level full", A, 5, "08 05 10 4D 18 E8 07", { "speakerVolumeChanged 1 77" } },
        { "speaker level above full reads full", A, 5, "08 05 10 4D 18 E9 07", { "speakerVolumeChanged 1 77" } },
        { "speaker level below zero reads full", A, 5, "08 05 10 4D 18 FF FF FF FF FF FF FF FF FF 01",
            { "speakerVolumeChanged 1 77" } },
        { "speaker level zero", A, 5, "08 05 10 4D 18 00", { "speakerVolumeChanged 0 77" } },
        { "speaker level half", A, 5, "08 05 10 4D 18 F4 03", { "speakerVolumeChanged 0.5 77" } },
        { "speaker level divided in single precision", A, 5, "08 05 10 4D 18 CD 02",
            { QStringLiteral("speakerVolumeChanged %1 77").arg(kFloatThird) } },
        { "microphone level without a room", A, 6, "08 06 10 FF FF FF FF FF FF FF FF FF 01 18 FA 01",
            { "microphoneVolumeChanged 0.25 none" } },
        { "microphone level in a room", A, 6, "08 06 10 07 18 FA 01", { "microphoneVolumeChanged 0.25 7" } },
        { "microphone blocked", A, 7, "08 07 10 4D", { "myMicrophoneWasBlocked 77" } },
        { "microphone transmitted", A, 8, "08 08 10 4D", { "myMicrophoneWasUnblocked 77" } },
        { "input devices", A, 9, "08 09 12 0F 08 03 12 06 4D 69 63 20 C3 9C 1A 03 7B 67 7D",
            { QStringLiteral("audioInputDeviceListReceived 3/Mic \u00DC/{g}") } },
        { "empty input list", A, 9, "08 09", { "audioInputDeviceListReceived " } },
        { "empty output list", A, 10, "08 0A", { "audioOutputDeviceListReceived " } },
        { "voice activated", A, 12, "08 0C 10 4D", { "iStartedTalking 77" } },
        { "voice deactivated", A, 13, "08 0D 10 4D", { "iStoppedTalking 77" } },
        { "audio device failure is only logged", A, 17, "08 11", {} },
        { "talking while muted", A, 21, "08 15 10 4D", { "voiceDetectedWhileBeingMuted 77" } },
        { "unparsable audio event", A, 2, "FF FF FF", {} },
        { "audio type without a handler", A, 9001, "08 A9 46", {} },
        { "viewer size", V, 1, "08 01 10 2A 18 C0 02 20 F0 01", { "videoViewerDimensionsChanged 42 320x240" } },
        { "viewer lost to a blurred upsell", V, 3, "08 03 10 2A 18 01", { "videoViewerLost 42 1" } },
        { "viewer lost for no reason", V, 3, "08 03 10 2A 18 00", { "videoViewerLost 42 0" } },
        { "viewer lost for an unknown reason", V, 3, "08 03 10 2A 18 02", { "videoViewerLost 42 0" } },
        { "camera list", V, 6, "08 06 12 13 08 02 12 0C 53 69 6D 20 43 61 6D 65 72 61 20 41 1A 01 78",
            { "videoDeviceListReceived 2/Sim Camera A" } },
        { "camera selected is only logged", V, 7, "08 07 10 00 1A 02 4F 4B", {} },
        { "viewer connected emits nothing", V, 9, "08 09 10 2A", {} },
        { "camera failure", V, 11, "08 0B 10 05", { "selectVideoDeviceFailed" } },
        { "camera failure with an unknown code is unparsable", V, 11, "08 0B 10 0A", {} },
        { "publisher connected", V, 12, "08 0C 10 2A", { "videoPublisherConnected 42" } },
        { "publisher disconnected", V, 13, "08 0D 10 2A", { "videoPublisherDisconnected 42" } },
        { "viewer has a blurred layer", V, 17, "08 11 10 2A", { "videoViewerHasBlurredLayer 42" } },
        { "viewer blurred video started", V, 18, "08 12 10 2A", { "videoViewerBlurredVideoStarted 42" } },
        { "video type without a handler", V, 2, "08 02 10 2A", {} },
    };
}

class MediaEventDispatch : public ::testing::TestWithParam<MediaEventRow>
{
};

TEST_P(MediaEventDispatch, EmitsItsSignal)
{
    const MediaEventRow& row = GetParam();
    SinkedMediaGateway gateway;
    // Has to be connected before the event is fed, since the signals go out during the call.
    testsupport::MediaSignalLog signalsSeen(gateway);
    testsupport::LogCapture quiet;
    feedMediaEvent(gateway, row.channel, row.type, unhex(row.hex));
    EXPECT_EQ(signalsSeen.lines, row.signalLines);
    EXPECT_TRUE(gateway.sent.empty()) << "no event sends a command at once";
}

INSTANTIATE_TEST_SUITE_P(Events, MediaEventDispatch, ::testing::ValuesIn(mediaEventRows()),
    testsupport::rowNamedBy(&MediaEventRow::label));

// The engine's events as the wrappers hand them on: by the types the gateway files with them.
void deliverThroughWrapper(Channel channel, const std::string& bytes)
{
    // The event owns a copy of the bytes and lives for this call. The test must have created the
    // wrappers beforehand, as instance() is used without a check.
    brevont::vesk::VeskEvent e { std::string(bytes) };
    if (channel == Channel::Audio)
        brevont::vesk::audio::ZulxaudioWrapper::instance()->event(&e);
    else
        brevont::vesk::video::ZulxvideoWrapper::instance()->event(&e);
}

TEST(ZulxmediaGatewayEvents, RegistersForExactlyItsTables)
{
    {
        SinkedMediaGateway gateway;
        testsupport::LogCapture log;
        // Fed straight to the handlers, past the wrappers' filter, so each unlisted type must be
        // reported: four for audio and six for video make the ten lines counted below.
        for (int type : { 11, 14, 15, 9001 })
            feedMediaEvent(gateway, Channel::Audio, type, unhex("08 0B"));
        for (int type : { 2, 4, 5, 10, 16, 9001 })
            feedMediaEvent(gateway, Channel::Video, type, unhex("08 02"));
        EXPECT_EQ(log.messages().filter(QStringLiteral("Unhandled message:")).size(), 10);
    }

    // Filed with the wrappers: every type of the tables reaches the gateway, and no other type
    // the schema knows is handed to it.
    brevont::vesk::audio::createZulxaudioWrapper();
    brevont::vesk::video::createZulxvideoWrapper();
    {
        SinkedMediaGateway gateway;
        testsupport::MediaSignalLog signalsSeen(gateway);
        testsupport::LogCapture log;
        for (const MediaEventRow& row : mediaEventRows()) {
            // The log keeps growing over the loop, so it is emptied to leave each row with just
            // its own signals.
            signalsSeen.lines.clear();
            deliverThroughWrapper(row.channel, unhex(row.hex));
            EXPECT_EQ(signalsSeen.lines, row.signalLines) << row.label;
        }
        // Audio types 11, 14, 15, 16 and 18, and below them video types 2, 4, 5, 8, 10, 16 and
        // 9001. The gateway has not filed for these, so the wrapper should hold them back.
        for (const char* header : { "08 0B", "08 0E", "08 0F", "08 10", "08 12" })
            deliverThroughWrapper(Channel::Audio, unhex(header));
        for (const char* header : { "08 02", "08 04", "08 05", "08 08", "08 0A", "08 10", "08 A9 46" })
            deliverThroughWrapper(Channel::Video, unhex(header));
        // An unlisted type that got through would be logged as unhandled, as the first block
        // shows. An empty filter result therefore proves that the wrappers stopped them; the
        // joined log is printed to name the culprit.
        EXPECT_TRUE(log.messages().filter(QStringLiteral("Unhandled message:")).isEmpty())
            << log.messages().join(QLatin1Char('\n')).toStdString();
    }
    brevont::vesk::video::destroyZulxvideoWrapper();
    brevont::vesk::audio::destroyZulxaudioWrapper();
}

TEST(ZulxmediaGatewayEvents, DeviceListsAndFailuresAreLogged)
{
    SinkedMediaGateway gateway;
    testsupport::LogCapture log;
    feedMediaEvent(gateway, Channel::Audio, 9, unhex("08 09"));
    // Type 11 with code 5 and the text "no". The code is expected in the log under its enum name,
    // followed by the quoted text.
    feedMediaEvent(gateway, Channel::Video, 11, unhex("08 0B 10 05 1A 02 6E 6F"));
    // The device list is empty, so its start and end lines stand next to each other with nothing
    // between them.
    EXPECT_EQ(log.messages(),
        QStringList({ "ZulxmediaGateway: AudioEvtType_input_devices >>>",
            "ZulxmediaGateway: AudioEvtType_input_devices <<<",
            "ZulxmediaGateway: Video device failed with code: "
            "VideoPublisherCaptureDeviceFailure_DeviceErrorCode_CameraStartFailed \"no\"" }));
}

TEST(ZulxmediaGatewayEvents, TheDeviceListEndLineIsWrittenWhenAReceiverThrows)
{
    SinkedMediaGateway gateway;
    // Connected directly, so the exception leaves the receiver through the emit and on through
    // handleAudioEvent(). The end line can then only come from something that runs while the stack
    // unwinds, not from a statement after the emit.
    QObject::connect(&gateway, &ZulxmediaGateway::audioOutputDeviceListReceived,
        [](const std::vector<brevont::domain::AudioDeviceInfo>&) { throw std::runtime_error("receiver"); });
    testsupport::LogCapture log;
    EXPECT_THROW(feedMediaEvent(gateway, Channel::Audio, 10, unhex("08 0A")), std::runtime_error);
    EXPECT_TRUE(log.contains(QStringLiteral("AudioEvtType_output_devices <<<")));
}

// Hot-plug bursts: one set of list requests once the channel's interval has passed after the
// last event. The events are 500 ms apart; a gap that grew past the interval under load would
// make two bursts, so the test checks the gaps it really had.
struct DeviceBurstRow
{
    std::string label;
    Channel channel;
    // The events of one burst in order. They differ in type to show that the types of a channel
    // share one timer.
    std::vector<int> types;
    // A two-byte message whose second byte is replaced by the type of each event.
    const char* header;
    int intervalMs;
    // The commands expected after the burst, in the order they must be sent.
    std::vector<std::string> requests;
};

void PrintTo(const DeviceBurstRow& row, std::ostream* os)
{
    *os << row.label;
}

class DeviceChangeBurst : public ::testing::TestWithParam<DeviceBurstRow>
{
};

TEST_P(DeviceChangeBurst, AsksForTheListsOnceAfterTheLastEvent)
{
    const DeviceBurstRow& row = GetParam();
    SinkedMediaGateway gateway;
    testsupport::LogCapture quiet;
    QElapsedTimer sinceLast;
    qint64 longestGap = 0;
    for (size_t i = 0; i < row.types.size(); ++i) {
        if (i > 0) {
            QTest::qWait(500);
            longestGap = std::max(longestGap, sinceLast.elapsed());
        }
        std::string bytes = unhex(row.header);
        // Puts the type into the bytes as well, so that they match the argument: 19 becomes 08 13.
        // One byte is enough for types below 128; a larger one would need a longer varint.
        bytes[1] = static_cast<char>(row.types[i]);
        feedMediaEvent(gateway, row.channel, row.types[i], bytes);
        sinceLast.start();
    }
    // A gap as long as the interval lets the timer fire in mid-burst, which is correct behaviour
    // but breaks the single set expected here. The case is skipped then, not failed.
    if (longestGap >= row.intervalMs)
        GTEST_SKIP() << "the machine stalled between events for " << longestGap << " ms";
    // Waits with the event loop running, which the timer needs, and allows five intervals: 10
    // seconds for audio and 5 for video.
    QTRY_COMPARE_WITH_TIMEOUT(gateway.sent.size(), row.requests.size(), row.intervalMs * 5);
    const qint64 waited = sinceLast.elapsed();
    // Coarse timers may fire up to 5% early.
    EXPECT_GE(waited, row.intervalMs * 95 / 100);
    // Both sides are turned into the same hex text, so the spacing in the table does not matter
    // and a mismatch prints in readable form.
    std::vector<std::string> expected;
    for (const std::string& r : row.requests)
        expected.push_back(testsupport::hex(unhex(r.c_str())));
    std::vector<std::string> sent;
    for (const std::string& s : gateway.sent)
        sent.push_back(testsupport::hex(s));
    EXPECT_EQ(sent, expected);
    // Nothing more follows.
    QTest::qWait(row.intervalMs / 2);
    EXPECT_EQ(gateway.sent.size(), row.requests.size());
}

// Audio changes lead to two requests, inputs and then outputs; video changes lead to one, for the
// cameras. The video row repeats type 14 to show that the same event twice does not ask twice.
INSTANTIATE_TEST_SUITE_P(Channels, DeviceChangeBurst,
    ::testing::Values(DeviceBurstRow { "audio", Channel::Audio, { 19, 20, 22 }, "08 13", 2000, { "08 07", "08 08" } },
        DeviceBurstRow { "video", Channel::Video, { 14, 15, 14 }, "08 0E", 1000, { "08 06" } }),
    testsupport::rowNamedBy(&DeviceBurstRow::label));

// ---- raw frames ----

TEST(ZulxmediaGatewayFrames, FramesLeaveAsTheyCame)
{
    SinkedMediaGateway gateway;
    std::vector<brevont::domain::VideoRawFrame> frames;
    std::vector<int> users;
    QObject::connect(&gateway, &ZulxmediaGateway::videoFrameReceived,
        [&](brevont::domain::UserId u, const brevont::domain::VideoRawFrame& f) {
            // The frame arrives by reference, so it is copied to be checked after the handler has
            // returned.
            users.push_back(u);
            frames.push_back(f);
        });
    // Field 2 is user 42, fields 3 and 4 are the size 4 by 2, and field 5 holds 0C, that is 12,
    // bytes of picture data.
    const std::string pixels = unhex("08 04 10 2A 18 04 20 02 2A 0C 00 01 02 03 04 05 06 07 08 09 0A 0B");
    gateway.handleVideoData(reinterpret_cast<const unsigned char*>(pixels.data()), int(pixels.size()));
    // A frame of size zero with no data field at all. It parses, so it is still passed on, with
    // empty data.
    const std::string empty = unhex("08 04 10 07 18 00 20 00");
    gateway.handleVideoData(reinterpret_cast<const unsigned char*>(empty.data()), int(empty.size()));
    // Two bytes that both announce a continuation, so the first number never ends and parsing
    // fails. No signal may follow, which leaves two frames from three calls.
    const std::string garbage = unhex("FF FF");
    gateway.handleVideoData(reinterpret_cast<const unsigned char*>(garbage.data()), int(garbage.size()));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(users, std::vector<int>({ 42, 7 }));
    EXPECT_EQ(frames[0].size, QSize(4, 2));
    EXPECT_EQ(frames[0].data, std::vector<unsigned char>({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    EXPECT_EQ(frames[1].size, QSize(0, 0));
    EXPECT_TRUE(frames[1].data.empty());
}

// ---- the adjuster ----

TEST(ZulxmediaProtocolAdjuster, ReplacingDetachesTheOldOneFirst)
{
    SinkedMediaGateway gateway;
    // The test holds its own reference, so the first adjuster can still be asked for its gateway
    // after it has been replaced.
    auto first = std::make_shared<brevont::data::ZulxmediaProtocolAdjuster>();
    auto second = std::make_shared<brevont::data::ZulxmediaProtocolAdjuster>();
    EXPECT_EQ(first->gateway(), nullptr);
    gateway.setProtocolAdjuster(first);
    EXPECT_EQ(first->gateway(), &gateway);
    gateway.setProtocolAdjuster(second);
    // The old adjuster must forget the gateway when it is replaced, or it would go on pointing at
    // an object it no longer serves.
    EXPECT_EQ(first->gateway(), nullptr);
    EXPECT_EQ(second->gateway(), &gateway);
}

TEST(ZulxmediaProtocolAdjuster, HooksLeaveEveryEventAsItCame)
{
    brevont::data::ZulxmediaProtocolAdjuster adjuster;
    for (const MediaEventRow& row : mediaEventRows()) {
        const std::string original = unhex(row.hex);
        // A separate copy for the hook to work on, with the original kept for the comparison. The
        // rows include unparsable bytes, which must also come back as they were.
        std::vector<unsigned char> bytes(original.begin(), original.end());
        if (row.channel == Channel::Audio)
            adjuster.adjustAudio(row.type, bytes);
        else
            adjuster.adjustVideo(row.type, bytes);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), original) << row.label;
    }
}

TEST(ZulxmediaProtocolAdjuster, DispatchIsTheSameWithAndWithoutOne)
{
    SinkedMediaGateway without;
    SinkedMediaGateway with;
    with.setProtocolAdjuster(std::make_shared<brevont::data::ZulxmediaProtocolAdjuster>());
    testsupport::MediaSignalLog withoutLog(without);
    testsupport::MediaSignalLog withLog(with);
    testsupport::LogCapture quiet;
    for (const MediaEventRow& row : mediaEventRows()) {
        feedMediaEvent(without, row.channel, row.type, unhex(row.hex));
        feedMediaEvent(with, row.channel, row.type, unhex(row.hex));
    }
    // Guards the comparison below: two logs that saw nothing at all would be equal too. The lines
    // pile up over the whole table, so the order of the signals is compared as well.
    EXPECT_FALSE(withLog.lines.isEmpty());
    EXPECT_EQ(withLog.lines, withoutLog.lines);
}

} // namespace

namespace {

TEST(EngineLocalLogSwitches, WriteEveryFieldAudioFirst)
{
    for (const bool hud : { false, true }) {
        // The pair is audio first, video second; both are byte strings, so swapping them would
        // still compile.
        const auto [audio, video] = brevont::data::engineLocalLogSwitches(hud);
        // The switch hud has no effect on the audio command, so the same bytes are expected in
        // both rounds.
        EXPECT_EQ(testsupport::hex(audio), "08 15 10 00");
        // Only field 3 follows hud. Its false value is still written, as 18 00, and so is the zero
        // in field 2.
        EXPECT_EQ(testsupport::hex(video), hud ? "08 0D 10 00 18 01" : "08 0D 10 00 18 00");
    }
}

} // namespace
