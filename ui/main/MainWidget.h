#pragma once

#include <QWidget>

#include <memory>

namespace ui {

class MainWidgetPrivate;

// The main window's content: banners above and below a sliding stack whose first page holds the
// left panel, a one-pixel separator and the main views, and whose second page is the settings.
// It creates no feature view; the composition root hands them in.
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    MainWidget(QWidget* leftPanel, QWidget* imContainer, QWidget* roomContainer, QWidget* roomBrowserPage,
        QWidget* homePage, QWidget* leaderboardPage, QWidget* rewardsPage, QWidget* settingsPage,
        QWidget* updateBanner, QWidget* multiWindowUpdateBanner, QWidget* upperCastArea,
        QWidget* lowerCastArea, QWidget* parent = nullptr);
    ~MainWidget() override;

    void showMainContainer(bool animated);
    void showSettingsPage(bool animated);
    // One of the six main-view pages, at once.
    void setCurrentPage(QWidget* page);

    // For the switch and its tests: the outer stack's current page and the main-view page shown.
    QWidget* currentOuterPage() const;
    QWidget* currentPage() const;
    QWidget* contentContainer() const;
    QWidget* strip() const;

signals:
    void mainContainerShown();
    void languageChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class MainWidgetPrivate;
    std::unique_ptr<MainWidgetPrivate> d;
};

} // namespace ui
