#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPainter;

namespace core::video {
class IFrameProvider;
class YuvFrame;
} // namespace core::video

namespace ui::video {

// Draws one video stream with the raster painter, for desktops whose OpenGL draws on the CPU:
// the same picture as GLViewerWidget (BT.601 limited range read as (b, g, r), letterboxed, not
// smoothed when enlarged, the same 17-tap blur over 120 x 90), made once for each new frame at the
// size it is shown at (an enlarged one converted at its own size and enlarged as it is drawn,
// into the window's pixels). A repaint without a new frame draws the picture it has and touches
// only the tile's pixels.
class RasterViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RasterViewerWidget(QWidget* parent = nullptr);
    ~RasterViewerWidget() override;

    // Not owned; may be null. Does not repaint.
    void setFrameProvider(core::video::IFrameProvider* provider);
    // The provider holds a new frame: converted at the next paint.
    void updateFrame();
    void setBlurred(bool blurred);
    bool isBlurred() const;
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;

    // The picture's rectangle inside a widget of that size, bars around it.
    static QRectF fittedRect(const QSize& frameSize, const QSize& widgetSize);

signals:
    void framePresented(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The frame at that size into `out`; false when libyuv refuses it.
    bool convert(const core::video::YuvFrame& frame, QSize target, QImage& out);
    // atFrameSize_ enlarged into picture_.
    bool enlargePicture();
    // atFrameSize_ enlarged straight into the painter's image at `topLeft`; false where the
    // painter must draw it.
    bool enlargeInto(QPainter& painter, QPointF topLeft);
    bool pictureIsCurrent(qreal ratio) const;
    // The provider's frame into picture_ for the widget as it is now; false without a picture.
    bool makePicture(qreal ratio);

    core::video::IFrameProvider* frameProvider_ = nullptr;
    QColor backgroundColor_ { 0, 68, 102 };
    bool blurred_ = false;
    bool forceBlur_ = false;
    // Reused from frame to frame: the scaled planes and the converted picture.
    std::vector<uint8_t> scaled_;
    QImage atFrameSize_;
    QImage picture_;
    std::vector<uint32_t> blurScratch_;
    // Counts the frames the provider was said to hold; picture_ is the one of shown_.serial.
    quint64 frameSerial_ = 1;
    struct Shown
    {
        quint64 serial = 0;
        QSize widgetSize;
        qreal ratio = 0;
        bool blurred = false;
        bool valid = false;
        // Converted at the frame's size into atFrameSize_, enlarged when drawn; picture_ holds
        // it enlarged once pictureEnlarged.
        bool enlarged = false;
        bool pictureEnlarged = false;
        QSize frameSize;
        QSize deviceSize;
    } shown_;
};

// The viewer's Gaussian (sigma 4, 8 taps each side, edges clamped), vertical then horizontal,
// in place on an RGB32 picture.
void blurPicture(QImage& picture, std::vector<uint32_t>& scratch);

} // namespace ui::video
