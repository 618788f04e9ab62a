#pragma once

#include <QWidget>

#include <memory>

namespace ui {

class MainViewWidgetVerticalSeparatorPrivate;

// The one-pixel line between the left panel and the main views: accent blue beside the views'
// coloured band, so the band runs across the window, and light grey below it.
class MainViewWidgetVerticalSeparator : public QWidget
{
    Q_OBJECT

public:
    explicit MainViewWidgetVerticalSeparator(QWidget* parent = nullptr);
    ~MainViewWidgetVerticalSeparator() override;

    // The colour below the band.
    static QColor lineColor();
    // The colour beside the band; it stays the same in every skin.
    static QColor bandColor();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<MainViewWidgetVerticalSeparatorPrivate> d;
};

} // namespace ui
