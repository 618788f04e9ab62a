/*
 * Builds the row of navigation buttons from one table and drives everything that differs per
 * button from it: creation, click signal, icon and tooltip. Member pointers in the table link each
 * row to the field that holds its button and to the signal it raises. The constructor first fills
 * these fields, then the layout, and only then applies mode and language, since those steps go
 * through both. The rewards button is always created, and only its visibility changes.
 */
#include "ui/leftpanel/NavigationButtonsPanel.h"
#include "ui/leftpanel/NavigationButtonsPanel_p.h"

#include "diduda/FlatButton.h"
#include "duzi/display/DisplayScale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

namespace ui {

namespace {

// One button's description. A new button needs a row here, a field in the private class and a
// signal in the panel; the loops below handle the rest.
struct NavigationButtonRow
{
    const char* objectName;
    // Says which field of the private object receives the button, so the loops can reach it
    // without naming it.
    diduda::FlatButton* NavigationButtonsPanelPrivate::*button;
    void (NavigationButtonsPanel::*clicked)();
    // Path without the mode's suffix, which updateIcons adds.
    const char* icon;
    // The untranslated source text. It is only marked for translation here and looked up when
    // used, so a language change can translate it again.
    const char* toolTip;
};

// Left to right.
const NavigationButtonRow navigationButtonRows[] = {
    { "ContactList_RoomsButton", &NavigationButtonsPanelPrivate::discoverButton,
        &NavigationButtonsPanel::discoverButtonClicked, ":/resources/images/common/left_button_discover",
        QT_TRANSLATE_NOOP("General", "Browse and discover fun new chat rooms") },
    { "ContactList_HomeButton", &NavigationButtonsPanelPrivate::homeButton,
        &NavigationButtonsPanel::homeButtonClicked, ":/resources/images/common/left_button_home",
        QT_TRANSLATE_NOOP("General", "View/edit your account info or add a display picture") },
    { "ContactList_LeaderboardButton", &NavigationButtonsPanelPrivate::leaderboardButton,
        &NavigationButtonsPanel::leaderboardButtonClicked,
        ":/resources/images/common/left_button_leaderboard",
        QT_TRANSLATE_NOOP("General", "Check your current position and view Brevont leaderboards") },
    { "ContactList_RewardsButton", &NavigationButtonsPanelPrivate::rewardsButton,
        &NavigationButtonsPanel::rewardsButtonClicked,
        ":/resources/images/common/left_button_brevont_rewards",
        QT_TRANSLATE_NOOP("General", "Earn Points and unlock special rewards on Brevont!") },
};

} // namespace

NavigationButtonsPanel::NavigationButtonsPanel(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<NavigationButtonsPanelPrivate>())
{
    d->q = this;
    for (const NavigationButtonRow& row : navigationButtonRows) {
        // The loop must fill all fields before updateLayout or retranslateUi runs, because both
        // dereference every button in the table.
        diduda::FlatButton* button = createButton(QString::fromLatin1(row.objectName));
        (*d).*row.button = button;
        // Connects signal to signal: a click is passed on as the panel's own signal with no slot
        // between.
        connect(button, &diduda::FlatButton::clicked, this, row.clicked);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(QMargins());
    d->layout->setSpacing(0);
    for (const NavigationButtonRow& row : navigationButtonRows)
        d->layout->addWidget((*d).*row.button, 0);
    // Also hides the rewards button, as its flag starts false.
    updateLayout();
    retranslateUi();
}

NavigationButtonsPanel::~NavigationButtonsPanel() = default;

diduda::FlatButton* NavigationButtonsPanel::createButton(const QString& objectName)
{
    auto* button = new diduda::FlatButton(this);
    button->setObjectName(objectName);
    button->setBorderVisible(false);
    button->setBorderRadius(0);
    button->setAnimationDuration(0);
    button->setFixedHeight(dpiScaledY(48));
    button->setContentAlignment(Qt::AlignCenter);
    button->setContentsMargins(QMargins());
    button->setCursor(Qt::PointingHandCursor);
    // Tab reaches the button, but a click does not take the focus away from where the user was
    // typing.
    button->setFocusPolicy(Qt::TabFocus);
    button->setBackgroundColors(
        diduda::StateColors(QColor("#ffffff"), QColor("#EDF9FF"), QColor("#D0ECFA"), QColor("#ffffff")));
    return button;
}

void NavigationButtonsPanel::setMultiWindowMode(bool on)
{
    if (d->multiWindow == on)
        return;
    d->multiWindow = on;
    updateLayout();
}

bool NavigationButtonsPanel::isMultiWindowMode() const
{
    return d->multiWindow;
}

void NavigationButtonsPanel::setRewardsButtonVisible(bool visible)
{
    // The flag, not the widget's own visibility, is compared: a button inside a hidden window
    // reports itself invisible even when it was asked to show.
    if (d->rewardsVisible == visible)
        return;
    d->rewardsVisible = visible;
    d->rewardsButton->setVisible(visible);
}

CoachPopupAnchor NavigationButtonsPanel::homeButtonCoachAnchor() const
{
    QWidget* home = d->homeButton;
    // The point lies 13 scaled units in from the right edge, at half height. At scale 1 a button
    // 61 wide and 48 high gives 48 and 24. The size is read at the call, so ask after the row has
    // been laid out.
    return { core::CoachPopupType::HomeButton, home, home->width() - dpiScaledX(13), home->height() / 2 };
}

void NavigationButtonsPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void NavigationButtonsPanel::updateLayout()
{
    updateIcons();
    d->rewardsButton->setVisible(d->rewardsVisible);
    // Multi-window mode leaves 3 scaled units free at the right; docked mode uses the full width.
    d->layout->setContentsMargins(d->multiWindow ? dpiScaledMargins(QMargins(0, 0, 3, 0)) : QMargins());
}

void NavigationButtonsPanel::updateIcons()
{
    for (const NavigationButtonRow& row : navigationButtonRows) {
        // In multi-window mode the path ending in left_button_home becomes
        // left_button_home_with_hover_state, so each icon in the table needs both variants in the
        // resources.
        const QString icon = QString::fromLatin1(row.icon);
        ((*d).*row.button)->setIcon(d->multiWindow ? icon + QStringLiteral("_with_hover_state") : icon);
    }
}

void NavigationButtonsPanel::retranslateUi()
{
    // Uses the same context, General, under which the table marks its texts; another context would
    // not find the translations.
    for (const NavigationButtonRow& row : navigationButtonRows)
        ((*d).*row.button)->setToolTip(QCoreApplication::translate("General", row.toolTip));
}

} // namespace ui
