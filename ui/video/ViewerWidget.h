#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

namespace core::video {
class IFrameProvider;
} // namespace core::video

namespace ui::video {

class GLViewerWidget;

// The picture of a video tile: holds the OpenGL frame viewer and passes its calls on.
class ViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ViewerWidget(QWidget* parent = nullptr);
    ~ViewerWidget() override;

    // Once per new frame of the stream.
    void updateFrame();
    void setFrameProvider(core::video::IFrameProvider* provider);
    void setBlurred(bool blurred);
    bool isBlurred() const;
    void setBackgroundColor(const QColor& color);
    GLViewerWidget* glViewer() const;

signals:
    void framePresented(QSize size);
    void frameProviderChanged();

private:
    GLViewerWidget* glViewer_ = nullptr;
};

} // namespace ui::video
