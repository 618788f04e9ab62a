/*
 * Keeps the card's badge name and plain pointers to its child widgets, which the card owns as
 * their Qt parent.
 */
#pragma once

#include "ui/widgets/UsernameWidgetPopup.h"

#include <QString>

class QLabel;

namespace diduda {
class FlatButton;
}

namespace ui::widgets {

class UsernameWidgetPopupPrivate
{
public:
    explicit UsernameWidgetPopupPrivate(UsernameWidgetPopup* q);

    QString achievementName;
    QWidget* nameWidget = nullptr;
    QLabel* label = nullptr;
    diduda::FlatButton* button = nullptr;
    UsernameWidgetPopup* q;
};

} // namespace ui::widgets
