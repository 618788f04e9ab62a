/*
 * Stacks the given pieces in one column of fixed width, with three thin lines between the upper
 * four, and registers their Tab order. The pieces are made elsewhere; adding them to the layout
 * makes them children of the panel, which then deletes them.
 */
#include "ui/leftpanel/LeftPanelWidget.h"
#include "ui/leftpanel/LeftPanelWidget_p.h"

#include "diduda/FocusOrder.h"
#include "diduda/Separator.h"
#include "duzi/display/DisplayScale.h"
#include "ui/style/Presets.h"

#include <QPointer>
#include <QVBoxLayout>

namespace ui {

LeftPanelWidget::LeftPanelWidget(
    QWidget* header, QWidget* list, QWidget* navigation, QWidget* credits, QWidget* bottom, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<LeftPanelWidgetPrivate>())
{
    d->q = this;
    d->header = header;
    d->list = list;
    d->navigation = navigation;
    d->credits = credits;
    d->bottom = bottom;
    setFixedWidth(dpiScaledX(245));
    setObjectName(QStringLiteral("LeftPanelWidget"));

    // One line each below the header, the list and the navigation. The bottom piece follows the
    // credits without a line, so nothing is left over when it is absent or hidden.
    diduda::Separator* separators[3];
    for (auto*& line : separators) {
        line = new diduda::Separator(this);
        line->setFixedHeight(dpiScaledY(1));
        line->setColor(style::separatorColor());
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    // Only the bottom piece is optional; a missing other piece is skipped so the lines stay in order.
    auto add = [layout](QWidget* piece) {
        if (piece)
            layout->addWidget(piece);
    };
    add(header);
    layout->addWidget(separators[0]);
    add(list);
    layout->addWidget(separators[1]);
    add(navigation);
    layout->addWidget(separators[2]);
    add(credits);
    add(bottom);
    // Top to bottom, as the column reads.
    QList<QPointer<QWidget>> pieces { header, list, navigation, credits, bottom };
    // The function can run long after construction, so it holds guarded pointers. A piece that was
    // null or has been destroyed comes back as a null entry, and the list keeps its five places.
    diduda::keepFocusOrder(this, [pieces] {
        QList<QWidget*> panels;
        for (const QPointer<QWidget>& piece : pieces)
            panels << piece.data();
        return panels;
    });
}

LeftPanelWidget::~LeftPanelWidget() = default;

} // namespace ui
