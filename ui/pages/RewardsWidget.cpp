/*
 * Puts a skin-coloured bar over the rewards web content and closes that content on sign-out.
 * Loading is not started here: RewardsWidgetController reaches the web controller through
 * webViewController() and calls load() on it.
 */
#include "ui/pages/RewardsWidget.h"

#include "core/Core.h"
#include "core/session/SessionState.h"
#include "ui/helpers/Dpi.h"
#include "ui/pages/web/RewardsWebViewWidgetController.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/BackgroundColorWidget.h"

#include <QVBoxLayout>

namespace ui::widgets {

// Only barColor is created here; the RewardsWidget constructor fills in the other two pointers.
class RewardsWidgetPrivate
{
public:
    explicit RewardsWidgetPrivate(RewardsWidget* q)
        : q(q)
        , barColor(new style::SkinDependentColor(style::SkinDependentColor::Accent, q))
    {
    }

    RewardsWidget* q;
    web::RewardsWebViewWidgetController* controller = nullptr;
    BackgroundColorWidget* topBar = nullptr;
    style::SkinDependentColor* barColor;
};

RewardsWidget::RewardsWidget(QWidget* parent)
    : QWidget(parent)
    , d(new RewardsWidgetPrivate(this))
{
    setObjectName(QStringLiteral("PROPS_REWARDS_WIDGET"));
    d->controller = new web::RewardsWebViewWidgetController(this);
    d->topBar = new BackgroundColorWidget(this);
    d->topBar->setFixedHeight(helpers::dpiScaledY(53));
    d->topBar->setColor(d->barColor->color());
    connect(d->barColor, &style::SkinDependentColor::changed, d->topBar, &BackgroundColorWidget::setColor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->topBar);
    layout->addWidget(d->controller->widget(this));
    if (core::Core* locator = core::Core::instance(); locator && locator->sessionState())
        connect(locator->sessionState(), &core::SessionState::loggedOut, this, &RewardsWidget::closeWebViews);
}

// Defined here, where the private class is complete, as unique_ptr needs that to delete it.
RewardsWidget::~RewardsWidget() = default;

// Only changes the bar; moving the page to another window is the controller's work. Hiding the bar
// gives its height to the web content.
void RewardsWidget::setMultiWindowMode(bool on)
{
    d->topBar->setVisible(!on);
}

// Reached from the session's loggedOut signal and from the closing of a detached window, so one
// sign-out can call it twice.
void RewardsWidget::closeWebViews()
{
    d->controller->closeWidgets();
}

web::RewardsWebViewWidgetController* RewardsWidget::webViewController() const
{
    return d->controller;
}

} // namespace ui::widgets
