/*
 * Shows the two-step verification section with two faces: one explains the feature and offers to
 * set it up, the other shows the number in use with buttons to change it or turn the feature off.
 * Both faces are built once in the constructor, and a setter switches between them by visibility,
 * so no widget is created or deleted later. The section makes no decisions: clicks leave as
 * signals, and state and number come in through setters that may be called in either order. Until
 * the first call the setup face is the visible one.
 */
#include "ui/settings/TwoStepVerificationSettings.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsPageKit.h"
#include "ui/style/Presets.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

// Shape, font and focus are common to the section's three buttons. Colours are left to the caller,
// as the setup button uses the primary preset and the other two the outlined one. The button has
// no parent until a layout takes it.
diduda::FlatButton* createTwoStepSectionButton()
{
    auto* button = new diduda::FlatButton();
    button->setFixedHeight(helpers::dpiScaledY(37));
    button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(11, 0, 11, 0)));
    button->setFont(robotoNormalFontPx(helpers::dpiScaledY(15)));
    button->setBorderRadius(helpers::dpiScaledY(18));
    button->setAnimationDuration(100);
    button->setCursor(Qt::PointingHandCursor);
    button->setBackgroundVisible(true);
    button->setBorderVisible(true);
    // Reachable with Tab, while a mouse click does not move the focus to the button.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Label and number keep their reading order in a right-to-left language.
bool isRightToLeftInCurrentLanguage(const QString& text)
{
    // Both must hold: an English label in a right-to-left application, as when its translation is
    // missing, gives false.
    return QGuiApplication::isRightToLeft() && text.isRightToLeft();
}

} // namespace

// A QObject child of the section, which deletes it; the section can therefore hold a plain pointer
// and keep a defaulted destructor. The widgets have Qt parents of their own and are not deleted
// here.
class TwoStepVerificationSettingsPrivate : public QObject
{
public:
    explicit TwoStepVerificationSettingsPrivate(TwoStepVerificationSettings* owner)
        : QObject(owner)
        , owner(owner)
    {
    }

    void retranslate();

    widgets::SvgImage* logo = nullptr;
    // This container and enabledContainer take turns: each holds one whole face, so switching
    // needs no work on the single widgets.
    QWidget* setupContainer = nullptr;
    diduda::PlainText* sectionLabel = nullptr;
    diduda::PlainText* setupExplanation = nullptr;
    diduda::FlatButton* setupButton = nullptr;
    QWidget* enabledContainer = nullptr;
    widgets::SvgImage* checkIcon = nullptr;
    diduda::PlainText* enabledLabel = nullptr;
    diduda::PlainText* enabledExplanation = nullptr;
    // Kept as a member because its direction is decided again whenever the texts are translated.
    QHBoxLayout* phoneRow = nullptr;
    diduda::PlainText* phoneLabel = nullptr;
    diduda::PlainText* phoneValue = nullptr;
    diduda::FlatButton* changeButton = nullptr;
    diduda::FlatButton* turnOffButton = nullptr;
    TwoStepVerificationSettings* owner;
};

void TwoStepVerificationSettingsPrivate::retranslate()
{
    // Looks the text up at run time; QT_TRANSLATE_NOOP around each literal only marks it for
    // collection. Both have to name the same context, "Settings".
    const auto settingsText = [](const char* text) { return QCoreApplication::translate("Settings", text); };
    sectionLabel->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "2-STEP VERIFICATION")));
    setupExplanation->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "If you log in from an unrecognized device, service or application, we\u2019ll ask "
                                 "for your verification code to keep your account safe.")));
    setupButton->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "Set up 2-Step Verification")));
    enabledLabel->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "2-STEP VERIFICATION IS ENABLED")));
    enabledExplanation->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "A verification code will be sent to your phone when you log in")));
    changeButton->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "Change Phone Number")));
    turnOffButton->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "Turn Off")));
    // The number has a widget of its own, so the placeholder is cut out: "Phone number: %1" leaves
    // "Phone number: ". Where a translation puts %1 elsewhere, the words around it remain as the
    // label.
    const QString label = settingsText(QT_TRANSLATE_NOOP("Settings", "Phone number: %1")).remove(QStringLiteral("%1"));
    phoneLabel->setText(label);
    // Decided from the label just built, so it has to follow the translation and be repeated with
    // it.
    phoneRow->setDirection(
        isRightToLeftInCurrentLanguage(label) ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight);
}

TwoStepVerificationSettings::TwoStepVerificationSettings(QWidget* parent)
    : QWidget(parent)
    , d(new TwoStepVerificationSettingsPrivate(this))
{
    // Belongs to neither face, so it stays visible beside whichever one is shown.
    d->logo = new widgets::SvgImage(QStringLiteral(":/resources/images/common/two_fa_settings_logo.svg"),
        helpers::dpiScaledSize(QSize(80, 80)), this);

    d->setupContainer = new QWidget(this);
    // The helpers are given no parent; adding the widgets to the container's layout makes the
    // container their parent, so they hide and show with it.
    d->sectionLabel = createSectionLabel();
    d->setupExplanation = createDescriptionText();
    d->setupButton = createTwoStepSectionButton();
    d->setupButton->setBackgroundColors(style::primaryButtonBackgroundColors());
    d->setupButton->setBorderColors(style::primaryButtonBorderColors());
    d->setupButton->setTextColors(style::primaryButtonTextColors());
    auto* setup = new QVBoxLayout(d->setupContainer);
    setup->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 0, 16)));
    setup->setSpacing(0);
    setup->addWidget(d->sectionLabel, 0, Qt::AlignLeft);
    setup->addSpacing(helpers::dpiScaledY(16));
    setup->addWidget(d->setupExplanation, 0, Qt::AlignLeft);
    setup->addSpacing(helpers::dpiScaledY(16));
    setup->addWidget(d->setupButton, 0, Qt::AlignLeft);

    d->enabledContainer = new QWidget(this);
    d->checkIcon = new widgets::SvgImage(QStringLiteral(":/resources/images/common/two_fa_settings_enabled.svg"),
        helpers::dpiScaledSize(QSize(12, 14)));
    d->enabledLabel = createSectionLabel();
    d->enabledLabel->setTextColor(QColor(107, 218, 58));
    d->enabledExplanation = createDescriptionText();
    d->phoneLabel = createDescriptionText();
    d->phoneValue = createDescriptionText();
    d->changeButton = createTwoStepSectionButton();
    d->turnOffButton = createTwoStepSectionButton();
    // The minimum width makes the two buttons equal while their texts fit; being no fixed width,
    // it lets a longer translation widen one of them.
    for (diduda::FlatButton* button : { d->changeButton, d->turnOffButton }) {
        button->setMinimumWidth(helpers::dpiScaledX(207));
        button->setBackgroundColors(style::outlinedButtonBackgroundColors());
        button->setBorderColors(style::outlinedButtonBorderColors());
        button->setTextColors(style::outlinedButtonTextColors());
    }
    auto* enabled = new QVBoxLayout(d->enabledContainer);
    enabled->setContentsMargins(0, 0, 0, 0);
    enabled->setSpacing(0);
    auto* labelRow = new QHBoxLayout();
    labelRow->setContentsMargins(0, 0, 0, 0);
    labelRow->setSpacing(0);
    labelRow->addWidget(d->checkIcon, 0, Qt::AlignHCenter);
    labelRow->addSpacing(helpers::dpiScaledX(11));
    labelRow->addWidget(d->enabledLabel, 0, Qt::AlignHCenter);
    // Takes the spare width, so the icon and the label stay together at the start of the row.
    labelRow->addStretch();
    enabled->addLayout(labelRow);
    enabled->addSpacing(helpers::dpiScaledY(16));
    enabled->addWidget(d->enabledExplanation, 0, Qt::AlignLeft);
    enabled->addSpacing(helpers::dpiScaledY(16));
    d->phoneRow = new QHBoxLayout();
    d->phoneRow->setContentsMargins(0, 0, 0, 0);
    d->phoneRow->setSpacing(helpers::dpiScaledX(3));
    d->phoneRow->addWidget(d->phoneLabel);
    d->phoneRow->addWidget(d->phoneValue);
    enabled->addLayout(d->phoneRow);
    // addLayout has no alignment argument, and setAlignment finds only a layout that was already
    // added, so this has to come after it. It keeps the row at its own width, with the number
    // right beside the label.
    enabled->setAlignment(d->phoneRow, Qt::AlignLeft);
    enabled->addSpacing(helpers::dpiScaledY(16));
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(d->changeButton, 0, Qt::AlignHCenter);
    buttons->addSpacing(helpers::dpiScaledX(24));
    buttons->addWidget(d->turnOffButton, 0, Qt::AlignHCenter);
    buttons->addStretch();
    enabled->addLayout(buttons);
    // Hidden before the section is first shown, so that the two faces do not appear side by side.
    // A hidden widget takes no room in the layout, so the logo moves up to the visible face.
    d->enabledContainer->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->setupContainer);
    layout->addWidget(d->enabledContainer);
    layout->addSpacing(helpers::dpiScaledX(24));
    layout->addWidget(d->logo, 0, Qt::AlignVCenter);

    // Comes after all the building, as it writes to the labels and buttons of both faces and to
    // phoneRow.
    d->retranslate();
    // The clicks are passed on as the section's own signals, so users of the section need not know
    // its buttons.
    connect(d->setupButton, &diduda::BaseButton::clicked, this, &TwoStepVerificationSettings::setupClicked);
    connect(d->changeButton, &diduda::BaseButton::clicked, this, &TwoStepVerificationSettings::changeClicked);
    connect(d->turnOffButton, &diduda::BaseButton::clicked, this, &TwoStepVerificationSettings::turnOffClicked);
}

TwoStepVerificationSettings::~TwoStepVerificationSettings() = default;

// Both containers follow the one flag, so after the call exactly one of them is shown. Repeating a
// value changes nothing.
void TwoStepVerificationSettings::setTwoStepVerificationEnabled(bool enabled)
{
    d->setupContainer->setVisible(!enabled);
    d->enabledContainer->setVisible(enabled);
}

// The text is shown as given, so the caller does the formatting. It may be set while the setup
// face is showing, and is then ready when the other face appears.
void TwoStepVerificationSettings::setPhoneNumber(const QString& phone)
{
    d->phoneValue->setText(phone);
}

void TwoStepVerificationSettings::changeEvent(QEvent* event)
{
    // The number itself is not touched by retranslate and stays as last set; only the words around
    // it change with the language.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::settings
