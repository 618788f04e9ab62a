#pragma once

#include <QWidget>

#include <memory>

namespace ui {

class HomeWidgetPrivate;

// The home page: a coloured bar with the home icon and the tabs "My Dashboard" and "Leaderboard"
// over the two web pages; only the current tab's page is loaded. Deep links switch the tab
// through the event bus.
class HomeWidget : public QWidget
{
    Q_OBJECT

public:
    enum Tab { Dashboard = 0, Leaderboard = 1 };

    explicit HomeWidget(QWidget* parent = nullptr);
    ~HomeWidget() override;

    // Closes the current tab's page, makes `tab` current and loads its page afresh.
    void showTab(int tab);
    // Closes the current tab's web view; the tab stays.
    void closeCurrentPage();
    Tab currentTab() const;

signals:
    void languageChanged();

protected:
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    std::unique_ptr<HomeWidgetPrivate> d;
};

} // namespace ui
