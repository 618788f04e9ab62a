#pragma once

#include <QObject>

namespace ui {

// Common base of the application's own menus (the system menu and the tray menu).
class SystemMenuBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SystemMenuBase() override;
};

} // namespace ui
