#pragma once

#include "diduda/animation/Number.h"
#include "diduda/base/DropShadow.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>

class QPainter;

namespace ui::zez {

class LayeredPresenter;
class LayeredWidget;

class LayeredPresenterPrivate : public QObject
{
    Q_OBJECT

public:
    explicit LayeredPresenterPrivate(LayeredPresenter* q);

    LayeredPresenter* q;
    // Held by a guarded pointer: a presented widget may be deleted by its owner at any time.
    QPointer<LayeredWidget> current;
    // The same object for identity tests only: events still reach the filter while the widget's
    // QWidget part is being destroyed, when it may no longer be read as a LayeredWidget.
    const QObject* watched = nullptr;
    int pendingDuration = 0;
    bool pending = false;
    QPixmap outgoing;
    QPixmap incoming;
    diduda::animation::Number fade;
    diduda::animation::Number tint;
    diduda::base::DropShadow shadow;
    QRect shadowArea;

    void startTransition(int durationMs);
    void endTransition();
    QPixmap pictureOf(QWidget* widget) const;
    void place(QWidget* widget);
    QRect shadowRectFor(const QRect& rect) const;
    void paintShadowAround(QPainter& painter, const QRect& rect);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::zez
