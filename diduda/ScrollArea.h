#pragma once

#include <QWidget>
#include <memory>

namespace diduda {

class Scroll;

class ScrollAreaPrivate;

// A scroll area for one content widget with an overlay bar on its right edge. The content takes the
// viewport's size within its own limits and hints, so it usually fills the width and scrolls vertically.
class ScrollArea : public QWidget
{
public:
    explicit ScrollArea(QWidget* parent = nullptr);
    ~ScrollArea() override;

    // Deletes the previous content; the same widget again changes nothing.
    void setWidget(QWidget* widget);
    QWidget* widget() const;
    Scroll* verticalScroll();
    void setWheelStepFactor(float factor);
    void setStickToEnd(bool stick);
    // Callers run this after changing the content.
    void updateContentGeometry();
    void scrollToTop();

    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ScrollAreaPrivate> d;
};

} // namespace diduda
