#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFontDatabase>
#include <QPointF>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace widgetbench {

// What one turn of the event loop does; deferred deletions too, which processEvents() alone
// leaves to a running event loop.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One wheel step of `angle` eighths of a degree at the middle of `target`.
inline void wheel(QWidget* target, int angle)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// Prints one figure beside its limit; true when it is within.
inline bool report(const char* what, double value, double limit, const char* unit, const char* note = "")
{
    const bool met = value <= limit;
    std::printf(
        "  %-58s %10.3f %-5s limit %10.3f  %s %s\n", what, value, unit, limit, met ? "met" : "MISSED", note);
    return met;
}

// The middle value (the upper one of an even count).
inline double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of `runs` measurements.
inline double medianOf(int runs, double (*measure)())
{
    std::vector<double> values;
    for (int i = 0; i < runs; ++i)
        values.push_back(measure());
    return medianOf(std::move(values));
}

// The registered benchmarks in an offscreen GUI at 96 dpi (unless the environment says otherwise)
// with the bundled fonts, then `figures`, which prints what they measured against its baselines.
inline int runGuiBenchmarks(int argc, char** argv, const std::function<void()>& figures)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QDirIterator fonts(
        QStringLiteral(":/fonts"), { QStringLiteral("*.ttf") }, QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    figures();
    benchmark::Shutdown();
    return 0;
}

} // namespace widgetbench
