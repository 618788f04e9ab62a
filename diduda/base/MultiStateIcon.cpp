/*
 * Turns icon files into recoloured SVG pictures, one per state, and paints them.
 * loadMultiStateIcon() parses a path once and keeps the icon in a process-wide map;
 * paintStatePicture() picks the picture for a state, renders its SVG at the size asked for and
 * reuses that pixmap until the size changes. dropDrawnPictures() discards the rendered pixmaps and
 * parsed SVGs, and statePictureRenderer() parses again from the kept file data when needed. The
 * map and the pictures are shared without a lock, so they belong to one thread.
 */
#include "diduda/base/MultiStateIcon.h"

#include "duzi/display/Pixmaps.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include <cstdlib>
#include <map>

namespace diduda::base {

namespace {

std::map<QString, std::shared_ptr<MultiStateIcon>>& iconCache()
{
    static std::map<QString, std::shared_ptr<MultiStateIcon>> cache;
    return cache;
}

// The icons whose pictures point a way, as the packer listed them.
const QSet<QString>& iconsMirroredRightToLeft()
{
    // Read once; if the list cannot be opened the set stays empty and no icon is marked as
    // mirrored.
    static const QSet<QString> paths = [] {
        QSet<QString> read;
        QFile list(QStringLiteral(":/icon_lists/mirrored_right_to_left.txt"));
        if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QByteArray& line : list.readAll().split('\n')) {
                if (!line.trimmed().isEmpty())
                    read.insert(QString::fromUtf8(line.trimmed()));
            }
        }
        return read;
    }();
    return paths;
}

} // namespace

StatePicture::StatePicture() = default;
StatePicture::~StatePicture() = default;

QString recolorSvgSource(const QString& source, const QVector<QColor>& colors)
{
    static const QRegularExpression hexColor(QStringLiteral("#[0-9a-fA-F]{6}"));
    QString result = source;
    int position = 0;
    for (const QColor& color : colors) {
        // The search resumes behind the last replacement, so an inserted colour is not matched
        // again. With red and blue, "#112233 #445566" becomes "#ff0000 #0000ff".
        const QRegularExpressionMatch match = hexColor.match(result, position);
        // Surplus colours are ignored; with too few colours, the remaining texts keep their own
        // values.
        if (!match.hasMatch())
            break;
        result.replace(match.capturedStart(), 7, color.name(QColor::HexRgb));
        position = match.capturedStart() + 7;
    }
    return result;
}

namespace {

std::unique_ptr<QSvgRenderer> parsedPicture(const IconFileData& file, int record)
{
    const IconStateRecord& state = file.records.at(record);
    auto renderer = std::make_unique<QSvgRenderer>();
    if (!renderer->load(recolorSvgSource(file.sources.at(state.sourceIndex), state.colors).toUtf8()))
        return nullptr;
    return renderer;
}

} // namespace

std::shared_ptr<MultiStateIcon> parseMultiStateIcon(const QByteArray& bytes)
{
    auto file = std::make_shared<const IconFileData>(readIconFile(bytes));
    auto icon = std::make_shared<MultiStateIcon>();
    icon->pictures.reserve(static_cast<size_t>(file->records.size()));
    // One block for all of them: most are never drawn, and an icon has up to dozens.
    const auto block = std::make_shared<std::vector<StatePicture>>(static_cast<size_t>(file->records.size()));
    for (int i = 0; i < file->records.size(); ++i) {
        // Points at one element but shares ownership of the whole block, so the block lives as
        // long as any picture in it is held.
        std::shared_ptr<StatePicture> picture(block, &(*block)[static_cast<size_t>(i)]);
        picture->offset = file->records.at(i).offset;
        picture->record = i;
        // Every picture is checked now; the first, the usual look, is kept parsed, the others are
        // parsed again when first drawn.
        std::unique_ptr<QSvgRenderer> parsed = parsedPicture(*file, i);
        if (!parsed)
            throw IconFormatError("Could not parse svg source.");
        if (i == 0)
            picture->renderer = std::move(parsed);
        icon->pictures.push_back(std::move(picture));
    }
    icon->size = file->size;
    // Moved only now, since the loop and the size above still read through file.
    icon->file = std::move(file);
    return icon;
}

QSvgRenderer* statePictureRenderer(const MultiStateIcon& icon, StatePicture& picture)
{
    if (!picture.renderer && icon.file)
        picture.renderer = parsedPicture(*icon.file, picture.record);
    // An empty renderer takes the place of one that could not be made, so the returned pointer is
    // not null. The picture owns it, and dropDrawnPictures() can end its life.
    if (!picture.renderer)
        picture.renderer = std::make_unique<QSvgRenderer>();
    return picture.renderer.get();
}

void dropDrawnPictures(MultiStateIcon& icon)
{
    // The first picture's parsed SVG goes too: it holds the painted paths' converted forms, tens
    // of kilobytes, and the file still has its source for the next screen that shows the icon.
    for (const std::shared_ptr<StatePicture>& picture : icon.pictures) {
        picture->cache = QPixmap();
        // Without the file data the renderer could not be rebuilt, so it is kept in that case.
        if (icon.file)
            picture->renderer.reset();
    }
}

std::shared_ptr<MultiStateIcon> loadMultiStateIcon(const QString& path)
{
    auto& cache = iconCache();
    const auto found = cache.find(path);
    if (found != cache.end())
        return found->second;
    QFile file(path);
    QByteArray bytes;
    // A file that does not open leaves bytes empty, which readIconFile() answers with an
    // exception.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    std::shared_ptr<MultiStateIcon> icon = parseMultiStateIcon(bytes);
    icon->path = path;
    icon->mirroredRightToLeft = iconsMirroredRightToLeft().contains(path);
    // Stored only after parsing has succeeded, so after an exception the next call for the path
    // tries again.
    cache.emplace(path, icon);
    return icon;
}

int statePictureIndex(const MultiStateIcon& icon, const ButtonState& state)
{
    // Variants 1 and -1 share their pictures: with a mode value of 2 both give 2 + 4 * 1 = 6.
    // Widening to 64 bits first lets the absolute value of the smallest int fit.
    const qint64 index
        = static_cast<qint64>(state.mode()) + 4 * std::llabs(static_cast<qint64>(state.variant()));
    if (index < 0 || index >= static_cast<qint64>(icon.pictures.size()))
        return 0;
    return static_cast<int>(index);
}

void paintStatePicture(
    const MultiStateIcon& icon, QPainter* painter, const QRect& rect, const ButtonState& state, bool mirrored)
{
    if (!painter || rect.isEmpty() || icon.pictures.empty())
        return;
    StatePicture& picture = *icon.pictures[static_cast<size_t>(statePictureIndex(icon, state))];
    // Cut to a whole number and at least 1, so a device ratio of 1.5 renders at 1.
    const int ratio = qMax(1, static_cast<int>(painter->device()->devicePixelRatioF()));
    // The cache's size in logical units, comparable with rect: 40 pixels at ratio 2 count as 20. A
    // null cache gives an invalid size, which cannot equal the non-empty rectangle's.
    const QSize cachedSize = picture.cache.isNull()
        ? QSize()
        : QSize(qRound(picture.cache.width() / picture.cache.devicePixelRatioF()),
            qRound(picture.cache.height() / picture.cache.devicePixelRatioF()));
    if (cachedSize != rect.size()) {
        QPixmap pixmap(rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        // Offsets and SVG sizes are in the icon's own units. An icon 24 wide drawn 48 wide has sx
        // = 2, so an offset of 3 lands at 6; an icon without a width is left unscaled.
        const double sx = icon.size.width() > 0 ? static_cast<double>(rect.width()) / icon.size.width() : 1.0;
        const double sy
            = icon.size.height() > 0 ? static_cast<double>(rect.height()) / icon.size.height() : 1.0;
        QSvgRenderer* renderer = statePictureRenderer(icon, picture);
        const QSize natural = renderer->defaultSize();
        QPainter svgPainter(&pixmap);
        svgPainter.setRenderHint(QPainter::Antialiasing);
        renderer->render(&svgPainter,
            QRectF(sx * picture.offset.x(), sy * picture.offset.y(), sx * natural.width(),
                sy * natural.height()));
        // Painting has to be over before the pixmap is handed on and kept.
        svgPainter.end();
        picture.cache = keptPixmap(pixmap);
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (mirrored) {
        // Turned round about the rectangle's own middle, so it stays where it was placed.
        painter->translate(rect.left() + rect.right() + 1, 0);
        // For left 10 and right 29 the shift is 40, so x lands at 40 - x: the edges 10 and 30
        // change places.
        painter->scale(-1, 1);
    }
    painter->drawPixmap(rect.topLeft(), picture.cache);
    painter->restore();
}

} // namespace diduda::base
