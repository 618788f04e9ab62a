#pragma once

#include <QFrame>

#include <memory>

namespace ui::widgets {

class ClickableFramePrivate;

// A frame around one content widget: filled with a colour, as high as its content, and clickable
// with any mouse button.
class ClickableFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ClickableFrame(QWidget* parent = nullptr);
    ~ClickableFrame() override;

    // Deletes the previous content; null just empties the frame.
    void setContentWidget(QWidget* widget);
    QWidget* contentWidget() const;
    void setBackgroundColor(const QColor& color);
    void setContentMargins(const QMargins& margins);

signals:
    void clicked();
    void contentHeightChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<ClickableFramePrivate> d;
};

} // namespace ui::widgets
