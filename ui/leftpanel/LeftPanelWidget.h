#pragma once

#include <QWidget>

#include <memory>

namespace ui {

class LeftPanelWidgetPrivate;

// The fixed-width left column: own-user header, contact list, navigation, credits and, optionally,
// the developer console panel, divided by thin lines.
class LeftPanelWidget : public QWidget
{
    Q_OBJECT

public:
    // The bottom piece may be null.
    LeftPanelWidget(QWidget* header, QWidget* list, QWidget* navigation, QWidget* credits, QWidget* bottom,
        QWidget* parent = nullptr);
    ~LeftPanelWidget() override;

private:
    std::unique_ptr<LeftPanelWidgetPrivate> d;
};

} // namespace ui
