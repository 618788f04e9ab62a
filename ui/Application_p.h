#pragma once

#include "ui/Application.h"
#include "ui/widgets/EmojiPopup.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class QTranslator;

namespace ui::zez {
class VoiceOfGod;
} // namespace ui::zez

namespace ui {

class ApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationPrivate(Application* q);

    void initLanguage(const std::function<QLocale::Language()>& systemLanguage);
    void loadLanguage(int language);
    void sayLanguageNotLoaded();
    void initSession();
    // Once a run, over the window that is up: saved passwords cannot be read or kept.
    void sayPasswordsNotKept();
    void onLoggedIn();
    void notifyVisibility();
    QWidget* currentWindow() const;

    Application* q;
    AuthWindowController* authWindowController = nullptr;
    MainWindowController* mainWindowController = nullptr;
    QTranslator* translator = nullptr;
    QObject* systemMenu = nullptr;
    QObject* systemMenuHandler = nullptr;
    style::SkinManager* skinManager = nullptr;
    QTimer bringToFrontTimer;
    QObject* trayIcon = nullptr;
    QObject* trayMenu = nullptr;
    zez::VoiceOfGod* voiceOfGod = nullptr;
    // Made at the first request (its picker renders every emoji), then kept for the program.
    std::unique_ptr<widgets::EmojiPopup> emojiPopup;
    std::function<void(bool)> visibilityListener;
    std::function<void()> quit;
    std::function<QString(int language)> languageFile;
    // A chosen language whose catalogue did not load, told to the user once a window can carry it.
    int languageNotLoaded = -1;
    bool passwordsNotKeptSaid = false;
    // The one open exit question; further requests raise it instead of asking again.
    bool quitQuestionOpen = false;
};

} // namespace ui
