#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace core::rooms {
class RoomMicHotkey;
} // namespace core::rooms

namespace ui::settings {

class SettingsWidgetControllerPrivate;

// The settings pages: a category list beside the current category's page, and the window mode
// switch on the Appearance page. They sit in the main window, or in a window of their own
// ("Brevont Settings") in multi-window mode.
class SettingsWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit SettingsWidgetController(std::shared_ptr<core::rooms::RoomMicHotkey> hotkey);
    ~SettingsWidgetController() override;

    QWidget* widget() const;
    // 0 General, 1 Privacy, 2 Messaging, 3 Chat Room, 4 Video & Audio, 5 Sound & Notifications,
    // 6 Appearance; other values are ignored.
    void selectPage(int page);
    int currentPage() const;
    // Also brings the settings' own window to the front.
    void show();
    // Also closes the settings' own window.
    void close();
    bool isShown() const;
    // Closes the pages when open, then selects page 0.
    void resetAfterLogout();

signals:
    void openSettingsRequested(bool useAnimatedTransition);
    void closeSettingsRequested();

private:
    std::unique_ptr<SettingsWidgetControllerPrivate> d;
};

} // namespace ui::settings
