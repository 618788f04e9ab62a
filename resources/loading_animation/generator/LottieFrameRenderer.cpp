// Build-time tool: renders every frame of a Lottie file into frame-1.png ... frame-N.png and writes
// the .qrc that lists them under a resource prefix.
//
// usage: brevont_lottie_frames <animation.json> <width> <height> <resource prefix> <out dir> <qrc name>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <rlottie.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Every check in main calls this as a bare guard: [[noreturn]] tells the compiler that nothing
// after a failed check runs.
[[noreturn]] void failFrames(const QString& message)
{
    std::fprintf(stderr, "brevont_lottie_frames: %s\n", qPrintable(message));
    std::exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7)
        failFrames(QStringLiteral("usage: brevont_lottie_frames <animation.json> <width> <height> "
                                  "<resource prefix> <out dir> <qrc name>"));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        failFrames(QStringLiteral("cannot read %1").arg(file.fileName()));
    const QByteArray json = file.readAll();
    // toInt gives 0 for text that is not a whole number, so "12px" ends at the size check below.
    const int width = QByteArray(argv[2]).toInt();
    const int height = QByteArray(argv[3]).toInt();
    const QString prefix = QString::fromLocal8Bit(argv[4]);
    const QDir out(QString::fromLocal8Bit(argv[5]));
    if (width <= 0 || height <= 0)
        failFrames(QStringLiteral("bad size %1 x %2").arg(width).arg(height));
    if (!QDir().mkpath(out.path()))
        failFrames(QStringLiteral("cannot create %1").arg(out.path()));

    // The final false turns off rlottie's model cache, so the empty cache key cannot match another
    // animation.
    auto lottie = rlottie::Animation::loadFromData(json.toStdString(), std::string(), std::string(), false);
    if (!lottie)
        failFrames(QStringLiteral("%1 is not a Lottie animation").arg(file.fileName()));
    const size_t frames = lottie->totalFrame();
    if (frames == 0 || frames > 10000)
        failFrames(QStringLiteral("unexpected frame count %1").arg(frames));

    QByteArray qrc = "<RCC>\n  <qresource prefix=\"" + prefix.toUtf8() + "\">\n";
    for (size_t i = 0; i < frames; ++i) {
        // rlottie writes premultiplied 32-bit ARGB, so it can draw straight into the image's own
        // memory.
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is cleared before drawing.
        image.fill(Qt::transparent);
        // The last argument is the row stride in bytes, not pixels: a width of 100 gives 400.
        rlottie::Surface surface(reinterpret_cast<uint32_t*>(image.bits()), static_cast<size_t>(width),
            static_cast<size_t>(height), static_cast<size_t>(image.bytesPerLine()));
        // Frames count from 0 here but from 1 in the file names, so i = 0 becomes frame-1.png. The
        // true keeps the animation's aspect ratio inside the requested size.
        lottie->renderSync(i, surface, true);
        const QString name = QStringLiteral("frame-%1.png").arg(i + 1);
        QSaveFile png(out.filePath(name));
        if (!png.open(QIODevice::WriteOnly) || !image.save(&png, "PNG") || !png.commit())
            failFrames(QStringLiteral("cannot write %1").arg(png.fileName()));
        qrc += "    <file>" + name.toUtf8() + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    // Written last, so a frame that fails leaves an earlier list untouched.
    QSaveFile qrcFile(out.filePath(QString::fromLocal8Bit(argv[6])));
    if (!qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrc) != qrc.size() || !qrcFile.commit())
        failFrames(QStringLiteral("cannot write %1").arg(qrcFile.fileName()));
    return 0;
}
