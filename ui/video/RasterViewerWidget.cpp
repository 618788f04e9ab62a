#include "ui/video/RasterViewerWidget.h"

#include "core/video/IFrameProvider.h"
#include "core/video/YuvFrame.h"
#include "ui/video/GLViewerWidget.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <libyuv/convert_argb.h>
#include <libyuv/scale.h>
#include <libyuv/scale_argb.h>

#include <array>
#include <cmath>

namespace ui::video {

namespace {

const QSize blurBufferSize(120, 90);
constexpr int blurTaps = 8;

// The shader's weights: g = 1 / (sqrt(2 pi) sigma), then each further tap g *= a, a *= a^2.
std::array<float, blurTaps + 1> blurWeights()
{
    constexpr float sigma = 4.0f;
    std::array<float, blurTaps + 1> weights {};
    float g = 1.0f / (std::sqrt(2.0f * 3.14159265f) * sigma);
    float a = std::exp(-0.5f / (sigma * sigma));
    const float c = a * a;
    weights[0] = g;
    float sum = g;
    for (int i = 1; i <= blurTaps; ++i) {
        g *= a;
        a *= c;
        weights[size_t(i)] = g;
        sum += 2 * g;
    }
    for (float& w : weights)
        w /= sum;
    return weights;
}

// One pass along a line of `count` pixels `step` apart, from `in` into `out`.
void blurLine(const uint32_t* in, uint32_t* out, int count, int step, const std::array<float, blurTaps + 1>& weights)
{
    for (int i = 0; i < count; ++i) {
        float r = 0;
        float g = 0;
        float b = 0;
        for (int k = -blurTaps; k <= blurTaps; ++k) {
            const int at = std::clamp(i + k, 0, count - 1);
            const uint32_t pixel = in[at * step];
            const float w = weights[size_t(std::abs(k))];
            r += w * float((pixel >> 16) & 0xff);
            g += w * float((pixel >> 8) & 0xff);
            b += w * float(pixel & 0xff);
        }
        out[i * step] = 0xff000000u | (uint32_t(std::lround(r)) << 16) | (uint32_t(std::lround(g)) << 8)
            | uint32_t(std::lround(b));
    }
}

// The image the raster painter writes into, where a picture can go into its pixels as the
// painter would put it there: no clip but the widget's own, no transform but a whole-pixel
// offset and `ratio`, plain opaque drawing. Its clip in device pixels into `clip`; null where the
// painter must draw.
QImage* imageBehind(QPainter& painter, qreal ratio, QPoint& offset, QRegion& clip)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping() || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (!image->isDetached()
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied
            && format != QImage::Format_ARGB32))
        return nullptr;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != ratio || transform.m22() != ratio
        || transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy()))
        return nullptr;
    offset = QPoint(int(transform.dx()), int(transform.dy()));
    const QRegion system = engine->systemClip();
    clip = system.isEmpty() ? QRegion(image->rect()) : system.intersected(image->rect());
    return image;
}

} // namespace

void blurPicture(QImage& picture, std::vector<uint32_t>& scratch)
{
    if (picture.isNull() || picture.depth() != 32)
        return;
    static const auto weights = blurWeights();
    const int width = picture.width();
    const int height = picture.height();
    const int stride = picture.bytesPerLine() / 4;
    scratch.resize(size_t(width) * size_t(height));
    auto* pixels = reinterpret_cast<uint32_t*>(picture.bits());
    // Vertical into the scratch picture, then horizontal back.
    for (int column = 0; column < width; ++column)
        blurLine(pixels + column, scratch.data() + column, height, width, weights);
    std::vector<uint32_t> line(static_cast<size_t>(width));
    for (int row = 0; row < height; ++row) {
        blurLine(scratch.data() + size_t(row) * size_t(width), line.data(), width, 1, weights);
        std::copy(line.begin(), line.end(), pixels + size_t(row) * size_t(stride));
    }
}

RasterViewerWidget::RasterViewerWidget(QWidget* parent)
    : QWidget(parent)
{
    // Every pixel is painted each time: the parents underneath need not be.
    setAttribute(Qt::WA_OpaquePaintEvent);
    forceBlur_ = qgetenv("KV_BLUR_ALL_VIDEOS") == "1";
    blurred_ = forceBlur_;
}

RasterViewerWidget::~RasterViewerWidget() = default;

void RasterViewerWidget::setFrameProvider(core::video::IFrameProvider* provider)
{
    frameProvider_ = provider;
    ++frameSerial_;
}

void RasterViewerWidget::updateFrame()
{
    ++frameSerial_;
    update();
}

void RasterViewerWidget::setBlurred(bool blurred)
{
    if (forceBlur_)
        return;
    blurred_ = blurred;
    update();
}

bool RasterViewerWidget::isBlurred() const
{
    return blurred_;
}

void RasterViewerWidget::setBackgroundColor(const QColor& color)
{
    backgroundColor_ = color;
    update();
}

QColor RasterViewerWidget::backgroundColor() const
{
    return backgroundColor_;
}

QRectF RasterViewerWidget::fittedRect(const QSize& frameSize, const QSize& widgetSize)
{
    const QMatrix4x4 fit = GLViewerWidget::fitTransform(frameSize, widgetSize);
    const qreal width = widgetSize.width() * qreal(fit(0, 0));
    const qreal height = widgetSize.height() * qreal(fit(1, 1));
    return QRectF((widgetSize.width() - width) / 2, (widgetSize.height() - height) / 2, width, height);
}

bool RasterViewerWidget::convert(const core::video::YuvFrame& frame, QSize target, QImage& out)
{
    const QSize size = frame.size();
    const uint8_t* y = frame.plane(0);
    const uint8_t* u = frame.plane(1);
    const uint8_t* v = frame.plane(2);
    int yStride = size.width();
    int chromaStride = frame.planeSize(1).width();
    if (target != size) {
        const int chromaWidth = (target.width() + 1) / 2;
        const int chromaHeight = (target.height() + 1) / 2;
        const size_t lumaBytes = size_t(target.width()) * size_t(target.height());
        scaled_.resize(lumaBytes + 2 * size_t(chromaWidth) * size_t(chromaHeight));
        uint8_t* sy = scaled_.data();
        uint8_t* su = sy + lumaBytes;
        uint8_t* sv = su + size_t(chromaWidth) * size_t(chromaHeight);
        // Smaller: averaged; larger: the nearest sample, as the OpenGL viewer's textures do.
        const bool shrinks = target.width() < size.width() || target.height() < size.height();
        if (libyuv::I420Scale(y, yStride, u, chromaStride, v, chromaStride, size.width(), size.height(), sy,
                target.width(), su, chromaWidth, sv, chromaWidth, target.width(), target.height(),
                shrinks ? libyuv::kFilterBox : libyuv::kFilterNone)
            != 0)
            return false;
        y = sy;
        u = su;
        v = sv;
        yStride = target.width();
        chromaStride = chromaWidth;
    }
    if (out.size() != target)
        out = QImage(target, QImage::Format_RGB32);
    // ABGR bytes read as RGB32: red and blue exchanged, as the shader writes (b, g, r).
    return libyuv::I420ToABGR(y, yStride, u, chromaStride, v, chromaStride, out.bits(), out.bytesPerLine(),
               target.width(), target.height())
        == 0;
}

bool RasterViewerWidget::enlargePicture()
{
    if (picture_.size() != shown_.deviceSize)
        picture_ = QImage(shown_.deviceSize, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(shown_.ratio);
    return libyuv::ARGBScale(atFrameSize_.constBits(), atFrameSize_.bytesPerLine(), atFrameSize_.width(),
               atFrameSize_.height(), picture_.bits(), picture_.bytesPerLine(), picture_.width(),
               picture_.height(), libyuv::kFilterNone)
        == 0;
}

bool RasterViewerWidget::enlargeInto(QPainter& painter, QPointF topLeft)
{
    QPoint offset;
    QRegion clip;
    QImage* image = imageBehind(painter, shown_.ratio, offset, clip);
    if (!image)
        return false;
    const QRect target(offset + (topLeft * shown_.ratio).toPoint(), shown_.deviceSize);
    if (!image->rect().contains(target))
        return false;
    uchar* pixels = image->bits();
    const int stride = image->bytesPerLine();
    uchar* origin = pixels + ptrdiff_t(target.y()) * stride + ptrdiff_t(target.x()) * 4;
    for (const QRect& area : clip.intersected(target)) {
        if (libyuv::ARGBScaleClip(atFrameSize_.constBits(), atFrameSize_.bytesPerLine(), atFrameSize_.width(),
                atFrameSize_.height(), origin, stride, target.width(), target.height(), area.x() - target.x(),
                area.y() - target.y(), area.width(), area.height(), libyuv::kFilterNone)
            != 0)
            return false;
    }
    return true;
}

bool RasterViewerWidget::pictureIsCurrent(qreal ratio) const
{
    return shown_.serial == frameSerial_ && shown_.widgetSize == size() && shown_.ratio == ratio
        && shown_.blurred == blurred_;
}

bool RasterViewerWidget::makePicture(qreal ratio)
{
    shown_ = { frameSerial_, size(), ratio, blurred_, false, false, false, {}, {} };
    const core::video::YuvFrame* frame = frameProvider_ ? frameProvider_->lockFrame() : nullptr;
    if (!frame || !frame->isValid()) {
        if (frameProvider_)
            frameProvider_->unlockFrame();
        return false;
    }
    shown_.frameSize = frame->size();
    const QRectF fitted = fittedRect(shown_.frameSize, size());
    shown_.deviceSize = (fitted.size() * ratio).toSize().expandedTo(QSize(1, 1));
    // An enlarged picture is converted at its own size and enlarged sample by sample as it is
    // drawn, straight into the window's pixels where the painter allows: on a high-density
    // screen a quarter of the colour conversion and no picture of the device size in between.
    shown_.enlarged = !blurred_
        && (shown_.deviceSize.width() > shown_.frameSize.width()
            || shown_.deviceSize.height() > shown_.frameSize.height());
    const bool converted = blurred_ ? convert(*frame, blurBufferSize, picture_)
        : shown_.enlarged           ? convert(*frame, shown_.frameSize, atFrameSize_)
                                    : convert(*frame, shown_.deviceSize, picture_);
    frameProvider_->unlockFrame();
    if (!converted)
        return false;
    if (blurred_)
        blurPicture(picture_, blurScratch_);
    if (!shown_.enlarged)
        picture_.setDevicePixelRatio(blurred_ ? 1.0 : ratio);
    shown_.valid = true;
    return true;
}

void RasterViewerWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // A repaint without a new frame (an overlay above, an expose) draws the picture it has.
    const bool fresh = !pictureIsCurrent(ratio);
    if (fresh)
        makePicture(ratio);
    if (!shown_.valid) {
        painter.fillRect(event->rect(), backgroundColor_);
        return;
    }
    const QRectF fitted = fittedRect(shown_.frameSize, size());
    // Around the whole pixels inside the picture: the bars reach under its edges, which it then
    // covers, and leave no row between them and the picture unpainted.
    const QRect inside(QPoint(qCeil(fitted.left()), qCeil(fitted.top())),
        QPoint(qFloor(fitted.right()) - 1, qFloor(fitted.bottom()) - 1));
    const QRegion bars = QRegion(event->rect()).subtracted(QRegion(inside));
    for (const QRect& bar : bars)
        painter.fillRect(bar, Qt::black);
    if (blurred_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fitted, picture_);
    } else if (!shown_.enlarged) {
        painter.drawImage(fitted.topLeft(), picture_);
    } else if (enlargeInto(painter, fitted.topLeft())) {
        // Not needed while the picture goes straight into the window.
        picture_ = QImage();
        shown_.pictureEnlarged = false;
    } else {
        // Through a picture of the device size where the painter must draw it, made once a frame.
        if (!shown_.pictureEnlarged)
            shown_.pictureEnlarged = enlargePicture();
        if (shown_.pictureEnlarged)
            painter.drawImage(fitted.topLeft(), picture_);
        else
            painter.fillRect(fitted, Qt::black);
    }
    if (fresh)
        emit framePresented(shown_.frameSize);
}

} // namespace ui::video
