#pragma once

#include <QWidget>

namespace ui {

// The one-pixel line between the left panel and the main views.
class MainViewWidgetVerticalSeparator : public QWidget
{
    Q_OBJECT

public:
    explicit MainViewWidgetVerticalSeparator(QWidget* parent = nullptr);
    ~MainViewWidgetVerticalSeparator() override;

    static QColor lineColor();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
