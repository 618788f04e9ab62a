#pragma once

#include "ui/leftpanel/LeftPanelWidget.h"

#include <QObject>

namespace ui {

class LeftPanelWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    LeftPanelWidget* q = nullptr;
    // The pieces given by the controller; the layout parents them to the panel.
    QWidget* header = nullptr;
    QWidget* list = nullptr;
    QWidget* navigation = nullptr;
    QWidget* credits = nullptr;
    QWidget* bottom = nullptr;
};

} // namespace ui
