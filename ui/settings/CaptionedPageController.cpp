#include "ui/settings/CaptionedPageController.h"

#include "core/Core.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/widgets/CaptionedPage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

const char* const kCaptionedCategoryNames[] = {
    QT_TRANSLATE_NOOP("Settings", "General"),
    QT_TRANSLATE_NOOP("Settings", "Privacy"),
    QT_TRANSLATE_NOOP("Settings", "Messaging"),
    QT_TRANSLATE_NOOP("Settings", "Chat Room"),
    QT_TRANSLATE_NOOP("Settings", "Video & Audio"),
    QT_TRANSLATE_NOOP("Settings", "Sound & Notifications"),
    QT_TRANSLATE_NOOP("Settings", "Appearance"),
};

widgets::CaptionedPage* createCaptionedCategoryPage(SettingsCategory category)
{
    const int index = static_cast<int>(category);
    return new widgets::CaptionedPage(QStringLiteral("SettingsWidget_Page%1").arg(index),
        QCoreApplication::translate("Settings", kCaptionedCategoryNames[index]));
}

brevont::domain::SettingsRepository* appearanceSettings()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

CaptionedPageController::CaptionedPageController(SettingsCategory category)
    : page_(createCaptionedCategoryPage(category))
{
}

CaptionedPageController::~CaptionedPageController()
{
    delete page_.data();
}

QWidget* CaptionedPageController::page()
{
    return page_;
}

AppearancePageController::AppearancePageController()
    : page_(createCaptionedCategoryPage(SettingsCategory::Appearance))
{
    auto* box = new QCheckBox(QCoreApplication::translate("Settings", "Multi-window mode"), page_);
    box->setObjectName(QStringLiteral("SettingsWidget_MultiWindowSwitch"));
    static_cast<QVBoxLayout*>(page_->layout())->addWidget(box, 0, Qt::AlignHCenter);
    connect(box, &QCheckBox::clicked, this, [this](bool on) {
        auto* settings = appearanceSettings();
        if (!settings || settings->multiWindowMode() == on)
            return;
        settings->setMultiWindowMode(on);
        settings->setMultiWindowModeDefaultUsed();
        emit multiWindowModeChanged();
    });
    // The mode may change elsewhere (the system menu) while the page shows.
    if (auto* settings = appearanceSettings()) {
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, page_,
            [this] { reload(); });
    }
}

AppearancePageController::~AppearancePageController()
{
    delete page_.data();
}

QWidget* AppearancePageController::page()
{
    return page_;
}

void AppearancePageController::reload()
{
    auto* settings = appearanceSettings();
    auto* box = page_ ? page_->findChild<QCheckBox*>(QStringLiteral("SettingsWidget_MultiWindowSwitch")) : nullptr;
    if (!settings || !box)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(settings->hasCurrentUser() && settings->multiWindowMode());
}

} // namespace ui::settings
