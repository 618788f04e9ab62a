#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace core::video {
class Viewer;
}

namespace ui::video {

class VideoViewerWidgetPrivate;
class ViewerWidget;

// Shows a member's camera stream in a tile: the frames through the OpenGL surface, "Loading
// Video" until the first frame, "Reconnecting" while the stream reconnects, the blur the viewer
// asks for, the size the tile wants from the sender, and for staff a technical read-out.
class VideoViewerWidget : public QWidget
{
    Q_OBJECT

public:
    enum State {
        Empty = 0,
        Playing = 1,
        Loading = 2,
        Reconnecting = 3,
    };

    explicit VideoViewerWidget(QWidget* parent = nullptr);
    ~VideoViewerWidget() override;

    // An empty pointer unbinds, as clearViewer does.
    void setViewer(const std::shared_ptr<core::video::Viewer>& viewer);
    void clearViewer();
    std::shared_ptr<core::video::Viewer> viewer() const;
    State state() const;
    void setBackgroundColor(const QColor& color);
    void setLoadingTextColor(const QColor& color);
    void setLoadingSpinnerColor(const QColor& color);
    // The widget with its overlays as it looks now: the picture dragged with the mouse.
    QPixmap grabFrame();
    ViewerWidget* viewerWidget() const;

signals:
    void stateChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class VideoViewerWidgetPrivate;
    std::unique_ptr<VideoViewerWidgetPrivate> d;
};

} // namespace ui::video
