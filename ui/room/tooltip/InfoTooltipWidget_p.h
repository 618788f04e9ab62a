#pragma once

#include "diduda/base/DropShadow.h"

#include <QMargins>
#include <QObject>

namespace diduda {
class PlainText;
}

class QVBoxLayout;

namespace ui::rooms {

class InfoTooltipWidget;

class InfoTooltipWidgetPrivate : public QObject
{
public:
    explicit InfoTooltipWidgetPrivate(InfoTooltipWidget* widget);

    void fitText();

    InfoTooltipWidget* widget;
    QWidget* content = nullptr;
    diduda::PlainText* text = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    QMargins margins;
    diduda::base::DropShadow shadow;
    QMargins shadowMargins;
};

} // namespace ui::rooms
