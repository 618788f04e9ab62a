#include "ui/settings/MessagingPage.h"
#include "ui/settings/MessagingPage_p.h"

#include "diduda/ButtonGroup.h"
#include "diduda/CheckBox.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"
#include "diduda/ScrollArea.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsPageKit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::settings {

void MessagingPagePrivate::retranslate()
{
    title->setText(QCoreApplication::translate("Settings", "MESSAGING"));
    openInNewWindowCheckBox->setText(QCoreApplication::translate(
        "Settings", "Open conversation in new window when I double click it in my Zul List"));
    blurLabel->setText(QCoreApplication::translate("Settings", "BLUR RECEIVED IMAGES"));
    blurAllRadioButton->setText(QCoreApplication::translate("Settings", "All"));
    blurNonZulsRadioButton->setText(QCoreApplication::translate("Settings", "Non-Zuls"));
    blurNoneRadioButton->setText(QCoreApplication::translate("Settings", "None"));
}

MessagingPage::MessagingPage()
    : d(std::make_unique<MessagingPagePrivate>())
{
    d->q = this;
    d->title = createPageTitle();
    d->openInNewWindowCheckBox = createSettingsCheckBox();
    d->openInNewWindowCheckBox->setObjectName(QStringLiteral("Settings_Messaging_OpenIMsInNewWindow"));
    d->blurLabel = createSectionLabel();
    d->blurAllRadioButton = createSettingsRadioButton();
    d->blurNonZulsRadioButton = createSettingsRadioButton();
    d->blurNoneRadioButton = createSettingsRadioButton();
    d->blurGroup = new diduda::ButtonGroup(this);
    d->blurGroup->setExclusive(true);
    d->blurGroup->addButton(d->blurAllRadioButton, static_cast<int>(brevont::domain::ChatlogImageBlurPolicy::All));
    d->blurGroup->addButton(
        d->blurNonZulsRadioButton, static_cast<int>(brevont::domain::ChatlogImageBlurPolicy::NonContacts));
    d->blurGroup->addButton(d->blurNoneRadioButton, static_cast<int>(brevont::domain::ChatlogImageBlurPolicy::None));

    auto* body = new QWidget();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->title);
    layout->addSpacing(helpers::dpiScaledY(32));
    layout->addSpacing(helpers::dpiScaledY(24));
    layout->addWidget(d->openInNewWindowCheckBox);
    layout->addSpacing(helpers::dpiScaledY(24));
    layout->addWidget(createLightSeparatorLine());
    layout->addSpacing(helpers::dpiScaledY(48));
    layout->addWidget(d->blurLabel);
    layout->addSpacing(helpers::dpiScaledY(16));
    layout->addWidget(d->blurAllRadioButton);
    layout->addSpacing(helpers::dpiScaledY(8));
    layout->addWidget(d->blurNonZulsRadioButton);
    layout->addSpacing(helpers::dpiScaledY(8));
    layout->addWidget(d->blurNoneRadioButton);
    layout->addStretch();
    setScrolledPageBody(this, body);

    d->retranslate();
    connect(d->openInNewWindowCheckBox, &diduda::BaseButton::clicked, this,
        &MessagingPage::openImInNewWindowByDoubleClickChanged);
    connect(d->blurGroup, &diduda::ButtonGroup::buttonClicked, this, [this](int id) {
        emit chatlogImageBlurPolicyChanged(static_cast<brevont::domain::ChatlogImageBlurPolicy>(id));
    });
}

MessagingPage::~MessagingPage() = default;

void MessagingPage::setOpenImInNewWindowByDoubleClick(bool enabled)
{
    setCheckedAtOnce(d->openInNewWindowCheckBox, enabled);
}

void MessagingPage::setChatlogImageBlurPolicy(brevont::domain::ChatlogImageBlurPolicy policy)
{
    if (diduda::BaseButton* button = d->blurGroup->button(static_cast<int>(policy)))
        button->setChecked(true);
}

void MessagingPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::settings
