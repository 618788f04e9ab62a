#pragma once

#include "core/session/SessionState.h"
#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/pages/DetachedPageWindow.h"
#include "ui/pages/PageServices.h"

#include <QObject>
#include <QPointer>

namespace ui::pages {

// What the page controllers share: one page, kept in the main window or, while the multi-window
// setting is on, in a window of its own, which signing out closes. Each controller's private
// class derives from it and says how its page's window looks and what closing it unloads.
template <class Page> class PageWidgetController : public QObject
{
public:
    using AttachDetach = diduda::AttachDetachController<diduda::DefaultWindowContainer, void>;

    // Called once by the owner's constructor: takes the page (the owner deletes it) and follows
    // the window-mode setting and the session.
    void keepPage(Page* newPage, const char* title)
    {
        page = newPage;
        windowTitle = title;
        attachDetach = new AttachDetach(newPage, this);
        connect(attachDetach, &diduda::BaseAttachDetachController::detachedContainerCreated, this,
            [this] { onDetachedContainerCreated(); });
        if (auto* settings = pageSettings()) {
            connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, this,
                [this] { applyWindowMode(); });
            connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, this,
                [this] { applyWindowMode(); });
        }
        if (auto* session = pageSession())
            connect(session, &core::SessionState::loggedOut, this, [this] { onLoggedOut(); });
    }

    // For pages whose title follows the language: the detached window is retitled.
    void followLanguage()
    {
        connect(page, &Page::languageChanged, this,
            [this] { retitleDetachedPageWindow(attachDetach->container(), windowTitle); });
    }

    void bringDetachedToFront()
    {
        if (attachDetach->isDetached())
            bringDetachedPageWindowToFront(attachDetach->container());
    }

    // An attached page that is still alive: the one to unload when another view becomes current.
    bool isAttachedPage() const { return attachDetach->isAttached() && page; }

    virtual void onLoggedOut() { closeDetachedWindow(); }

    QPointer<Page> page;
    AttachDetach* attachDetach = nullptr;

protected:
    // The window-mode setting is `multiWindow` now; false leaves the page where it is.
    virtual bool windowModeApplies(bool multiWindow)
    {
        Q_UNUSED(multiWindow)
        return true;
    }
    // Fills in the window's look (the title is set); false: no window set-up.
    virtual bool describeWindow(DetachedPageWindow& window) = 0;
    // The user closed the detached window: the page unloads what it shows.
    virtual void onWindowClosed() = 0;

    using Settings = brevont::domain::SettingsRepository;
    // A cascading window whose geometry the settings keep through `load` and `store`; false
    // without settings.
    static bool describeRememberedWindow(DetachedPageWindow& window, QSize minimumSize, QSize defaultSize,
        QByteArray (Settings::*load)() const, void (Settings::*store)(const QByteArray&))
    {
        Settings* settings = pageSettings();
        if (!settings)
            return false;
        window.minimumSize = minimumSize;
        window.defaultSize = defaultSize;
        window.placement = diduda::WindowGeometryController::Cascade;
        window.save = [settings, store](const QByteArray& bytes) { (settings->*store)(bytes); };
        window.savedGeometry = (settings->*load)();
        return true;
    }

    void closeDetachedWindow()
    {
        if (attachDetach->isDetached() && attachDetach->container())
            attachDetach->container()->close();
    }

private:
    void applyWindowMode()
    {
        auto* settings = pageSettings();
        if (!settings)
            return;
        const bool multiWindow = settings->multiWindowMode();
        if (!windowModeApplies(multiWindow))
            return;
        // Both do nothing when the page is already where the mode puts it.
        if (multiWindow)
            attachDetach->detach();
        else
            attachDetach->attach();
    }

    void onDetachedContainerCreated()
    {
        DetachedPageWindow window;
        window.title = windowTitle;
        if (!describeWindow(window))
            return;
        setUpDetachedPageWindow(attachDetach->container(), window, page, [this] {
            if (page)
                onWindowClosed();
        });
    }

    const char* windowTitle = nullptr;
};

} // namespace ui::pages
