// Draws the four animations of the room's how-to walkthrough (view a member, resize a video, drag
// and drop a video, hide the video area) and writes them as looping GIF files with a .qrc listing
// them under /resources/images/common/how_to; each also drawn at twice the size ("NAME@2x.gif")
// for high-density screens.
//
// Usage: brevont_howto_gifs <output folder> <qrc file name>

#include <gif_lib.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Logical canvas size. The frame functions place everything in these coordinates, and writeGif
// scales the painter for the larger version.
constexpr int kWidth = 365;
constexpr int kHeight = 227;
// Keep this even: pingPong turns round at kFrames / 2, an integer division. 24 frames of 8
// hundredths make a loop of 1.92 seconds.
constexpr int kFrames = 24;
constexpr int kFrameDelayCs = 8; // hundredths of a second

const QColor kBackground(0xF3, 0xF5, 0xF6);
const QColor kTile(0x2B, 0x2F, 0x33);
const QColor kAccent(0x17, 0x95, 0xD2);

// 6 x 6 x 6 colour cube and a grey ramp: one palette for every frame.
QVector<QRgb> gifPalette()
{
    // The cube gives 216 colours in steps of 51, and the ramp fills the other 40 with greys from 8
    // to 242. The table must hold exactly 256, the count writeGif passes to giflib.
    QVector<QRgb> table;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                table << qRgb(r * 51, g * 51, b * 51);
    for (int i = 0; table.size() < 256; ++i)
        table << qRgb(8 + i * 6, 8 + i * 6, 8 + i * 6);
    return table;
}

// Expects t from 0 to 1 and returns the same range, slow at both ends: 0.25 gives 0.125, 0.5 gives
// 0.5 and 0.75 gives 0.875.
double easeInOut(double t)
{
    return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
}

// Forth and back over the frames, so the loop has no jump.
double pingPong(int frame)
{
    // Frame 0 gives 0, frame 12 gives 1 and frame 23 about 0.014. Frame 24 would be 0 again, which
    // is the frame the loop restarts with.
    const double t = double(frame) / (kFrames / 2);
    return easeInOut(t <= 1 ? t : 2 - t);
}

void drawTile(QPainter& p, const QRectF& r, const QColor& person)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kTile);
    p.drawRoundedRect(r, 4, 4);
    // The figure is sized from the shorter side, so it keeps its proportions in a tile of any
    // shape.
    const qreal unit = std::min(r.width(), r.height()) / 6;
    p.setBrush(person);
    p.drawEllipse(QPointF(r.center().x(), r.center().y() - unit * 0.6), unit, unit);
    p.drawRoundedRect(
        QRectF(r.center().x() - unit * 1.6, r.center().y() + unit * 0.6, unit * 3.2, unit * 1.6), unit * 0.8,
        unit * 0.8);
}

// The tip of the arrow lies exactly at the given point; the rest extends up to 12 to the right and
// 19 down.
void drawPointer(QPainter& p, const QPointF& at)
{
    QPainterPath arrow;
    arrow.moveTo(at);
    arrow.lineTo(at + QPointF(0, 16));
    arrow.lineTo(at + QPointF(4.5, 12));
    arrow.lineTo(at + QPointF(8, 19));
    arrow.lineTo(at + QPointF(10.5, 18));
    arrow.lineTo(at + QPointF(7, 11));
    arrow.lineTo(at + QPointF(12, 11));
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

void drawGrid(QPainter& p, const QRectF& area)
{
    const QColor people[] = { QColor(0xF2, 0xC9, 0x4C), QColor(0x9B, 0x51, 0xE0), QColor(0x6B, 0xDA, 0x3A),
        QColor(0xEB, 0x57, 0x57) };
    // Two columns and two rows with a gap of 10. An area 200 x 187 gives tiles of 95 x 88.5; an
    // area narrower than 10 would give negative widths, so callers must not pass one.
    const qreal w = (area.width() - 10) / 2;
    const qreal h = (area.height() - 10) / 2;
    for (int i = 0; i < 4; ++i)
        drawTile(
            p, QRectF(area.left() + (i % 2) * (w + 10), area.top() + (i / 2) * (h + 10), w, h), people[i]);
}

// Painted back to front: grid, member list, menu, pointer. The menu has to come after the rows it
// covers, and the pointer last.
void viewMemberFrame(QPainter& p, int frame)
{
    drawGrid(p, QRectF(20, 20, 200, 187));
    // The member list on the right, one row picked, its menu opening.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(235, 20, 110, 187));
    for (int i = 0; i < 6; ++i) {
        p.setBrush(i == 2 ? QColor(0xED, 0xF9, 0xFF) : Qt::white);
        p.drawRect(QRectF(235, 24 + i * 26, 110, 24));
        p.setBrush(QColor(0xBD, 0xBD, 0xBD));
        p.drawRect(QRectF(245, 34 + i * 26, 60, 5));
    }
    const double t = pingPong(frame);
    // The menu is either there or not, without a fade: it shows in frames 7 to 17, when the eased
    // value is above one half.
    if (t > 0.5) {
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawRect(QRectF(260, 90, 90, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRect(QRectF(266, 100, 70, 6));
        p.setBrush(QColor(0xBD, 0xBD, 0xBD));
        p.drawRect(QRectF(266, 116, 55, 5));
        p.drawRect(QRectF(266, 130, 62, 5));
    }
    // The tip moves from (260, 82) to (300, 92) and so stays inside the picked row, which spans y
    // 76 to 100.
    drawPointer(p, QPointF(300 - 40 * (1 - t), 82 + 10 * t));
}

void resizeVideoFrame(QPainter& p, int frame)
{
    const double t = pingPong(frame);
    // The width runs from 130 to 250 at a fixed 4:3 shape, so the height runs from 97.5 to 187.5.
    const qreal w = 130 + 120 * t;
    const qreal h = w * 0.75;
    drawTile(p, QRectF((kWidth - w) / 2, (kHeight - h) / 2 - 10, w, h), QColor(0xF2, 0xC9, 0x4C));
    // The "+" and "-" controls under the video.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        // The buttons are drawn after the video because the two meet at full size: the tile then
        // ends at y 197.25, while the buttons begin at 193.
        const QRectF button(kWidth / 2.0 - 30 + i * 36, kHeight - 34, 24, 24);
        // The "+" is lit in frames 0 to 11, while the video grows, and the "-" in frames 12 to 23,
        // while it shrinks.
        p.setBrush((i == 0) == (frame < kFrames / 2) ? kAccent : QColor(0xBD, 0xBD, 0xBD));
        p.drawEllipse(button);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(button.center().x() - 6, button.center().y() - 1.5, 12, 3));
        // Both buttons get the horizontal bar; the vertical one turns the first into a plus.
        if (i == 0)
            p.drawRect(QRectF(button.center().x() - 1.5, button.center().y() - 6, 3, 12));
    }
}

void dragAndDropFrame(QPainter& p, int frame)
{
    const qreal w = 150;
    const qreal h = 90;
    const QPointF places[] = { { 25, 20 }, { 190, 20 }, { 25, 117 }, { 190, 117 } };
    const QColor people[] = { QColor(0x9B, 0x51, 0xE0), QColor(0x6B, 0xDA, 0x3A), QColor(0xEB, 0x57, 0x57) };
    // Starts at 1 because the first place belongs to the dragged tile, which is drawn separately
    // below.
    for (int i = 1; i < 4; ++i)
        drawTile(p, QRectF(places[i], QSizeF(w, h)), people[i - 1]);
    const double t = pingPong(frame);
    // Straight line between the first and the last place; halfway, the tile's corner is at (107.5,
    // 68.5).
    const QPointF at = places[0] * (1 - t) + places[3] * t;
    p.setOpacity(0.85);
    drawTile(p, QRectF(at, QSizeF(w, h)), QColor(0xF2, 0xC9, 0x4C));
    // Opacity stays set on the painter, so it is restored to keep the pointer solid.
    p.setOpacity(1);
    drawPointer(p, at + QPointF(w / 2, h / 2));
}

void hideVideoAreaFrame(QPainter& p, int frame)
{
    const double t = pingPong(frame);
    const qreal videoWidth = 220 * (1 - t);
    // The grid needs 10 for its gap, so below this width its tiles would vanish or turn negative.
    // Frames 11 to 13 are drawn without it.
    if (videoWidth > 12)
        drawGrid(p, QRectF(10, 20, videoWidth, 187));
    // The chat column takes the room the videos leave.
    const qreal chatLeft = 20 + videoWidth;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The right edge stays at 355 while the left one moves from 240 to 20, so the column widens
    // from 115 to 335.
    p.drawRect(QRectF(chatLeft, 20, kWidth - chatLeft - 10, 187));
    p.setBrush(QColor(0xBD, 0xBD, 0xBD));
    for (int i = 0; i < 7; ++i)
        p.drawRect(
            QRectF(chatLeft + 12, 32 + i * 22, (kWidth - chatLeft - 40) * (i % 3 == 2 ? 0.5 : 0.8), 6));
    p.setBrush(kAccent);
    // The round handle is centred on the chat column's left edge and moves with it.
    p.drawEllipse(QRectF(chatLeft - 10, 100, 20, 20));
    p.setBrush(Qt::white);
    QPainterPath chevron;
    chevron.moveTo(chatLeft + 3, 104);
    chevron.lineTo(chatLeft - 3, 110);
    chevron.lineTo(chatLeft + 3, 116);
    p.setPen(QPen(Qt::white, 2));
    // Without this the open chevron path would be filled as a triangle.
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
}

// Writes all frames of one animation and returns false if any step fails. The order is fixed by
// the GIF format: screen description with the global palette, loop extension, then a control
// block, an image description and the rows for each frame. Once ok is false, the remaining writes
// are skipped.
bool writeGif(const QString& path, const std::function<void(QPainter&, int)>& draw, int scale)
{
    const int width = kWidth * scale;
    const int height = kHeight * scale;
    const QVector<QRgb> palette = gifPalette();
    std::vector<GifColorType> colours;
    for (QRgb c : palette)
        colours.push_back(
            GifColorType { GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c)) });
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    // The library keeps its own copy of the colour map, so this one can be released at once.
    GifFreeMapObject(map);
    EGifSetGifVersion(gif, true);
    // Loop for ever.
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK;
    ok = ok && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK;
    // Sub-block number 1, then the repeat count as two bytes, low byte first; a count of 0 means
    // no end.
    const unsigned char loop[] = { 1, 0, 0 };
    ok = ok && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK;
    ok = ok && EGifPutExtensionTrailer(gif) == GIF_OK;
    for (int frame = 0; ok && frame < kFrames; ++frame) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(kBackground);
        {
            // The inner scope ends the painter before the image is converted. Scaling the painter,
            // not the finished picture, keeps the edges sharp at double size.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            draw(painter, frame);
        }
        // The pixels become indices into the same table that was written as the global map, so
        // both must keep the same order. Colours outside the table go to near entries by threshold
        // dithering.
        const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
        GraphicsControlBlock control;
        // Each frame covers the whole canvas, so the previous one can stay until it is painted
        // over.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = kFrameDelayCs;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
        // Not interlaced, and with no colour map of its own, so the frame uses the global one.
        ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
        // Rows are passed one by one because QImage pads each to a multiple of four bytes: 365
        // pixels take 368.
        for (int row = 0; ok && row < height; ++row)
            ok = EGifPutLine(gif, const_cast<GifPixelType*>(indexed.constScanLine(row)), width) == GIF_OK;
    }
    // The close call comes first in the condition so that it also runs after a failed step; with
    // ok in front, the handle would stay open.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Shapes only, no text: painting into images needs no application object.
    if (argc != 3) {
        std::fprintf(stderr, "usage: brevont_howto_gifs <output folder> <qrc file name>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    // Pairs each output name with the function that draws its frames. A further animation needs
    // only a new row, as the loops below derive the double-size name and the .qrc entry from it.
    const struct
    {
        const char* name;
        std::function<void(QPainter&, int)> draw;
    } pages[] = {
        { "how_to_page_view_member.gif", viewMemberFrame },
        { "how_to_page_resize_video.gif", resizeVideoFrame },
        { "how_to_page_drag_and_drop.gif", dragAndDropFrame },
        { "how_to_page_hide_video_area.gif", hideVideoAreaFrame },
    };
    QString entries;
    for (const auto& page : pages) {
        const QString name = QLatin1String(page.name);
        for (int scale : { 1, 2 }) {
            const QString file = scale == 1 ? name : QString(name).replace(QLatin1String(".gif"), QLatin1String("@2x.gif"));
            if (!writeGif(out.filePath(file), page.draw, scale)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
                return 1;
            }
            entries += QStringLiteral("    <file>%1</file>\n").arg(file);
        }
    }
    // Written after all pictures, so a failed picture ends the program before the list is touched.
    // The entries are plain file names, resolved relative to the .qrc in the same folder.
    QSaveFile qrc(out.filePath(QString::fromLocal8Bit(argv[2])));
    if (!qrc.open(QIODevice::WriteOnly))
        return 1;
    qrc.write(QStringLiteral(
        "<RCC>\n  <qresource prefix=\"/resources/images/common/how_to\">\n%1  </qresource>\n</RCC>\n")
                  .arg(entries)
                  .toUtf8());
    // QSaveFile remembers a failed write and refuses the commit, so this one result covers the
    // write above as well.
    return qrc.commit() ? 0 : 1;
}
