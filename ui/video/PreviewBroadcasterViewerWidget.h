#pragma once

#include <QWidget>

#include <memory>

namespace core::video {
class Viewer;
}

namespace ui::video {

// Shows the own camera's preview. Until frames reach the client this form paints the dark camera
// placeholder while a viewer is bound.
class PreviewBroadcasterViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewBroadcasterViewerWidget(QWidget* parent = nullptr);
    ~PreviewBroadcasterViewerWidget() override;

    void setViewer(const std::shared_ptr<core::video::Viewer>& viewer);
    void clearViewer();
    std::shared_ptr<core::video::Viewer> viewer() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<core::video::Viewer> viewer_;
};

} // namespace ui::video
