#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class LeaderboardWidgetPrivate;

// The stand-alone leaderboard page: a coloured bar over the leaderboard web page.
class LeaderboardWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LeaderboardWidget(QWidget* parent = nullptr);
    ~LeaderboardWidget() override;

    void load();
    void closePage();
    // The bar shows only while the page sits in the main window.
    void setTopBarVisible(bool visible);

signals:
    void languageChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    // A child object, deleted with the widget.
    std::unique_ptr<LeaderboardWidgetPrivate> d;
};

} // namespace ui::widgets
