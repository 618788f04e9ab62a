#pragma once

#include <QWidget>

namespace ui {

// The fixed-width left column: own-user header, contact list, navigation, credits and, optionally,
// the developer console panel, divided by thin lines.
class LeftPanelWidget : public QWidget
{
    Q_OBJECT

public:
    LeftPanelWidget(QWidget* header, QWidget* list, QWidget* navigation, QWidget* credits, QWidget* bottom,
        QWidget* parent = nullptr);
};

} // namespace ui
