/*
 * Keeps a flat list of owned items and places them top to bottom, each one scaled 20 below the one
 * before.
 */
#include "ui/rooms/top_panel/RoomHeaderLayout.h"
#include "ui/rooms/top_panel/RoomHeaderLayout_p.h"

#include "ui/helpers/Dpi.h"

#include <QWidget>

namespace ui::rooms {

RoomHeaderLayout::RoomHeaderLayout(QWidget* parent)
    : QLayout(parent)
    , d(std::make_unique<RoomHeaderLayoutPrivate>(this))
{
}

RoomHeaderLayout::~RoomHeaderLayout()
{
    // The rows are not children of this layout; delete them as Qt's own layouts do, or every
    // closed room would leak its two row layouts.
    while (!d->items.isEmpty())
        delete d->items.takeFirst();
}

void RoomHeaderLayout::addItem(QLayoutItem* item)
{
    d->items.append(item);
}

QLayoutItem* RoomHeaderLayout::itemAt(int index) const
{
    return index >= 0 && index < d->items.size() ? d->items.at(index) : nullptr;
}

QLayoutItem* RoomHeaderLayout::takeAt(int index)
{
    // Ownership passes to the caller; the destructor frees just what is still in the list.
    return index >= 0 && index < d->items.size() ? d->items.takeAt(index) : nullptr;
}

int RoomHeaderLayout::count() const
{
    return d->items.size();
}

QSize RoomHeaderLayout::sizeHint() const
{
    const QWidget* parent = parentWidget();
    return QSize(parent ? parent->width() : 0, helpers::dpiScaledY(36));
}

void RoomHeaderLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const int x = rect.left();
    int y = rect.top() + helpers::dpiScaledY(5);
    for (QLayoutItem* item : qAsConst(d->items)) {
        const int h = item->sizeHint().height();
        // At 100% scale in a rect from 0 to bottom 52, a 20 high first row sits at 5 and the next
        // starts at 25. If that one is 30 high, 55 passes 52 and it moves up to 22, over the first
        // row's end.
        if (y + h > rect.bottom())
            y = rect.bottom() - h;
        item->setGeometry(QRect(x, y, rect.width(), h));
        y += helpers::dpiScaledY(20);
    }
}

} // namespace ui::rooms
