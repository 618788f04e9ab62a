#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <memory>

namespace diduda {

class TabScrollerButton;
class TabScrollerPrivate;

// A horizontal row of tabs that may be wider than the scroller. It scrolls sideways by its arrow
// buttons, by the wheel and by itself when a partly hidden tab is checked; an edge beyond which the row
// continues shows a fade and its arrow, and an underline slides under the checked tab.
class TabScroller : public QWidget
{
    Q_OBJECT

public:
    explicit TabScroller(const QColor& fadeColor, QWidget* parent = nullptr);
    ~TabScroller() override;

    void addButton(TabScrollerButton* button, int id);
    void setLeftButtonIcon(const QString& iconPath, const QSize& size);
    void setRightButtonIcon(const QString& iconPath, const QSize& size);
    void setArrowButtonsMargins(const QMargins& margins);
    void setFrameMargins(const QMargins& margins);
    void setTabsContentsMargins(const QMargins& margins);
    void setSpacing(int spacing);
    void setScrollDuration(int milliseconds);
    void setIndicatorDuration(int milliseconds);
    void setFadeWidth(int width);
    void setFadeColor(const QColor& color);
    void setIndicatorColor(const QColor& color);
    void setIndicatorHeight(int height);
    void setIndicatorOffset(int offset);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TabScrollerPrivate;
    std::unique_ptr<TabScrollerPrivate> d;
};

} // namespace diduda
