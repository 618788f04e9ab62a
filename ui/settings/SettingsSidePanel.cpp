/*
 * Builds the category column and keeps the checked button, the texts and the keyboard focus in
 * step. A category's number serves as index into the two tables and the button list and as id in
 * the button group, so a click turns straight back into a category for the signal. Showing a page
 * goes the other way, through setCurrentCategory, which checks the button. Focus meant for the
 * current button is given at once or remembered in focusPending until the panel is shown. An event
 * filter on the category buttons redirects focus that lands on the wrong one.
 */
#include "ui/settings/SettingsSidePanel.h"
#include "ui/settings/SettingsSidePanel_p.h"

#include "diduda/ButtonGroup.h"
#include "diduda/FlatButton.h"
#include "diduda/FocusOrder.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsPageKit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::settings {

namespace {

// Indexed by the value of SettingsCategory, like the texts below. A new category needs an entry in
// both tables at the same position, and kSettingsCategoryCount must not exceed their length.
const char* const kSidePanelCategoryNames[] = {
    "Settings_General_Category",
    "Settings_Privacy_Category",
    "Settings_Messaging_Category",
    "Settings_ChatRoom_Category",
    "Settings_VideoAudio_Category",
    "Settings_SoundNotification_Category",
    "Settings_Appearance_Category",
};

// The macro only marks the texts for translation; the lookup happens in retranslate, so the table
// itself stays valid when the language changes.
const char* const kSidePanelCategoryTexts[] = {
    QT_TRANSLATE_NOOP("Settings", "General"),
    QT_TRANSLATE_NOOP("Settings", "Privacy"),
    QT_TRANSLATE_NOOP("Settings", "Messaging"),
    QT_TRANSLATE_NOOP("Settings", "Chat Room"),
    QT_TRANSLATE_NOOP("Settings", "Video & Audio"),
    QT_TRANSLATE_NOOP("Settings", "Sound & Notifications"),
    QT_TRANSLATE_NOOP("Settings", "Appearance"),
};

// The text is left empty here and filled in by retranslate. The height of 50 is repeated by the
// placeholder in the constructor, so change both together.
diduda::FlatButton* createSidePanelBackButton(QWidget* parent)
{
    auto* back = new diduda::FlatButton(QStringLiteral(":/resources/images/common/settings_back"),
        helpers::dpiScaledX(18), QString(), parent);
    back->setObjectName(QStringLiteral("Settings_CategoryBackButton"));
    back->setFixedSize(helpers::dpiScaledSize(QSize(204, 50)));
    back->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    back->setContentsMargins(helpers::dpiScaledMargins(QMargins(11, 0, 0, 0)));
    back->setFont(robotoLightFontPx(helpers::dpiScaledY(18)));
    back->setBorderVisible(false);
    back->setBorderRadius(helpers::dpiScaledXF(4));
    back->setTextColors(diduda::StateColors(accentBlue()));
    back->setAnimationDuration(200);
    back->setBackgroundColors(categoryButtonBackgroundColors());
    back->setCursor(Qt::PointingHandCursor);
    // Without it the keys could not leave the settings.
    back->setFocusPolicy(Qt::TabFocus);
    return back;
}

} // namespace

void SettingsSidePanelPrivate::retranslate()
{
    backButton->setText(QCoreApplication::translate("Settings", "Back"));
    for (int i = 0; i < categoryButtons.size(); ++i)
        categoryButtons[i]->setText(QCoreApplication::translate("Settings", kSidePanelCategoryTexts[i]));
    logOutButton->setText(QCoreApplication::translate("Settings", "Log Out"));
}

diduda::FlatButton* SettingsSidePanelPrivate::checkedButton() const
{
    // The group is exclusive, so the first hit is the only one. Before a category has been set
    // there is none, and callers must expect null.
    for (diduda::FlatButton* button : categoryButtons) {
        if (button->isChecked())
            return button;
    }
    return nullptr;
}

bool SettingsSidePanelPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        diduda::FlatButton* checked = checkedButton();
        // Tab, Backtab and a click choose their button themselves.
        const bool given = reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
            && reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason;
        // Leaving out the checked button itself ends the chain: the setFocus below causes another
        // FocusIn with the same reason, this time on the right button.
        if (given && checked && watched != checked && checked->isVisible()) {
            // Queued so that the focus change in progress finishes first. By then the button may
            // be gone or another category chosen, hence the QPointer and the second look at
            // isChecked.
            QMetaObject::invokeMethod(this, [button = QPointer<diduda::FlatButton>(checked), reason] {
                if (button && button->isChecked())
                    button->setFocus(reason);
            }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void SettingsSidePanelPrivate::takePendingFocus()
{
    diduda::FlatButton* button = checkedButton();
    // A hidden panel or a missing choice leaves the request standing for a later try.
    if (!focusPending || !button || !button->isVisible())
        return;
    // From here the request is used up, even if the window is not active and the focus is not set.
    // Otherwise a later show could pull the focus over unexpectedly.
    focusPending = false;
    // A window of their own gives the settings its focus as it comes up.
    if (button->isActiveWindow())
        button->setFocus(Qt::OtherFocusReason);
}

SettingsSidePanel::SettingsSidePanel(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SettingsSidePanelPrivate>(this))
{
    setObjectName(QStringLiteral("settingsSidePanel"));
    setFixedWidth(sidePanelWidth());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, sidePanelBackgroundColor());
    setPalette(palette);
    // A plain child widget does not fill its background by itself, so the palette colour needs
    // this flag to be seen.
    setAutoFillBackground(true);

    d->categoryGroup = new diduda::ButtonGroup(this);
    d->categoryGroup->setExclusive(true);
    for (int i = 0; i < kSettingsCategoryCount; ++i) {
        diduda::FlatButton* button = createCategoryButton(this);
        button->setObjectName(QLatin1String(kSidePanelCategoryNames[i]));
        // The id is the category's number; both the click handler and setCurrentCategory rely on
        // it.
        d->categoryGroup->addButton(button, i);
        d->categoryButtons.append(button);
        button->installEventFilter(d.get());
    }
    connect(d->categoryGroup, &diduda::ButtonGroup::buttonClicked, this,
        [this](int id) { emit categoryButtonClicked(static_cast<SettingsCategory>(id)); });

    d->logOutButton = createCategoryButton(this);
    d->logOutButton->setObjectName(QStringLiteral("Settings_LogOutButton"));
    // The factory makes its buttons checkable, but this one is an action outside the group: a
    // click must not leave it in the checked colour.
    d->logOutButton->setCheckable(false);
    d->logOutButton->setTextColors(diduda::StateColors(logOutTextColor()));
    d->logOutButton->setAccessibleName(QStringLiteral("Log Out Button"));
    d->logOutButton->setAccessibleDescription(QStringLiteral("Log Out Button"));
    connect(d->logOutButton, &diduda::BaseButton::clicked, this, &SettingsSidePanel::logOutButtonClicked);

    d->backButton = createSidePanelBackButton(this);
    connect(d->backButton, &diduda::BaseButton::clicked, this, &SettingsSidePanel::backButtonClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(helpers::dpiScaledY(16));
    layout->addWidget(d->backButton, 0, Qt::AlignHCenter);
    // A hidden widget takes no room in a layout, so exactly one of Back and this placeholder
    // should be visible at a time. It starts hidden because Back starts visible. Its width is 0,
    // as only the 50 px of height matter.
    d->backButtonPlaceholder = new QWidget(this);
    d->backButtonPlaceholder->setFixedSize(0, helpers::dpiScaledY(50));
    d->backButtonPlaceholder->hide();
    layout->addWidget(d->backButtonPlaceholder);
    layout->addSpacing(helpers::dpiScaledY(16));
    for (diduda::FlatButton* button : qAsConst(d->categoryButtons))
        layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(16));
    QFrame* line = createLightSeparatorLine(this);
    // Unscaled, the line is 188 px in a panel of 236 and so has 24 px on each side, 8 more than
    // the 204 px buttons.
    line->setFixedWidth(helpers::dpiScaledX(188));
    layout->addWidget(line, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(16));
    layout->addWidget(d->logOutButton, 0, Qt::AlignHCenter);
    layout->addStretch();

    // As the column reads: Back over the categories, Log Out under them. The settings opened from
    // the keys give the focus to the current page's button, not to the first stop.
    diduda::keepFocusOrder(this, [d = d.get()] {
        QList<QWidget*> column { d->backButton };
        for (diduda::FlatButton* button : qAsConst(d->categoryButtons))
            column << button;
        return column << d->logOutButton;
    });

    // Comes last because it writes to Back, Log Out and the category buttons without checking for
    // null.
    d->retranslate();
}

// Defined here, where SettingsSidePanelPrivate is a complete type, as the unique_ptr needs for
// deleting it. The private object goes before the child buttons; Qt then removes it as their event
// filter.
SettingsSidePanel::~SettingsSidePanel() = default;

void SettingsSidePanel::setBackButtonVisible(bool visible)
{
    d->backButton->setVisible(visible);
    d->backButtonPlaceholder->setVisible(!visible);
}

void SettingsSidePanel::setCurrentCategory(SettingsCategory category)
{
    diduda::BaseButton* button = d->categoryGroup->button(static_cast<int>(category));
    if (!button)
        return;
    // The exclusive group unchecks the former button. This has to come before the focus moves: the
    // event filter compares with the checked button and would otherwise send the focus back to the
    // old one.
    button->setChecked(true);
    // The focus on another page's button moves to the page shown.
    const QWidget* focused = QApplication::focusWidget();
    // Only focus on another category button counts. Focus on Back, on Log Out or inside a page
    // stays where the user put it.
    const bool onOtherPage = focused && focused != button
        && std::find(d->categoryButtons.cbegin(), d->categoryButtons.cend(), focused) != d->categoryButtons.cend();
    if (onOtherPage)
        button->setFocus(Qt::OtherFocusReason);
}

void SettingsSidePanel::focusCurrentCategory()
{
    // Set before the attempt, since takePendingFocus does nothing without it. If the panel is
    // hidden, the flag survives for showEvent.
    d->focusPending = true;
    d->takePendingFocus();
}

void SettingsSidePanel::cancelPendingFocus()
{
    // This also disarms a call already queued by showEvent, because takePendingFocus looks at the
    // flag when it runs.
    d->focusPending = false;
}

// The queued call runs after such a brief show is over, finds the button invisible and keeps the
// request for the real one.
void SettingsSidePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A page transition shows the page for its photograph and hides it again at once.
    if (d->focusPending)
        QMetaObject::invokeMethod(d.get(), &SettingsSidePanelPrivate::takePendingFocus, Qt::QueuedConnection);
}

void SettingsSidePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::settings
