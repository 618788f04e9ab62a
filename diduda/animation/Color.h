#pragma once

#include <QColor>
#include <QObject>

#include <memory>

namespace diduda::animation {

class ColorPrivate;

// One colour that jumps or moves linearly in RGBA to a new colour on the frame tick.
class Color : public QObject
{
    Q_OBJECT

public:
    explicit Color(const QColor& color = QColor(), QObject* parent = nullptr);
    ~Color() override;

    QColor color() const;
    bool isRunning() const;

    // Stops a transition and jumps; emits changed() even when the colour stays the same.
    void setColor(const QColor& color);
    // Duration 0 jumps like setColor(); otherwise moves from the current colour (a negative
    // duration ends at the first tick). Asking for the current colour only stops a transition.
    void animateTo(const QColor& color, int durationMs);
    // Leaves the colour where it is, without a signal.
    void stop();

signals:
    void changed();
    void finished();

private:
    std::unique_ptr<ColorPrivate> d;
};

} // namespace diduda::animation
