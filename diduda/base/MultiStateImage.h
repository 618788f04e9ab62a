#pragma once

#include "diduda/base/ButtonState.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <memory>

class QPainter;

namespace diduda::base {

class MultiStateImagePrivate;

// A compiled-in multi-state icon showing the picture of its state and cross-fading between states.
// An icon that cannot be read or parsed is logged once here and paints nothing.
class MultiStateImage : public QObject
{
    Q_OBJECT

public:
    explicit MultiStateImage(const QString& path, QObject* parent = nullptr);
    ~MultiStateImage() override;

    // The file's logical size, DPI-scaled; empty for an icon that failed to load.
    QSize size() const;
    bool isNull() const;
    ButtonState state() const;
    void setState(const ButtonState& state);
    // Cross-fades over `durationMs`.
    void setState(const ButtonState& state, int durationMs);
    void animateToState(const ButtonState& state, int durationMs);
    void paint(QPainter* painter, const QRect& rect) const;

signals:
    void repaintNeeded();

private:
    std::unique_ptr<MultiStateImagePrivate> d;
};

} // namespace diduda::base
