#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

namespace core::video {
class IFrameProvider;
} // namespace core::video

namespace ui::video {

class GLViewerWidget;
class RasterViewerWidget;

// The picture of a video tile: holds the frame viewer of this process's picture kind (OpenGL, or
// raster where OpenGL draws on the CPU) and passes its calls on.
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
    QColor backgroundColor() const;
    // Exactly one of the two is there.
    GLViewerWidget* glViewer() const;
    RasterViewerWidget* rasterViewer() const;

signals:
    void framePresented(QSize size);
    void frameProviderChanged();

private:
    GLViewerWidget* glViewer_ = nullptr;
    RasterViewerWidget* rasterViewer_ = nullptr;
};

} // namespace ui::video
