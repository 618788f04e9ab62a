#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace ui::animation {

class WaveAnimationPrivate;

// The dark call window's background: a top-to-bottom gradient with a drifting, swelling sine band
// in its lower part. Runs from construction to destruction; the owner repaints on animated() and
// calls paint() from its paint event.
class WaveAnimation : public QObject
{
    Q_OBJECT

public:
    explicit WaveAnimation(QObject* parent = nullptr);
    ~WaveAnimation() override;

    void paint(QWidget* widget) const;

    double phase() const;
    double amplitude() const;
    // Milliseconds of a monotonic clock; tests drive time with their own.
    void setClock(std::function<qint64()> clock);
    // One tick of the shared frame timer.
    void advance();

signals:
    void animated();

private:
    std::unique_ptr<WaveAnimationPrivate> d;
};

} // namespace ui::animation
