// Build-time tool: renders our own layout sketches (SVG) into the PNG pictures of the Appearance
// settings' tiles, at the size the drawing names.
//
// usage: brevont_tilerenderer <svg> <out.png>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: brevont_tilerenderer <svg> <out.png>\n");
        return 2;
    }
    // No platform plugin: the drawings have no text, and raster painting needs no screen.
    QCoreApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty()) {
        std::fprintf(stderr, "brevont_tilerenderer: cannot render %s\n", argv[1]);
        return 1;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "brevont_tilerenderer: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
