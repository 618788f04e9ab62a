/*
 * Builds the General page, fills its texts and turns what the user does in its controls into the
 * page's signals. The page stores no settings itself: values come in through the setters and go
 * out as signals, with combo box rows and radio button ids carrying the values. Texts are set in
 * one place, which runs at the end of construction and again on a language change. That pass
 * refills two combo boxes, so their row order must not depend on the language.
 */
#include "ui/settings/GeneralPage.h"
#include "ui/settings/GeneralPage_p.h"

#include "diduda/AccessibleNames.h"
#include "diduda/ButtonGroup.h"
#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"
#include "diduda/ScrollArea.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/HotkeyComboBox.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsPageKit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

using brevont::domain::UserDefaultOnlineStatus;

// The context is kept per row because the texts belong to different translation contexts: "Last
// used status" is in "Settings", the others are in "General".
struct DefaultStatusRow
{
    const char* context;
    const char* text;
    UserDefaultOnlineStatus status;
};

// The order here is the order of the rows in the list. QT_TRANSLATE_NOOP only marks the texts for
// extraction; retranslate looks them up with the context in the same row, so the two context names
// in a row must match.
const DefaultStatusRow kDefaultStatusRows[] = {
    { "Settings", QT_TRANSLATE_NOOP("Settings", "Last used status"), UserDefaultOnlineStatus::LastUsed },
    { "General", QT_TRANSLATE_NOOP("General", "Online"), UserDefaultOnlineStatus::Online },
    { "General", QT_TRANSLATE_NOOP("General", "Away"), UserDefaultOnlineStatus::Away },
    { "General", QT_TRANSLATE_NOOP("General", "Do-Not-Disturb"), UserDefaultOnlineStatus::DoNotDisturb },
    { "General", QT_TRANSLATE_NOOP("General", "Invisible"), UserDefaultOnlineStatus::Invisible },
};

// The page's signals carry these; spies and queued connections find them by name.
void registerGeneralPageTypes()
{
    // A function-local static, so the registration runs once however many pages are created.
    static const bool registered = [] {
        qRegisterMetaType<UserDefaultOnlineStatus>("brevont::domain::UserDefaultOnlineStatus");
        qRegisterMetaType<brevont::domain::StartPageType>("brevont::domain::StartPageType");
        qRegisterMetaType<Qt::Modifier>("Qt::Modifier");
        return true;
    }();
    Q_UNUSED(registered)
}

// A label 3 px in from the combo box's edge, over the combo box.
QVBoxLayout* createLabelledColumn(QWidget* label, QWidget* comboBox)
{
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(helpers::dpiScaledY(8));
    column->addLayout(createLabelBox(label));
    column->addWidget(comboBox);
    diduda::setAccessibleLabel(comboBox, label);
    return column;
}

// Rebuilds a list in the current language, keeping the chosen row: the rows keep their order.
template <typename Fill> void refillKeepingRow(diduda::ComboBox* comboBox, Fill fill)
{
    // The row number is the only thing carried over the refill. It is -1 when nothing is chosen
    // yet, as on the first fill from the constructor, and then no row is selected afterwards.
    const int current = comboBox->currentIndex();
    comboBox->clear();
    fill();
    if (current != -1)
        comboBox->setCurrentIndex(current);
}

} // namespace

// The constructor calls this once to set the first texts and fill the status and hotkey lists;
// changeEvent calls it again for a new language. The language list is left alone, as addLanguage
// receives its rows with finished texts.
void GeneralPagePrivate::retranslate()
{
    title->setText(QCoreApplication::translate("Settings", "GENERAL"));
    defaultStatusLabel->setText(QCoreApplication::translate("Settings", "DEFAULT STATUS"));
    refillKeepingRow(defaultStatusComboBox, [this] {
        for (const DefaultStatusRow& row : kDefaultStatusRows) {
            const QString text = QCoreApplication::translate(row.context, row.text);
            // The enum is stored wrapped in a QVariant, and setDefaultOnlineStatus wraps its value
            // the same way to find the row.
            defaultStatusComboBox->addItem(text, text, QVariant::fromValue(row.status));
        }
    });
    languageLabel->setText(QCoreApplication::translate("Settings", "SET LANGUAGE"));
    autoAwayCheckBox->setText(
        QCoreApplication::translate("Settings", "Set my status to away after 10 mins of inactivity"));
    autoLoginCheckBox->setText(QCoreApplication::translate("Settings", "Log me in automatically"));
    const QString reason
        = QCoreApplication::translate("Settings", "Off while a local configuration file is in use");
    autoLoginReason->setText(reason);
    // The tool tip is set only while the reason is shown. isVisibleTo(q) asks whether the label
    // would show with the page; isVisible() would say no whenever the page itself is not on
    // screen, and the tool tip would be lost.
    autoLoginCheckBox->setToolTip(autoLoginReason->isVisibleTo(q) ? reason : QString());
    startPageLabel->setText(QCoreApplication::translate("Settings", "WHEN I SIGN ON, SHOW:"));
    featuredRadioButton->setText(QCoreApplication::translate("General", "Featured"));
    allRoomsRadioButton->setText(QCoreApplication::translate("General", "All Rooms"));
    myRoomsRadioButton->setText(QCoreApplication::translate("General", "My Rooms"));
    homeRadioButton->setText(QCoreApplication::translate("General", "Home"));
    micHotkeyLabel->setText(QCoreApplication::translate("Settings", "MICROPHONE HOTKEY"));
    refillKeepingRow(micHotkeyComboBox, [this] {
        // Ctrl alone needs the key code as well as the modifier, to stand for a press of the Ctrl
        // key itself.
        micHotkeyComboBox->addItem(QStringLiteral("Ctrl"), int(Qt::CTRL | Qt::Key_Control));
        // The portable text of the bare modifier already ends in a plus sign, "Ctrl+", so adding
        // the letter gives "Ctrl+A". Portable names also stay the same in every language.
        const QString ctrl = QKeySequence(Qt::CTRL).toString(QKeySequence::PortableText);
        // Qt numbers the letter keys without gaps, so this adds 26 rows, each holding modifier and
        // key in one int: Ctrl+B is 0x04000000 | 0x42 = 0x04000042.
        for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
            micHotkeyComboBox->addItem(
                ctrl + QKeySequence(key).toString(QKeySequence::PortableText), int(Qt::CTRL | key));
        }
    });
    // The row adds a desktop autostart entry, which runs when the user logs in to the desktop.
    startWithSystemCheckBox->setText(QCoreApplication::translate("Settings", "Start Brevont when I log in"));
}

// Creates the controls first, then lays them out, then sets the texts, and connects last, so that
// filling the page reports nothing. The verification section may be null; its place between the
// separators then stays empty.
GeneralPage::GeneralPage(QWidget* twoStepVerificationSection)
    : d(std::make_unique<GeneralPagePrivate>())
{
    registerGeneralPageTypes();
    setMouseTracking(true);
    // Needed before retranslate runs, which uses q to check the visibility of the reason label.
    d->q = this;
    d->twoStepVerificationSection = twoStepVerificationSection;

    d->title = createPageTitle();
    d->startWithSystemCheckBox = createSettingsCheckBox();
    d->startWithSystemCheckBox->setObjectName(QStringLiteral("Settings_General_StartWithSystemCheckBox"));
    d->autoAwayCheckBox = createSettingsCheckBox();
    d->autoAwayCheckBox->setObjectName(QStringLiteral("Settings_General_AutoAwayCheckBox"));
    d->autoLoginCheckBox = createSettingsCheckBox();
    d->autoLoginCheckBox->setObjectName(QStringLiteral("Settings_General_AutoLoginCheckBox"));
    d->autoLoginReason = createDescriptionText();
    d->autoLoginReason->setObjectName(QStringLiteral("Settings_General_AutoLoginReason"));
    // Hidden from the start, as automatic log-in counts as available until setAutologinAvailable
    // says otherwise.
    d->autoLoginReason->hide();
    d->languageLabel = createSectionLabel();
    d->languageComboBox = createComboBox();
    d->languageComboBox->setObjectName(QStringLiteral("Settings_General_LanguageComboBox"));
    d->micHotkeyLabel = createSectionLabel();
    auto* hotkey = new HotkeyComboBox();
    styleComboBox(hotkey);
    // The recording line in the rows' type.
    hotkey->QWidget::setFont(robotoNormalFontPx(helpers::dpiScaledY(16)));
    d->micHotkeyComboBox = hotkey;
    d->micHotkeyComboBox->setObjectName(QStringLiteral("Settings_General_MicHotkeysComboBox"));
    d->defaultStatusLabel = createSectionLabel();
    d->defaultStatusComboBox = createComboBox();
    d->defaultStatusComboBox->setObjectName(QStringLiteral("Settings_General_DefaultStatusComboBox"));
    d->startPageLabel = createSectionLabel();
    d->featuredRadioButton = createSettingsRadioButton();
    d->featuredRadioButton->setObjectName(QStringLiteral("Settings_General_FeaturedRadioButton"));
    d->allRoomsRadioButton = createSettingsRadioButton();
    d->allRoomsRadioButton->setObjectName(QStringLiteral("Settings_General_AllRoomsRadioButton"));
    d->myRoomsRadioButton = createSettingsRadioButton();
    d->myRoomsRadioButton->setObjectName(QStringLiteral("Settings_General_MyRoomsRadioButton"));
    d->homeRadioButton = createSettingsRadioButton();
    d->homeRadioButton->setObjectName(QStringLiteral("Settings_General_HomeRadioButton"));
    d->startPageGroup = new diduda::ButtonGroup(this);
    d->startPageGroup->setExclusive(true);
    // The ids are the numeric values of StartPageType: a click casts the id to the type, and
    // setStartPageType casts the type back to find the button. Value 2, for example, selects My
    // Rooms. Changing an id here changes which page is reported and stored.
    d->startPageGroup->addButton(d->featuredRadioButton, 0);
    d->startPageGroup->addButton(d->allRoomsRadioButton, 1);
    d->startPageGroup->addButton(d->myRoomsRadioButton, 2);
    d->startPageGroup->addButton(d->homeRadioButton, 3);

    auto* body = new QWidget();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->title);
    layout->addSpacing(helpers::dpiScaledY(32));
    for (diduda::CheckBox* box : { d->startWithSystemCheckBox, d->autoAwayCheckBox }) {
        layout->addSpacing(helpers::dpiScaledY(24));
        addSwitchRow(layout, box);
    }
    layout->addSpacing(helpers::dpiScaledY(24));
    // Added directly and not through addSwitchRow, so that the reason text sits right under it.
    layout->addWidget(d->autoLoginCheckBox);
    layout->addWidget(d->autoLoginReason);
    layout->addSpacing(helpers::dpiScaledY(24));
    layout->addWidget(createLightSeparatorLine());
    layout->addSpacing(helpers::dpiScaledY(24));
    layout->addWidget(createSeparatorLine());
    layout->addSpacing(helpers::dpiScaledY(48));
    // Adding the section to the layout makes the page body its parent, so it is deleted together
    // with the page.
    if (twoStepVerificationSection)
        layout->addWidget(twoStepVerificationSection);
    layout->addSpacing(helpers::dpiScaledY(32));
    layout->addWidget(createSeparatorLine());
    layout->addSpacing(helpers::dpiScaledY(16));
    layout->addSpacing(helpers::dpiScaledY(24));
    auto* languageRow = new QHBoxLayout();
    languageRow->setContentsMargins(0, 0, 0, 0);
    languageRow->setSpacing(helpers::dpiScaledX(24));
    languageRow->addLayout(createLabelledColumn(d->languageLabel, d->languageComboBox));
    languageRow->addLayout(createLabelledColumn(d->micHotkeyLabel, d->micHotkeyComboBox));
    layout->addLayout(languageRow);
    layout->addSpacing(helpers::dpiScaledY(24));
    auto* statusRow = new QHBoxLayout();
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(0);
    // Column and trailing stretch share the width equally, which keeps the status list in the left
    // half under the language list. In a row 624 px wide at a scale of 1, the 24 px gap leaves
    // 600, so the column gets 300.
    statusRow->addLayout(createLabelledColumn(d->defaultStatusLabel, d->defaultStatusComboBox), 1);
    statusRow->addSpacing(helpers::dpiScaledX(24));
    statusRow->addStretch(1);
    layout->addLayout(statusRow);
    layout->addSpacing(helpers::dpiScaledY(24));
    layout->addSpacing(helpers::dpiScaledY(16));
    layout->addWidget(d->startPageLabel);
    layout->addSpacing(helpers::dpiScaledY(16));
    layout->addWidget(d->featuredRadioButton);
    for (diduda::RadioButton* radio : { d->allRoomsRadioButton, d->myRoomsRadioButton, d->homeRadioButton }) {
        layout->addSpacing(helpers::dpiScaledY(8));
        layout->addWidget(radio);
    }
    // Takes up the spare height, so the rows stay together at the top of a tall page.
    layout->addStretch();
    setScrolledPageBody(this, body);

    // Has to follow the creation of all the controls, since it sets text on them without checking
    // for null.
    d->retranslate();

    connect(d->defaultStatusComboBox, &diduda::ComboBox::activated, this, [this](int row) {
        emit defaultOnlineStatusChanged(d->defaultStatusComboBox->itemData(row).toInt());
    });
    connect(d->languageComboBox, &diduda::ComboBox::activated, this,
        [this](int row) { emit languageChanged(d->languageComboBox->itemData(row).toInt()); });
    connect(d->micHotkeyComboBox, &diduda::ComboBox::activated, this, [this](int row) {
        // Despite its type, the signal carries the whole code, key included: Ctrl+B leaves as
        // 0x04000042. Receivers have to convert it back to int and must not treat it as a bare
        // modifier.
        emit micHotkeyChanged(static_cast<Qt::Modifier>(d->micHotkeyComboBox->itemData(row).toInt()));
    });
    connect(d->startPageGroup, &diduda::ButtonGroup::buttonClicked, this,
        [this](int id) { emit startPageTypeChanged(static_cast<brevont::domain::StartPageType>(id)); });
    // The switches are connected by toggled, which also fires when a setter changes the state.
    // Code that shows stored values therefore has to block the page's signals, as
    // GeneralPageController::reload does.
    connect(d->startWithSystemCheckBox, &diduda::BaseButton::toggled, this, &GeneralPage::autostartChanged);
    connect(d->autoAwayCheckBox, &diduda::BaseButton::toggled, this,
        &GeneralPage::myStatusAwayAfterInactivityChanged);
    connect(d->autoLoginCheckBox, &diduda::BaseButton::toggled, this, &GeneralPage::autologinChanged);
}

GeneralPage::~GeneralPage() = default;

void GeneralPage::addLanguage(const QString& text, const QString& secondText, int id)
{
    d->languageComboBox->addItem(text, secondText, id);
}

void GeneralPage::setDefaultOnlineStatus(brevont::domain::UserDefaultOnlineStatus status)
{
    d->defaultStatusComboBox->setCurrentIndex(
        d->defaultStatusComboBox->findData(QVariant::fromValue(status)));
}

void GeneralPage::setLanguage(int id)
{
    d->languageComboBox->setCurrentIndex(d->languageComboBox->findData(id));
}

// Takes the combined code held by the rows, modifier and key together, not just the key.
void GeneralPage::setMicHotkey(int key)
{
    d->micHotkeyComboBox->setCurrentIndex(d->micHotkeyComboBox->findData(key));
}

void GeneralPage::setAutostart(bool enabled)
{
    setCheckedAtOnce(d->startWithSystemCheckBox, enabled);
}

void GeneralPage::setMyStatusAwayAfterInactivity(bool enabled)
{
    setCheckedAtOnce(d->autoAwayCheckBox, enabled);
}

void GeneralPage::setAutologin(bool enabled)
{
    setCheckedAtOnce(d->autoLoginCheckBox, enabled);
}

// Enables or disables the switch and shows or clears the reason. The caller sets the on or off
// state separately with setAutologin, passing false when log-in is not available.
void GeneralPage::setAutologinAvailable(bool available)
{
    setEnabledAtOnce(d->autoLoginCheckBox, available);
    d->autoLoginReason->setVisible(!available);
    // Uses the label's text, which retranslate has already set in the current language.
    d->autoLoginCheckBox->setToolTip(available ? QString() : d->autoLoginReason->text());
}

// Read from the switch, with no flag of its own. Qt also reports a widget as disabled while one of
// its parents is, so the answer is false on a disabled page.
bool GeneralPage::isAutologinAvailable() const
{
    return d->autoLoginCheckBox->isEnabled();
}

void GeneralPage::setStartPageType(brevont::domain::StartPageType type)
{
    if (diduda::BaseButton* button = d->startPageGroup->button(static_cast<int>(type)))
        button->setChecked(true);
}

// Qt sends LanguageChange to widgets when a translator is installed or removed, so an open page
// switches its texts in place and keeps the chosen rows.
void GeneralPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::settings
