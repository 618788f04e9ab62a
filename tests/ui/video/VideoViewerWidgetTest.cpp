// The tile's video viewer: its states and overlays as the stream loads, plays and reconnects, the
// blur it passes on, and the sizes it asks the sender for.

#include "ui/video/VideoViewerWidget.h"

#include "core/Core.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"
#include "support/TestRoomsManager.h"
#include "ui/video/GLViewerWidget.h"
#include "ui/video/PreviewBroadcasterViewerWidget.h"
#include "ui/video/ViewerGradientWidget.h"
#include "ui/video/StreamOverlays.h"
#include "ui/video/ViewerWidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>

#include <memory>

namespace {

using ui::video::VideoViewerWidget;

// Runs the tile's viewer against a real viewer manager that sits on the test rooms' gateway and
// media, both managers being published through the Core singleton. A test starts a viewer by user
// id, binds it to a widget, emits frames or reconnecting changes on it, and reads back the state,
// the overlay children and the size requests recorded by the gateway. Core lives from the
// fixture's constructor to its destructor, so widgets local to a test body are gone before it is
// destroyed. The tests without the fixture check the read-out, the reconnecting veil and the edge
// gradient alone.
constexpr int viewerRoomTable = 5001;
constexpr int viewerBob = 2002;

class VideoViewerWidgetTest : public ::testing::Test
{
protected:
    VideoViewerWidgetTest()
    {
        core::video::VideoViewerManager::Services viewerServices;
        viewerServices.gateway = rooms.gateway;
        viewerServices.media = rooms.media;
        viewerServices.ownUserId = [] { return 10; };
        viewers = std::make_shared<core::video::VideoViewerManager>(std::move(viewerServices));
        core::Core::init();
        core::Core::Services services;
        // The deleter does nothing because rooms keeps ownership of the manager; an ordinary
        // shared_ptr here would delete it a second time.
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        services.videoViewerManager = viewers;
        core::Core::instance()->publish(services);
    }
    // Runs before the members are destroyed, so Core is gone while the room manager it was lent
    // still exists.
    ~VideoViewerWidgetTest() override { core::Core::destroy(); }

    // Goes through the manager, as opposed to building a Viewer by hand; the result can be null if
    // none was started, which the first test asserts against.
    std::shared_ptr<core::video::Viewer> started(int userId)
    {
        viewers->startViewer(userId, room());
        return viewers->viewer(userId);
    }

    static core::rooms::Id room() { return core::rooms::Id::fromTableId(viewerRoomTable); }

    // Picks the size requests out of all recorded gateway calls, in the order they were made.
    QStringList sizeRequests() const { return rooms.gateway->calls.filter(QStringLiteral("videoViewerSetDimensions")); }

    template <typename T>
    static int overlays(const QWidget& widget)
    {
        // Looks only at the tile's own children. An overlay waiting for deleteLater would still be
        // counted, so a count of 0 right after an event means it has really left the tile.
        return widget.findChildren<T*>(QString(), Qt::FindDirectChildrenOnly).size();
    }

    testsupport::TestRoomsManager rooms;
    std::shared_ptr<core::video::VideoViewerManager> viewers;
};

TEST_F(VideoViewerWidgetTest, LoadsThenPlaysWithTheFirstFrame)
{
    VideoViewerWidget widget;
    widget.setLoadingTextColor(QColor(1, 2, 3));
    widget.setLoadingSpinnerColor(QColor(4, 5, 6));
    widget.resize(320, 240);
    QSignalSpy changed(&widget, &VideoViewerWidget::stateChanged);
    EXPECT_EQ(widget.state(), VideoViewerWidget::Empty);

    const auto viewer = started(viewerBob);
    ASSERT_TRUE(viewer);
    widget.setViewer(viewer);
    EXPECT_EQ(widget.state(), VideoViewerWidget::Loading);
    EXPECT_EQ(changed.count(), 1);
    auto* loading = widget.findChild<ui::video::LoadingOverlayWidget*>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->text(), "Loading Video");
    EXPECT_EQ(loading->size(), widget.size());
    // Clicks pass through the loading overlay to the tile; the reconnecting one, tested further
    // down, takes them itself.
    EXPECT_TRUE(loading->testAttribute(Qt::WA_TransparentForMouseEvents));

    emit viewer->nextFrame();
    EXPECT_EQ(widget.state(), VideoViewerWidget::Playing);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(overlays<ui::video::LoadingOverlayWidget>(widget), 0);
    emit viewer->nextFrame();
    EXPECT_EQ(changed.count(), 2) << "a frame that changes nothing signals nothing";
}

// Events in order, the state after each and how many stateChanged came in all.
struct StateCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    QStringList events;
    // One state for each event, including events that change nothing.
    QVector<int> states;
    // Counts changes, not events: the states L, P, R, R, P starting from Empty make 4 signals for
    // 5 events.
    int signalsCount;
    // Overlays still on the tile after the last event.
    int reconnectingOverlays;
};

class VideoViewerStates : public VideoViewerWidgetTest, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(VideoViewerStates, FollowTheStream)
{
    const StateCase& c = GetParam();
    VideoViewerWidget widget;
    QSignalSpy changed(&widget, &VideoViewerWidget::stateChanged);
    const auto viewer = started(viewerBob);
    // Started for every case, though only those with bindOther or otherFrame use it.
    const auto other = started(3003);
    QVector<int> states;
    for (const QString& event : c.events) {
        if (event == "bind")
            widget.setViewer(viewer);
        else if (event == "bindOther")
            widget.setViewer(other);
        else if (event == "frame")
            emit viewer->nextFrame();
        else if (event == "otherFrame")
            emit other->nextFrame();
        else if (event == "lose")
            viewer->setReconnecting(true);
        else if (event == "back")
            viewer->setReconnecting(false);
        else if (event == "clear")
            widget.clearViewer();
        // Read at once, without running the event loop, so each change has to happen within the
        // event itself. A word that matches no branch still adds a state.
        states << widget.state();
    }
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(changed.count(), c.signalsCount);
    EXPECT_EQ(overlays<ui::video::ReconnectingOverlayWidget>(widget), c.reconnectingOverlays);
}

// Plain int copies of the states, short enough for the table and of the type that StateCase
// stores.
constexpr int sE = VideoViewerWidget::Empty;
constexpr int sP = VideoViewerWidget::Playing;
constexpr int sL = VideoViewerWidget::Loading;
constexpr int sR = VideoViewerWidget::Reconnecting;

// The return of the connection does not end Reconnecting; only the next frame does, so "lose",
// "back" reads R, R. A viewer that is already reconnecting when bound skips Loading: from Empty
// straight to Reconnecting is one signal.
INSTANTIATE_TEST_SUITE_P(Cases, VideoViewerStates,
    ::testing::Values(StateCase { "ReconnectAndBack", { "bind", "frame", "lose", "back", "frame" }, { sL, sP, sR, sR, sP }, 4, 0 },
        StateCase { "BoundWhileReconnecting", { "lose", "bind" }, { sE, sR }, 1, 1 },
        StateCase { "SecondBindWhileLoading", { "bind", "bindOther" }, { sL, sL }, 1, 0 },
        // The first viewer's frames no longer count once another is bound.
        StateCase { "RebindDropsTheOldViewer", { "bind", "bindOther", "frame" }, { sL, sL, sL }, 1, 0 },
        StateCase { "OtherPlays", { "bind", "bindOther", "otherFrame" }, { sL, sL, sP }, 2, 0 },
        StateCase { "ClearedFramesIgnored", { "bind", "frame", "clear", "frame" }, { sL, sP, sE, sE }, 3, 0 },
        StateCase { "ClearWhenEmpty", { "clear" }, { sE }, 0, 0 },
        StateCase { "ReconnectingStaysUntilAFrame", { "bind", "frame", "lose", "back" }, { sL, sP, sR, sR }, 3, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoViewerWidgetTest, AsksForItsWidthInStepsOfTwentyOncePlaying)
{
    VideoViewerWidget widget;
    widget.resize(179, 100);
    // Qt holds back the resize events of a hidden widget, so without this the resizes below would
    // not reach it one by one.
    widget.show();
    const auto viewer = started(viewerBob);
    widget.setViewer(viewer);
    widget.resize(250, 100);
    widget.resize(179, 100);
    EXPECT_TRUE(sizeRequests().isEmpty()) << "nothing while loading";

    // The first frame sends the request that loading held back, for the width at that moment: 179
    // rounds down to 160, and the height is three quarters of that, 120, not the widget's own 100.
    emit viewer->nextFrame();
    EXPECT_EQ(sizeRequests(), QStringList { "videoViewerSetDimensions(2002,160x120)" });
    widget.resize(170, 100);
    EXPECT_EQ(sizeRequests().size(), 1) << "the same step";
    // 180 is a new step and gives 180x135; 19 is below the first step and gives 0x0, which is
    // still sent.
    widget.resize(180, 135);
    widget.resize(19, 10);
    EXPECT_EQ(sizeRequests(), (QStringList { "videoViewerSetDimensions(2002,160x120)",
                                  "videoViewerSetDimensions(2002,180x135)", "videoViewerSetDimensions(2002,0x0)" }));
}

TEST_F(VideoViewerWidgetTest, NeverSizesTheOwnCamera)
{
    VideoViewerWidget widget;
    // Built by hand with the user id -1, not started through the manager; it plays like any other
    // viewer but must cause no request.
    auto own = std::make_shared<core::video::Viewer>(room(), -1);
    widget.setViewer(own);
    emit own->nextFrame();
    widget.resize(400, 300);
    EXPECT_EQ(widget.state(), VideoViewerWidget::Playing);
    EXPECT_TRUE(sizeRequests().isEmpty());
}

TEST_F(VideoViewerWidgetTest, BlursOnlyStreamsWithoutTheirOwnBlurredLayer)
{
    VideoViewerWidget widget;
    const auto viewer = started(viewerBob);
    // Set before binding, so the widget has to pick up the present value and not just later
    // changes.
    viewer->setBlurred(true);
    widget.setViewer(viewer);
    EXPECT_TRUE(widget.viewerWidget()->isBlurred());
    // The stream now brings its own blurred layer, so the widget must stop blurring although the
    // viewer is still marked as blurred.
    viewer->setHasBlurredLayer(true);
    viewer->setBlurred(true);
    EXPECT_FALSE(widget.viewerWidget()->isBlurred());
    viewer->setHasBlurredLayer(false);
    viewer->setBlurred(false);
    EXPECT_FALSE(widget.viewerWidget()->isBlurred());
}

TEST_F(VideoViewerWidgetTest, ClearingHandsTheSurfaceNoProvider)
{
    VideoViewerWidget widget;
    QSignalSpy providers(widget.viewerWidget(), &ui::video::ViewerWidget::frameProviderChanged);
    widget.setViewer(started(viewerBob));
    widget.clearViewer();
    // One change for binding the viewer and one for clearing it.
    EXPECT_EQ(providers.count(), 2);
    EXPECT_EQ(widget.viewer(), nullptr);
}

TEST_F(VideoViewerWidgetTest, AnEmptyViewerUnbindsTheOldOne)
{
    VideoViewerWidget widget;
    const std::shared_ptr<core::video::Viewer> viewer = started(viewerBob);
    widget.setViewer(viewer);
    // Made after the binding, so the single signal counted below is the step from Loading to
    // Empty.
    QSignalSpy states(&widget, &VideoViewerWidget::stateChanged);
    widget.setViewer(nullptr);
    EXPECT_EQ(widget.viewer(), nullptr);
    EXPECT_EQ(widget.state(), VideoViewerWidget::Empty);
    EXPECT_EQ(states.count(), 1);
    // The test still holds the old viewer, so it can deliver a frame; running the event loop
    // afterwards lets a queued delivery show itself as well.
    viewer->setFrame(core::video::YuvFrame(std::vector<uint8_t>(6, 0), QSize(2, 2)));
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.state(), VideoViewerWidget::Empty);
}

TEST(StreamOverlays, TechInfoLinesAndWidths)
{
    ui::video::TechInfoWidget info;
    info.setFrameSize(QSize());
    // An empty size and a negative rate each read as a dash, while a rate of 0 is a real value and
    // reads 0.
    info.setFps(0);
    EXPECT_EQ(info.statsLine(), "- 0");
    info.setFps(-1);
    EXPECT_EQ(info.statsLine(), "- -");
    info.setFrameSize(QSize(640, 480));
    // Rates are cut to two decimals, 29.9713 to 29.97, and a whole rate such as 30 gets no
    // decimals.
    info.setFps(29.9713f);
    EXPECT_EQ(info.statsLine(), "640x480 29.97");
    info.setFps(30);
    EXPECT_EQ(info.statsLine(), "640x480 30");
    info.setEndpointText(QStringLiteral("10.0.0.5:40001"));
    info.setPlatformText(QString());
    auto labels = info.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    int widest = 0;
    for (QLabel* label : labels) {
        // This is the platform line, emptied above: it must take no width.
        if (label->text().isEmpty()) {
            EXPECT_EQ(label->width(), 0);
        }
        widest = std::max(widest, label->maximumWidth());
    }
    EXPECT_EQ(info.size(), info.sizeHint());
    EXPECT_EQ(info.width(), widest) << "as wide as its widest line";
}

TEST(StreamOverlays, ReconnectingVeilsTheTile)
{
    ui::video::ReconnectingOverlayWidget overlay;
    overlay.resize(200, 150);
    EXPECT_EQ(overlay.text(), "Reconnecting");
    EXPECT_FALSE(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
    QPixmap under(200, 150);
    under.fill(Qt::white);
    {
        // The painter has to end before the pixmap is read, hence the inner block.
        QPainter painter(&under);
        // DrawChildren alone leaves out the window background, which would otherwise cover the
        // white and hide the veil's alpha.
        overlay.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const QColor corner = under.toImage().pixelColor(2, 2);
    // Black at alpha 150 leaves 255 - 150 = 105 of the white; the corner lies clear of the spinner
    // and the text.
    EXPECT_NEAR(corner.red(), 255 - 150, 3);
}

TEST_F(VideoViewerWidgetTest, ThePreviewKeepsItsViewerUntilCleared)
{
    ui::video::PreviewBroadcasterViewerWidget preview;
    QSignalSpy providers(preview.viewerWidget(), &ui::video::ViewerWidget::frameProviderChanged);
    auto own = std::make_shared<core::video::Viewer>(core::rooms::Id(), -1);
    preview.setViewer(own);
    EXPECT_TRUE(preview.hasViewer());
    // Unlike the tile's viewer, which an empty pointer unbinds, the preview lets go only through
    // clearViewer().
    preview.setViewer(nullptr);
    EXPECT_EQ(preview.viewer(), own) << "an empty pointer changes nothing";
    preview.resize(240, 180);
    preview.show();
    EXPECT_EQ(preview.viewerWidget()->size(), QSize(240, 180));
    preview.clearViewer();
    EXPECT_FALSE(preview.hasViewer());
    // The binding and the clearing make two; the empty pointer in between added none.
    EXPECT_EQ(providers.count(), 2);
    EXPECT_EQ(preview.viewerWidget()->backgroundColor(), QColor("#f8f8f8"));
}

TEST(ViewerGradient, DarkensOnlyTheEdges)
{
    QWidget host;
    host.resize(300, 200);
    auto* gradient = new ui::video::ViewerGradientWidget(QColor(0, 0, 0, 191), QColor(0, 0, 0, 0), 55, 55, &host);
    gradient->resize(300, 200);
    QPixmap under(300, 200);
    under.fill(Qt::white);
    {
        QPainter painter(&under);
        gradient->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const QImage image = under.toImage();
    // Alpha 191 over white leaves 64 at the outermost rows. Each band is 55 rows high, 0 to 54 and
    // 145 to 199, so row 100 lies outside both and stays pure white.
    EXPECT_NEAR(image.pixelColor(150, 0).red(), 255 - 191, 4);
    EXPECT_EQ(image.pixelColor(150, 100).red(), 255);
    EXPECT_NEAR(image.pixelColor(150, 199).red(), 255 - 191, 6);
    // Within the top band the darkness fades inwards: row 30 must be lighter than row 5.
    EXPECT_GT(image.pixelColor(150, 30).red(), image.pixelColor(150, 5).red());
}

} // namespace
