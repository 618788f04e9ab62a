/*
 * Puts a skin-coloured bar over the leaderboard web page and passes load and close requests on to
 * the web controller. Signing out closes the page through the widget's own connection, whether or
 * not a controller follows the session too.
 */
#include "ui/pages/LeaderboardWidget.h"

#include "core/Core.h"
#include "core/session/SessionState.h"
#include "ui/helpers/Dpi.h"
#include "ui/pages/web/PageWebViewController.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/BackgroundColorWidget.h"

#include <QEvent>
#include <QVBoxLayout>

namespace ui::widgets {

// Holds plain pointers and deletes none of them.
class LeaderboardWidgetPrivate
{
public:
    // Runs while LeaderboardWidget is still being constructed. Its QWidget base is complete by
    // then, so `q` can already be handed to the new objects.
    explicit LeaderboardWidgetPrivate(LeaderboardWidget* q)
        : q(q)
        , page(new web::LeaderboardWebViewWidgetController(q))
        , topBar(new BackgroundColorWidget(q))
        , barColor(new style::SkinDependentColor(style::SkinDependentColor::Accent, q))
    {
    }

    LeaderboardWidget* q;
    web::LeaderboardWebViewWidgetController* page;
    BackgroundColorWidget* topBar;
    style::SkinDependentColor* barColor;
};

LeaderboardWidget::LeaderboardWidget(QWidget* parent)
    : QWidget(parent)
    , d(new LeaderboardWidgetPrivate(this))
{
    setObjectName(QStringLiteral("LEADERBOARD_WIDGET"));
    d->topBar->setFixedHeight(helpers::dpiScaledY(53));
    d->topBar->setColor(d->barColor->color());
    connect(d->barColor, &style::SkinDependentColor::changed, d->topBar, &BackgroundColorWidget::setColor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->topBar);
    layout->addWidget(d->page->containerWidget(this));
    if (core::Core* locator = core::Core::instance(); locator && locator->sessionState())
        connect(locator->sessionState(), &core::SessionState::loggedOut, this, &LeaderboardWidget::closePage);
}

// Defined here because unique_ptr needs the complete private class to delete it.
LeaderboardWidget::~LeaderboardWidget() = default;

// Does not close the page first, unlike HomeWidget::showTab(), so load() may be called on a page
// that is still loaded.
void LeaderboardWidget::load()
{
    d->page->load();
}

void LeaderboardWidget::closePage()
{
    d->page->closeWidget();
}

// A hidden bar takes no room in the layout, so the web page then reaches up to the top edge.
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
