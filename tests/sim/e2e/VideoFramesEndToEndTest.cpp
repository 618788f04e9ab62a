// Members' webcams through the real media gateway and the stand-in engine: a viewer's start
// request answered with connection information makes the engine draw that user's pictures, which
// reach the viewer in order, at the size asked for, and stop with the viewer.

#include "core/video/DeviceManager.h"
#include "core/video/FrameLayout.h"
#include "core/video/Viewer.h"
#include "core/video/VideoViewerManager.h"
#include "data/media/ZulxmediaGateway.h"
#include "testkit/EnginePump.h"
#include "tests/support/RecordingServerGateway.h"
#include "tests/support/WorldIds.h"
#include "tests/support/YuvColourReference.h"
#include "tests/support/sim/SimFixture.h"
#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include <QDir>
#include <QMutex>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// Follows webcam pictures from the simulated engine through the media gateway to a viewer, and
// engine events written as raw bytes to the gateway's signals. The test plays the chat service:
// once a viewer has been started, it emits the connection information that makes the engine draw.
// The pictures carry their own number and their user's colour, so readViewerFrame can tell order
// and origin from the pixels alone. Gateway signals connected directly may run on an engine
// thread, so what they touch is atomic or guarded by a mutex. The parameterised suites reuse the
// same fixture for picture sizes and for raw events.
constexpr int kVideoWaitMs = 15000;

struct SeenFrame
{
    // Stays 0, with no fill colour, when the viewer holds no valid picture, so check valid before
    // relying on either.
    quint32 number = 0;
    QSize size;
    bool valid = false;
    QColor fill;
};

// What the viewer holds, read as the renderer would: under the frame lock.
SeenFrame readViewerFrame(core::video::Viewer& viewer)
{
    SeenFrame seen;
    // The lock is held until unlockFrame at the end; there is no early return in between, as that
    // would leave the frame locked.
    const core::video::YuvFrame* frame = viewer.lockFrame();
    seen.valid = frame->isValid();
    seen.size = frame->size();
    if (seen.valid) {
        const int w = seen.size.width();
        const int h = seen.size.height();
        const uint8_t* y = frame->plane(0);
        // The picture number is written across the top row as 16 blocks, bright for 1 and dark for
        // 0, highest bit first. Each block is sampled near its middle: at a width of 320 the
        // blocks are 20 pixels wide and the samples lie at 10, 30, 50 and so on. If only blocks 13
        // and 15 are bright, the number is 5.
        for (int block = 0; block < 16; ++block)
            seen.number = (seen.number << 1) | (y[block * w / 16 + w / 32] > 128 ? 1u : 0u);
        // A point below the strip, away from the bar: the user's colour.
        const int row = h * 3 / 4;
        // The bar moves with the picture number, so the sample is taken half a width away from it,
        // wrapping at the right edge. At a width of 320, number 100 gives 80 + 160 = 240, and
        // number 50 gives 200 + 160 = 360, which wraps to 40.
        const int col = (int((seen.number * 4) % quint32(w)) + w / 2) % w;
        const QSize chroma = frame->planeSize(1);
        // One colour sample covers two rows and two columns. The row length comes from the plane
        // itself, since an odd picture width does not halve evenly. With a plane width of 160, row
        // 180 and column 240 give 90 * 160 + 120 = 14520.
        const int ci = (row / 2) * chroma.width() + col / 2;
        seen.fill = testsupport::colourOfYuv(y[row * w + col], frame->plane(1)[ci], frame->plane(2)[ci]);
    }
    viewer.unlockFrame();
    return seen;
}

// Only other members' webcams are watched here, so the device manager gets no settings store and
// no session, and no sign-in is announced.
class VideoFramesEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        audioPump = std::make_unique<testkit::AudioEnginePump>();
        videoPump = std::make_unique<testkit::VideoEnginePump>();
        const QDir bin(QCoreApplication::applicationDirPath());
        ASSERT_TRUE(brevont::vesk::audio::ZulxaudioWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        ASSERT_TRUE(brevont::vesk::video::ZulxvideoWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        media = std::make_shared<brevont::data::ZulxmediaGateway>();
        cameras = std::make_unique<core::video::DeviceManager>(nullptr, nullptr, nullptr, media);
        core::video::VideoViewerManager::Services s;
        s.devices = cameras.get();
        s.gateway = server;
        s.media = media;
        s.ownUserId = [] { return world::alice; };
        viewers = std::make_unique<core::video::VideoViewerManager>(std::move(s));
    }

    void TearDown() override
    {
        // The viewer manager holds a plain pointer to the cameras and must go before them; the
        // pumps outlive the gateway.
        viewers.reset();
        cameras.reset();
        media.reset();
        videoPump.reset();
        audioPump.reset();
        SimFixture::TearDown();
    }

    // Starts bob's webcam as the chat service would answer it.
    std::shared_ptr<core::video::Viewer> watchBob()
    {
        const auto room = brevont::domain::RoomId::fromGroupId(world::loungeGroup);
        // The request comes before the answer, as it does in the client. A failure here is not
        // fatal because gtest's ASSERT macros cannot be used in a function that returns a value;
        // callers check the viewer for null.
        EXPECT_TRUE(viewers->startViewer(world::bob, room));
        emit server->videoViewingStarted(room, world::bob, { QStringLiteral("sim-video.invalid"), 42001 }, true);
        return viewers->viewer(world::bob);
    }

    std::unique_ptr<core::video::DeviceManager> cameras;
    std::shared_ptr<testsupport::RecordingServerGateway> server
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::unique_ptr<testkit::AudioEnginePump> audioPump;
    std::unique_ptr<testkit::VideoEnginePump> videoPump;
    std::shared_ptr<brevont::data::ZulxmediaGateway> media;
    std::unique_ptr<core::video::VideoViewerManager> viewers;
};

TEST_F(VideoFramesEndToEnd, FramesReachTheViewerInOrderAndStopWithIt)
{
    const std::shared_ptr<core::video::Viewer> bob = watchBob();
    ASSERT_NE(bob, nullptr);
    std::vector<SeenFrame> seen;
    // Queued to the viewer's own thread, so the list is filled while the test waits and needs no
    // lock.
    QObject::connect(bob.get(), &core::video::Viewer::nextFrame, bob.get(),
        [&] { seen.push_back(readViewerFrame(*bob)); }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 5; }, kVideoWaitMs));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i].valid);
        // The size of a viewer for which no dimensions have been set.
        EXPECT_EQ(seen[i].size, QSize(320, 240));
        // A queued notice reads the newest frame: one frame may be read twice, never an older one.
        if (i > 0) {
            EXPECT_GE(seen[i].number, seen[i - 1].number) << "frame " << i;
        }
    }
    // The check in the loop also accepts a picture that stands still: five readings of number 7
    // would pass it, but not this one.
    EXPECT_GT(seen.back().number, seen.front().number);
    EXPECT_TRUE(testsupport::nearColour(seen.front().fill, seen.back().fill));

    // Engine-thread counts per user, straight from the gateway.
    std::atomic_int bobFrames { 0 };
    std::atomic_int carolFrames { 0 };
    // Connected directly, so each picture is counted at the moment the gateway reports it, on
    // whichever thread that is; hence the atomic counters.
    QObject::connect(
        media.get(), &brevont::domain::MediaServerGateway::videoFrameReceived, media.get(),
        [&](brevont::domain::UserId user, const brevont::domain::VideoRawFrame&) {
            if (user == world::bob)
                ++bobFrames;
            else if (user == world::carol)
                ++carolFrames;
        },
        Qt::DirectConnection);
    viewers->stopViewer(world::bob, bob->roomId());
    // Read as soon as the stop returns. The comparison further down is exact, so not even one more
    // of bob's pictures may pass the gateway after this.
    const int bobAtStop = bobFrames.load();
    // Carol's webcam shows that the engine goes on drawing; bob's has stopped for good.
    const auto room = brevont::domain::RoomId::fromGroupId(world::loungeGroup);
    ASSERT_TRUE(viewers->startViewer(world::carol, room));
    emit server->videoViewingStarted(room, world::carol, { QStringLiteral("sim-video.invalid"), 42001 }, true);
    // Five of carol's pictures give the engine time in which a stream of bob's that was still
    // running would have shown up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return carolFrames.load() >= 5; }, kVideoWaitMs));
    EXPECT_EQ(bobFrames.load(), bobAtStop);
    const SeenFrame carol = readViewerFrame(*viewers->viewer(world::carol));
    EXPECT_TRUE(carol.valid);
    EXPECT_FALSE(testsupport::nearColour(carol.fill, seen.back().fill)) << "each user has a colour";
}

TEST_F(VideoFramesEndToEnd, TheRateWordSetsHowOftenTheEngineDraws)
{
    using Clock = std::chrono::steady_clock;
    QMutex lock;
    std::vector<Clock::time_point> arrivals;
    QObject::connect(
        media.get(), &brevont::domain::MediaServerGateway::videoFrameReceived, media.get(),
        [&](brevont::domain::UserId user, const brevont::domain::VideoRawFrame&) {
            if (user != world::bob)
                return;
            // Arrivals are noted on the engine's side while the test counts them, so both take
            // this lock.
            QMutexLocker locked(&lock);
            arrivals.push_back(Clock::now());
        },
        Qt::DirectConnection);
    auto arrived = [&] {
        QMutexLocker locked(&lock);
        return arrivals.size();
    };
    ASSERT_NE(watchBob(), nullptr);
    // The stream must be running before the rate is changed, or the start-up delay would be
    // measured as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived() >= 2; }, kVideoWaitMs));

    // The reply names the number of engines reached, so this also makes sure that the one engine
    // of this test took the new rate.
    ASSERT_EQ(sim().control(QStringLiteral("fps"), QStringLiteral("2")),
        QStringLiteral("streams at 2 pictures a second in 1 video engine(s)"));
    // The tick already waited for may keep the old rate; later ones are 500 ms apart.
    const size_t from = arrived() + 2;
    // With 4 arrivals so far, from is 6 and the wait ends at 9. The check below then compares the
    // ninth arrival with the sixth, which are three periods apart.
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived() >= from + 3; }, kVideoWaitMs));
    {
        QMutexLocker locked(&lock);
        // Three periods: 1.5 s at the new rate, 0.2 s at the old one; late deliveries only shorten it.
        EXPECT_GE(arrivals[from + 3 - 1] - arrivals[from - 1], std::chrono::milliseconds(750));
    }
    // The rate is kept by the engine and not by this test's objects, so it is set back explicitly.
    sim().control(QStringLiteral("fps"), QStringLiteral("15"));
}

struct OddSizeRow
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* label;
    QSize size;
};

class VideoFrameSizes : public VideoFramesEndToEnd, public ::testing::WithParamInterface<OddSizeRow>
{
};

TEST_P(VideoFrameSizes, TheAskedSizeArrivesWholeAndReadable)
{
    const OddSizeRow& row = GetParam();
    const std::shared_ptr<core::video::Viewer> bob = watchBob();
    ASSERT_NE(bob, nullptr);
    // Asked for after the stream has been started, so pictures of the earlier size may still come
    // first; the wait below reads until the new size shows.
    viewers->setViewerDimensions(world::bob, row.size.width(), row.size.height());
    SeenFrame last;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            last = readViewerFrame(*bob);
            return last.size == row.size;
        },
        kVideoWaitMs));
    EXPECT_TRUE(last.valid);
    // Checks the length of the buffer against the layout for this size, which the reported size
    // alone would not prove. The lock taken inside this expression is released on the next line.
    EXPECT_TRUE(core::video::FrameLayout::fits(row.size, bob->lockFrame()->data().size()));
    bob->unlockFrame();
}

// Both rows have the odd height 135, so the pair differs in whether the width is odd.
INSTANTIATE_TEST_SUITE_P(Sizes, VideoFrameSizes,
    ::testing::Values(OddSizeRow { "even", QSize(180, 135) }, OddSizeRow { "odd", QSize(181, 135) }),
    [](const ::testing::TestParamInfo<OddSizeRow>& info) { return std::string(info.param.label); });

} // namespace

namespace {

// Engine events written byte by byte through the service's "media-raw" control reach the client's
// signals as the dispatch rules say, edge values included.
struct RawEventRow
{
    const char* label;
    // Either "audio" or "video"; it chooses the engine addressed and, with it, the marker event
    // that closes the row.
    const char* channel;
    // Bytes in hex, with blanks for readability, which QByteArray::fromHex skips.
    const char* hex;
    QString expected; // the one line the client's signals give; empty: nothing
};

class MediaRawEndToEnd : public VideoFramesEndToEnd, public ::testing::WithParamInterface<RawEventRow>
{
};

TEST_P(MediaRawEndToEnd, TheClientReportsWhatTheEngineSaid)
{
    const RawEventRow& row = GetParam();
    QStringList lines;
    // The signals a row may cause are written as text lines into one list, so a single comparison
    // catches a wrong signal, a wrong value and an extra event alike.
    QObject::connect(media.get(), &brevont::domain::MediaServerGateway::currentTalkerChanged,
        [&](const brevont::domain::RoomId& r, brevont::domain::UserId u, bool on) {
            lines << QStringLiteral("talker %1 %2 %3").arg(r.groupId()).arg(u).arg(on);
        });
    QObject::connect(media.get(), &brevont::domain::MediaServerGateway::videoViewerLost,
        [&](brevont::domain::UserId u, brevont::domain::VideoLostReason reason) {
            lines << QStringLiteral("lost %1 %2").arg(u).arg(int(reason));
        });
    QObject::connect(media.get(), &brevont::domain::MediaServerGateway::videoPublisherConnected,
        [&](brevont::domain::UserId u) { lines << QStringLiteral("publisher %1").arg(u); });
    // Both engines make themselves known to the service with their first command.
    bool audioListed = false;
    bool videoListed = false;
    QObject::connect(media.get(), &brevont::domain::MediaServerGateway::audioInputDeviceListReceived,
        [&] { audioListed = true; });
    QObject::connect(
        media.get(), &brevont::domain::MediaServerGateway::videoDeviceListReceived, [&] { videoListed = true; });
    // Sent for their side effect: an engine that has not yet spoken to the service could not be
    // addressed by the control below. The two answers show that both commands have gone through.
    media->audioGetInputDevices();
    media->videoPublisherGetCaptureDevices();
    ASSERT_TRUE(QTest::qWaitFor([&] { return audioListed && videoListed; }, kVideoWaitMs));

    const QString answer = sim().control(
        QStringLiteral("media-raw"), QStringLiteral("%1 %2").arg(QLatin1String(row.channel), QLatin1String(row.hex)));
    // The service replies with the number of bytes it passed on. For "08 04 10" the answer has to
    // start with 3, so a row mangled on the way fails here and not as a missing signal.
    ASSERT_TRUE(answer.startsWith(QString::number(QByteArray::fromHex(row.hex).size()))) << answer.toStdString();
    // A known event after the row's own one on the same channel (one queue each) marks that the
    // row's event has been dispatched.
    const bool video = QLatin1String(row.channel) == QLatin1String("video");
    const QString marker = video ? QStringLiteral("publisher 7") : QStringLiteral("talker 1 7 1");
    sim().control(QStringLiteral("media-raw"), video ? QStringLiteral("video 08 0C 10 07") : QStringLiteral("audio 08 04 10 01 18 07"));
    // Rows that expect nothing depend on this wait: an empty list proves something only after the
    // row's own event has had its turn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines.contains(marker); }, kVideoWaitMs));
    lines.removeAll(marker);
    // An empty expectation has to become an empty list, because a list holding one empty string
    // would not equal it.
    EXPECT_EQ(lines, row.expected.isEmpty() ? QStringList() : QStringList { row.expected });
}

// The rows cover events that must give a line and events that must be dropped without one. An
// unknown reason for a lost viewer is not dropped: it is reported with reason 0.
INSTANTIATE_TEST_SUITE_P(Rows, MediaRawEndToEnd,
    ::testing::Values(RawEventRow { "talker_stops", "audio", "08 04 10 D1 0F 18 D6 FF FF FF FF FF FF FF FF 01",
                          QStringLiteral("talker 2001 42 0") },
        RawEventRow { "talker_without_magnitude", "audio", "08 04 10 D1 0F 18 80 80 80 80 F8 FF FF FF FF 01", {} },
        RawEventRow { "unparsable", "audio", "08 04 10", {} },
        RawEventRow { "lost_to_upsell", "video", "08 03 10 2A 18 01", QStringLiteral("lost 42 1") },
        RawEventRow { "lost_for_an_unknown_reason", "video", "08 03 10 2A 18 02", QStringLiteral("lost 42 0") }),
    [](const ::testing::TestParamInfo<RawEventRow>& info) { return std::string(info.param.label); });

} // namespace
