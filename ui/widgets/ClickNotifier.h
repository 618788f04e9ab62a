#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace ui::widgets {

class ClickNotifierPrivate;

// Turns left-button clicks and double clicks on any widget into signals without subclassing it.
// A child of the watched widget, so it goes with it.
class ClickNotifier : public QObject
{
    Q_OBJECT

public:
    explicit ClickNotifier(QWidget* watched);
    ~ClickNotifier() override;

    // True (the default): the widget still sees the handled events; false: they are consumed.
    void setPropagateEvents(bool propagate);

signals:
    // A left-button release inside the widget.
    void clicked();
    void doubleClicked();

private:
    std::unique_ptr<ClickNotifierPrivate> d;
};

} // namespace ui::widgets
