#include "ui/settings/SettingsWidgetController.h"

#include "core/Core.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/widgets/CaptionedPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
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

brevont::domain::SettingsRepository* settingsRepository()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

class SettingsWidgetControllerPrivate
{
public:
    QPointer<QWidget> body;
    // Children of the body; null once the main window deleted it.
    QPointer<QStackedWidget> pages;
    QPointer<QButtonGroup> categories;
    QPointer<QCheckBox> multiWindow;
    int current = 0;
    bool shown = false;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey;
};

SettingsWidgetController::SettingsWidgetController(std::shared_ptr<core::rooms::RoomMicHotkey> hotkey)
    : d(std::make_unique<SettingsWidgetControllerPrivate>())
{
    d->hotkey = std::move(hotkey);
    d->body = new QWidget();
    d->body->setObjectName(QStringLiteral("SettingsWidget"));
    auto* side = new QVBoxLayout();
    auto* back = new QPushButton(QCoreApplication::translate("General", "Back"), d->body);
    back->setObjectName(QStringLiteral("SettingsWidget_BackButton"));
    side->addWidget(back);
    d->categories = new QButtonGroup(d->body);
    d->pages = new QStackedWidget(d->body);
    for (int i = 0; i < kCategoryCount; ++i) {
        const QString name = QCoreApplication::translate("General", kCategoryNames[i]);
        auto* button = new QPushButton(name, d->body);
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
    connect(d->multiWindow, &QCheckBox::toggled, this, [](bool on) {
        if (auto* settings = settingsRepository(); settings && settings->multiWindowMode() != on)
            settings->setMultiWindowMode(on);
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
    }
    selectPage(0);
}

SettingsWidgetController::~SettingsWidgetController()
{
    if (d->body && !d->body->parent())
        delete d->body;
}

QWidget* SettingsWidgetController::widget() const
{
    return d->body;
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
}

void SettingsWidgetController::close()
{
    d->shown = false;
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
