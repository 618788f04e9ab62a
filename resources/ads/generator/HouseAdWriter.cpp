// Build-time tool: draws the upgrade offer shown when no advertisement is available, one picture
// per advertising slot size, and writes each as an HTML page holding the picture as a JPEG data
// URL, with the .qrc that lists them under ":/resources/ads/".
//
// usage: brevont_house_ad_writer <out dir> <qrc name>

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Clicking the picture opens this host; the client turns that into its upgrade page.
const char* const kMarkerUrl = "http://housead.invalid";

struct HouseAdSlot
{
    const char* file;
    int width;
    int height;
    // CSS placing the picture in the page.
    const char* placement;
};

const HouseAdSlot kHouseAdSlots[] = {
    // A block picture ignores text-align: its side margins centre it.
    // A slot narrower than the picture (the banner's, shrunk with its window) gets it scaled down
    // whole, the offer's button included, rather than cut.
    { "housead_728_90.html", 728, 90,
        "body{display:flex;align-items:center;height:100vh}img{margin:0 auto;min-width:0;max-width:100%;"
        "height:auto}@media (max-width:1000px){img{margin:0}}" },
    { "housead_160_600.html", 160, 600,
        "body{display:flex;align-items:center;justify-content:flex-start;height:100vh}"
        "img{min-width:0;max-width:100%;height:auto}" },
    { "housead_300_600.html", 300, 600,
        "body{display:flex;align-items:center;justify-content:center;height:100vh}"
        "img{min-width:0;max-width:100%;height:auto}" },
};

[[noreturn]] void failWriting(const QString& message)
{
    std::fprintf(stderr, "brevont_house_ad_writer: %s\n", qPrintable(message));
    std::exit(1);
}

QFont offerFont(int pixelSize, int weight)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

void drawPill(QPainter& painter, const QRectF& rect, const QString& text, int pixelSize)
{
    QPainterPath pill;
    pill.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(pill, QColor(QStringLiteral("#ff8400")));
    painter.setPen(Qt::white);
    painter.setFont(offerFont(pixelSize, QFont::Bold));
    painter.drawText(rect, Qt::AlignCenter, text);
}

QImage drawOffer(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient background(0, 0, width, height);
    background.setColorAt(0, QColor(QStringLiteral("#1795d2")));
    background.setColorAt(1, QColor(QStringLiteral("#0a4f7a")));
    painter.fillRect(image.rect(), background);
    const QString title = QStringLiteral("Go Premium");
    const QString line = QStringLiteral("No ads. More rooms, more fun.");
    const QString action = QStringLiteral("Upgrade");
    painter.setPen(Qt::white);
    if (width > height) {
        painter.setFont(offerFont(30, QFont::Bold));
        painter.drawText(QRect(24, 0, 260, height), Qt::AlignVCenter | Qt::AlignLeft, title);
        painter.setFont(offerFont(18, QFont::Normal));
        painter.drawText(QRect(280, 0, 280, height), Qt::AlignVCenter | Qt::AlignLeft, line);
        drawPill(painter, QRectF(width - 150, (height - 40) / 2.0, 126, 40), action, 16);
    } else {
        const int margin = width / 10;
        painter.setFont(offerFont(width / 6, QFont::Bold));
        painter.drawText(QRect(margin, height / 5, width - 2 * margin, height / 5),
            Qt::AlignCenter | Qt::TextWordWrap, title);
        painter.setFont(offerFont(width / 11, QFont::Normal));
        painter.drawText(QRect(margin, 2 * height / 5, width - 2 * margin, height / 4),
            Qt::AlignCenter | Qt::TextWordWrap, line);
        drawPill(painter, QRectF(margin, 3 * height / 4, width - 2 * margin, 44), action, width / 10);
    }
    return image;
}

QByteArray pageFor(const HouseAdSlot& slot)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!drawOffer(slot.width, slot.height).save(&buffer, "JPEG", 85))
        failWriting(QStringLiteral("cannot write JPEG pictures (is the Qt JPEG plug-in installed?)"));
    QByteArray page;
    page += "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><style>"
            "html,body{margin:0;padding:0;overflow:hidden;cursor:default}"
            "img{display:block;cursor:default;user-select:none;-webkit-user-select:none;-webkit-user-drag:"
            "none}";
    page += slot.placement;
    page += "</style></head>\n<body><img draggable=\"false\" width=\"" + QByteArray::number(slot.width)
        + "\" height=\"" + QByteArray::number(slot.height) + "\" alt=\"\" onclick=\"window.open('"
        + kMarkerUrl + "')\" src=\"data:image/jpeg;base64," + jpeg.toBase64() + "\"></body></html>\n";
    return page;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        failWriting(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char** argv)
{
    // Drawn without a display: the offscreen platform is enough for painting into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        failWriting(QStringLiteral("usage: brevont_house_ad_writer <out dir> <qrc name>"));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        failWriting(QStringLiteral("cannot create %1").arg(out.path()));
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/resources/ads\">\n";
    for (const HouseAdSlot& slot : kHouseAdSlots) {
        writeFile(out.filePath(QString::fromLatin1(slot.file)), pageFor(slot));
        qrc += QByteArray("    <file>") + slot.file + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    writeFile(out.filePath(QString::fromLocal8Bit(argv[2])), qrc);
    return 0;
}
