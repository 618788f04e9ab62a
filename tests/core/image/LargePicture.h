#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTimer>

#include <functional>

namespace imagetest {

// Writes a plain picture of the size to the path in the format; false when it could not.
inline bool writePicture(const QString& path, const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    image.fill(QColor(0x33, 0x66, 0xaa));
    return image.save(path, format);
}

// How often the event loop of this thread turned before `done` held: a zero-time timer fires once
// per turn, and what fires once `done` holds does not count. Waits at most the time-out.
inline int eventLoopTurnsUntil(const std::function<bool()>& done, int timeoutMs = 60000)
{
    int turns = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&turns, &done] {
        if (!done())
            ++turns;
    });
    ticker.start();
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return turns;
}

} // namespace imagetest
