#include "ui/leftpanel/NavigationButtonsPanel.h"

#include "diduda/FlatButton.h"
#include "duzi/display/DisplayScale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

namespace ui {

namespace {

struct NavigationButtonRow
{
    const char* objectName;
    const char* icon;
    const char* toolTip;
};

const NavigationButtonRow navigationButtonRows[] = {
    { "ContactList_RoomsButton", ":/resources/images/common/left_button_discover",
        QT_TRANSLATE_NOOP("General", "Browse and discover fun new chat rooms") },
    { "ContactList_HomeButton", ":/resources/images/common/left_button_home",
        QT_TRANSLATE_NOOP("General", "View/edit your account info or add a display picture") },
    { "ContactList_LeaderboardButton", ":/resources/images/common/left_button_leaderboard",
        QT_TRANSLATE_NOOP("General", "Check your current position and view Brevont leaderboards") },
    { "ContactList_RewardsButton", ":/resources/images/common/left_button_brevont_rewards",
        QT_TRANSLATE_NOOP("General", "Earn Points and unlock special rewards on Brevont!") },
};

} // namespace

class NavigationButtonsPanelPrivate
{
public:
    NavigationButtonsPanel* owner = nullptr;
    diduda::FlatButton* buttons[4] = {};
    QHBoxLayout* layout = nullptr;
    bool multiWindow = false;
    bool rewardsVisible = false;

    diduda::FlatButton* createButton(const char* objectName)
    {
        auto* b = new diduda::FlatButton(owner);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setBorderVisible(false);
        b->setBorderRadius(0);
        b->setAnimationDuration(0);
        b->setFixedHeight(dpiScaledY(48));
        b->setContentAlignment(Qt::AlignCenter);
        b->setContentsMargins(QMargins());
        b->setCursor(Qt::PointingHandCursor);
        b->setBackgroundColors(
            diduda::StateColors(QColor("#ffffff"), QColor("#EDF9FF"), QColor("#D0ECFA"), QColor("#ffffff")));
        return b;
    }

    void updateLayout()
    {
        for (int i = 0; i < 4; ++i) {
            const QString icon = QString::fromLatin1(navigationButtonRows[i].icon);
            buttons[i]->setIcon(multiWindow ? icon + QStringLiteral("_with_hover_state") : icon);
        }
        buttons[3]->setVisible(rewardsVisible);
        layout->setContentsMargins(multiWindow ? dpiScaledMargins(QMargins(0, 0, 3, 0)) : QMargins());
    }

    void retranslateUi()
    {
        for (int i = 0; i < 4; ++i)
            buttons[i]->setToolTip(QCoreApplication::translate("General", navigationButtonRows[i].toolTip));
    }
};

NavigationButtonsPanel::NavigationButtonsPanel(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<NavigationButtonsPanelPrivate>())
{
    d->owner = this;
    for (int i = 0; i < 4; ++i)
        d->buttons[i] = d->createButton(navigationButtonRows[i].objectName);
    connect(
        d->buttons[0], &diduda::FlatButton::clicked, this, &NavigationButtonsPanel::discoverButtonClicked);
    connect(d->buttons[1], &diduda::FlatButton::clicked, this, &NavigationButtonsPanel::homeButtonClicked);
    connect(
        d->buttons[2], &diduda::FlatButton::clicked, this, &NavigationButtonsPanel::leaderboardButtonClicked);
    connect(d->buttons[3], &diduda::FlatButton::clicked, this, &NavigationButtonsPanel::rewardsButtonClicked);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(QMargins());
    d->layout->setSpacing(0);
    for (auto* b : d->buttons)
        d->layout->addWidget(b, 0);
    d->updateLayout();
    d->retranslateUi();
}

NavigationButtonsPanel::~NavigationButtonsPanel() = default;

void NavigationButtonsPanel::setMultiWindowMode(bool on)
{
    if (d->multiWindow == on)
        return;
    d->multiWindow = on;
    d->updateLayout();
}

bool NavigationButtonsPanel::isMultiWindowMode() const
{
    return d->multiWindow;
}

void NavigationButtonsPanel::setRewardsButtonVisible(bool visible)
{
    if (d->rewardsVisible == visible)
        return;
    d->rewardsVisible = visible;
    d->buttons[3]->setVisible(visible);
}

CoachPopupAnchor NavigationButtonsPanel::homeButtonCoachAnchor() const
{
    QWidget* home = d->buttons[1];
    return { core::CoachPopupType::HomeButton, home, home->width() - dpiScaledX(13), home->height() / 2 };
}

void NavigationButtonsPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslateUi();
    QWidget::changeEvent(event);
}

} // namespace ui
