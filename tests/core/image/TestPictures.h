#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QtEndian>

#include <functional>

namespace imagetest {

// A GIF whose one 1x1 frame sits on a logical screen of the given size: Qt's reader reports the
// frame's size but decodes onto the screen.
inline QByteArray gifOnScreen(quint16 width, quint16 height)
{
    QByteArray gif = QByteArray::fromHex("474946383961010001008000000000"
                                         "00ffffff21f90401000000002c00000000010001000002024401003b");
    qToLittleEndian(width, gif.data() + 6);
    qToLittleEndian(height, gif.data() + 8);
    return gif;
}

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
