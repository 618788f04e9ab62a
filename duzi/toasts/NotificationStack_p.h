#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVector>

#include <functional>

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
    };

    QVector<Card> cards; // oldest first
    std::function<QRect()> area;
    int timeoutMs = 0;

    int indexOf(QWidget* widget) const;
    void forget(QWidget* widget);
    void arrange();
    QRect availableArea() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace duzi::toasts
