#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <optional>

namespace brevont::utils {

// Turns one event type on one object into the signal `received`, emitted before the object
// handles the event; can stop the event there or force its accepted flag.
class EventSpy : public QObject
{
    Q_OBJECT

public:
    enum Mode { Observe = 0, Consume = 1 };
    enum Acceptance { Accept = 0, Ignore = 1 };

    EventSpy(QObject* target, int eventType, QObject* parent = nullptr);
    EventSpy(QObject* target, int eventType, Mode mode, QObject* parent = nullptr);
    EventSpy(QObject* target, int eventType, Mode mode, std::optional<Acceptance> acceptOverride,
        QObject* parent = nullptr);
    ~EventSpy() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The event is valid only during the emission.
    void received(QEvent* event);

private:
    QPointer<QObject> target_;
    int eventType_;
    Mode mode_;
    std::optional<Acceptance> acceptOverride_;
};

} // namespace brevont::utils
