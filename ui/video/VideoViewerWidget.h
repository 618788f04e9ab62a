#pragma once

#include <QWidget>

#include <memory>

namespace core::video {
class Viewer;
}

namespace ui::video {

// Shows a member's camera stream with its status. Until frames reach the client this form paints
// the background and the waiting status of a bound viewer.
class VideoViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VideoViewerWidget(QWidget* parent = nullptr);
    ~VideoViewerWidget() override;

    void setViewer(const std::shared_ptr<core::video::Viewer>& viewer);
    void clearViewer();
    std::shared_ptr<core::video::Viewer> viewer() const;
    void setBackgroundColor(const QColor& color);
    void setIndicatorColor(const QColor& color);
    void setStatusTextColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<core::video::Viewer> viewer_;
    QColor background_ = Qt::black;
    QColor indicator_ = Qt::gray;
    QColor statusText_ = Qt::gray;
};

} // namespace ui::video
