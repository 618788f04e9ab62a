// The native call window's dark background after a fixed number of advances, for comparison with
// the design at 96 DPI.

#include "ui/animation/WaveAnimation.h"

#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cmath>

namespace {

class WaveShotCanvas : public QWidget
{
public:
    explicit WaveShotCanvas(ui::animation::WaveAnimation* wave)
        : wave_(wave)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override { wave_->paint(this); }

private:
    ui::animation::WaveAnimation* wave_;
};

TEST(WaveAnimationShots, CallWindowBackgroundAfterDrivenTicks)
{
    ui::animation::WaveAnimation wave;
    qint64 now = 0;
    wave.setClock([&now] { return now; });
    // Thirty advances: phase 6 + 3, amplitude 12.
    for (int i = 0; i < 30; ++i) {
        now += 100;
        wave.advance();
    }
    ASSERT_NEAR(wave.phase(), 9.0, 1e-9);
    WaveShotCanvas canvas(&wave);
    canvas.resize(404, 487);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&canvas, QStringLiteral("call_wave_30_ticks")));
    ASSERT_FALSE(shot.isNull());

    // The background darkens from #074465 at the top towards #03314F; the band's top edge follows the
    // sine around y 270; the band runs from #1B4560 to #193C54 over the window's height.
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(shot.width() - 1, 0), QColor("#074465")));
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor("#193C54")));
    const double height = wave.amplitude() + 15.0;
    for (int x = 0; x < shot.width(); x += 50) {
        SCOPED_TRACE(x);
        const int edge = qRound(270 + std::sin(0.0157 * x + wave.phase()) * height);
        const QColor above = shot.pixelColor(x, edge - 4);
        const QColor below = shot.pixelColor(x, edge + 4);
        // Over the background: more blue than the band at the same height.
        EXPECT_GT(above.blue() - above.red(), below.blue() - below.red() + 10);
        // The band's gradient is laid over the whole height, not over the band.
        const double t = double(edge + 4) / (shot.height() - 1);
        const QColor top("#1B4560");
        const QColor bottom("#193C54");
        const QColor expected(qRound(top.red() + (bottom.red() - top.red()) * t),
            qRound(top.green() + (bottom.green() - top.green()) * t),
            qRound(top.blue() + (bottom.blue() - top.blue()) * t));
        EXPECT_TRUE(testsupport::sameColour(below, expected, 2));
    }
}

} // namespace
