#pragma once

#include <QWidget>
#include <memory>

namespace diduda {

class BaseButton;
class ButtonGroup;
class TabScrollerContainerPrivate;

// The row of tabs inside a TabScrollerFrame; its x position is the scroll position. It owns the tabs'
// layout, their button group and the underline indicator.
class TabScrollerContainer : public QWidget
{
    Q_OBJECT

public:
    explicit TabScrollerContainer(QWidget* frame);
    ~TabScrollerContainer() override;

    void addButton(BaseButton* button, int id);
    ButtonGroup* group() const;
    // Fixes the row's width to its visible tabs, reports both borders and places the indicator.
    void relayout();
    void scrollLeft();
    void scrollRight();

    void setSpacing(int spacing);
    void setTabsContentsMargins(const QMargins& margins);
    void setScrollDuration(int milliseconds);
    void setIndicatorDuration(int milliseconds);
    void setIndicatorColor(const QColor& color);
    void setIndicatorHeight(int height);
    void setIndicatorOffset(int offset);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void leftBorderVisibilityChanged(bool visible);
    void rightBorderVisibilityChanged(bool visible);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TabScrollerContainerPrivate;
    std::unique_ptr<TabScrollerContainerPrivate> d;
};

} // namespace diduda
