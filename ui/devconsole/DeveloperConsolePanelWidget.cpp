#include "ui/devconsole/DeveloperConsolePanelWidget.h"

#include "core/Core.h"
#include "core/utils/EventSpy.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/menu/TextAction.h"
#include "domain/developer/DeveloperRepository.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Colors.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"
#include "ui/devconsole/DeveloperConsoleWidget.h"
#include "ui/widgets/OpenFileDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace ui::widgets {

namespace {

std::shared_ptr<brevont::domain::developer::DeveloperRepository> panelDeveloperRepository()
{
    core::Core* locator = core::Core::instance();
    return locator ? locator->developerRepository() : nullptr;
}

// What a chosen menu entry does, read before the menu goes.
enum class PanelMenuCommand { None, ShowConsole, OpenFile, RestartWithFile, RestartWithDefaults };

} // namespace

class DeveloperConsolePanelWidgetPrivate : public QObject
{
public:
    explicit DeveloperConsolePanelWidgetPrivate(DeveloperConsolePanelWidget* panel)
        : panel(panel)
    {
    }

    void openMenu();
    void chooseFile();

    DeveloperConsolePanelWidget* panel;
    diduda::PlainText* statusLabel = nullptr;
    diduda::IconedButton* settingsButton = nullptr;
};

void DeveloperConsolePanelWidgetPrivate::openMenu()
{
    const auto repository = panelDeveloperRepository();
    auto* menu = new QMenu(settingsButton);
    menu->setObjectName(QStringLiteral("DeveloperConsolePanelMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QFont font = menu->font();
    font.setPointSize(18);
    menu->setFont(font);

    const auto add = [menu](const QString& text, PanelMenuCommand command, const QString& path = QString()) {
        QAction* action = menu->addAction(text);
        action->setData(QVariantList { static_cast<int>(command), path });
        return action;
    };
    // A file's name may hold "&": shown as it stands, never a shortcut, and the path kept apart.
    const auto addFile = [add](const QString& path) {
        return add(diduda::menu::TextAction::literalText(path), PanelMenuCommand::RestartWithFile, path);
    };
    add(QStringLiteral("Show DevTools"), PanelMenuCommand::ShowConsole);
    menu->addSeparator();
    add(QStringLiteral("Open file..."), PanelMenuCommand::OpenFile);
    const std::optional<QString> inUse = repository ? repository->configFilePath() : std::nullopt;
    for (const QString& path : repository ? repository->recentConfigFiles() : QStringList()) {
        QAction* action = addFile(path);
        const bool current = inUse && *inUse == path;
        action->setCheckable(current);
        action->setChecked(current);
    }
    menu->addSeparator();
    for (const QString& path : repository ? repository->foundConfigFiles() : QStringList())
        addFile(path);
    menu->addSeparator();
    add(QStringLiteral("Restart with default configuration"), PanelMenuCommand::RestartWithDefaults);

    // The commands ask questions and restart in loops of their own, over a panel (and a menu) that
    // may go meanwhile: they run on the next turn, outside the menu, and check the panel first.
    QPointer<DeveloperConsolePanelWidget> alive(panel);
    connect(menu, &QMenu::triggered, menu, [repository, alive](QAction* action) {
        const QVariantList entry = action->data().toList();
        const auto command = static_cast<PanelMenuCommand>(entry.value(0).toInt());
        const QString path = entry.value(1).toString();
        QTimer::singleShot(0, qApp, [repository, alive, command, path] {
            switch (command) {
            case PanelMenuCommand::None:
                break;
            case PanelMenuCommand::ShowConsole:
                showDeveloperConsoleWindow();
                break;
            case PanelMenuCommand::OpenFile:
                if (alive)
                    alive->d->chooseFile();
                break;
            case PanelMenuCommand::RestartWithFile:
                if (repository)
                    repository->restartWithConfigFile(path);
                break;
            case PanelMenuCommand::RestartWithDefaults:
                if (repository)
                    repository->restartWithDefaultConfiguration();
                break;
            }
        });
    });
    menu->popup(settingsButton->mapToGlobal(QPoint(0, 0)));
}

void DeveloperConsolePanelWidgetPrivate::chooseFile()
{
    // A missing Desktop folder would open its parent with "Desktop" typed in as the file name.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    auto* reply = getOpenFileNameAsync(panel, QCoreApplication::translate("QObject", "Open File"), folder,
        QCoreApplication::translate("QObject", "Config files (*.brevontkv)"));
    reply->subscribe(panel, [](duzi::base::Reply<QString>* done) {
        const QString path = done->hasValue() ? done->value() : QString();
        if (path.isEmpty())
            return;
        if (const auto repository = panelDeveloperRepository())
            repository->restartWithConfigFile(path);
    });
}

DeveloperConsolePanelWidget::DeveloperConsolePanelWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<DeveloperConsolePanelWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("DeveloperConsolePanelWidget"));
    setFixedHeight(dpiScaledY(36));
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);

    const auto repository = panelDeveloperRepository();
    const std::optional<QString> path = repository ? repository->configFilePath() : std::nullopt;
    d->statusLabel = new diduda::PlainText(repository ? repository->configurationStatusText() : QString(), this);
    d->statusLabel->setToolTip(path.value_or(QString()));
    d->statusLabel->setFont(robotoNormalFontPt(8));
    d->statusLabel->setTextColor(blackAlpha180());
    d->statusLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    d->settingsButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/settings_button_top"), this);
    d->settingsButton->setFixedSize(dpiScaledSize(QSize(24, 24)));
    d->settingsButton->setIconSize(dpiScaledSize(QSize(18, 18)));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(5, 0, 5, 0)));
    layout->setSpacing(0);
    layout->addWidget(d->statusLabel);
    layout->addWidget(d->settingsButton, 0, Qt::AlignRight);

    connect(d->settingsButton, &diduda::IconedButton::clicked, d.get(), [p = d.get()] { p->openMenu(); });

    auto* spy = new brevont::utils::EventSpy(this, QEvent::MouseButtonRelease);
    connect(spy, &brevont::utils::EventSpy::received, spy, [] { showDeveloperConsoleWindow(); });
    connect(this, &QObject::destroyed, spy, &QObject::deleteLater);
}

DeveloperConsolePanelWidget::~DeveloperConsolePanelWidget() = default;

void DeveloperConsolePanelWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#ffdd5c")));
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace ui::widgets
