#include "ui/pages/RewardsWidget.h"

#include "core/Core.h"
#include "core/session/SessionState.h"
#include "ui/pages/PageTopBar.h"
#include "ui/pages/web/RewardsWebViewWidgetController.h"

#include <QVBoxLayout>

namespace ui::widgets {

class RewardsWidgetPrivate : public QObject
{
public:
    web::RewardsWebViewWidgetController* controller = nullptr;
    pages::PageTopBar* topBar = nullptr;
};

RewardsWidget::RewardsWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RewardsWidgetPrivate>())
{
    setObjectName(QStringLiteral("PROPS_REWARDS_WIDGET"));
    d->controller = new web::RewardsWebViewWidgetController(d.get());
    d->topBar = new pages::PageTopBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->topBar);
    layout->addWidget(d->controller->widget(this));
    if (core::Core* locator = core::Core::instance(); locator && locator->sessionState())
        connect(locator->sessionState(), &core::SessionState::loggedOut, this, &RewardsWidget::closeWebViews);
}

RewardsWidget::~RewardsWidget() = default;

void RewardsWidget::setMultiWindowMode(bool on)
{
    d->topBar->setVisible(!on);
}

void RewardsWidget::closeWebViews()
{
    d->controller->closeWidgets();
}

web::RewardsWebViewWidgetController* RewardsWidget::webViewController() const
{
    return d->controller;
}

} // namespace ui::widgets
