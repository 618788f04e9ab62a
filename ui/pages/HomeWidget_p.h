/*
 * Holds the home page's widgets, its two web page controllers and the current tab. It is a QObject
 * so that it can receive the session's loggedOut signal itself.
 */
#pragma once

#include "ui/pages/HomeWidget.h"

#include <QObject>

class QLabel;
class QStackedWidget;

namespace diduda {
class TabScroller;
class TabScrollerButton;
} // namespace diduda
namespace ui::widgets::web {
class HomeWebViewWidgetController;
class LeaderboardWebViewWidgetController;
} // namespace ui::widgets::web

namespace ui::widgets {
class BackgroundColorWidget;
} // namespace ui::widgets
namespace ui::style {
class SkinDependentColor;
} // namespace ui::style

namespace ui {

class HomeWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit HomeWidgetPrivate(HomeWidget* q);

    void retranslate();
    void checkTab(HomeWidget::Tab tab);
    void onLoggedOut();

    HomeWidget* q;
    widgets::web::HomeWebViewWidgetController* dashboard = nullptr;
    widgets::web::LeaderboardWebViewWidgetController* leaderboard = nullptr;
    widgets::BackgroundColorWidget* topBar = nullptr;
    // Index 0 is the dashboard and index 1 the leaderboard, the same numbers as HomeWidget::Tab.
    QStackedWidget* stack = nullptr;
    QLabel* homeIcon = nullptr;
    diduda::TabScroller* tabScroller = nullptr;
    diduda::TabScrollerButton* dashboardTab = nullptr;
    diduda::TabScrollerButton* leaderboardTab = nullptr;
    // Names the page that showTab() and closeCurrentPage() close, so it may change only after the
    // old page has been closed.
    HomeWidget::Tab currentTab = HomeWidget::Dashboard;
    style::SkinDependentColor* barColor = nullptr;
};

} // namespace ui
