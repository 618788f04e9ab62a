#pragma once

#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QObject>
#include <QPointer>
#include <QStackedWidget>
#include <QWidget>

#include <memory>

namespace core::rooms {
class RoomMicHotkey;
} // namespace core::rooms

namespace ui::settings {

class SettingsWidgetControllerPrivate : public QObject
{
public:
    // Puts the body into the main window, or into a window of its own in multi-window mode.
    void applyWindowMode();
    void setUpDetachedWindow();
    QWidget* detachedWindow() const;

    QPointer<QWidget> body;
    // Children of the body; null once the main window deleted it.
    QPointer<QStackedWidget> pages;
    QPointer<QButtonGroup> categories;
    QPointer<QCheckBox> multiWindow;
    QPointer<QWidget> backButton;
    diduda::AttachDetachController<diduda::DefaultWindowContainer, void>* attachDetach = nullptr;
    int current = 0;
    bool shown = false;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey;
};

} // namespace ui::settings
