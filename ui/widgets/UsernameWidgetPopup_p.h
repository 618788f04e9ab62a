#pragma once

#include "ui/widgets/UsernameWidgetPopup.h"

#include <QObject>

class QLabel;

namespace diduda {
class FlatButton;
}

namespace ui::widgets {

class UsernameWidgetPopupPrivate : public QObject
{
public:
    explicit UsernameWidgetPopupPrivate(UsernameWidgetPopup* popup);

    QString achievementName;
    QWidget* nameWidget = nullptr;
    QLabel* label = nullptr;
    diduda::FlatButton* button = nullptr;
    UsernameWidgetPopup* popup;
};

} // namespace ui::widgets
