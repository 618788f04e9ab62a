/*
 * Runs a small state machine over one bound viewer. setViewer moves the widget to Loading or
 * Reconnecting, a frame from the viewer moves it to Playing, and clearViewer returns it to Empty.
 * The state, the picture widget and the overlays live in VideoViewerWidgetPrivate, whose methods
 * run from the viewer's signals and from the public calls. At each change the state and the
 * overlays are brought up to date before stateChanged is emitted, so a slot sees the new state.
 * The size asked from the sender follows the widget's width in steps, and is only asked for while
 * playing.
 */
#include "ui/video/VideoViewerWidget.h"

#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/video/FrameWatcher.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/StreamOverlays.h"
#include "ui/video/ViewerWidget.h"

#include <QPointer>
#include <QResizeEvent>

namespace ui::video {

namespace {

QString endpointTextOf(const brevont::domain::NetworkEndpoint& endpoint)
{
    return QStringLiteral("%1:%2").arg(endpoint.host).arg(endpoint.port);
}

// Walks from the core to the room manager, the session and the member, each looked up only if the
// one before exists. A member that can't be found gives an empty label, which differs from
// "Unknown", the label for a platform not listed here.
QString platformLabelOf(const core::video::Viewer& viewer)
{
    core::Core* c = core::Core::instance();
    core::rooms::Manager* rooms = c ? c->roomManager() : nullptr;
    const QSharedPointer<core::rooms::Session> session = rooms ? rooms->findSession(viewer.roomId()) : nullptr;
    const QSharedPointer<core::rooms::IMember> member = session ? session->member(viewer.userId()) : nullptr;
    if (!member)
        return {};
    switch (member->clientPlatform()) {
    case core::rooms::ClientPlatform::KvWindows:
        return QStringLiteral("KV (Win)");
    case core::rooms::ClientPlatform::KvMacOs:
        return QStringLiteral("KV (macOS)");
    case core::rooms::ClientPlatform::Qx:
        return QStringLiteral("QX");
    case core::rooms::ClientPlatform::Android:
        return QStringLiteral("Android");
    case core::rooms::ClientPlatform::Ios:
        return QStringLiteral("iOS");
    default:
        return QStringLiteral("Unknown");
    }
}

} // namespace

// Holds the widget's state and does the work behind its public methods. As a QObject it is also
// the context of the viewer's connections, so they end with it at the latest.
class VideoViewerWidgetPrivate : public QObject
{
public:
    explicit VideoViewerWidgetPrivate(VideoViewerWidget* widget)
        : q(widget)
    {
    }

    VideoViewerWidget* q = nullptr;
    std::shared_ptr<core::video::Viewer> viewer;
    ViewerWidget* viewerWidget = nullptr;
    // These overlays are created and deleted as the state changes. A QPointer turns null when its
    // widget is deleted, so a null test tells whether one is up.
    QPointer<LoadingOverlayWidget> loadingOverlay;
    QPointer<ReconnectingOverlayWidget> reconnectingOverlay;
    QPointer<TechInfoWidget> techInfo;
    QColor loadingTextColor;
    QColor loadingSpinnerColor;
    VideoViewerWidget::State state = VideoViewerWidget::Empty;
    // The width last used for a size request, a multiple of 20. A first playing frame without any
    // earlier change of step asks for 160 x 120.
    int widthStep = 160;
    QVector<QMetaObject::Connection> viewerConnections;

    // Ends the bound viewer's signals by their stored handles. The viewer is shared and can
    // outlive its binding here, so this must run before another one is bound.
    void dropViewerConnections()
    {
        for (const QMetaObject::Connection& connection : viewerConnections)
            QObject::disconnect(connection);
        viewerConnections.clear();
    }

    // The picture is blurred here only when the viewer wants blur and has no blurred layer of its
    // own. Blurred with such a layer gives false, so the blur is not applied twice.
    void applyBlur()
    {
        if (viewer)
            viewerWidget->setBlurred(viewer->isBlurred() && !viewer->hasBlurredLayer());
    }

    void removeLoading()
    {
        // Deleting a null pointer does nothing, so this may be called with no overlay up.
        delete loadingOverlay.data();
    }

    void removeReconnecting()
    {
        delete reconnectingOverlay.data();
    }

    void showLoading()
    {
        removeLoading();
        loadingOverlay = new LoadingOverlayWidget(q);
        loadingOverlay->setTextColor(loadingTextColor);
        loadingOverlay->setSpinnerColor(loadingSpinnerColor);
        loadingOverlay->resize(q->size());
        loadingOverlay->show();
    }

    void showReconnecting()
    {
        removeReconnecting();
        reconnectingOverlay = new ReconnectingOverlayWidget(q);
        reconnectingOverlay->resize(q->size());
        reconnectingOverlay->show();
    }

    // Reached from a new binding, from a frame and from the viewer's signal. The early return
    // keeps repeated calls from rebuilding the overlay and emitting stateChanged again.
    void enterReconnecting()
    {
        if (state == VideoViewerWidget::Reconnecting)
            return;
        state = VideoViewerWidget::Reconnecting;
        removeLoading();
        showReconnecting();
        emit q->stateChanged();
    }

    // Drives the move to Playing, also after a reconnect: the first frame that finds the viewer no
    // longer reconnecting takes the overlays down. Later frames only refresh the picture.
    void onFrame()
    {
        if (!viewer)
            return;
        if (viewer->isReconnecting()) {
            enterReconnecting();
        } else if (state != VideoViewerWidget::Playing) {
            // Must come before requestSize, which returns at once in any other state.
            state = VideoViewerWidget::Playing;
            removeLoading();
            removeReconnecting();
            requestSize();
            emit q->stateChanged();
        }
        viewerWidget->updateFrame();
    }

    void requestSize()
    {
        if (!viewer || state != VideoViewerWidget::Playing || viewer->userId() == -1)
            return;
        core::Core* c = core::Core::instance();
        core::video::VideoViewerManager* viewers = c ? c->videoViewerManager() : nullptr;
        // The height is three quarters of the step. A step of 320 asks for 320 x 240, and as steps
        // are multiples of 20 the division by 4 loses nothing.
        if (viewers)
            viewers->setViewerDimensions(viewer->userId(), widthStep, (widthStep / 4) * 3);
    }

    // The read-out is made at the first Playing and stays through Loading and Reconnecting; only
    // Empty removes it.
    void onStateChangedForReadOut()
    {
        if (state == VideoViewerWidget::Playing && !techInfo)
            createReadOut();
        else if (state == VideoViewerWidget::Empty && techInfo)
            techInfo->deleteLater();
    }

    void createReadOut()
    {
        techInfo = new TechInfoWidget(q);
        techInfo->move(ui::helpers::dpiScaledPoint(QPoint(8, 30)));
        techInfo->show();
        // A child of the read-out, so the watcher and its connections go when the read-out is
        // deleted.
        auto* watcher = new core::video::FrameWatcher(techInfo);
        // Queued, so the watcher's work runs from the event loop and not inside the picture's own
        // emit.
        QObject::connect(viewerWidget, &ViewerWidget::frameProviderChanged, watcher,
            &core::video::FrameWatcher::reset, Qt::QueuedConnection);
        QObject::connect(viewerWidget, &ViewerWidget::framePresented, watcher,
            &core::video::FrameWatcher::onFramePresented, Qt::QueuedConnection);
        QObject::connect(watcher, &core::video::FrameWatcher::frameSizeChanged, techInfo.data(),
            &TechInfoWidget::setFrameSize);
        QObject::connect(watcher, &core::video::FrameWatcher::fpsChanged, techInfo.data(), &TechInfoWidget::setFps);
        if (!viewer)
            return;
        QPointer<TechInfoWidget> readOut = techInfo;
        QObject::connect(viewer.get(), &core::video::Viewer::networkEndpointChanged, techInfo.data(),
            [readOut](const brevont::domain::NetworkEndpoint& endpoint) {
                if (readOut)
                    readOut->setEndpointText(endpointTextOf(endpoint));
            });
        // The signal reports only later changes, so the present values are filled in once by hand.
        techInfo->setPlatformText(platformLabelOf(*viewer));
        techInfo->setEndpointText(endpointTextOf(viewer->networkEndpoint()));
    }
};

VideoViewerWidget::VideoViewerWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<VideoViewerWidgetPrivate>(this))
{
    d->viewerWidget = new ViewerWidget(this);
    d->viewerWidget->setFixedSize(size());
    core::Core* c = core::Core::instance();
    // Asked once, at construction: a widget made while this is false never gets a read-out.
    if (c && c->myUserInfo() && c->router() && c->myUserInfo()->showFrameSize(*c->router()))
        connect(this, &VideoViewerWidget::stateChanged, d.get(), [this] { d->onStateChangedForReadOut(); });
}

VideoViewerWidget::~VideoViewerWidget()
{
    d->dropViewerConnections();
}

void VideoViewerWidget::setViewer(const std::shared_ptr<core::video::Viewer>& viewer)
{
    // No viewer to show is no viewer bound: an old binding kept here would go on playing.
    if (!viewer) {
        clearViewer();
        return;
    }
    d->viewerWidget->updateFrame();
    // A new viewer replaces the old one's signals too: its frames must not drive this widget.
    d->dropViewerConnections();
    d->viewer = viewer;
    // The picture gets a bare pointer. The shared pointer stored above is this widget's part in
    // keeping the viewer alive while it is bound.
    d->viewerWidget->setFrameProvider(viewer.get());
    d->applyBlur();
    core::video::Viewer* v = viewer.get();
    // The end of a reconnect does nothing by itself: the overlay stays until onFrame gets a frame
    // to show.
    d->viewerConnections << connect(v, &core::video::Viewer::nextFrame, d.get(), [this] { d->onFrame(); })
                         << connect(v, &core::video::Viewer::blurChanged, d.get(), [this] { d->applyBlur(); })
                         << connect(v, &core::video::Viewer::reconnectingStarted, d.get(),
                                [this] { d->enterReconnecting(); })
                         << connect(v, &core::video::Viewer::reconnectingFinished, d.get(), [] {});
    if (viewer->isReconnecting()) {
        d->enterReconnecting();
    } else if (d->state != Loading) {
        d->state = Loading;
        d->showLoading();
        d->removeReconnecting();
        emit stateChanged();
    }
}

void VideoViewerWidget::clearViewer()
{
    if (d->viewer) {
        d->dropViewerConnections();
        // The picture must let go of its bare pointer before the shared pointer is released, as
        // that may delete the viewer.
        d->viewerWidget->setFrameProvider(nullptr);
        d->viewer.reset();
        repaint();
    }
    // Clearing an empty widget again emits nothing.
    if (d->state != Empty) {
        d->state = Empty;
        d->removeLoading();
        d->removeReconnecting();
        emit stateChanged();
    }
    d->viewerWidget->updateFrame();
}

std::shared_ptr<core::video::Viewer> VideoViewerWidget::viewer() const
{
    return d->viewer;
}

VideoViewerWidget::State VideoViewerWidget::state() const
{
    return d->state;
}

void VideoViewerWidget::setBackgroundColor(const QColor& color)
{
    d->viewerWidget->setBackgroundColor(color);
}

void VideoViewerWidget::setLoadingTextColor(const QColor& color)
{
    d->loadingTextColor = color;
    if (d->loadingOverlay)
        d->loadingOverlay->setTextColor(color);
}

void VideoViewerWidget::setLoadingSpinnerColor(const QColor& color)
{
    d->loadingSpinnerColor = color;
    if (d->loadingOverlay)
        d->loadingOverlay->setSpinnerColor(color);
}

QPixmap VideoViewerWidget::grabFrame()
{
    QPixmap pixmap(size());
    render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return pixmap;
}

ViewerWidget* VideoViewerWidget::viewerWidget() const
{
    return d->viewerWidget;
}

void VideoViewerWidget::resizeEvent(QResizeEvent* event)
{
    // The overlays are in no layout, so they are fitted to the new size by hand.
    if (d->loadingOverlay)
        d->loadingOverlay->resize(size());
    if (d->reconnectingOverlay)
        d->reconnectingOverlay->resize(size());
    d->viewerWidget->setFixedSize(size());
    // Rounds down to a multiple of 20, so a slow drag doesn't send a request for each pixel.
    // Widths 320 to 339 all give 320; at 340 a new size is asked for.
    const int step = (width() / 20) * 20;
    if (step != d->widthStep) {
        d->widthStep = step;
        d->requestSize();
    }
    QWidget::resizeEvent(event);
}

void VideoViewerWidget::showEvent(QShowEvent* event)
{
    d->viewerWidget->updateFrame();
    QWidget::showEvent(event);
}

} // namespace ui::video
