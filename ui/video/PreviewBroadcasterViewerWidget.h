#pragma once

#include <QWidget>

#include <memory>

namespace core::video {
class Viewer;
}

namespace ui::video {

class ViewerWidget;

// Shows the own camera's preview (pre-join screen, video settings) through the frame surface.
class PreviewBroadcasterViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewBroadcasterViewerWidget(QWidget* parent = nullptr);
    ~PreviewBroadcasterViewerWidget() override;

    // An empty pointer leaves the current binding in place.
    void setViewer(const std::shared_ptr<core::video::Viewer>& viewer);
    void clearViewer();
    bool hasViewer() const;
    std::shared_ptr<core::video::Viewer> viewer() const;
    ViewerWidget* viewerWidget() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<core::video::Viewer> viewer_;
    ViewerWidget* viewerWidget_ = nullptr;
    QMetaObject::Connection frames_;
};

} // namespace ui::video
