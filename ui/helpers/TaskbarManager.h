#pragma once

#include <QObject>

class QWidget;

namespace ui {

// What the program shows on its taskbar button: the unread count and a flash for attention.
class TaskbarManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~TaskbarManager() override;

    // A count of 1 or more shows the badge; 0 or less removes it.
    virtual void setOverlayCount(int count) = 0;
    // Flashes the button of the widget's window, or of the manager's window when null, until that
    // window comes to the front.
    virtual void flash(QWidget* widget) = 0;
};

} // namespace ui
