#pragma once

#include "diduda/Scroll.h"
#include "duzi/display/DisplayScale.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <QLocale>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

// What the table and the tree of room rows do alike: both stack delegate-made row widgets over a
// viewport and scroll them with a fading scroll bar of their own.
namespace ui::rooms::rowviews {

struct RowEntry
{
    QWidget* widget = nullptr;
    QPersistentModelIndex index;
};

// The style option handed to the delegate, its rectangle still the view's; optionWidget is the widget
// the rows are drawn for.
inline QStyleOptionViewItem rowOption(const QWidget* view, const QWidget* optionWidget)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    const int iconSize = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = QSize(iconSize, iconSize);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.showDecorationSelected
        = view->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, view);
    option.locale = view->locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = optionWidget;
    return option;
}

// The 16 px wide vertical bar at the view's right edge, over the viewport made after it.
inline diduda::Scroll* createScrollBar(QWidget* view)
{
    auto* scrollBar = new diduda::Scroll(Qt::Vertical, view);
    scrollBar->setFixedWidth(helpers::dpiScaledX(16));
    scrollBar->setContentsMargins(helpers::dpiScaledMargins(QMargins(4, 6, 4, 6)));
    scrollBar->setHandleHidden(true);
    return scrollBar;
}

// Shown only while there is something to scroll; without, the rows stand from the top again.
inline void updateScrollBarVisibility(diduda::Scroll* scrollBar, int& offset)
{
    if (scrollBar->maximum() > scrollBar->minimum()) {
        scrollBar->fadeIn(200);
    } else {
        scrollBar->fadeOut(200);
        offset = 0;
    }
}

// A wheel step moves a third of its pixel delta, never above the top.
inline int wheelScrollTarget(QWheelEvent* event, int offset)
{
    const int step = wheelScrollDelta(event, 1.0 / 3.0).y();
    return std::max(0, offset - step);
}

template <typename EntryPointer>
EntryPointer entryFor(const std::vector<EntryPointer>& items, const QModelIndex& index)
{
    for (const auto& entry : items) {
        if (entry->index.isValid() && entry->index == index)
            return entry;
    }
    return {};
}

template <typename EntryPointer>
EntryPointer entryAt(const std::vector<EntryPointer>& items, const QPoint& position)
{
    for (const auto& entry : items) {
        if (entry->widget->geometry().contains(position))
            return entry;
    }
    return {};
}

// Gives the row's widget back to the delegate, which may keep it for another row.
template <typename EntryPointer>
void releaseEntry(
    std::vector<EntryPointer>& items, const EntryPointer& entry, widgets::BaseItemDelegate* delegate)
{
    items.erase(std::remove(items.begin(), items.end(), entry), items.end());
    delegate->destroyEditor(entry->widget, QModelIndex());
}

} // namespace ui::rooms::rowviews
