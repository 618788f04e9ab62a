#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVector>

#include <functional>

class QPropertyAnimation;
class QTimer;
class QWidget;

namespace duzi::toasts {

class NotificationStackPrivate : public QObject
{
    Q_OBJECT

public:
    struct Card
    {
        QPointer<QWidget> widget;
        QTimer* timer = nullptr;
        // Running while the card fades in or out; the card takes clicks all the while.
        QPointer<QPropertyAnimation> fade;
    };

    QVector<Card> cards; // oldest first
    std::function<QRect()> area;
    int timeoutMs = 0;

    int indexOf(QWidget* widget) const;
    void forget(QWidget* widget);
    void arrange();
    void fadeIn(int index);
    void fadeOut(int index);
    void stopFading(int index);
    QRect availableArea() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace duzi::toasts
