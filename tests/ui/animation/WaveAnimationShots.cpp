// The native call window's dark background after a fixed number of advances, for comparison with
// the design at 96 DPI.

#include "ui/animation/WaveAnimation.h"

#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QWidget>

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
    testsupport::saveShot(&canvas, QStringLiteral("call_wave_30_ticks"));
}

} // namespace
