#pragma once

#include "ui/helpers/ApplicationShell.h"

#include <QLocale>
#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QWidget;

namespace brevont::domain {
class VoiceOfGodInteractor;
} // namespace brevont::domain
namespace ui::widgets {
class EmojiPopup;
} // namespace ui::widgets
namespace ui::style {
class SkinManager;
} // namespace ui::style

namespace ui {

class ApplicationPrivate;
class AuthWindowController;
class MainWindowController;

// The visible shell of the client: the UI language, the skin, the sign-in and main windows, the
// menus and the tray around them, and the quit confirmation. Built by the start-up code after the
// core services are published, destroyed before they go. The two window controllers swap the
// windows themselves; this object only decides which of them is the current window.
struct ApplicationOptions
{
    // The sign-in window stays hidden at start-up.
    bool startMinimized = false;
    // Server-pushed messages; none: no presenter.
    brevont::domain::VoiceOfGodInteractor* voiceOfGodInteractor = nullptr;
    // The operating system's language, followed while "ui/language" says so; empty: the system locale's.
    std::function<QLocale::Language()> systemLanguage;
    // Ends the event loop; empty: QCoreApplication::quit.
    std::function<void()> quit;
    // Where a language's catalogue is read from; empty: the compiled-in resource.
    std::function<QString(int language)> languageFile;
};

class Application : public QObject, public helpers::ApplicationShell
{
    Q_OBJECT

public:
    explicit Application(ApplicationOptions options = ApplicationOptions());
    ~Application() override;

    // Null before the constructor set it and after the destructor cleared it.
    static Application* instance();

    // The main window, the parent of message boxes and pop-ups; null once it is gone.
    QWidget* mainWindow() const override;
    // The sign-in window while the sign-in controller counts it as shown, else the main window.
    QWidget* currentWindow() const;
    style::SkinManager* skinManager() const override;
    // The shared emoji pop-up; null until the emoji pop-up exists.
    widgets::EmojiPopup* emojiPopup() const;
    AuthWindowController* authWindowController() const;
    MainWindowController* mainWindowController() const;

    void setLanguage(int language) override;
    // True when the program is quitting. Asks first unless a local configuration file is in use;
    // while the question is open another request raises it and answers false.
    bool requestQuit() override;
    // A second start of the program: the current window comes back on top.
    void showCurrentWindow();
    void hideCurrentWindow();
    // The tray icon's click: hides a visible current window, else brings it back on top.
    void toggleCurrentWindow();
    void showAboutWindow();
    // Ends the program without asking.
    void quit();

    // The menus and the tray join the shell when they exist; each is owned from then on and
    // deleted in the teardown order (tray first, menus last). A null object is allowed.
    void setSystemMenu(QObject* systemMenu, QMenu* menu);
    void setSystemMenuHandler(QObject* handler);
    void setTray(QObject* trayIcon, QObject* trayMenu);
    // Told (queued) whether the current window is visible, at once and after every show or hide of
    // either window.
    void setApplicationVisibilityListener(std::function<void(bool visible)> listener);

private:
    std::unique_ptr<ApplicationPrivate> d;
};

} // namespace ui
