#include "ui/settings/MuteMentionNotifications.h"

#include "diduda/ButtonGroup.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsControls.h"
#include "ui/style/Presets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

struct MuteDurationRow
{
    const char* text;
    int minutes;
};

const MuteDurationRow kMuteDurationRows[] = {
    { QT_TRANSLATE_NOOP("General", "Mute for 1 hour"), 60 },
    { QT_TRANSLATE_NOOP("General", "Mute for 2 hours"), 120 },
    { QT_TRANSLATE_NOOP("General", "Mute for 24 hours"), 1440 },
    { QT_TRANSLATE_NOOP("General", "Mute until I change it"), -1 },
};

} // namespace

class MuteMentionNotificationsPrivate : public QObject
{
public:
    void retranslate();

    int selectedMinutes = 0;
    diduda::IconedButton* closeButton = nullptr;
    diduda::PlainText* titleText = nullptr;
    diduda::PlainText* descriptionText = nullptr;
    diduda::ButtonGroup* durationGroup = nullptr;
    QVBoxLayout* durationLayout = nullptr;
    diduda::FlatButton* muteButton = nullptr;
    MuteMentionNotifications* owner = nullptr;
};

void MuteMentionNotificationsPrivate::retranslate()
{
    titleText->setText(QCoreApplication::translate("General", "Mention Notifications"));
    descriptionText->setText(
        QCoreApplication::translate("General", "How long would you like to mute your mention notifications for:"));
    muteButton->setText(QCoreApplication::translate("General", "Mute notifications"));
}

MuteMentionNotifications::MuteMentionNotifications()
    : d(std::make_unique<MuteMentionNotificationsPrivate>())
{
    d->owner = this;
    d->closeButton = new diduda::IconedButton(QStringLiteral(":/resources/images/common/close_dialog_button"), this);
    connect(d->closeButton, &diduda::BaseButton::clicked, this, &MuteMentionNotifications::reject);

    d->titleText = new diduda::PlainText();
    QFont titleFont = robotoBoldFontPx(helpers::dpiScaledY(18));
    titleFont.setBold(true);
    d->titleText->setFont(titleFont);
    d->titleText->setTextColor(Qt::black);
    d->titleText->setWordWrap(true);
    d->titleText->setAlignment(Qt::AlignHCenter);

    d->descriptionText = new diduda::PlainText();
    d->descriptionText->setFont(robotoNormalFontPx(helpers::dpiScaledY(16)));
    d->descriptionText->setTextColor(QColor(QStringLiteral("#6A6C6D")));
    d->descriptionText->setWordWrap(true);
    d->descriptionText->setFixedWidth(helpers::dpiScaledX(280));

    d->durationGroup = new diduda::ButtonGroup(this);
    d->durationGroup->setExclusive(true);

    d->muteButton = new diduda::FlatButton(this);
    d->muteButton->setFont(robotoNormalFontPx(helpers::dpiScaledY(15)));
    d->muteButton->setFixedHeight(helpers::dpiScaledY(37));
    d->muteButton->setBorderVisible(false);
    d->muteButton->setBorderRadius(helpers::dpiScaledXF(18));
    d->muteButton->setBackgroundColors(style::primaryButtonBorderColors());
    d->muteButton->setTextColors(style::primaryButtonTextColors());
    d->muteButton->setAnimationDuration(0);
    d->muteButton->setCursor(Qt::PointingHandCursor);
    d->muteButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(29, 0, 29, 0)));
    connect(d->muteButton, &diduda::BaseButton::clicked, this, [this] {
        emit accepted(d->selectedMinutes);
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(24, 24, 24, 24)));
    layout->setSpacing(0);
    layout->addWidget(d->titleText, 0, Qt::AlignLeft);
    layout->addSpacing(helpers::dpiScaledY(7));
    layout->addWidget(d->descriptionText);
    layout->addSpacing(helpers::dpiScaledY(20));
    d->durationLayout = new QVBoxLayout();
    d->durationLayout->setContentsMargins(0, 0, 0, 0);
    d->durationLayout->setSpacing(helpers::dpiScaledX(8));
    layout->addLayout(d->durationLayout);
    layout->addSpacing(helpers::dpiScaledY(24));
    layout->addWidget(d->muteButton);
    layout->addStretch();
    setFixedWidth(helpers::dpiScaledX(403));

    d->retranslate();

    diduda::RadioButton* last = nullptr;
    for (const MuteDurationRow& row : kMuteDurationRows) {
        auto* radio = createSettingsRadioButton();
        radio->setText(QCoreApplication::translate("General", row.text));
        d->durationGroup->addButton(radio);
        d->durationLayout->addWidget(radio);
        const int minutes = row.minutes;
        connect(radio, &diduda::BaseButton::clicked, d.get(), [this, minutes] { d->selectedMinutes = minutes; });
        last = radio;
    }
    last->click();
}

MuteMentionNotifications::~MuteMentionNotifications() = default;

void MuteMentionNotifications::resizeEvent(QResizeEvent* event)
{
    d->closeButton->move(width() - d->closeButton->width() - helpers::dpiScaledX(20), helpers::dpiScaledY(20));
    LayeredWidget::resizeEvent(event);
}

void MuteMentionNotifications::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    LayeredWidget::changeEvent(event);
}

} // namespace ui::settings
