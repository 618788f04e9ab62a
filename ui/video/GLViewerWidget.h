#pragma once

#include <QColor>
#include <QMatrix4x4>
#include <QOpenGLWidget>
#include <QSize>

#include <memory>

namespace core::video {
class IFrameProvider;
} // namespace core::video

namespace ui::video {

class GLViewerWidgetPrivate;

// Draws one video stream: borrows the provider's newest I420 frame at each repaint, converts it
// on the GPU and letterboxes it into the widget; blurred on request or when KV_BLUR_ALL_VIDEOS=1.
// Its owner calls update() once per new frame.
class GLViewerWidget : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit GLViewerWidget(QWidget* parent = nullptr);
    ~GLViewerWidget() override;

    // Not owned; may be null. Does not repaint.
    void setFrameProvider(core::video::IFrameProvider* provider);
    void setBlurred(bool blurred);
    bool isBlurred() const;
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;

    // Scale that fits a frame into a widget without cropping (bars where the aspects differ).
    static QMatrix4x4 fitTransform(const QSize& frameSize, const QSize& widgetSize);

signals:
    void framePresented(QSize size);

protected:
    bool event(QEvent* event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    std::unique_ptr<GLViewerWidgetPrivate> d;
};

} // namespace ui::video
