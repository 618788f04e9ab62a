#include "ui/settings/SettingsWidgetController.h"
#include "ui/settings/SettingsWidgetController_p.h"

#include "core/Core.h"
#include "core/utils/EventSpy.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/pages/DetachedPageWindow.h"
#include "ui/widgets/CaptionedPage.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

const char* const kCategoryNames[] = {
    QT_TRANSLATE_NOOP("General", "General"),
    QT_TRANSLATE_NOOP("General", "Privacy"),
    QT_TRANSLATE_NOOP("General", "Messaging"),
    QT_TRANSLATE_NOOP("General", "Chat Room"),
    QT_TRANSLATE_NOOP("General", "Video & Audio"),
    QT_TRANSLATE_NOOP("General", "Sound & Notifications"),
    QT_TRANSLATE_NOOP("General", "Appearance"),
};
constexpr int kCategoryCount = 7;
constexpr int kAppearance = 6;
const char* const kSettingsWindowTitle = QT_TRANSLATE_NOOP("General", "Brevont Settings");

brevont::domain::SettingsRepository* settingsRepository()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

void SettingsWidgetControllerPrivate::applyWindowMode()
{
    auto* settings = settingsRepository();
    if (!settings)
        return;
    const bool multiWindowMode = settings->multiWindowMode();
    // Without the main window's settings view there is no way back from the pages.
    if (backButton)
        backButton->setVisible(!multiWindowMode);
    // Both do nothing when the body is already where the mode puts it.
    if (multiWindowMode)
        attachDetach->detach();
    else
        attachDetach->attach();
}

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
    // Closing the window only hides the settings; the main window is not told.
    pages::setUpDetachedPageWindow(detachedWindow(), window, body, [this] { shown = false; });
}

QWidget* SettingsWidgetControllerPrivate::detachedWindow() const
{
    return attachDetach->isDetached() ? attachDetach->container() : nullptr;
}

SettingsWidgetController::SettingsWidgetController(std::shared_ptr<core::rooms::RoomMicHotkey> hotkey)
    : d(std::make_unique<SettingsWidgetControllerPrivate>())
{
    d->hotkey = std::move(hotkey);
    d->body = new QWidget();
    d->body->setObjectName(QStringLiteral("SettingsWidget"));
    auto* side = new QVBoxLayout();
    auto* back = new QPushButton(QCoreApplication::translate("General", "Back"), d->body);
    back->setObjectName(QStringLiteral("SettingsWidget_BackButton"));
    d->backButton = back;
    side->addWidget(back);
    d->categories = new QButtonGroup(d->body);
    d->pages = new QStackedWidget(d->body);
    for (int i = 0; i < kCategoryCount; ++i) {
        const QString name = QCoreApplication::translate("General", kCategoryNames[i]);
        // "Video & Audio": a button would take the "&" for a shortcut mark.
        auto* button = new QPushButton(QString(name).replace(QLatin1Char('&'), QLatin1String("&&")), d->body);
        button->setCheckable(true);
        button->setObjectName(QStringLiteral("SettingsWidget_Category%1").arg(i));
        d->categories->addButton(button, i);
        side->addWidget(button);
        auto* page = new widgets::CaptionedPage(QStringLiteral("SettingsWidget_Page%1").arg(i), name);
        if (i == kAppearance) {
            d->multiWindow = new QCheckBox(QCoreApplication::translate("General", "Multi-window mode"), page);
            d->multiWindow->setObjectName(QStringLiteral("SettingsWidget_MultiWindowSwitch"));
            static_cast<QVBoxLayout*>(page->layout())->addWidget(d->multiWindow, 0, Qt::AlignHCenter);
        }
        d->pages->addWidget(page);
    }
    side->addStretch();
    auto* layout = new QHBoxLayout(d->body);
    layout->addLayout(side);
    layout->addWidget(d->pages, 1);

    connect(back, &QPushButton::clicked, this, &SettingsWidgetController::closeSettingsRequested);
    connect(d->categories, QOverload<int>::of(&QButtonGroup::idClicked), this,
        [this](int id) { selectPage(id); });
    d->attachDetach
        = new diduda::AttachDetachController<diduda::DefaultWindowContainer, void>(d->body.data(), d.get());
    connect(d->attachDetach, &diduda::BaseAttachDetachController::detachedContainerCreated, d.get(),
        [this] { d->setUpDetachedWindow(); });
    auto* languageSpy = new brevont::utils::EventSpy(d->body, QEvent::LanguageChange, d->body);
    connect(languageSpy, &brevont::utils::EventSpy::received, d.get(),
        [this] { pages::retitleDetachedPageWindow(d->detachedWindow(), kSettingsWindowTitle); });
    connect(d->multiWindow, &QCheckBox::toggled, this, [this](bool on) {
        auto* settings = settingsRepository();
        if (!settings || settings->multiWindowMode() == on)
            return;
        settings->setMultiWindowMode(on);
        // Shown again wherever the new mode has just put them.
        emit openSettingsRequested(false);
    });
    if (auto* settings = settingsRepository()) {
        auto sync = [this, settings] {
            if (!d->multiWindow)
                return;
            const QSignalBlocker blocker(d->multiWindow);
            d->multiWindow->setChecked(settings->hasCurrentUser() && settings->multiWindowMode());
        };
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, this, sync);
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, this, sync);
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
            [this] { d->applyWindowMode(); });
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            [this] { d->applyWindowMode(); });
    }
    selectPage(0);
}

// The attach/detach controller, a child of the private part, deletes the body with its holder or
// its window.
SettingsWidgetController::~SettingsWidgetController() = default;

QWidget* SettingsWidgetController::widget() const
{
    return d->attachDetach->widget();
}

void SettingsWidgetController::selectPage(int page)
{
    if (page < 0 || page >= kCategoryCount)
        return;
    d->current = page;
    if (d->pages)
        d->pages->setCurrentIndex(page);
    if (d->categories)
        d->categories->button(page)->setChecked(true);
}

int SettingsWidgetController::currentPage() const
{
    return d->current;
}

void SettingsWidgetController::show()
{
    d->shown = true;
    // Also when shown already: the window may be behind others.
    if (QWidget* window = d->detachedWindow())
        pages::bringDetachedPageWindowToFront(window);
}

void SettingsWidgetController::close()
{
    if (!d->shown)
        return;
    d->shown = false;
    if (QWidget* window = d->detachedWindow())
        window->close();
}

bool SettingsWidgetController::isShown() const
{
    return d->shown;
}

void SettingsWidgetController::resetAfterLogout()
{
    if (d->shown)
        close();
    selectPage(0);
}

} // namespace ui::settings
