/*
 * Arranges a room's tiles by hand, without a Qt layout, and stacks that area above a separator and
 * a button panel. Adding, removing or resizing runs the same pass, which takes the grid from
 * gridFor, fits one block of equal tiles into the free space and sets their geometry. Clearing the
 * list needs no pass, since no tile is left to place.
 */
#include "ui/video/PrivateRoomGalleryViewArea.h"

#include "diduda/Separator.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"

#include <QVBoxLayout>

#include <cmath>

namespace ui::video {

class PrivateRoomGalleryViewAreaPrivate : public QObject
{
public:
    void layOut();

    PrivateRoomGalleryViewArea* q = nullptr;
    // Plain pointers in display order, not cleared when a tile is destroyed, so a tile must be
    // removed before it is deleted.
    QVector<QWidget*> widgets;
    int leftMargin = helpers::dpiScaledX(11);
    int rightMargin = helpers::dpiScaledX(11);
    int topMargin = helpers::dpiScaledY(12);
    int bottomMargin = helpers::dpiScaledY(12);
    int horizontalSpacing = helpers::dpiScaledX(2);
    int verticalSpacing = helpers::dpiScaledY(2);
    double tileAspectRatio = 4.0 / 3.0;
};

// The first table row whose upTo holds the count wins: 5 tiles give 2 rows of 3. Above the table
// the division rounds up, so 13 give (13 + 2) / 3 = 5 rows.
QPair<int, int> PrivateRoomGalleryViewArea::gridFor(int count)
{
    struct Row
    {
        int upTo;
        int rows;
        int columns;
    };
    static constexpr Row table[] = { { 1, 1, 1 }, { 2, 1, 2 }, { 4, 2, 2 }, { 6, 2, 3 }, { 9, 3, 3 }, { 12, 4, 3 } };
    if (count <= 0)
        return { 0, 0 };
    for (const Row& row : table) {
        if (count <= row.upTo)
            return { row.rows, row.columns };
    }
    // Past twelve the rows grow, so every member's tile stays inside the area.
    return { (count + 2) / 3, 3 };
}

void PrivateRoomGalleryViewAreaPrivate::layOut()
{
    const int n = widgets.size();
    if (n == 0)
        return;
    const auto [rows, columns] = PrivateRoomGalleryViewArea::gridFor(n);
    const int freeWidth = q->width() - (columns - 1) * horizontalSpacing - rightMargin - leftMargin;
    const int freeHeight = q->height() - (rows - 1) * verticalSpacing - bottomMargin - topMargin;
    // Too small for any tile: none shows, rather than each where the last size put it, cut and
    // over the others.
    const bool fits = freeWidth >= columns && freeHeight >= rows;
    // Sets visibility on each pass, so a tile hidden elsewhere shows again here if there is room.
    for (QWidget* widget : qAsConst(widgets))
        widget->setVisible(fits);
    if (!fits)
        return;
    // Width to height of the block without the gaps, which freeWidth and freeHeight already
    // exclude. Two tiles give 2 * (4/3) / 1 = 2.67; in 800 x 600 free pixels the width is the
    // limit, so the block is 800 x 300 and each tile 400 x 300.
    const double aspect = columns * tileAspectRatio / rows;
    QSize block;
    if (double(freeWidth) / freeHeight > aspect)
        block = QSize(int(std::trunc(aspect * freeHeight)), freeHeight);
    else
        block = QSize(freeWidth, int(std::trunc(freeWidth / aspect)));
    const int x0 = leftMargin + (freeWidth - block.width()) / 2;
    const int y0 = topMargin + (freeHeight - block.height()) / 2;
    const int tileWidth = block.width() / columns;
    const int tileHeight = block.height() / rows;
    // A short last row moves right by half a cell for each missing tile: with 5 tiles in 3
    // columns, 100 wide with gaps of 2, indexes 3 and 4 shift by 1 * 102 / 2 = 51. With a full
    // last row this equals n and nothing shifts.
    const int lastRowStart = n - (n % columns);
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const int shift = i < lastRowStart ? 0 : (columns - n % columns) * (horizontalSpacing + tileWidth) / 2;
        widgets[i]->setGeometry(x0 + shift + column * (horizontalSpacing + tileWidth),
            y0 + row * (verticalSpacing + tileHeight), tileWidth, tileHeight);
    }
}

PrivateRoomGalleryViewArea::PrivateRoomGalleryViewArea(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PrivateRoomGalleryViewAreaPrivate>())
{
    d->q = this;
}

PrivateRoomGalleryViewArea::~PrivateRoomGalleryViewArea() = default;

void PrivateRoomGalleryViewArea::addWidget(QWidget* widget)
{
    if (!widget)
        return;
    widget->setParent(this);
    widget->show();
    d->widgets.append(widget);
    d->layOut();
}

void PrivateRoomGalleryViewArea::removeWidget(QWidget* widget)
{
    if (!widget)
        return;
    widget->setParent(nullptr);
    const int index = d->widgets.indexOf(widget);
    if (index >= 0)
        d->widgets.remove(index);
    d->layOut();
}

void PrivateRoomGalleryViewArea::removeAllWidgets()
{
    for (QWidget* widget : d->widgets)
        widget->setParent(nullptr);
    d->widgets.clear();
}

bool PrivateRoomGalleryViewArea::contains(QWidget* widget) const
{
    return d->widgets.contains(widget);
}

int PrivateRoomGalleryViewArea::count() const
{
    return d->widgets.size();
}

void PrivateRoomGalleryViewArea::resizeEvent(QResizeEvent* event)
{
    d->layOut();
    QWidget::resizeEvent(event);
}

PrivateRoomVideoBarWidget::PrivateRoomVideoBarWidget(
    PrivateRoomGalleryViewArea* gallery, QWidget* buttonPanel, QWidget* parent)
    : QWidget(parent)
    , gallery_(gallery)
    , buttonPanel_(buttonPanel)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    auto* separator = new diduda::Separator(this);
    separator->setFixedHeight(helpers::dpiScaledY(1));
    separator->setColor(style::separatorColor());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding to the layout makes this widget the parent; a null part is left out.
    if (gallery)
        layout->addWidget(gallery);
    layout->addWidget(separator);
    if (buttonPanel)
        layout->addWidget(buttonPanel);
}

} // namespace ui::video
