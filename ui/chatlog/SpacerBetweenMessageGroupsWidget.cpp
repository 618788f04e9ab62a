/*
 * An empty row that paints nothing of its own except the selection colour, so that a selection
 * runs on without a gap between message groups.
 */
#include "ui/chatlog/SpacerBetweenMessageGroupsWidget.h"

#include "ui/chatlog/ChatlogMetrics.h"

#include <QPainter>

namespace ui::chatlog {

class SpacerBetweenMessageGroupsWidgetPrivate : public QObject
{
public:
    explicit SpacerBetweenMessageGroupsWidgetPrivate(SpacerBetweenMessageGroupsWidget* q)
        : q(q)
    {
    }

    SpacerBetweenMessageGroupsWidget* q;
    bool selected = false;
};

SpacerBetweenMessageGroupsWidget::SpacerBetweenMessageGroupsWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SpacerBetweenMessageGroupsWidgetPrivate>(this))
{
}

// Defined after the private class, which unique_ptr needs complete to delete.
SpacerBetweenMessageGroupsWidget::~SpacerBetweenMessageGroupsWidget() = default;

void SpacerBetweenMessageGroupsWidget::setSelected(bool selected)
{
    // Setting the same value again causes no repaint.
    if (selected == d->selected)
        return;
    d->selected = selected;
    // paintEvent reads the flag, so a change shows only after a repaint.
    update();
}

void SpacerBetweenMessageGroupsWidget::paintEvent(QPaintEvent* event)
{
    if (d->selected) {
        QPainter painter(this);
        painter.fillRect(rect(), colors::selectedRowBackground());
    }
    QWidget::paintEvent(event);
}

} // namespace ui::chatlog
