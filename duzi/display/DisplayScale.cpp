/*
 * Keeps one process-wide set of screen values and derives the scaling helpers from it. The
 * accessors go through metrics(), which fills the set from the primary screen once there is one,
 * and the conversions call the accessors, so an override or reset shows in the next conversion.
 * Integer DPI scaling drops the fraction, the double variants keep it, and conversions by the
 * device pixel ratio round.
 */
#include "duzi/display/DisplayScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>
#include <atomic>
#include <limits>
#include <mutex>

namespace {

constexpr int kDesignDpi = 96;

// The values are atomic because readers load them without the mutex, which only orders the
// writers.
struct DisplayMetrics
{
    std::atomic<bool> known { false };
    std::atomic<int> dpiX { kDesignDpi };
    std::atomic<int> dpiY { kDesignDpi };
    std::atomic<double> ratio { 1.0 };
    std::mutex mutex;
};

DisplayMetrics& metrics()
{
    static DisplayMetrics instance;
    // Pairs with the release stores of this flag: a thread that sees true also sees the values
    // written before it.
    if (instance.known.load(std::memory_order_acquire))
        return instance;

    std::lock_guard<std::mutex> lock(instance.mutex);
    if (instance.known.load(std::memory_order_relaxed))
        return instance;
    // Before the application object (and its screens) exist, answer with the design values
    // and read the screen at a later use.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return instance;
    instance.dpiX = static_cast<int>(screen->logicalDotsPerInchX());
    instance.dpiY = static_cast<int>(screen->logicalDotsPerInchY());
    instance.ratio = app->devicePixelRatio();
    instance.known.store(true, std::memory_order_release);
    return instance;
}

int scaled(int value, int dpi)
{
    // The product is taken in 64 bits so that it cannot overflow; 10 at 120 dpi is 1200 / 96 = 12,
    // and -10 gives -12, as the division truncates towards zero.
    const qint64 result = static_cast<qint64>(value) * dpi / kDesignDpi;
    return static_cast<int>(
        qBound<qint64>(std::numeric_limits<int>::min(), result, std::numeric_limits<int>::max()));
}

int scaledSide(int value, int dpi)
{
    // The limit applies to the product before the division: 20,000,000 at 144 dpi makes
    // 2,880,000,000 and comes back unscaled.
    const qint64 product = static_cast<qint64>(value) * dpi;
    if (value < 0 || product > std::numeric_limits<int>::max())
        return value;
    return static_cast<int>(product / kDesignDpi);
}

int roundedScroll(int scaledAngle, int rawAngle, double factor)
{
    const int rounded = qRound(scaledAngle * factor);
    // The raw angle decides the sign because the scaled one may itself have been cut to 0, as 1 is
    // at 72 dpi.
    if (rounded == 0 && rawAngle != 0)
        return rawAngle > 0 ? 1 : -1;
    return rounded;
}

} // namespace

int logicalDpiX()
{
    return metrics().dpiX.load();
}

int logicalDpiY()
{
    return metrics().dpiY.load();
}

double appDevicePixelRatio()
{
    return metrics().ratio.load();
}

void overrideDisplayMetrics(int dpiX, int dpiY, double devicePixelRatio)
{
    // Fetched before locking: metrics() may take the same non-recursive mutex and would deadlock
    // inside the lock.
    DisplayMetrics& m = metrics();
    std::lock_guard<std::mutex> lock(m.mutex);
    m.dpiX = dpiX;
    m.dpiY = dpiY;
    m.ratio = devicePixelRatio;
    m.known.store(true, std::memory_order_release);
}

void resetDisplayMetrics()
{
    DisplayMetrics& m = metrics();
    std::lock_guard<std::mutex> lock(m.mutex);
    // The design values must return too, since metrics() answers with them while there is no
    // screen to read.
    m.dpiX = kDesignDpi;
    m.dpiY = kDesignDpi;
    m.ratio = 1.0;
    m.known.store(false, std::memory_order_release);
}

int dpiScaledX(int value)
{
    return scaled(value, logicalDpiX());
}

int dpiScaledY(int value)
{
    return scaled(value, logicalDpiY());
}

double dpiScaledXF(double value)
{
    return logicalDpiX() * value / 96.0;
}

double dpiScaledYF(double value)
{
    return logicalDpiY() * value / 96.0;
}

double dpiScaleFactorX()
{
    return logicalDpiX() / 96.0;
}

QPoint dpiScaledPoint(const QPoint& point)
{
    return { dpiScaledX(point.x()), dpiScaledY(point.y()) };
}

QRect dpiScaledRect(const QRect& rect)
{
    return { dpiScaledX(rect.x()), dpiScaledY(rect.y()), dpiScaledX(rect.width()),
        dpiScaledY(rect.height()) };
}

QRectF dpiScaledRectF(const QRectF& rect)
{
    return { dpiScaledXF(rect.x()), dpiScaledYF(rect.y()), dpiScaledXF(rect.width()),
        dpiScaledYF(rect.height()) };
}

QSize dpiScaledSize(const QSize& size)
{
    return { scaledSide(size.width(), logicalDpiX()), scaledSide(size.height(), logicalDpiY()) };
}

QMargins dpiScaledMargins(const QMargins& margins)
{
    return { dpiScaledX(margins.left()), dpiScaledY(margins.top()), dpiScaledX(margins.right()),
        dpiScaledY(margins.bottom()) };
}

QSize devicePixelSize(const QSize& size)
{
    const double ratio = appDevicePixelRatio();
    return { qRound(size.width() * ratio), qRound(size.height() * ratio) };
}

QSize deviceIndependentSize(const QSize& size)
{
    // Rounding lets 15 at ratio 1.5 become 23 device pixels and come back as 15.
    const double ratio = appDevicePixelRatio();
    return { qRound(size.width() / ratio), qRound(size.height() / ratio) };
}

QPoint wheelScrollDelta(const QWheelEvent* event, double factor)
{
    if (!event)
        return {};
    const QPoint pixels = event->pixelDelta();
    // A pixel delta is already a distance, so neither DPI nor factor applies. An angle of 120 at
    // 144 dpi with factor 0.5 becomes 180, then 90.
    if (!pixels.isNull())
        return pixels;
    const QPoint angle = event->angleDelta();
    const QPoint scaledAngle = dpiScaledPoint(angle);
    return { roundedScroll(scaledAngle.x(), angle.x(), factor),
        roundedScroll(scaledAngle.y(), angle.y(), factor) };
}
