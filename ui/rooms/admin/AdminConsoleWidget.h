/*
 * Declares the window that shows a public room's admin pages, with access to its header, pages and
 * bans controller and signals for closing and upgrading.
 */
#pragma once

#include <QSharedPointer>
#include <QWidget>

#include <memory>

namespace core::rooms {
class Session;
}

namespace ui::rooms {

namespace ac {
class AdminsTab;
class BansBouncesWidgetController;
class HeaderWidget;
}

class AdminConsoleWidgetPrivate;

// The public room's admin console window: the tab header over the five pages.
class AdminConsoleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AdminConsoleWidget(QSharedPointer<core::rooms::Session> session);
    ~AdminConsoleWidget() override;

    // Accepted only while the YouTube page is empty.
    void setYoutubePlaylistWidget(QWidget* widget);

    ac::HeaderWidget* header() const;
    QWidget* currentPage() const;
    QWidget* page(int index) const;
    ac::BansBouncesWidgetController* bansController() const;

signals:
    // Emitted once per showing, however many times the window is closed.
    void closed();
    void upgradeNowRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AdminConsoleWidgetPrivate> d;
};

} // namespace ui::rooms
