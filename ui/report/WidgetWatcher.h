#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ui::report {

// Keeps `target` at 80 % × 89 % of the top-level window of `watched` as that window is resized.
class WidgetWatcher : public QObject
{
    Q_OBJECT

public:
    WidgetWatcher(QWidget* watched, QWidget* target, QObject* parent = nullptr);

    static constexpr double widthShare = 0.8;
    static constexpr double heightShare = 0.89;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> target_;
};

} // namespace ui::report
