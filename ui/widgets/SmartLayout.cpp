#include "ui/widgets/SmartLayout.h"

#include "ui/helpers/Dpi.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

namespace ui::widgets {

SmartLayout::SmartLayout(QWidget* parent)
    : QBoxLayout(QBoxLayout::LeftToRight, parent)
{
}

SmartLayout::~SmartLayout() = default;

void SmartLayout::insertWidget(int index, QWidget* widget, Qt::Alignment alignment)
{
    QBoxLayout::insertWidget(index, widget, 0, alignment);
    hiddenByLayout_.remove(widget);
    widget->show();
}

void SmartLayout::setItems(const QVector<QPair<QWidget*, int>>& items)
{
    items_ = items;
    QTimer::singleShot(0, this, [this] { arrange(geometry()); });
}

QVector<QPair<QWidget*, int>> SmartLayout::items() const
{
    return items_;
}

QSize SmartLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    int width = margins.left() + margins.right();
    int height = 0;
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        QWidget* widget = itemAt(i)->widget();
        if (!widget)
            continue;
        const QSize hint = widget->sizeHint();
        width += hint.width();
        height = qMax(height, hint.height());
        ++shown;
    }
    width += qMax(0, shown - 1) * spacing();
    return { width, height + margins.top() + margins.bottom() };
}

QSize SmartLayout::minimumSize() const
{
    return { 0, sizeHint().height() };
}

void SmartLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect);
}

void SmartLayout::arrange(const QRect& rect)
{
    QVector<QWidget*> widgets;
    QHash<QWidget*, int> widths;
    QHash<QWidget*, Qt::Alignment> alignments;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (QWidget* widget = item->widget()) {
            widgets.append(widget);
            widths.insert(widget, widget->sizeHint().width());
            alignments.insert(widget, item->alignment());
        }
    }
    const QMargins margins = contentsMargins();
    int needed = margins.left() + margins.right() + qMax(0, widgets.size() - 1) * spacing();
    for (QWidget* widget : widgets)
        needed += widths.value(widget);
    int shortfall = needed - rect.width();
    QSet<QWidget*> hidden;
    for (const auto& [widget, flag] : items_) {
        if (shortfall <= 0)
            break;
        if (!widths.contains(widget))
            continue;
        const int preferred = widths.value(widget);
        if (flag == 1) {
            hidden.insert(widget);
            shortfall -= preferred + spacing();
        } else {
            const int narrowed
                = qBound(qMin(helpers::dpiScaledX(33), preferred), preferred - shortfall, preferred);
            shortfall -= preferred - narrowed;
            widths.insert(widget, narrowed);
        }
    }
    for (QWidget* widget : widgets) {
        if (hidden.contains(widget)) {
            widget->hide();
            hiddenByLayout_.insert(widget);
        } else if (hiddenByLayout_.remove(widget)) {
            widget->show();
        }
    }
    int left = rect.left() + margins.left();
    int right = rect.right() - margins.right() + 1;
    const int top = rect.top() + margins.top();
    const int height = rect.height() - margins.top() - margins.bottom();
    for (QWidget* widget : widgets) {
        if (hidden.contains(widget))
            continue;
        const int width = widths.value(widget);
        const int widgetHeight
            = qMin(height, widget->sizeHint().height() > 0 ? widget->sizeHint().height() : height);
        const int y = top + (height - widgetHeight) / 2;
        if (alignments.value(widget) & Qt::AlignRight) {
            right -= width;
            widget->setGeometry(right, y, width, widgetHeight);
            right -= spacing();
        } else {
            widget->setGeometry(left, y, width, widgetHeight);
            left += width + spacing();
        }
    }
}

} // namespace ui::widgets
