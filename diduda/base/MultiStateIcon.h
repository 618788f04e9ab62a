#pragma once

#include "diduda/base/ButtonState.h"
#include "diduda/base/IconFileFormat.h"

#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace diduda::base {

// One state's picture: an SVG recoloured for that state, and its last rendering.
struct StatePicture
{
    StatePicture();
    ~StatePicture();

    QPixmap cache;
    QPointF offset;
    // The parsed SVG; kept from the first drawing on (statePictureRenderer) while an image shows
    // the icon. Most states, the hovered, pressed and disabled looks, are never drawn, and parsed
    // pictures are kilobytes each.
    std::unique_ptr<QSvgRenderer> renderer;
    // The state's record in the icon's file.
    int record = 0;
};

// A parsed icon file, shared by every image of its path for the life of the process.
struct MultiStateIcon
{
    QSize size;
    QString path;
    std::vector<std::shared_ptr<StatePicture>> pictures;
    // The sources and colours the pictures are made of.
    std::shared_ptr<const IconFileData> file;
    // The images showing the icon now (MultiStateImage); once none is left, the drawn pictures go.
    int images = 0;
    // The picture points a way (back, next, collapsed): drawn turned round under a right-to-left
    // direction. The packer lists such icons in ":/icon_lists/mirrored_right_to_left.txt".
    bool mirroredRightToLeft = false;
};

// Replaces the first `colors.size()` "#rrggbb" texts of the SVG, in order, by the colours (alpha dropped).
QString recolorSvgSource(const QString& source, const QVector<QColor>& colors);

// Parses an icon file; throws IconFormatError with one of the format's five messages.
std::shared_ptr<MultiStateIcon> parseMultiStateIcon(const QByteArray& bytes);

// The shared icon of a path, read and parsed on first use; throws IconFormatError for a file that
// cannot be read or parsed (nothing is cached then).
std::shared_ptr<MultiStateIcon> loadMultiStateIcon(const QString& path);

// The picture's parsed SVG, parsed at the first call (the icon's parse checked it already).
QSvgRenderer* statePictureRenderer(const MultiStateIcon& icon, StatePicture& picture);
// Drops what drawing the icon made: every state's picture and parsed SVG. An icon that only a
// closed screen showed keeps its file, not hundreds of kilobytes of pictures.
void dropDrawnPictures(MultiStateIcon& icon);

// Index of the picture shown for a state: mode + 4 x |variant|, picture 0 when out of range.
int statePictureIndex(const MultiStateIcon& icon, const ButtonState& state);

// Draws the state's picture into the rectangle; `mirrored` turns it round left to right.
void paintStatePicture(const MultiStateIcon& icon, QPainter* painter, const QRect& rect, const ButtonState& state,
    bool mirrored = false);

} // namespace diduda::base
