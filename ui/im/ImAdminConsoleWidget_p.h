/*
 * Gathers the console widget's child controls for its owner and can act as an event filter; the
 * control pointers start null and have to be filled before anything uses them.
 */
#pragma once

#include "ui/im/ImAdminConsoleWidget.h"

namespace diduda {
class FlatButton;
class LineEdit;
class TextEdit;
} // namespace diduda

namespace ui::im {

class ImAdminConsoleWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImAdminConsoleWidgetPrivate(ImAdminConsoleWidget* owner)
        : owner(owner)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    ImAdminConsoleWidget* owner;
    ImWidgetTopPanel* header = nullptr;
    diduda::TextEdit* log = nullptr;
    diduda::LineEdit* command = nullptr;
    diduda::FlatButton* clearButton = nullptr;
};

} // namespace ui::im
