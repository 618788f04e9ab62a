#include "ui/devconsole/DeveloperConsoleWidget.h"

#include "core/Core.h"
#include "core/utils/DeferredCall.h"
#include "diduda/StandInTitleBar.h"
#include "domain/developer/DeveloperRepository.h"
#include "duzi/display/DisplayScale.h"
#include "ui/devconsole/DeveloperConsoleJsonViewWidget.h"
#include "ui/devconsole/DeveloperConsoleLottieWidget.h"
#include "ui/devconsole/DeveloperConsoleRoomsWidget.h"
#include "ui/devconsole/DeveloperConsoleToolsWidget.h"
#include "ui/devconsole/DeveloperConsoleWebViewWidget.h"
#include "ui/helpers/ApplicationShell.h"
#include "ui/helpers/WindowFront.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui::widgets {

namespace {

QPointer<DeveloperConsoleWidget>& openDeveloperConsole()
{
    static QPointer<DeveloperConsoleWidget> console;
    return console;
}

std::shared_ptr<brevont::domain::developer::DeveloperRepository> consoleDeveloperRepository()
{
    core::Core* locator = core::Core::instance();
    return locator ? locator->developerRepository() : nullptr;
}

QJsonObject consoleJsonObject(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

class DeveloperConsoleWidgetPrivate : public QObject
{
public:
    explicit DeveloperConsoleWidgetPrivate(DeveloperConsoleWidget* window)
        : window(window)
    {
    }

    void createPages();
    void createTabs();
    void reloadConfiguration();
    // A sign-out reports three changes at once: they reload the views once, on the next turn.
    void reloadConfigurationSoon();
    // Read-only views keep their tree when their text is the same.
    void setViewJson(DeveloperConsoleJsonViewWidget* view, QString& shown, const QString& text);

    DeveloperConsoleWidget* window;
    QTabWidget* outerTabs = nullptr;
    DeveloperConsoleJsonViewWidget* configFileView = nullptr;
    DeveloperConsoleJsonViewWidget* serverBootstrapView = nullptr;
    DeveloperConsoleJsonViewWidget* clientDefaultsView = nullptr;
    DeveloperConsoleJsonViewWidget* inUseView = nullptr;
    DeveloperConsoleJsonViewWidget* runtimeOverrideView = nullptr;
    DeveloperConsoleToolsWidget* toolsPage = nullptr;
    DeveloperConsoleRoomsWidget* roomsPage = nullptr;
    DeveloperConsoleWebViewWidget* webViewsPage = nullptr;
    DeveloperConsoleLottieWidget* lottiePage = nullptr;
    brevont::utils::DeferredCall reloadCall { 0 };
    QString shownConfigFile;
    QString shownServerBootstrap;
    QString shownClientDefaults;
    QString shownInUse;
};

void DeveloperConsoleWidgetPrivate::createPages()
{
    configFileView = new DeveloperConsoleJsonViewWidget(window);
    clientDefaultsView = new DeveloperConsoleJsonViewWidget(window);
    serverBootstrapView = new DeveloperConsoleJsonViewWidget(window);
    runtimeOverrideView = new DeveloperConsoleJsonViewWidget(window);
    inUseView = new DeveloperConsoleJsonViewWidget(window);
    runtimeOverrideView->setEditable(true);
    toolsPage = new DeveloperConsoleToolsWidget(window);
    roomsPage = new DeveloperConsoleRoomsWidget(window);
    webViewsPage = new DeveloperConsoleWebViewWidget(window);
    lottiePage = new DeveloperConsoleLottieWidget(window);
}

void DeveloperConsoleWidgetPrivate::createTabs()
{
    outerTabs = new QTabWidget(window);
    auto* innerTabs = new QTabWidget(window);
    innerTabs->addTab(inUseView, QStringLiteral("What is actually in use"));
    innerTabs->addTab(runtimeOverrideView, QStringLiteral("Runtime override"));
    innerTabs->addTab(configFileView, QStringLiteral("Config file"));
    innerTabs->addTab(serverBootstrapView, QStringLiteral("Server Bootstrap"));
    innerTabs->addTab(clientDefaultsView, QStringLiteral("Client defaults"));

    outerTabs->addTab(toolsPage, QStringLiteral("DevTools"));
    outerTabs->addTab(roomsPage, QStringLiteral("Rooms"));
    outerTabs->addTab(innerTabs, QStringLiteral("Configuration"));
    outerTabs->addTab(webViewsPage, QStringLiteral("Web Views"));
    outerTabs->addTab(lottiePage, QStringLiteral("Lottie"));

    connect(runtimeOverrideView, &DeveloperConsoleJsonViewWidget::edited, this, [](const QJsonObject& json) {
        if (const auto repository = consoleDeveloperRepository())
            repository->setRuntimeOverride(json);
    });
}

void DeveloperConsoleWidgetPrivate::setViewJson(DeveloperConsoleJsonViewWidget* view, QString& shown, const QString& text)
{
    if (text == shown && !shown.isNull())
        return;
    shown = text.isNull() ? QStringLiteral("") : text;
    view->setJson(consoleJsonObject(text));
}

void DeveloperConsoleWidgetPrivate::reloadConfiguration()
{
    reloadCall.stop();
    const auto repository = consoleDeveloperRepository();
    if (!repository)
        return;
    setViewJson(serverBootstrapView, shownServerBootstrap, repository->serverBootstrapContents());
    setViewJson(configFileView, shownConfigFile, repository->configFileContents());
    setViewJson(clientDefaultsView, shownClientDefaults, repository->clientDefaultsContents());
    // Always: a change drops edits not applied.
    runtimeOverrideView->setJson(consoleJsonObject(repository->runtimeOverrideContents()));
    setViewJson(inUseView, shownInUse, repository->resultedConfigContents());
}

void DeveloperConsoleWidgetPrivate::reloadConfigurationSoon()
{
    reloadCall.call([this] { reloadConfiguration(); });
}

DeveloperConsoleWidget::DeveloperConsoleWidget()
    : QWidget(nullptr)
    , d(std::make_unique<DeveloperConsoleWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("DeveloperConsoleWidget"));
    setWindowFlag(Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Developer console"));

    d->createPages();
    d->createTabs();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new diduda::StandInTitleBar(this));
    layout->addWidget(d->outerTabs);

    if (const auto repository = consoleDeveloperRepository()) {
        using Repository = brevont::domain::developer::DeveloperRepository;
        const auto reload = [p = d.get()] { p->reloadConfigurationSoon(); };
        connect(repository.get(), &Repository::serverBootstrapContentsChanged, d.get(), reload);
        connect(repository.get(), &Repository::runtimeOverrideContentsChanged, d.get(), reload);
        connect(repository.get(), &Repository::resultedConfigContentsChanged, d.get(), reload);
    }
    d->reloadConfiguration();
}

DeveloperConsoleWidget::~DeveloperConsoleWidget() = default;

void createDeveloperConsoleWindow()
{
    auto* console = new DeveloperConsoleWidget;
    openDeveloperConsole() = console;
    console->setMinimumSize(dpiScaledSize(QSize(740, 480)));
    console->show();
    console->setAttribute(Qt::WA_DeleteOnClose);

    helpers::ApplicationShell* shell = helpers::applicationShell();
    QWidget* mainWindow = shell ? shell->mainWindow() : nullptr;
    QScreen* screen = mainWindow ? mainWindow->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint centre = screen->availableGeometry().center();
    console->move(centre.x() - console->width() / 2, centre.y() - console->height() / 2);
}

void showDeveloperConsoleWindow()
{
    if (!openDeveloperConsole())
        createDeveloperConsoleWindow();
    helpers::bringWindowToFront(openDeveloperConsole());
}

DeveloperConsoleWidget* developerConsoleWindow()
{
    return openDeveloperConsole();
}

void closeDeveloperConsoleWindow()
{
    delete openDeveloperConsole().data();
}

} // namespace ui::widgets
