#pragma once

#include <QWidget>
#include <memory>

namespace diduda {

class TabScrollerFramePrivate;

// The visible window onto a TabScroller's row of tabs, with a fade at each end.
class TabScrollerFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TabScrollerFrame(const QColor& fadeColor, QWidget* parent = nullptr);
    ~TabScrollerFrame() override;

    void setLeftFadeVisible(bool visible);
    void setRightFadeVisible(bool visible);
    void setFadeSize(const QSize& size);
    void setFadeColor(const QColor& color);
    void setMargins(const QMargins& margins);
    QMargins margins() const;
    int leftFadeWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TabScrollerFramePrivate;
    std::unique_ptr<TabScrollerFramePrivate> d;
};

} // namespace diduda
