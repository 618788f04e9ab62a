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

// A PNG that only declares its size: enough for a reader's header, nothing to decode.
inline QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    auto crc32 = [](const QByteArray& bytes) {
        quint32 crc = 0xffffffffu;
        for (const char c : bytes) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xffffffffu;
    };
    auto be32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToBigEndian(v, b.data());
        return b;
    };
    QByteArray ihdr = "IHDR" + be32(width) + be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(crc32(ihdr));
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
