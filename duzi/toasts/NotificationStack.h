#pragma once

#include <QObject>
#include <QRect>

#include <functional>
#include <memory>

class QWidget;

namespace duzi::toasts {

class NotificationStackPrivate;

// Where the cards are: bottom right of the available screen area, the newest lowest, at most four
// (a fifth dismisses the oldest), each for eight seconds unless the pointer rests on it. Cards take
// no focus. The stack owns its cards and deletes them once they are closed.
class NotificationStack : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaximumCards = 4;
    static constexpr int kTimeoutMs = 8000;

    NotificationStack();
    ~NotificationStack() override;

    void add(QWidget* card);
    // Closes the card (it then leaves the stack); nothing when it is not there.
    void remove(QWidget* card);
    void removeAll();
    QList<QWidget*> cards() const;

    // The screen area the stack fills from its bottom right corner; by default the primary screen's
    // available geometry. Tests set one.
    void setAreaSource(std::function<QRect()> area);
    void setTimeoutMs(int ms);

private:
    std::unique_ptr<NotificationStackPrivate> d;
};

} // namespace duzi::toasts
