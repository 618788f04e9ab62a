/*
 * Runs the settings body and its page controllers, whether the body sits in the main window or in
 * a window of its own. Page controllers are made at the first selection or first show; after that,
 * a category change while the settings are shown closes the old page and reloads the new one. The
 * shown flag and the current category are shared by selecting, showing, hiding and the closing of
 * the detached window. The stored multi-window setting drives detaching and attaching, and a new
 * container is set up when the attach/detach controller signals its creation.
 */
#include "ui/settings/SettingsWidgetController.h"
#include "ui/settings/SettingsWidgetController_p.h"

#include "core/Core.h"
#include "core/session/SessionController.h"
#include "core/utils/EventSpy.h"
#include "diduda/FocusFrame.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/pages/DetachedPageWindow.h"
#include "ui/settings/AppearancePageController.h"
#include "ui/settings/CaptionedPageController.h"
#include "ui/settings/GeneralPageController.h"
#include "ui/settings/SoundsAndNotificationsPageController.h"
#include "ui/settings/ChatRoomPageController.h"
#include "ui/settings/MessagingPageController.h"
#include "ui/settings/PageController.h"
#include "ui/settings/PrivacyPageController.h"
#include "ui/settings/SettingsSidePanel.h"
#include "ui/settings/SettingsWidget.h"
#include "ui/settings/VideoAndAudioPageController.h"

#include <QCoreApplication>
#include <QTimer>

namespace ui::settings {

namespace {

// Only marks the text for extraction under the General context. The pointer still holds the source
// text, which both the window set-up and the retitling after a language change receive.
const char* const kSettingsWindowTitle = QT_TRANSLATE_NOOP("General", "Brevont Settings");

// Looked up anew at each use instead of being cached. Null without a core, so callers check before
// using it.
brevont::domain::SettingsRepository* settingsRepository()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

PageControllerFactory defaultPageControllerFactory(std::shared_ptr<core::rooms::RoomMicHotkey> hotkey)
{
    // The lambda holds its own shared reference to the hotkey, so the hotkey lives at least as
    // long as the factory. A call makes a fresh controller; keeping one per category is up to
    // createPages.
    return [hotkey](SettingsCategory category) -> std::shared_ptr<PageController> {
        switch (category) {
        case SettingsCategory::General:
            return std::make_shared<GeneralPageController>(hotkey);
        case SettingsCategory::Privacy:
            return std::make_shared<PrivacyPageController>();
        case SettingsCategory::SoundNotification:
            return std::make_shared<SoundsAndNotificationsPageController>();
        case SettingsCategory::Messaging:
            return std::make_shared<MessagingPageController>();
        case SettingsCategory::ChatRoom:
            return std::make_shared<ChatRoomPageController>();
        case SettingsCategory::Appearance:
            return std::make_shared<AppearancePageController>();
        case SettingsCategory::VideoAudio:
            return std::make_shared<VideoAndAudioPageController>();
        // A category without a case of its own gets the captioned page, which is told its
        // category. A new category therefore yields a page even before it has a dedicated
        // controller.
        default:
            return std::make_shared<CaptionedPageController>(category);
        }
    };
}

// Makes one controller per category, hands their pages to the body and selects the given category
// in both the panel and the body. Callers run it only while the page map is empty; a second run
// would replace the controllers and add pages again.
void SettingsWidgetControllerPrivate::createPages(SettingsCategory category)
{
    QMap<SettingsCategory, std::shared_ptr<PageController>> made;
    for (int i = 0; i < kSettingsCategoryCount; ++i) {
        // Relies on the categories being numbered from 0 without gaps up to
        // kSettingsCategoryCount.
        const auto key = static_cast<SettingsCategory>(i);
        made.insert(key, factory(key));
    }
    // Leaving multi-window mode on the Appearance page shows the settings again where they now are.
    if (auto* appearance = dynamic_cast<QObject*>(made.value(SettingsCategory::Appearance).get())) {
        // The connection is made by name because the factory may supply a controller of another
        // type. Checking for the signal first avoids a failed connect and its runtime warning.
        if (appearance->metaObject()->indexOfSignal("multiWindowModeChanged()") >= 0)
            QObject::connect(appearance, SIGNAL(multiWindowModeChanged()), q, SLOT(onWindowModeChangedOnPage()));
    }
    pages = made;
    QVector<QPair<SettingsCategory, QWidget*>> collected;
    // QMap iterates in key order, so the pages reach the body in category order. A factory that
    // returned null leaves a null page in the list.
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        collected.append({ it.key(), it.value() ? it.value()->page() : nullptr });
    if (sidePanel)
        sidePanel->setCurrentCategory(category);
    if (settingsWidget) {
        // The pages go in before one is made current, since setCurrentPage has to find the page of
        // the category.
        settingsWidget->addPages(collected);
        settingsWidget->setCurrentPage(category);
    }
}

// Null before the pages exist or when the factory gave nothing for the category, because
// QMap::value then returns an empty pointer. The map keeps ownership, so the result must not be
// deleted.
PageController* SettingsWidgetControllerPrivate::currentPageController() const
{
    return pages.value(currentCategory).get();
}

// Brings the body in line with the stored mode, both when the current user becomes known and when
// the setting changes. The Back button is shown only outside multi-window mode.
void SettingsWidgetControllerPrivate::applyWindowMode()
{
    auto* settings = settingsRepository();
    if (!settings)
        return;
    const bool multiWindowMode = settings->multiWindowMode();
    if (sidePanel)
        sidePanel->setBackButtonVisible(!multiWindowMode);
    if (multiWindowMode) {
        attachDetachController->detach();
        return;
    }
    QWidget* window = detachedWindow();
    if (!window)
        return;
    // The change may come from a click inside that very window: it goes once the click is over.
    window->hide();
    // The mode is read again when the timer fires, as it may have been switched back in the
    // meantime. With this object as context, the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        auto* store = settingsRepository();
        if (store && !store->multiWindowMode())
            attachDetachController->attach();
    });
}

// Runs when the attach/detach controller reports a new container, and gives that window its title,
// sizes, placement and saved geometry. Without a repository the window is left as it was created.
void SettingsWidgetControllerPrivate::setUpDetachedWindow()
{
    auto* settings = settingsRepository();
    if (!settings)
        return;
    pages::DetachedPageWindow window;
    window.title = kSettingsWindowTitle;
    window.minimumSize = QSize(911, 622);
    window.defaultSize = QSize(911, 622);
    window.placement = diduda::WindowGeometryController::Cascade;
    window.save = [settings](const QByteArray& bytes) { settings->setSettingsWidgetGeometry(bytes); };
    window.savedGeometry = settings->settingsWidgetGeometry();
    // Closing the window hides the settings for the page only; the main window is not told.
    pages::setUpDetachedPageWindow(detachedWindow(), window, settingsWidget, [this] {
        // hideSettings clears the flag before it closes the window, so this callback then returns
        // early and the page is not closed twice. When the user closes the window the flag is
        // still set, and the page is closed here.
        if (!shown)
            return;
        shown = false;
        if (PageController* page = currentPageController())
            page->close();
    });
}

// The container while the body is detached, null while it is embedded. Callers use this to tell
// whether there is a separate window to act on.
QWidget* SettingsWidgetControllerPrivate::detachedWindow() const
{
    return attachDetachController->isDetached() ? attachDetachController->container() : nullptr;
}

SettingsWidgetController::SettingsWidgetController(
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey, PageControllerFactory factory)
    : d(std::make_unique<SettingsWidgetControllerPrivate>(this))
{
    // A factory passed in replaces the default one entirely, and the hotkey is then not used.
    d->factory = factory ? std::move(factory) : defaultPageControllerFactory(std::move(hotkey));

    d->sidePanel = new SettingsSidePanel();
    connect(d->sidePanel, &SettingsSidePanel::backButtonClicked, this,
        &SettingsWidgetController::closeSettingsRequested);
    connect(d->sidePanel, &SettingsSidePanel::categoryButtonClicked, this,
        [this](SettingsCategory category) { selectCategory(category); });
    connect(d->sidePanel, &SettingsSidePanel::logOutButtonClicked, this, [] {
        auto* core = core::Core::instance();
        if (core && core->sessionController())
            core->sessionController()->logout();
    });

    d->settingsWidget = new SettingsWidget(d->sidePanel);
    d->settingsWidget->setObjectName(QStringLiteral("SettingsWidget"));
    connect(d->settingsWidget, &SettingsWidget::languageChanged, d.get(),
        [this] { pages::retitleDetachedPageWindow(d->detachedWindow(), kSettingsWindowTitle); });
    // Activation changes before the pages exist find no page to tell.
    auto* activation = new brevont::utils::EventSpy(d->settingsWidget, QEvent::WindowActivate, d->settingsWidget);
    // The private part is the context of this connection, so it ends when that part is destroyed.
    // The page is looked up when the event arrives, so the one current at that moment is told.
    connect(activation, &brevont::utils::EventSpy::received, d.get(), [this] {
        if (PageController* page = d->currentPageController())
            page->activate();
    });
    auto* deactivation
        = new brevont::utils::EventSpy(d->settingsWidget, QEvent::WindowDeactivate, d->settingsWidget);
    connect(deactivation, &brevont::utils::EventSpy::received, d.get(), [this] {
        if (PageController* page = d->currentPageController())
            page->deactivate();
    });

    // Must exist before the repository signals are connected below: applyWindowMode and
    // detachedWindow use this pointer without a null check.
    d->attachDetachController = new diduda::AttachDetachController<diduda::DefaultWindowContainer, void>(
        d->settingsWidget.data(), d.get());
    connect(d->attachDetachController, &diduda::BaseAttachDetachController::detachedContainerCreated, d.get(),
        [this] { d->setUpDetachedWindow(); });

    // The constructor does not apply the mode itself; that waits for one of these two signals.
    if (auto* settings = settingsRepository()) {
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            [this] { d->applyWindowMode(); });
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
            [this] { d->applyWindowMode(); });
    }
}

// Members go first: the factory (with the hotkey), then the page controllers with their pages;
// the attach/detach controller, a child of the private part, then deletes the body.
SettingsWidgetController::~SettingsWidgetController() = default;

QWidget* SettingsWidgetController::widget() const
{
    return d->attachDetachController->widget();
}

// Works while hidden too, but then only moves the selection; the page is reloaded at the next
// showSettings. While shown on General, choosing Privacy closes General, then reloads Privacy.
// Choosing the category already shown closes and reloads the same page.
void SettingsWidgetController::selectCategory(SettingsCategory category)
{
    // The enum may carry a value outside the page range, for example from a cast; such a value
    // leaves the selection untouched.
    if (static_cast<int>(category) < 0 || static_cast<int>(category) >= kSettingsCategoryCount)
        return;
    if (d->pages.isEmpty())
        d->createPages(category);
    const SettingsCategory previous = d->currentCategory;
    // Set before currentPageController is called below, which must return the new page; the old
    // one is reached through previous.
    d->currentCategory = category;
    if (d->shown) {
        if (PageController* page = d->pages.value(previous).get())
            page->close();
        if (PageController* page = d->currentPageController())
            page->reload();
    }
    if (d->sidePanel)
        d->sidePanel->setCurrentCategory(category);
    if (d->settingsWidget)
        d->settingsWidget->setCurrentPage(category);
}

SettingsCategory SettingsWidgetController::currentCategory() const
{
    return d->currentCategory;
}

void SettingsWidgetController::showSettings()
{
    if (d->pages.isEmpty())
        d->createPages(d->currentCategory);
    // Only the step from hidden to shown reloads the page and moves the focus. A repeated call
    // goes straight to raising the window.
    if (!d->shown) {
        d->shown = true;
        if (PageController* page = d->currentPageController())
            page->reload();
        // Opened from the keys, the settings take them on the page's row, not on whatever the
        // page last had (Back, when they were left with the keys).
        if (d->sidePanel && diduda::lastInputWasKey())
            d->sidePanel->focusCurrentCategory();
    }
    // A window whose mode was just left stays hidden until it goes (the Appearance page shows the
    // settings again right after the change).
    auto* settings = settingsRepository();
    QWidget* window = d->detachedWindow();
    if (window && (!settings || settings->multiWindowMode()))
        pages::bringDetachedPageWindowToFront(window);
}

void SettingsWidgetController::hideSettings()
{
    if (!d->shown)
        return;
    // Cleared before the window is closed, because the window's close callback checks this flag.
    d->shown = false;
    if (d->sidePanel)
        d->sidePanel->cancelPendingFocus();
    if (PageController* page = d->currentPageController())
        page->close();
    if (QWidget* window = d->detachedWindow())
        window->close();
}

bool SettingsWidgetController::isShown() const
{
    return d->shown;
}

void SettingsWidgetController::hideSettingsAndReset()
{
    // Hiding first means selectCategory finds the flag cleared, so it moves to General without
    // closing or reloading a page.
    hideSettings();
    if (d->currentCategory != SettingsCategory::General)
        selectCategory(SettingsCategory::General);
}

// Connected by its name in createPages, so it must remain a slot with this exact signature. The
// request asks for no animated transition.
void SettingsWidgetController::onWindowModeChangedOnPage()
{
    emit openSettingsRequested(false);
}

} // namespace ui::settings
