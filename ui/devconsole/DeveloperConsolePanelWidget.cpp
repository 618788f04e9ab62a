#include "ui/devconsole/DeveloperConsolePanelWidget.h"

#include "duzi/display/DisplayScale.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ui::widgets {

DeveloperConsolePanelWidget::DeveloperConsolePanelWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeveloperConsolePanelWidget"));
    setFixedHeight(dpiScaledY(36));
    setCursor(Qt::PointingHandCursor);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor("#ffdd5c"));
    setPalette(p);
    setAutoFillBackground(true);
    auto* label = new QLabel(QStringLiteral("Developer console"), this);
    label->setStyleSheet(
        QStringLiteral("color: #333333; font-family: Roboto; font-size: %1px;").arg(dpiScaledY(11)));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(8, 0, 8, 0)));
    layout->addWidget(label);
}

} // namespace ui::widgets
