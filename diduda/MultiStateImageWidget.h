#pragma once

#include "diduda/base/ButtonState.h"

#include <QWidget>

#include <memory>

namespace diduda {

class MultiStateImageWidgetPrivate;

// A fixed-size widget painting one multi-state icon; without a path it shows nothing.
class MultiStateImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MultiStateImageWidget(const QString& path = QString(), QWidget* parent = nullptr);
    ~MultiStateImageWidget() override;

    void setImage(const QString& path);
    void setState(const ButtonState& state);
    // Cross-fades over `durationMs`.
    void setState(const ButtonState& state, int durationMs);
    void animateToState(const ButtonState& state, int durationMs);
    ButtonState state() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<MultiStateImageWidgetPrivate> d;
};

} // namespace diduda
