#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets::web {
class RewardsWebViewWidgetController;
} // namespace ui::widgets::web

namespace ui::widgets {

class RewardsWidgetPrivate;

// The rewards page: a coloured bar over the rewards web content.
class RewardsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RewardsWidget(QWidget* parent = nullptr);
    ~RewardsWidget() override;

    // The bar shows only outside multi-window mode.
    void setMultiWindowMode(bool on);
    void closeWebViews();
    web::RewardsWebViewWidgetController* webViewController() const;

private:
    // A child object, deleted with the widget.
    std::unique_ptr<RewardsWidgetPrivate> d;
};

} // namespace ui::widgets
