#include "ui/leftpanel/LeftPanelWidget.h"

#include "diduda/Separator.h"
#include "duzi/display/DisplayScale.h"

#include <QVBoxLayout>

namespace ui {

LeftPanelWidget::LeftPanelWidget(
    QWidget* header, QWidget* list, QWidget* navigation, QWidget* credits, QWidget* bottom, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LeftPanelWidget"));
    setFixedWidth(dpiScaledX(245));
    auto separator = [this] {
        auto* line = new diduda::Separator(this);
        line->setFixedHeight(dpiScaledY(1));
        line->setColor(QColor("#E6E6E6"));
        return line;
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    if (header)
        layout->addWidget(header);
    layout->addWidget(separator());
    if (list)
        layout->addWidget(list);
    layout->addWidget(separator());
    layout->addWidget(navigation);
    layout->addWidget(separator());
    layout->addWidget(credits);
    if (bottom)
        layout->addWidget(bottom);
}

} // namespace ui
