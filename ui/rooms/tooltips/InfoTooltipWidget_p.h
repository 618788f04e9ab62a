/*
 * Keeps the bubble's content widget, margins and shadow behind the public widget's d pointer.
 */
#pragma once

#include "ui/rooms/tooltips/InfoTooltipWidget.h"

#include <QMargins>

#include <memory>

namespace diduda::base {
class DropShadow;
}

namespace ui::rooms {

class InfoTooltipContentWidget;

class InfoTooltipWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit InfoTooltipWidgetPrivate(InfoTooltipWidget* q);
    // DropShadow is only forward declared here, so this needs a definition where the full type is
    // known.
    ~InfoTooltipWidgetPrivate() override;

    void fitText();

    InfoTooltipWidget* q;
    InfoTooltipContentWidget* content = nullptr;
    QMargins margins;
    std::unique_ptr<diduda::base::DropShadow> shadow;
    QMargins shadowMargins;
};

} // namespace ui::rooms
