/*
 * Installs a protobuf log handler that forwards lines to Qt logging under a fixed-window rate
 * limit. Protobuf calls `handle` on whichever thread logs; it decides under the mutex whether the
 * line passes, and writes it after unlocking. One process-wide `State` holds the limits, the
 * counters and the handler that was there before, which removal puts back.
 */
#include "vesk/ProtobufLog.h"

#include <QMessageLogger>
#include <QString>
#include <google/protobuf/stubs/logging.h>

#include <mutex>

namespace brevont::vesk {

namespace {

struct State
{
    std::mutex mutex;
    ProtobufLogLimits limits;
    std::chrono::steady_clock::time_point windowStart;
    bool windowOpen = false;
    int passed = 0;
    // Not reset when a window opens, only when a line passes or on install: with 100 lines per
    // window, 130 lines in one window leave 30 here, and the next window's first line reports
    // them.
    int suppressed = 0;
    bool installed = false;
    google::protobuf::LogHandler* previous = nullptr;
};

State& state()
{
    static State s;
    return s;
}

std::chrono::steady_clock::time_point now(const ProtobufLogLimits& limits)
{
    return limits.now ? limits.now() : std::chrono::steady_clock::now();
}

void handle(google::protobuf::LogLevel level, const char* filename, int line, const std::string& message)
{
    int heldBack = 0;
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // An injected clock runs with the mutex held, so it must not log through protobuf.
        const auto t = now(s.limits);
        if (!s.windowOpen || t - s.windowStart >= s.limits.window) {
            s.windowOpen = true;
            s.windowStart = t;
            s.passed = 0;
        }
        if (s.passed >= s.limits.linesPerWindow) {
            ++s.suppressed;
            return;
        }
        ++s.passed;
        heldBack = s.suppressed;
        s.suppressed = 0;
    }

    // Written outside the lock: the mutex is not recursive, so a Qt message handler that logs
    // through protobuf again would deadlock.
    const QMessageLogger logger(filename, line, nullptr);
    const QString text = QString::fromStdString(message);
    // FATAL lines come right before the runtime gives up; they belong with the errors.
    const bool error = level == google::protobuf::LOGLEVEL_ERROR || level == google::protobuf::LOGLEVEL_FATAL;
    if (heldBack > 0) {
        const QString note = QStringLiteral("(%1 earlier lines suppressed)").arg(heldBack);
        if (error)
            logger.critical().noquote() << "protobuf:" << text << note;
        else
            logger.warning().noquote() << "protobuf:" << text << note;
    } else if (error) {
        logger.critical().noquote() << "protobuf:" << text;
    } else {
        logger.warning().noquote() << "protobuf:" << text;
    }
}

} // namespace

void installProtobufLogHandler(ProtobufLogLimits limits)
{
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.limits = std::move(limits);
        if (s.limits.linesPerWindow < 0)
            s.limits.linesPerWindow = 0;
        s.windowOpen = false;
        s.passed = 0;
        s.suppressed = 0;
    }
    google::protobuf::LogHandler* old = google::protobuf::SetLogHandler(&handle);
    // On a repeated install `old` is `handle` itself; saving it would make removal restore this
    // handler.
    if (!s.installed) {
        s.previous = old;
        s.installed = true;
    }
}

void removeProtobufLogHandler()
{
    State& s = state();
    if (!s.installed)
        return;
    google::protobuf::SetLogHandler(s.previous);
    s.installed = false;
    s.previous = nullptr;
}

} // namespace brevont::vesk
