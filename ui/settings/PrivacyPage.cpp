/*
 * Builds the privacy page in a scroll area and relays the user's choices as signals. The
 * constructor creates the controls, stacks them with scaled gaps and lets retranslate fill in the
 * words, which a language change repeats. The page keeps no copy of the level: getter and setter
 * pass through to the level widget, which holds it.
 */
#include "ui/settings/PrivacyPage.h"

#include "diduda/CheckBox.h"
#include "diduda/PlainText.h"
#include "diduda/ScrollArea.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/PrivacyLevelWidget.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsPageKit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::settings {

class PrivacyPagePrivate : public QObject
{
public:
    void retranslate();

    diduda::PlainText* title = nullptr;
    diduda::PlainText* levelLabel = nullptr;
    PrivacyLevelWidget* level = nullptr;
    diduda::CheckBox* goingLive = nullptr;
    diduda::PlainText* blockedLabel = nullptr;
};

// Sets all of the page's own texts, so it may run only once the four text controls exist. The
// level widget sees to its own translation.
void PrivacyPagePrivate::retranslate()
{
    title->setText(QCoreApplication::translate("Settings", "PRIVACY"));
    levelLabel->setText(QCoreApplication::translate("Settings", "PRIVACY LEVEL"));
    goingLive->setText(QCoreApplication::translate(
        "Settings", "Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)"));
    blockedLabel->setText(QCoreApplication::translate("Settings", "BLOCKED MEMBERS"));
}

PrivacyPage::PrivacyPage(QWidget* blockedMembersWidget)
    : d(std::make_unique<PrivacyPagePrivate>())
{
    d->title = createPageTitle();
    d->levelLabel = createSectionLabel();
    d->level = new PrivacyLevelWidget();
    d->goingLive = createSettingsCheckBox();
    d->goingLive->setObjectName(QStringLiteral("Settings_Privacy_NotifyMyZulsAboutGoingLive"));
    d->blockedLabel = createSectionLabel();

    auto* content = new QWidget();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Takes unscaled pixels. The layout's own spacing is 0, so these gaps are the whole distance
    // between two rows.
    auto gap = [layout](int pixels) { layout->addSpacing(helpers::dpiScaledY(pixels)); };
    layout->addWidget(d->title);
    gap(32);
    layout->addWidget(d->levelLabel);
    gap(32);
    layout->addWidget(d->level);
    gap(56);
    layout->addWidget(d->goingLive);
    gap(24);
    layout->addWidget(createLightSeparatorLine());
    gap(40);
    layout->addWidget(d->blockedLabel);
    gap(16);
    // With null the heading stays and nothing follows it; otherwise the layout makes the widget a
    // child of `content`.
    if (blockedMembersWidget)
        layout->addWidget(blockedMembersWidget);
    layout->addStretch();
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(createPageScrollArea(content));
    d->retranslate();

    connect(d->level, &PrivacyLevelWidget::privacyLevelChanged, this, &PrivacyPage::privacyLevelChanged);
    // The click's own argument goes out as `enabled`.
    connect(d->goingLive, &diduda::BaseButton::clicked, this, &PrivacyPage::notifyMyZulsAboutGoingLiveChanged);
}

PrivacyPage::~PrivacyPage() = default;

brevont::domain::PrivacyLevel PrivacyPage::privacyLevel() const
{
    return d->level->privacyLevel();
}

// Emits no privacyLevelChanged, so a stored level can be shown without being reported as a choice.
void PrivacyPage::setPrivacyLevel(brevont::domain::PrivacyLevel level)
{
    d->level->setPrivacyLevel(level);
}

void PrivacyPage::setNotifyMyZulsAboutGoingLive(bool enabled)
{
    setCheckedAtOnce(d->goingLive, enabled);
}

void PrivacyPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::settings
