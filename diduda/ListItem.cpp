/*
 * Keeps a row's three flags as plain values; the setters only store them, without asking for a
 * repaint or a new layout.
 */
#include "diduda/ListItem.h"

#include "diduda/CustomToolTipPainter.h"

namespace diduda {

ListItem::ListItem(QWidget* parent)
    : QWidget(parent)
{
    CustomToolTipPainter::install(this);
}

bool ListItem::isSelectable() const
{
    return selectable_;
}

// Does nothing here, so a row that does not override it looks the same selected or not.
void ListItem::setHighlighted(bool) { }

void ListItem::setSelectable(bool selectable)
{
    selectable_ = selectable;
}

bool ListItem::isMultiSelectable() const
{
    return multiSelectable_;
}

void ListItem::setMultiSelectable(bool multiSelectable)
{
    multiSelectable_ = multiSelectable;
}

bool ListItem::isShownInList() const
{
    return shownInList_;
}

void ListItem::setShownInList(bool shown)
{
    shownInList_ = shown;
}

} // namespace diduda
