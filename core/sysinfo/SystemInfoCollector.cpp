/*
 * Builds a text report on the operating system, the screens and OpenGL, and decides when the next
 * one is due. The text is assembled in report(), and collect() also logs it. The callback form of
 * collectSystemInfoIfDue holds the order of steps: check the stored time, store the new one,
 * collect. The form that takes the settings repository only supplies the callbacks.
 */
#include "core/sysinfo/SystemInfoCollector.h"

#include "domain/settings/SettingsRepository.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QScreen>
#include <QStringList>
#include <QSysInfo>

namespace core {

namespace {
Q_LOGGING_CATEGORY(lcSystemInfo, "core.sysinfo")

constexpr qint64 kDueAfterSecs = 2 * 24 * 60 * 60;
} // namespace

QString SystemInfoCollector::openGlVersion()
{
    // Only a context that exists anyway: one made just to ask would load the driver and cost the
    // start-up megabytes and time.
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    // The empty string means that there is no usable shared context; report() then prints "not in
    // use yet".
    if (!shared || !shared->isValid())
        return QString();
    const QSurfaceFormat format = shared->format();
    // Gives "4.6" for a desktop context and "3.2 ES" for an OpenGL ES one.
    return QStringLiteral("%1.%2%3")
        .arg(format.majorVersion())
        .arg(format.minorVersion())
        .arg(format.renderableType() == QSurfaceFormat::OpenGLES ? QStringLiteral(" ES") : QString());
}

QString SystemInfoCollector::report()
{
    QStringList lines;
    lines << QStringLiteral("System information:");
    // One arg() call with seven strings fills all the markers in a single pass, so a percent sign
    // inside a system name is not taken for a marker.
    lines << QStringLiteral("OS: %1 (%2 %3), kernel %4 %5, CPU %6 (build %7)")
                 .arg(QSysInfo::prettyProductName(), QSysInfo::productType(), QSysInfo::productVersion(),
                     QSysInfo::kernelType(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture(),
                     QSysInfo::buildCpuArchitecture());
    // Screens need a GUI application object. Under a plain QCoreApplication, or with no
    // application at all, the cast gives null and the else branch writes fixed entries instead.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const auto screens = QGuiApplication::screens();
        lines << QStringLiteral("Screens: %1").arg(screens.size());
        for (const QScreen* screen : screens) {
            // Geometry is in device-independent pixels: a 3840x2160 panel at ratio 2 is listed as
            // 1920x1080.
            const QRect g = screen->geometry();
            lines << QStringLiteral(
                "Screen \"%1\": %2x%3 at %4,%5, device pixel ratio %6, logical DPI %7, refresh %8 Hz")
                         .arg(screen->name())
                         .arg(g.width())
                         .arg(g.height())
                         .arg(g.x())
                         .arg(g.y())
                         .arg(screen->devicePixelRatio())
                         .arg(screen->logicalDotsPerInch())
                         .arg(screen->refreshRate());
        }
        const QString openGl = openGlVersion();
        lines << QStringLiteral("OpenGL: %1").arg(openGl.isEmpty() ? QStringLiteral("not in use yet") : openGl);
    } else {
        lines << QStringLiteral("Screens: 0") << QStringLiteral("OpenGL: ");
    }
    return lines.join(QLatin1Char('\n'));
}

QString SystemInfoCollector::collect()
{
    const QString text = report();
    // Without noquote the text would be logged in quotes, with its line breaks escaped.
    qCInfo(lcSystemInfo).noquote() << text;
    return text;
}

bool isSystemInfoCollectionDue(const QDateTime& lastCollected, const QDateTime& now)
{
    if (!lastCollected.isValid())
        return true;
    // The difference is negative when the stored time lies ahead of `now`, so that case is not
    // due. The limit is 2 * 24 * 60 * 60 = 172800 seconds: 172799 is not due, 172800 is.
    const qint64 elapsed = lastCollected.secsTo(now);
    return elapsed >= kDueAfterSecs;
}

bool collectSystemInfoIfDue(const std::function<QDateTime()>& readLastCollected,
    const std::function<void(const QDateTime&)>& storeLastCollected, const std::function<void()>& collect,
    const QDateTime& now)
{
    // An empty reader counts as no stored time, which makes the collection due.
    if (!isSystemInfoCollectionDue(readLastCollected ? readLastCollected() : QDateTime(), now))
        return false;
    // Storing first means that a collection which does not finish still counts, and is not
    // repeated until the two days are over.
    if (storeLastCollected)
        storeLastCollected(now);
    if (collect)
        collect();
    return true;
}

bool collectSystemInfoIfDue(
    brevont::domain::SettingsRepository& settings, SystemInfoCollector& collector, const QDateTime& now)
{
    // The lambdas hold references, which works because they are called only before this function
    // returns.
    return collectSystemInfoIfDue([&settings] { return settings.systemInfoLastCollected(); },
        [&settings](const QDateTime& time) { settings.setSystemInfoLastCollected(time); },
        [&collector] { collector.collect(); }, now);
}

} // namespace core
