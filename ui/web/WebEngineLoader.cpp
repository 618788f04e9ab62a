#include "ui/web/WebEngineLoader.h"

#include "ui/web/WebEngineModule.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "core/network/SchemeHandlers.h"
#include "core/network/Schemes.h"
#include "core/qos/QosLogger.h"
#include "core/session/MyUserInfo.h"
#include "domain/settings/SettingsRepository.h"
#include "diduda/base/SharedOpenGl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QPluginLoader>

#include <unistd.h>

namespace ui::widgets::web {
namespace {

struct LoaderState
{
    bool tried = false;
    WebEngineModule* loaded = nullptr;
    WebEngineModule* override = nullptr;
};

LoaderState& loaderState()
{
    static LoaderState state;
    return state;
}

core::MyUserInfo* pagesOwnUser()
{
    core::Core* core = core::Core::instance();
    return core ? core->myUserInfo() : nullptr;
}

brevont::domain::SettingsRepository* pagesApplicationSettings()
{
    core::Core* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

PageServices programPageServices()
{
    PageServices services;
    services.isUserLoaded = [] { return pagesOwnUser() && pagesOwnUser()->isLoaded(); };
    services.userId = [] { return pagesOwnUser() ? pagesOwnUser()->uid() : 0; };
    services.userAgent = [] { return pagesOwnUser() ? pagesOwnUser()->userAgent() : QString(); };
    services.profileCacheVersion
        = [] { return pagesApplicationSettings() ? pagesApplicationSettings()->qtWebEngineProfileCacheVersion() : 0; };
    services.setProfileCacheVersion = [](int version) {
        if (pagesApplicationSettings())
            pagesApplicationSettings()->setQtWebEngineProfileCacheVersion(version);
    };
    services.qosLog = [](const core::qos::QosEventData& record) { core::qos::log(record); };
    services.focusUpdate = [](int value) {
        if (core::events::Bus::isInitialized())
            core::events::Bus::send(new core::events::FocusUpdate(value));
    };
    return services;
}

namespace {

WebEngineModule* loadModule()
{
    // The engine aborts the whole program when it finds no OpenGL context to share, as on the
    // display-less platforms: there pages stay empty instead.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        qWarning().noquote() << "Web pages stay empty: the web engine needs a display, not" << platform;
        return nullptr;
    }
    // The engine's own sandbox refuses to start as root; the user can still force it either way.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine's contexts share with the process-wide one; without it pages cannot be shown.
    if (!diduda::base::ensureSharedOpenGlContext()) {
        qWarning().noquote() << "Web pages stay empty: no OpenGL context to share with the web engine";
        return nullptr;
    }
    // The engine's views are Qt Quick widgets. Drawn with OpenGL they make every update of their
    // window go through OpenGL, the whole window each time; without a graphics card that is a
    // software rasterizer taking most of the program's processor time in a busy room. The software
    // scene graph draws them into the window's own backing store (and the engine composes in
    // software). The first Qt Quick window reads the choice; a backend the user names still holds.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(webEngineModuleFileName());
    // Never unloaded: engine threads and the pages' widgets live until the program ends.
    auto* loader = new QPluginLoader(path);
    loader->setLoadHints(QLibrary::PreventUnloadHint);
    QObject* instance = loader->instance();
    auto* module = qobject_cast<WebEngineModule*>(instance);
    if (!module) {
        qWarning().noquote() << "Web pages stay empty: cannot load" << path << "-" << loader->errorString();
        delete loader;
        return nullptr;
    }
    namespace schemes = core::network::schemes;
    module->setUrlSchemeHandlers({ { schemes::achievementsScheme(), &schemes::handler::handleAchievementUrl },
        { schemes::giftsScheme(), &schemes::handler::handleGiftIconUrl },
        { schemes::resourcesScheme(), &schemes::handler::handleResourceUrl } });
    module->setPageServices(programPageServices());
    return module;
}

} // namespace

QString webEngineModuleFileName()
{
    return QStringLiteral("libbrevont_webengine.so");
}

WebEngineModule* webEngineModule()
{
    LoaderState& state = loaderState();
    if (state.override)
        return state.override;
    if (!state.tried) {
        state.tried = true;
        state.loaded = loadModule();
    }
    return state.loaded;
}

QString reportedPageAddress(QWebEnginePage* page)
{
    // A page exists only once the module is loaded: this never loads it.
    WebEngineModule* module = page ? webEngineModule() : nullptr;
    if (!module)
        return QString();
    return module->pageUrl(page)
        .adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString();
}

void overrideWebEngineModule(WebEngineModule* module)
{
    loaderState().override = module;
}

} // namespace ui::widgets::web
