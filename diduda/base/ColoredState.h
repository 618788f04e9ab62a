#pragma once

#include "diduda/base/StateColors.h"

#include <QObject>

#include <memory>

namespace diduda::base {

class ColoredStatePrivate;

// A colour that follows a ButtonState through a StateColors table, jumping or animating.
class ColoredState : public QObject
{
    Q_OBJECT

public:
    explicit ColoredState(QObject* parent = nullptr);
    ~ColoredState() override;

    QColor currentColor() const;
    void setColors(const StateColors& colors);
    StateColors colors() const;
    void setState(const ButtonState& state);
    void animateToState(const ButtonState& state, int durationMs);
    ButtonState state() const;

signals:
    void currentColorChanged();

private:
    std::unique_ptr<ColoredStatePrivate> d;
};

} // namespace diduda::base
