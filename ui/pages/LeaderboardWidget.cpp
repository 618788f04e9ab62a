#include "ui/pages/LeaderboardWidget.h"

#include "core/Core.h"
#include "core/session/SessionState.h"
#include "ui/pages/PageTopBar.h"
#include "ui/pages/web/PageWebViewController.h"

#include <QEvent>
#include <QVBoxLayout>

namespace ui::widgets {

class LeaderboardWidgetPrivate
{
public:
    web::LeaderboardWebViewWidgetController* page = nullptr;
    pages::PageTopBar* topBar = nullptr;
};

LeaderboardWidget::LeaderboardWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<LeaderboardWidgetPrivate>())
{
    setObjectName(QStringLiteral("LEADERBOARD_WIDGET"));
    d->page = new web::LeaderboardWebViewWidgetController(this);
    d->topBar = new pages::PageTopBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->topBar);
    layout->addWidget(d->page->containerWidget(this));
    if (core::Core* locator = core::Core::instance(); locator && locator->sessionState())
        connect(locator->sessionState(), &core::SessionState::loggedOut, this, &LeaderboardWidget::closePage);
}

LeaderboardWidget::~LeaderboardWidget() = default;

void LeaderboardWidget::load()
{
    d->page->load();
}

void LeaderboardWidget::closePage()
{
    d->page->closeWidget();
}

void LeaderboardWidget::setTopBarVisible(bool visible)
{
    d->topBar->setVisible(visible);
}

void LeaderboardWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
}

} // namespace ui::widgets
