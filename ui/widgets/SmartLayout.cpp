/*
 * Lays widgets out in one row and, when they do not fit, hides or narrows them in the order given
 * to setItemModes until they do or the list runs out. setGeometry and setItemModes store their
 * input and defer to one layOut on a later event-loop turn, while relayout runs it at once.
 * Widgets hidden to make room are remembered in givenWay, which tells them apart from those the
 * owner hid, so they still count in the size hint and are shown again when space returns.
 */
#include "ui/widgets/SmartLayout.h"

#include "ui/helpers/Dpi.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace ui::widgets {

class SmartLayoutPrivate
{
public:
    // A part the owner has not hidden, or one this layout hid to make room.
    bool isPresent(QLayoutItem* item) const
    {
        QWidget* w = item->widget();
        return w && (!w->isHidden() || givenWay.contains(w));
    }
    static int naturalWidth(QLayoutItem* item)
    {
        // A part without a hint counts with its fixed width, if any; never with its default size.
        const QSize hint = item->widget()->sizeHint();
        return hint.isValid() ? hint.width() : item->widget()->minimumWidth();
    }

    // One relayout on the next turn, whatever asked for it within this one.
    void scheduleRelayout()
    {
        if (running || scheduled)
            return;
        scheduled = true;
        QTimer::singleShot(0, q, [this] {
            q->layOut(rect);
            // Cleared only after layOut, so requests made during the pass, including from slots on
            // changed(), do not queue another.
            scheduled = false;
        });
    }

    SmartLayout* q = nullptr;
    QVector<QLayoutItem*> items;
    QVector<QPair<QPointer<QWidget>, int>> giveWay;
    QSet<QWidget*> givenWay;
    QRect rect;
    bool scheduled = false;
    bool running = false;
};

SmartLayout::SmartLayout(QWidget* parent)
    : QLayout(parent)
    , d(std::make_unique<SmartLayoutPrivate>())
{
    d->q = this;
}

SmartLayout::~SmartLayout()
{
    qDeleteAll(d->items);
}

void SmartLayout::insertWidget(int index, QWidget* widget, Qt::Alignment alignment)
{
    addChildWidget(widget);
    auto* item = new QWidgetItem(widget);
    item->setAlignment(alignment);
    // Out-of-range indexes are clamped, so -1 inserts at the front rather than appending.
    d->items.insert(std::clamp(index, 0, int(d->items.size())), item);
    invalidate();
}

void SmartLayout::setItems(const QVector<QPair<QWidget*, bool>>& items)
{
    QVector<QPair<QWidget*, int>> modes;
    for (const auto& [widget, hideable] : items)
        modes.append({ widget, hideable ? Hidden : Narrowed });
    setItemModes(modes);
}

void SmartLayout::setItemModes(const QVector<QPair<QWidget*, int>>& items)
{
    d->giveWay.clear();
    for (const auto& [widget, mode] : items)
        d->giveWay.append({ widget, mode });
    d->scheduleRelayout();
}

void SmartLayout::relayout()
{
    const QRect rect = parentWidget() ? parentWidget()->rect() : d->rect;
    // The base version is called because this class's own override would only schedule the pass.
    QLayout::setGeometry(rect);
    d->rect = rect;
    layOut(rect);
}

bool SmartLayout::isGivenWay(QWidget* widget) const
{
    return d->givenWay.contains(widget);
}

void SmartLayout::addItem(QLayoutItem* item)
{
    d->items.append(item);
}

int SmartLayout::count() const
{
    return d->items.size();
}

QLayoutItem* SmartLayout::itemAt(int index) const
{
    return index >= 0 && index < d->items.size() ? d->items.at(index) : nullptr;
}

QLayoutItem* SmartLayout::takeAt(int index)
{
    if (index < 0 || index >= d->items.size())
        return nullptr;
    QLayoutItem* item = d->items.takeAt(index);
    // givenWay holds raw pointers, so the entry must go together with the item, which the caller
    // now owns.
    if (item->widget())
        d->givenWay.remove(item->widget());
    return item;
}

QSize SmartLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int n = 0;
    for (QLayoutItem* item : d->items) {
        if (!d->isPresent(item))
            continue;
        width += SmartLayoutPrivate::naturalWidth(item);
        height = std::max(height, item->widget()->sizeHint().height());
        ++n;
    }
    const QMargins m = contentsMargins();
    return QSize(
        width + std::max(0, n - 1) * spacing() + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize SmartLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    // Only the margins count in the width, so the parent can shrink below the parts' natural width
    // and layOut gets to make room.
    return QSize(m.left() + m.right(), sizeHint().height());
}

Qt::Orientations SmartLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

void SmartLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    d->rect = rect;
    d->scheduleRelayout();
}

void SmartLayout::layOut(const QRect& rect)
{
    // A nested call, caused by hiding, showing or moving a part, is dropped while a pass is
    // running.
    if (d->running || rect.isNull())
        return;
    d->running = true;
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();

    QVector<QLayoutItem*> present;
    QHash<QWidget*, int> widths;
    for (QLayoutItem* item : d->items)
        if (d->isPresent(item)) {
            present << item;
            widths.insert(item->widget(), SmartLayoutPrivate::naturalWidth(item));
        }
    int natural = std::max(0, int(present.size()) - 1) * gap;
    for (int w : qAsConst(widths))
        natural += w;

    QSet<QWidget*> hidden;
    int excess = natural - area.width();
    const int narrowest = helpers::dpiScaledX(33);
    // List order is priority order. Example with 200 available, gap 10, widths 120, 80 and 40, and
    // narrowest at 33: natural is 260, so excess is 60. Narrowing the 80 part gives min(80,
    // max(33, 20)) = 33 and leaves an excess of 13; hiding the 120 part then frees 130, its gap
    // included, and the loop stops.
    for (const auto& [widget, mode] : d->giveWay) {
        if (excess <= 0)
            break;
        if (!widget || !widths.contains(widget))
            continue;
        const int hint = widths.value(widget);
        if (mode == Hidden) {
            hidden.insert(widget);
            excess -= hint + gap;
        } else if (mode == Narrowed) {
            const int narrowed = std::min(hint, std::max(narrowest, hint - excess));
            excess -= hint - narrowed;
            widths.insert(widget, narrowed);
        }
    }

    for (QLayoutItem* item : qAsConst(present)) {
        QWidget* w = item->widget();
        if (hidden.contains(w)) {
            // Recorded before hiding, so the part still counts as present. Only parts found in
            // this set are shown again below.
            d->givenWay.insert(w);
            w->hide();
        } else if (d->givenWay.remove(w)) {
            w->show();
        }
    }
    // Placed left to right, then mirrored within the row when it reads right to left.
    const Qt::LayoutDirection direction
        = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    auto place = [&area, &rect, direction](QLayoutItem* item, int x, int width) {
        const QSize hint = item->widget()->sizeHint();
        const int h = std::min(
            area.height(), std::max(hint.isValid() ? hint.height() : 0, item->widget()->minimumHeight()));
        // Mirroring is about the full rect, margins included: right to left, in a row 200 wide
        // starting at 0, x 10 with width 30 becomes x 160.
        item->widget()->setGeometry(
            QStyle::visualRect(direction, rect, QRect(x, area.y() + (area.height() - h) / 2, width, h)));
    };
    int x = area.x();
    int rightWidth = 0;
    for (QLayoutItem* item : qAsConst(present)) {
        if (hidden.contains(item->widget()))
            continue;
        if (item->alignment() & Qt::AlignRight) {
            rightWidth += widths.value(item->widget()) + gap;
            continue;
        }
        place(item, x, widths.value(item->widget()));
        x += widths.value(item->widget()) + gap;
    }
    // QRect::right() is x + width - 1, hence the + 1. With an area from 0 to 200, gap 10 and
    // right-aligned parts of 30 and 20, rightWidth is 70, so the group starts at 200 - 60 = 140
    // and ends flush at 200.
    int right = area.right() + 1 - std::max(0, rightWidth - gap);
    for (QLayoutItem* item : qAsConst(present)) {
        if (hidden.contains(item->widget()) || !(item->alignment() & Qt::AlignRight))
            continue;
        place(item, right, widths.value(item->widget()));
        right += widths.value(item->widget()) + gap;
    }
    // Reset before the signal, so that a slot may call relayout.
    d->running = false;
    emit changed();
}

} // namespace ui::widgets
