// The call window's wave: it advances at most once per 100 ms of its clock, measured from the last
// advance, and its swell turns at its bounds.

#include "ui/animation/WaveAnimation.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

class WavePaintedWindow : public QWidget
{
public:
    explicit WavePaintedWindow(const ui::animation::WaveAnimation& wave)
        : wave_(wave)
    {
        setFixedSize(404, 487);
    }

protected:
    void paintEvent(QPaintEvent*) override { wave_.paint(this); }

private:
    const ui::animation::WaveAnimation& wave_;
};

// The look the wave is drawn to: the band's edge through every pixel column, all of it smooth.
QImage referenceWave(double phase, double swing, int ratio)
{
    QImage image(QSize(404, 487) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect rect(0, 0, 404, 487);
    QLinearGradient background(rect.topRight(), rect.bottomRight());
    background.setColorAt(0, QColor(QStringLiteral("#074465")));
    background.setColorAt(0.61, QColor(QStringLiteral("#03314F")));
    background.setColorAt(1, QColor(QStringLiteral("#11A8FD")));
    painter.fillRect(rect, background);
    QPainterPath wave(QPointF(0, 487));
    for (int x = 0; x <= 404; ++x)
        wave.lineTo(x, 270 + std::sin(0.0157 * x + phase) * swing);
    wave.lineTo(404, 487);
    QLinearGradient band(rect.topRight(), rect.bottomRight());
    band.setColorAt(0, QColor(QStringLiteral("#1B4560")));
    band.setColorAt(1, QColor(QStringLiteral("#193C54")));
    painter.setPen(Qt::NoPen);
    painter.fillPath(wave, band);
    return image;
}

int largestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({ largest, std::abs(qRed(pa[x]) - qRed(pb[x])),
                std::abs(qGreen(pa[x]) - qGreen(pb[x])), std::abs(qBlue(pa[x]) - qBlue(pb[x])) });
        }
    }
    return largest;
}

// The frame is drawn the cheap way (a smooth strip and a plain rectangle): it must look the same.
TEST(WaveAnimation, AFrameLooksLikeTheBandDrawnThroughEveryColumn)
{
    qint64 now = 0;
    ui::animation::WaveAnimation wave;
    wave.setClock([&] { return now; });
    WavePaintedWindow window(wave);
    for (int frame = 0; frame < 60; frame += 7) {
        for (int ratio : { 1, 2 }) {
            QImage painted(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(ratio);
            window.render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            const QImage reference = referenceWave(wave.phase(), wave.amplitude() + 15, ratio);
            // Edge pixels may round their coverage apart; a seam or a wrong crest differs by far more.
            EXPECT_LE(largestChannelDifference(painted, reference), 6) << "frame " << frame << " ratio " << ratio;
        }
        for (int i = 0; i < 7; ++i) {
            now += 100;
            wave.advance();
        }
    }
}

TEST(WaveAnimation, AdvancesOnlyAfterATenthOfASecondFromTheLastAdvance)
{
    qint64 now = 1000000;
    ui::animation::WaveAnimation wave;
    wave.setClock([&] { return now; });
    QSignalSpy animated(&wave, &ui::animation::WaveAnimation::animated);
    const double startPhase = wave.phase();
    struct Step
    {
        qint64 elapsed; // since the previous step
        int advances;   // in all, after the step
    };
    // A jump backwards stands still until the clock is past the last advance by 100 ms again.
    for (const Step& step : { Step { 99, 0 }, Step { 1, 1 }, Step { 50, 1 }, Step { 60, 2 }, Step { -500, 2 },
             Step { 550, 2 }, Step { 50, 3 } }) {
        now += step.elapsed;
        wave.advance();
        EXPECT_EQ(animated.count(), step.advances) << "at +" << step.elapsed;
    }
    EXPECT_NEAR(wave.phase(), startPhase + 0.3, 1e-9);
}

TEST(WaveAnimation, SwellsToItsBoundAndBack)
{
    qint64 now = 0;
    ui::animation::WaveAnimation wave;
    wave.setClock([&] { return now; });
    double highest = 0;
    double lowest = 1;
    bool turnedDown = false;
    for (int i = 0; i < 120; ++i) {
        now += 100;
        const double before = wave.amplitude();
        wave.advance();
        highest = std::max(highest, wave.amplitude());
        lowest = std::min(lowest, wave.amplitude());
        turnedDown = turnedDown || wave.amplitude() < before;
    }
    EXPECT_TRUE(turnedDown);
    // Steps of 0.4 may pass a bound by less than one step before turning.
    EXPECT_GT(highest, 19.6);
    EXPECT_LT(highest, 20.4 + 1e-9);
    EXPECT_LT(lowest, 0.4);
    EXPECT_GT(lowest, -0.4 - 1e-9);
}

} // namespace

namespace {

// Its own clock is a running one: the shared ticker advances the wave within a second.
TEST(WaveAnimation, AdvancesOnTheTickerWithItsOwnClock)
{
    ui::animation::WaveAnimation wave;
    QSignalSpy animated(&wave, &ui::animation::WaveAnimation::animated);
    ASSERT_TRUE(animated.wait(2000));
    EXPECT_GT(wave.phase(), 6.0);
}

} // namespace
