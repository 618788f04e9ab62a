#include "app/Startup.h"

#include "app/Composition.h"
#include "app/StartupHelpers.h"
#include "app/handoff/HandOffConstants.h"
#include "app/handoff/HandOffReceiver.h"
#include "app/handoff/HandOffSender.h"
#include "core/CommandLineOptions.h"
#include "core/logging/DebugMessageHandler.h"
#include "data/logging/LocalWebsocketLogger.h"
#include "data/logging/TracerLogger.h"
#include "diduda/base/SharedOpenGl.h"
#include "diduda/base/UncoveredRepaint.h"
#include "diduda/base/WindowFrames.h"
#include "duzi/base/BaseReply.h"
#include "duzi/ipc/SingleInstanceGuard.h"
#include "platform/idle/XssIdleTimeSource.h"
#include "platform/process/LargeBlocks.h"
#include "platform/signals/QuitSignals.h"
#include "ui/style/AppCustomStyle.h"
#include "ui/web/WebViewPages.h"
#include "vesk/ProtobufLog.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QStandardPaths>
#include <QThread>

#include <memory>
#include <optional>

namespace {
const QString bypassRunGuardArgument = QStringLiteral("--bypass-runguard");
constexpr int startDragDistance = 15;
// A restarted process waits this long for the ending one to let go of the single-instance marker.
constexpr int restartClaimWaitMs = 5000;
// The exit code of a start refused for a local configuration file that cannot be used.
constexpr int localConfigurationFailedExitCode = 2;

// The process around the composition: its command line, logs, single-instance marker and the
// display's idle time, declared in the order they are made.
struct Process
{
    std::shared_ptr<brevont::platform::XssIdleTimeSource> idleTimeSource;
    std::shared_ptr<brevont::data::LocalWebsocketLogger> websocketLogger;
    std::unique_ptr<core::DebugMessageHandler> messageHandler;
    std::unique_ptr<CommandLineOptions> options;
    std::unique_ptr<SingleInstanceGuard> guard;
    std::unique_ptr<handoff::HandOffReceiver> handOff;
};

// What Qt reads before the application object exists.
void prepareProcess(const QStringList& arguments)
{
    // Before the first picture or page: what they free must go back to the system.
    brevont::platform::keepLargeBlocksMapped();
    brevont::platform::shareArenas();
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    pinLocalTimeZone();
    switchOnAccessibility();
    chooseOpenGlBackend(arguments);
    // No process-wide OpenGL context here: the first web page or frame viewer makes it
    // (diduda::base::ensureSharedOpenGlContext); nor OpenGL windows, until one holds a frame viewer.
    diduda::base::preferRasterWindows();
}

// The application's names, style, quit signals and web pages, and the display's idle time.
void setUpApplication(Process& c)
{
    QApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QApplication::setApplicationName(QStringLiteral("Brevont KV"));
    QApplication::setApplicationVersion(QStringLiteral(BREVONT_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStartDragDistance(startDragDistance);
    brevont::platform::installQuitOnSignals();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icons/brevont_icon.svg")));
    // No focus rectangles anywhere; set before any window exists.
    QApplication::setStyle(new ui::AppCustomStyle);
    // Pages are web views; the engine itself is loaded with the first one.
    ui::widgets::web::installWebViewPages();
    // Without a window manager nothing else redraws a window where one of ours uncovers it.
    diduda::base::repaintUncoveredWindows();
    // Windows are fitted and placed by their frames: the frames the window manager finished last.
    diduda::base::keepWindowFramesCurrent();
    // Seconds since the last input anywhere on the display, for the away-after-inactivity watch.
    c.idleTimeSource = std::make_shared<brevont::platform::XssIdleTimeSource>();
}

// Log lines to the local websocket and the tracer, and the engines' protobuf log.
void startLogging(Process& c)
{
    c.websocketLogger = std::make_shared<brevont::data::LocalWebsocketLogger>();
    c.messageHandler = std::make_unique<core::DebugMessageHandler>();
    c.messageHandler->addSink(c.websocketLogger).addSink(std::make_shared<brevont::data::TracerLogger>());
    brevont::vesk::installProtobufLogHandler();
}

// One instance per user, and the hand-off server that later starts reach. A second instance hands
// its command line to the running one: then the exit code this process ends with.
std::optional<int> claimSingleInstance(Process& c, const QStringList& arguments)
{
    // The hand-off socket lives in the runtime folder, so the guard is scoped to it as well: an
    // instance the guard reports is then always one whose socket this process can reach.
    const QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    c.guard = std::make_unique<SingleInstanceGuard>(QLatin1String(handoff::singleInstanceKey) + runtimeDir);
    bool claimed = c.guard->tryClaim();
    if (!claimed && c.options->bypassRunGuard()) {
        // A restart: the ending process lets go of the marker before it starts us.
        for (int waited = 0; !claimed && waited < restartClaimWaitMs; waited += 100) {
            QThread::msleep(100);
            claimed = c.guard->tryClaim();
        }
        if (!claimed)
            qWarning() << "Starting without the single-instance marker";
    }
    if (!claimed && !c.options->bypassRunGuard()) {
        const int exitCode
            = handoff::handOffToRunningInstance(arguments) ? 0 : handoff::handOffFailedExitCode;
        c.guard.reset();
        return exitCode;
    }
    // Listening from here on; command lines that arrive early wait until their handler is set.
    c.handOff = std::make_unique<handoff::HandOffReceiver>();
    if (!c.handOff->isListening())
        qWarning() << "The hand-off server is not listening; a second start cannot reach this one";
    return std::nullopt;
}

// The composition's leaves: this machine's display, sounds and keyring, and the process's logs.
app::Leaves programLeaves(Process& c)
{
    app::Leaves leaves;
    leaves.options = c.options.get();
    leaves.idleSeconds = [weak = std::weak_ptr<brevont::platform::XssIdleTimeSource>(c.idleTimeSource)] {
        const auto source = weak.lock();
        return source ? source->idleSeconds() : std::optional<quint32>();
    };
    leaves.websocketLogger = c.websocketLogger;
    leaves.messageHandler = c.messageHandler.get();
    leaves.handOff = std::move(c.handOff);
    return leaves;
}

// What the composition leaves: the process's own base, last made first.
void endProcess(Process& c)
{
    c.guard.reset();
    c.options.reset();
    brevont::vesk::removeProtobufLogHandler();
    c.messageHandler.reset();
    c.websocketLogger.reset();
    c.idleTimeSource.reset();
}
} // namespace

int runBrevont(int argc, char* argv[])
{
    releaseAppliedRelocations();
    const QStringList arguments = argumentsToStringList(argc, argv);
    prepareProcess(arguments);
    QApplication app(argc, argv);
    Process process;
    setUpApplication(process);
    startLogging(process);
    loadApplicationFonts();
    process.options = std::make_unique<CommandLineOptions>(arguments);
    if (const std::optional<int> handedOff = claimSingleInstance(process, arguments))
        return *handedOff;
    auto composition = std::make_unique<app::Composition>(app, programLeaves(process));
    switch (composition->start()) {
    case app::Composition::Start::Ready:
        break;
    case app::Composition::Start::UpdateInstalled:
        return 0;
    case app::Composition::Start::LocalConfigurationFailed:
        return localConfigurationFailedExitCode;
    }

    qDebug() << "[Startup] ready, entering the event loop";
    const int exitCode = app.exec();
    qDebug() << "Event loop returned" << exitCode;

    composition->shutDown();
    // A restart (exit code 1) or the after-exit action, then the composition's base and the process's.
    if (exitCode == 1) {
        // Let go of the marker first, so the new process holds it instead of running unguarded.
        process.guard.reset();
        restartApplication({ bypassRunGuardArgument });
    }
    runAfterExitAction();
    composition.reset();
    endProcess(process);
    duzi::base::BaseReply::completeOutstanding();
    return exitCode;
}
