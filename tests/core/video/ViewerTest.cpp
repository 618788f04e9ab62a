/*
 * Checks the picture format and the viewer that holds the latest picture. FrameLayout decides
 * whether a byte count fits a size, and YuvFrame applies that rule to real bytes and gives access
 * to its three planes. Viewer keeps one frame behind a lock, drops some frames while blurred, and
 * drives reconnect attempts with a child timer. The timer tests emit its timeout by hand, and the
 * last test uses a second thread to show that reader and writer exclude each other.
 */
#include "core/video/FrameLayout.h"
#include "core/video/Viewer.h"
#include "core/video/YuvFrame.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <thread>

using core::video::FrameLayout;
using core::video::Viewer;
using core::video::YuvFrame;

namespace {

struct FrameLengthRow
{
    const char* label;
    QSize size;
    // 64 bits wide because the largest row, 65536 * 65536 * 3 / 2, is 6,442,450,944.
    long long bytes;
    bool valid;
};

class YuvFrameLength : public ::testing::TestWithParam<FrameLengthRow>
{
};

TEST_P(YuvFrameLength, IsValidOnlyForAWholePictureOfAnAcceptedSize)
{
    const FrameLengthRow& row = GetParam();
    EXPECT_EQ(FrameLayout::fits(row.size, static_cast<std::uint64_t>(row.bytes)), row.valid);
    // fits works on numbers alone, so it sees each row. A frame is built only up to 8 MiB, which
    // keeps the 6 GB row from allocating its bytes.
    if (row.bytes <= 8 * 1024 * 1024) {
        YuvFrame frame(std::vector<uint8_t>(static_cast<size_t>(row.bytes)), row.size);
        EXPECT_EQ(frame.isValid(), row.valid);
        EXPECT_EQ(frame.plane(0) != nullptr, row.valid);
    }
}

// For 181x135 the chroma planes are 91x68, so the total is 24435 + 12376 = 36811, while halving
// the luma size gives 36652 and is refused. 4098x2 has the right length and fails on its side
// alone, since 4096 is the longest side accepted. An empty picture is invalid although its 0 bytes
// match its size.
INSTANTIATE_TEST_SUITE_P(Rows, YuvFrameLength,
    ::testing::Values(FrameLengthRow { "640x480", QSize(640, 480), 460800, true },
        FrameLengthRow { "one byte more", QSize(640, 480), 460801, false },
        FrameLengthRow { "one byte less", QSize(640, 480), 460799, false },
        FrameLengthRow { "4x2", QSize(4, 2), 12, true }, FrameLengthRow { "4x2 short", QSize(4, 2), 11, false },
        FrameLengthRow { "4x2 long", QSize(4, 2), 13, false },
        // Odd sides round the chroma planes up: 181x135 is 24435 + 2 * 91 * 68.
        FrameLengthRow { "odd width and height", QSize(181, 135), 24435 + 2 * 91 * 68, true },
        FrameLengthRow { "odd size by the even rule", QSize(181, 135), 24435 + 24435 / 2, false },
        FrameLengthRow { "180x135", QSize(180, 135), 24300 + 2 * 90 * 68, true },
        FrameLengthRow { "1x1", QSize(1, 1), 3, true }, FrameLengthRow { "0x0 empty", QSize(0, 0), 0, false },
        FrameLengthRow { "negative", QSize(-4, 2), 12, false },
        FrameLengthRow { "largest side", QSize(4096, 2), 8192 + 2 * 2048, true },
        FrameLengthRow { "side too large", QSize(4098, 2), 8196 + 2 * 2049, false },
        // 65536 x 65536 would wrap a 32-bit product to 0.
        FrameLengthRow { "huge with no bytes", QSize(65536, 65536), 0, false },
        FrameLengthRow { "huge by its 64-bit size", QSize(65536, 65536), 65536LL * 65536 * 3 / 2, false }),
    [](const ::testing::TestParamInfo<FrameLengthRow>& info) {
        std::string name;
        // A label may begin with a digit, as "640x480" does, because the result is only the last
        // part of the full test name.
        for (const char* c = info.param.label; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(YuvFrame, PlanesOfA640x480Frame)
{
    YuvFrame frame(std::vector<uint8_t>(460800), QSize(640, 480));
    ASSERT_TRUE(frame.isValid());
    const uint8_t* base = frame.plane(0);
    // The first plane takes 640 * 480 = 307200 bytes and each chroma plane 320 * 240 = 76800, so
    // the third starts at 384000 and ends at 460800.
    EXPECT_EQ(frame.plane(1) - base, 307200);
    EXPECT_EQ(frame.plane(2) - base, 384000);
    EXPECT_EQ(frame.planeSize(1), QSize(320, 240));
    EXPECT_EQ(frame.plane(3), nullptr);
    EXPECT_FALSE(frame.planeSize(3).isValid());
}

TEST(YuvFrame, OddSizedPlanesEndAtTheLastByte)
{
    const int bytes = 181 * 135 + 2 * 91 * 68;
    YuvFrame frame(std::vector<uint8_t>(bytes), QSize(181, 135));
    ASSERT_TRUE(frame.isValid());
    const QSize chroma = frame.planeSize(2);
    EXPECT_EQ(chroma, QSize(91, 68));
    // The last plane starts at 24435 + 6188 = 30623 and is 6188 bytes long, which ends exactly at
    // 36811. Rounding the sides down anywhere would leave a gap.
    EXPECT_EQ(frame.plane(2) + chroma.width() * chroma.height(), frame.plane(0) + bytes);
}

TEST(YuvFrame, MovingLeavesTheSourceEmpty)
{
    YuvFrame source(std::vector<uint8_t>(12), QSize(4, 2));
    const uint8_t* bytes = source.plane(0);
    YuvFrame target(std::move(source));
    EXPECT_TRUE(target.isValid());
    EXPECT_EQ(target.plane(0), bytes) << "moved, not copied";
    EXPECT_FALSE(source.isValid()); // NOLINT(bugprone-use-after-move)
    // A moved-from vector gives up its bytes, but a QSize is merely copied, so the move has to
    // reset the source's size explicitly.
    EXPECT_FALSE(source.size().isValid());
    EXPECT_TRUE(source.data().empty());
    YuvFrame assigned;
    assigned = std::move(target);
    EXPECT_TRUE(assigned.isValid());
    EXPECT_FALSE(target.isValid()); // NOLINT(bugprone-use-after-move)
    YuvFrame copy(assigned);
    EXPECT_TRUE(copy.isValid());
    // A copy gets bytes of its own, so the two frames can change or die independently.
    EXPECT_NE(copy.plane(0), assigned.plane(0));
}

TEST(Viewer, ANewViewerHasAnEmptyInvalidFrame)
{
    Viewer viewer(core::rooms::Id::fromGroupId(5), 42);
    const YuvFrame* frame = viewer.lockFrame();
    // The pointer is usable even before the first frame; readers check isValid rather than null.
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isValid());
    viewer.unlockFrame();
}

TEST(Viewer, BlurredViewerTakesEverySecondFrameAndKeepsTheParity)
{
    Viewer viewer(core::rooms::Id::fromGroupId(5), 42);
    std::vector<bool> taken;
    viewer.setBlurred(true);
    for (int i = 0; i < 6; ++i)
        taken.push_back(viewer.acceptsFrame());
    // While blurred the first frame is dropped and the second taken. Six calls end on a taken one,
    // so blurring again later starts with a dropped frame.
    EXPECT_EQ(taken, std::vector<bool>({ false, true, false, true, false, true }));
    viewer.setBlurred(false);
    EXPECT_TRUE(viewer.acceptsFrame());
    EXPECT_TRUE(viewer.acceptsFrame());
    viewer.setBlurred(true);
    taken.clear();
    for (int i = 0; i < 3; ++i)
        taken.push_back(viewer.acceptsFrame());
    EXPECT_EQ(taken, std::vector<bool>({ false, true, false })) << "the counter goes on where it stopped";
}

TEST(Viewer, SettersSignalAlsoWithoutAChange)
{
    Viewer viewer(core::rooms::Id::fromGroupId(5), 42);
    QSignalSpy blur(&viewer, &Viewer::blurChanged);
    QSignalSpy unrestricted(&viewer, &Viewer::unrestrictedChanged);
    QSignalSpy endpoint(&viewer, &Viewer::networkEndpointChanged);
    viewer.setBlurred(true);
    viewer.setBlurred(true);
    viewer.setUnrestricted(false);
    viewer.setNetworkEndpoint({ QStringLiteral("192.0.2.1"), 443 });
    viewer.setNetworkEndpoint({ QStringLiteral("192.0.2.1"), 443 });
    // Each call signals, even with an equal value, so listeners must cope with repeats.
    EXPECT_EQ(blur.count(), 2);
    EXPECT_EQ(unrestricted.count(), 1);
    EXPECT_EQ(endpoint.count(), 2);
    EXPECT_EQ(viewer.networkEndpoint().port, 443);
}

QTimer* reconnectTimerOf(Viewer& viewer)
{
    // The timer is a child of the viewer, and the result is null when no reconnect is running.
    return viewer.findChild<QTimer*>();
}

TEST(Viewer, ReconnectingCountsAttemptsOverTheViewersLife)
{
    Viewer viewer(core::rooms::Id::fromGroupId(5), 42);
    QSignalSpy attempts(&viewer, &Viewer::anotherConnectionAttempt);
    QSignalSpy started(&viewer, &Viewer::reconnectingStarted);
    QSignalSpy finished(&viewer, &Viewer::reconnectingFinished);
    viewer.setReconnecting(false);
    EXPECT_EQ(finished.count(), 0) << "an idle viewer says nothing";

    viewer.setReconnecting(true);
    // The repeated call must change nothing: one timer, one reconnectingStarted.
    viewer.setReconnecting(true);
    EXPECT_EQ(viewer.findChildren<QTimer*>().size(), 1);
    EXPECT_EQ(started.count(), 1);
    QTimer* timer = reconnectTimerOf(viewer);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 3000);
    EXPECT_FALSE(timer->isSingleShot());
    for (int tick = 0; tick < 2; ++tick)
        QMetaObject::invokeMethod(timer, "timeout");
    viewer.setReconnecting(false);
    EXPECT_EQ(finished.count(), 1);
    // Gone as soon as setReconnecting(false) returns, with no event loop run in between.
    EXPECT_EQ(reconnectTimerOf(viewer), nullptr);

    viewer.setReconnecting(true);
    QMetaObject::invokeMethod(reconnectTimerOf(viewer), "timeout");
    std::vector<int> counts;
    for (const QList<QVariant>& a : attempts) {
        EXPECT_EQ(a.at(0).toInt(), 42);
        counts.push_back(a.at(2).toInt());
    }
    // Starting reports the current count at once, and each tick adds one before reporting. That
    // gives 0, then 1 and 2 from the ticks; the second start reports 2 again and its tick 3.
    // Finishing does not reset the count.
    EXPECT_EQ(counts, std::vector<int>({ 0, 1, 2, 2, 3 }));
}

TEST(Viewer, AFrameWaitsForTheReaderToUnlock)
{
    Viewer viewer(core::rooms::Id::fromGroupId(5), 42);
    std::atomic<int> frames { 0 };
    // Without a context object the lambda runs in the thread that calls setFrame, hence the atomic
    // counter.
    QObject::connect(&viewer, &Viewer::nextFrame, [&] { ++frames; }); // frame thread, direct
    const YuvFrame* before = viewer.lockFrame();
    std::thread engine([&] { viewer.setFrame(YuvFrame(std::vector<uint8_t>(12), QSize(4, 2))); });
    // Holds whether or not the other thread has reached setFrame yet, because the lock keeps it
    // from replacing the frame.
    EXPECT_FALSE(before->isValid());
    EXPECT_EQ(frames.load(), 0);
    // Has to come before join: setFrame waits for this unlock, so joining first would hang the
    // test.
    viewer.unlockFrame();
    engine.join();
    EXPECT_EQ(frames.load(), 1);
    const YuvFrame* after = viewer.lockFrame();
    EXPECT_TRUE(after->isValid());
    viewer.unlockFrame();
}

} // namespace
