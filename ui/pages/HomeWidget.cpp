/*
 * Builds the home page and switches between its two web pages. Tab clicks, the two deep-link
 * events and the controller's activate() all end in showTab(), which closes the current page
 * before it loads the one asked for. The constructor calls no load(), so the first load comes with
 * the first showTab(). Signing out closes both pages and makes Dashboard current again, and a
 * language change sets the tab texts anew before languageChanged() goes out.
 */
#include "ui/pages/HomeWidget.h"
#include "ui/pages/HomeWidget_p.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/session/SessionState.h"
#include "diduda/TabScroller.h"
#include "diduda/TabScrollerButton.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/pages/web/PageWebViewController.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/BackgroundColorWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui {
namespace {

// Deep links "home" and "leaderboard" arrive as these plain events.
constexpr int kShowHomeDashboardEvent = 2321;
// Both numbers lie above QEvent::User (1000), which is why QObject::event() passes these events on
// to customEvent().
constexpr int kShowHomeLeaderboardEvent = 2322;

// Makes a checkable tab without text, which retranslate() fills in later, and adds it to the
// scroller under `id`, the tab's enum value. Clicks are connected by the HomeWidget constructor.
diduda::TabScrollerButton* makeHomeTab(diduda::TabScroller* scroller, int id, const char* objectName)
{
    auto* tab = new diduda::TabScrollerButton(QString(), scroller);
    tab->setObjectName(QLatin1String(objectName));
    tab->setCheckable(true);
    tab->setFocusPolicy(Qt::TabFocus);
    tab->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    tab->setMinimumHeight(ui::helpers::dpiScaledY(40));
    tab->setFont(robotoNormalFontPt(12));
    tab->setContentAlignment(Qt::AlignLeft | Qt::AlignBottom);
    tab->setTextContentsMargins(ui::helpers::dpiScaledMargins(QMargins(0, 0, 0, 11)));
    diduda::StateColors colors;
    // Variant 0 is the unchecked look and variant 1 the checked one. They differ only in the first
    // colour: #c0e2f3 unchecked, white checked.
    colors.setColors(0, QColor(QStringLiteral("#c0e2f3")), QColor(QStringLiteral("#ffffff")),
        QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#b5d5e6")));
    colors.setColors(1, QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#ffffff")),
        QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#b5d5e6")));
    tab->setTextColors(colors);
    tab->setBackgroundVisible(false);
    tab->setBorderVisible(false);
    // Ties the colours to the check state, so checkTab() needs no colour code of its own. The tab
    // is also the context object, so the connection ends with it.
    QObject::connect(
        tab, &diduda::BaseButton::toggled, tab, [tab](bool checked) { tab->setVariant(checked ? 1 : 0); });
    scroller->addButton(tab, id);
    return tab;
}

} // namespace

HomeWidgetPrivate::HomeWidgetPrivate(HomeWidget* q)
    : q(q)
{
}

// Runs once from the constructor, because the tabs are made without text, and again on each
// LanguageChange.
void HomeWidgetPrivate::retranslate()
{
    dashboardTab->setText(QCoreApplication::translate("General", "My Dashboard"));
    leaderboardTab->setText(QCoreApplication::translate("General", "Leaderboard"));
}

// Sets both checks from `tab`, so one tab is checked and the other is not, whatever a click did to
// them before. It loads nothing and leaves currentTab to the caller.
void HomeWidgetPrivate::checkTab(HomeWidget::Tab tab)
{
    dashboardTab->setChecked(tab == HomeWidget::Dashboard);
    leaderboardTab->setChecked(tab == HomeWidget::Leaderboard);
}

// Closes both pages, not just the current one, and loads none. currentTab is reset too, because
// activate() reopens whichever tab it names.
void HomeWidgetPrivate::onLoggedOut()
{
    dashboard->closeWidget();
    leaderboard->closeWidget();
    currentTab = HomeWidget::Dashboard;
    checkTab(HomeWidget::Dashboard);
}

HomeWidget::HomeWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<HomeWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("HOME_WIDGET"));
    d->dashboard = new widgets::web::HomeWebViewWidgetController(d.get());
    d->leaderboard = new widgets::web::LeaderboardWebViewWidgetController(d.get());
    d->barColor = new style::SkinDependentColor(style::SkinDependentColor::Accent, this);
    d->topBar = new widgets::BackgroundColorWidget(this);
    d->topBar->setFixedHeight(ui::helpers::dpiScaledY(53));
    // The starting colour is read once here; later ones arrive through the `changed` connections
    // below.
    d->topBar->setColor(d->barColor->color());
    d->stack = new QStackedWidget(this);
    d->homeIcon = new QLabel(d->topBar);
    const QSize iconSize = ui::helpers::dpiScaledSize(QSize(31, 31));
    d->homeIcon->setFixedSize(iconSize);
    d->homeIcon->setPixmap(cachedSvgPixmap(
        QStringLiteral(":/resources/images/common/home-top-icon.svg"), iconSize, Qt::transparent));
    d->tabScroller = new diduda::TabScroller(d->barColor->color(), this);
    d->tabScroller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    d->tabScroller->setMinimumHeight(ui::helpers::dpiScaledY(40));
    d->tabScroller->setArrowButtonsMargins(ui::helpers::dpiScaledMargins(QMargins(4, 0, 4, 0)));
    d->tabScroller->setFrameMargins(ui::helpers::dpiScaledMargins(QMargins(2, 0, 2, 0)));
    d->tabScroller->setTabsContentsMargins(QMargins());
    const QSize arrowSize = ui::helpers::dpiScaledSize(QSize(20, 40));
    d->tabScroller->setLeftButtonIcon(
        QStringLiteral(":/resources/images/admin_console/tab_white_left_icon"), arrowSize);
    d->tabScroller->setRightButtonIcon(
        QStringLiteral(":/resources/images/admin_console/tab_white_right_icon"), arrowSize);
    d->tabScroller->setSpacing(ui::helpers::dpiScaledX(20));
    d->tabScroller->setFadeWidth(ui::helpers::dpiScaledX(30));
    d->tabScroller->setScrollDuration(100);
    d->tabScroller->setIndicatorColor(QColor(QStringLiteral("#0ae5fe")));
    d->tabScroller->setIndicatorHeight(ui::helpers::dpiScaledY(2));
    d->tabScroller->setIndicatorOffset(ui::helpers::dpiScaledY(10));
    d->dashboardTab = makeHomeTab(d->tabScroller, Dashboard, "Home_DashboardTab");
    d->leaderboardTab = makeHomeTab(d->tabScroller, Leaderboard, "Home_LeaderboardTab");
    connect(d->barColor, &style::SkinDependentColor::changed, d->topBar,
        &widgets::BackgroundColorWidget::setColor);
    connect(
        d->barColor, &style::SkinDependentColor::changed, d->tabScroller, &diduda::TabScroller::setFadeColor);

    auto* barLayout = new QHBoxLayout(d->topBar);
    barLayout->setSpacing(ui::helpers::dpiScaledX(10));
    barLayout->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    barLayout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(15, 0, 0, 8)));
    barLayout->addWidget(d->homeIcon);
    barLayout->addWidget(d->tabScroller);

    // The order matters: showTab() uses fixed indexes, so the dashboard must be added first to get
    // 0 and the leaderboard second to get 1.
    d->stack->addWidget(d->dashboard->containerWidget(d->stack));
    d->stack->addWidget(d->leaderboard->containerWidget(d->stack));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->topBar);
    layout->addWidget(d->stack);

    d->retranslate();
    // Matches the starting value of currentTab and the stack's first page.
    d->checkTab(Dashboard);
    // Without a running bus the page still works through its tabs; only the deep links do not
    // reach it.
    if (core::events::Bus::isInitialized())
        core::events::Bus::subscribe(this);
    // The receiver is d, so this connection ends when d is destroyed, before the QWidget base is
    // torn down.
    if (core::Core* locator = core::Core::instance(); locator && locator->sessionState())
        connect(locator->sessionState(), &core::SessionState::loggedOut, d.get(),
            &HomeWidgetPrivate::onLoggedOut);
    // Connected to clicked, not toggled: checkTab() changes the checks from inside showTab(), and
    // toggled would lead back into it.
    connect(d->dashboardTab, &diduda::BaseButton::clicked, this, [this] { showTab(Dashboard); });
    connect(d->leaderboardTab, &diduda::BaseButton::clicked, this, [this] { showTab(Leaderboard); });
}

// The bus must not keep a pointer to a destroyed widget. The check covers a bus that is not
// running by now.
HomeWidget::~HomeWidget()
{
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(this);
}

// Example: with Dashboard current, showTab(1) closes the dashboard, sets currentTab to
// Leaderboard, loads that page, checks its tab and turns the stack to index 1. Asking for the
// current tab closes and loads it again, which is how activate() refreshes the page.
void HomeWidget::showTab(int tab)
{
    // Must come before currentTab changes; otherwise the page being left would stay loaded.
    if (d->currentTab == Dashboard)
        d->dashboard->closeWidget();
    else
        d->leaderboard->closeWidget();
    if (tab == Dashboard) {
        d->currentTab = Dashboard;
        d->dashboard->load();
        d->checkTab(Dashboard);
        d->stack->setCurrentIndex(0);
    } else if (tab == Leaderboard) {
        d->currentTab = Leaderboard;
        d->leaderboard->load();
        d->checkTab(Leaderboard);
        d->stack->setCurrentIndex(1);
    }
}

// currentTab is kept, so a later showTab(currentTab()) brings the same page back.
void HomeWidget::closeCurrentPage()
{
    if (d->currentTab == Dashboard)
        d->dashboard->closeWidget();
    else
        d->leaderboard->closeWidget();
}

HomeWidget::Tab HomeWidget::currentTab() const
{
    return d->currentTab;
}

// The signal goes out after the tabs have their new texts; HomeWidgetController uses it to retitle
// a detached window.
void HomeWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
        emit languageChanged();
    }
}

void HomeWidget::customEvent(QEvent* event)
{
    if (event->type() == kShowHomeDashboardEvent)
        showTab(Dashboard);
    else if (event->type() == kShowHomeLeaderboardEvent)
        showTab(Leaderboard);
    QWidget::customEvent(event);
}

} // namespace ui
