/*
 * Connects the General page to the settings store in both directions. Signals from the page write
 * one setting each, and some also act at once on the running program, such as the interface
 * language and the microphone hotkey. reload goes the other way and shows the stored values with
 * the page's signals blocked, so that showing a value never writes it. The language rows are added
 * on construction, before a reload can select one of them.
 */
#include "ui/settings/GeneralPageController.h"

#include "core/Core.h"
#include "core/languages/Languages.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/router/Router.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/helpers/ApplicationShell.h"
#include "ui/settings/GeneralPage.h"
#include "ui/settings/TwoStepVerificationDialogController.h"
#include "ui/settings/TwoStepVerificationSettings.h"

#include <QPointer>

namespace ui::settings {

namespace {

// Looked up at each use and not kept, so no stale pointer is held. Null when there is no core;
// callers then skip the read or write.
brevont::domain::SettingsRepository* generalSettings()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

// A QObject so that it can be the receiver of the page's connections, which end with it, and the
// parent of the verification controller.
class GeneralPageControllerPrivate : public QObject
{
public:
    // The page is handed out by page() and may be deleted along with a parent widget; the QPointer
    // then turns null.
    QPointer<GeneralPage> page;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey;
    TwoStepVerificationDialogController* twoStepVerification = nullptr;
};

GeneralPageController::GeneralPageController(std::shared_ptr<core::rooms::RoomMicHotkey> hotkey)
    : d(std::make_unique<GeneralPageControllerPrivate>())
{
    d->hotkey = std::move(hotkey);
    d->twoStepVerification = new TwoStepVerificationDialogController(d.get());
    // The page takes over the verification widget, while the controller behind that widget stays a
    // child of d.
    d->page = new GeneralPage(d->twoStepVerification->widget());
    for (int language : core::supportedLanguages()) {
        // The name is in the language itself and serves as both texts of the row, so these rows
        // need no retranslation.
        const QString name = core::languageNativeName(language);
        d->page->addLanguage(name, name, language);
    }

    GeneralPageControllerPrivate* p = d.get();
    connect(d->page, &GeneralPage::defaultOnlineStatusChanged, p, [](int id) {
        if (auto* settings = generalSettings())
            settings->setUserDefaultOnlineStatus(id);
    });
    connect(d->page, &GeneralPage::languageChanged, p, [](int id) {
        // The translation switches first, so the stored number never names a language not shown.
        if (auto* shell = ui::helpers::applicationShell())
            shell->setLanguage(core::toSupportedLanguage(id));
        if (auto* settings = generalSettings())
            settings->setLanguageId(id);
    });
    connect(d->page, &GeneralPage::startPageTypeChanged, p, [](brevont::domain::StartPageType type) {
        if (auto* settings = generalSettings())
            settings->setStartingPage(static_cast<int>(type));
    });
    // Stores the choice and also hands it to the live hotkey, so it applies without a restart.
    // int(key) restores the full code of modifier and key.
    connect(d->page, &GeneralPage::micHotkeyChanged, p, [p](Qt::Modifier key) {
        if (auto* settings = generalSettings())
            settings->setMicHotkey(int(key));
        if (p->hotkey)
            p->hotkey->setHotkey(int(key));
    });
    connect(d->page, &GeneralPage::myStatusAwayAfterInactivityChanged, p, [](bool enabled) {
        if (auto* settings = generalSettings())
            settings->setSetStatusAwayAfterInactivity(enabled);
    });
    connect(d->page, &GeneralPage::autologinChanged, p, [](bool enabled) {
        if (auto* settings = generalSettings())
            settings->setAutoLoginEnabled(enabled);
    });
    // Also records that the start-up default was changed, so this must run for the user's own
    // choice only; the blocked signals in reload ensure that.
    connect(d->page, &GeneralPage::autostartChanged, p, [](bool enabled) {
        if (auto* settings = generalSettings()) {
            settings->setStartWithWindows(enabled);
            settings->setStartAppDefaultChanged();
        }
    });
}

GeneralPageController::~GeneralPageController()
{
    // Runs before d is released, so the page goes while its verification controller still exists.
    // If the page is already gone, the pointer is null and the delete does nothing.
    delete d->page.data();
}

void GeneralPageController::close()
{
    d->twoStepVerification->closeDialogs();
}

QWidget* GeneralPageController::page()
{
    return d->page;
}

// Without a page or a store, nothing is changed and the page keeps what it shows.
void GeneralPageController::reload()
{
    auto* settings = generalSettings();
    if (!d->page || !settings)
        return;
    // The switches report every change of state, also this one: what is shown now came from the
    // store and must not be written back (nor mark the start-up default as the user's choice).
    const QSignalBlocker blocker(d->page.data());
    d->page->setDefaultOnlineStatus(
        static_cast<brevont::domain::UserDefaultOnlineStatus>(settings->userDefaultOnlineStatus()));
    d->page->setLanguage(settings->language());
    d->page->setMyStatusAwayAfterInactivity(settings->setStatusAwayAfterInactivity());
    // With a local configuration file the program never signs in by itself: the switch says so
    // and the stored choice stays for a start without one.
    const core::Core* services = core::Core::instance();
    // Counts as allowed when there is no core or router to ask. If it is not allowed and the
    // stored choice is on, the switch shows false && true, that is off, and the blocked signal
    // keeps that from being stored.
    const bool autologinAllowed = !services || !services->router() || services->router()->isAutoLoginAllowed();
    d->page->setAutologinAvailable(autologinAllowed);
    d->page->setAutologin(autologinAllowed && settings->autoLoginEnabled());
    d->page->setStartPageType(static_cast<brevont::domain::StartPageType>(settings->startingPage()));
    // Only shows the stored hotkey; the live one is set from the page's signal and is not touched
    // here.
    d->page->setMicHotkey(settings->micHotkey());
    d->page->setAutostart(settings->isStartWithWindowsEnabled());
}

} // namespace ui::settings
