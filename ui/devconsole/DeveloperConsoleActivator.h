#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>

namespace ui {

// A hidden gesture on a window that switches the developer panel; a child of the window it watches.
class DeveloperConsoleActivator : public QObject
{
    Q_OBJECT

public:
    explicit DeveloperConsoleActivator(QWidget* target);
    ~DeveloperConsoleActivator() override;

    QWidget* hotSpot() const { return hotSpot_; }

signals:
    void activated(bool enabled);

protected:
    QPointer<QWidget> target_;
    QPointer<QWidget> hotSpot_;
};

// Ten quick left clicks on a 20 x 20 spot in the target's top-left corner.
class SubsequentMouseClickActivator : public DeveloperConsoleActivator
{
    Q_OBJECT

public:
    explicit SubsequentMouseClickActivator(QWidget* target);

    // The time each click is taken at; the wall clock unless a test sets its own (null restores it).
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void countClick(Qt::MouseButton button);

    QVector<QDateTime> clickTimes_;
    // The last release counted through a widget over the spot (one release reaches several).
    ulong lastCoveredRelease_ = 0;
    Clock clock_;
    bool enabled_ = false;
};

} // namespace ui
