// Build-time tool: renders an SVG drawing into a Windows icon file (the format the tray and the
// window icon are named in), on a transparent background.
//
// usage: brevont_icomaker <svg> <size> <out.ico>

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: brevont_icomaker <svg> <size> <out.ico>\n");
        return 2;
    }
    // No platform plugin: the drawing has no text, and raster painting needs no screen.
    QCoreApplication app(argc, argv);
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const int size = QString::fromLatin1(argv[2]).toInt();
    const QString outPath = QString::fromLocal8Bit(argv[3]);
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid() || size <= 0 || size > 256) {
        std::fprintf(stderr, "brevont_icomaker: cannot render %s at %d\n", argv[1], size);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    QImageWriter writer(outPath, "ico");
    if (!writer.write(image)) {
        std::fprintf(stderr, "brevont_icomaker: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
