#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QWidget;

namespace ui {

class MainWindowControllerPrivate;

struct MainWindowOptions
{
    // Seconds since the last input; empty: the process-wide source set at start-up.
    std::function<std::optional<quint32>()> idleTimeSource;
    int idlePollIntervalMs = 1000;
    // Whether a tray can take the window; empty: Qt's answer.
    std::function<bool()> trayAvailable;
};

// Owns the frameless main window: shown at sign-in with its saved geometry and the size limits of
// the window mode, hidden at sign-out and on every sign-in failure or interruption. Its close
// button hides it to the tray (or minimizes it where no tray is). Sets the user away after
// inactivity and hands the unread count to the taskbar.
class MainWindowController : public QObject
{
    Q_OBJECT

public:
    explicit MainWindowController(QObject* parent = nullptr, MainWindowOptions options = MainWindowOptions());
    ~MainWindowController() override;

    // Null once it is gone.
    QWidget* window() const;
    // The header's menu button opens this menu; hidden while null. Not owned.
    void setSystemMenu(QMenu* menu);

    // The main window's content, built by the main widget's composition; the window owns it.
    void setMainWidget(QWidget* widget);
    QWidget* mainWidget() const;
    // Object that builds and routes the main widget; owned from here on (an earlier one is deleted).
    void setMainWidgetController(QObject* controller);
    QObject* mainWidgetController() const;
    // Shows the reconnect overlay over the main window on a connection loss while signed in.
    void setReconnectOverlay(std::function<void()> show);
    // Receives the taskbar badge count (0 clears it).
    void setTaskbarOverlayCount(std::function<void(int count)> setCount);

    bool isWindowShown() const;

public slots:
    void onUnreadConversationsCountChanged(uint count);

signals:
    // Every show and every hide of the window.
    void mainWindowVisibleChanged();

private:
    std::unique_ptr<MainWindowControllerPrivate> d;
};

} // namespace ui
