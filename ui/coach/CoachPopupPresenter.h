#pragma once

#include <QObject>
#include <QPointer>

class QPoint;
class QWidget;

namespace ui {

namespace widgets {
class CoachPopupWidget;
} // namespace widgets

// Puts one coach card at a time on screen over the host window and moves it with its anchor.
class CoachPopupPresenter : public QObject
{
    Q_OBJECT

public:
    explicit CoachPopupPresenter(QWidget* host);
    ~CoachPopupPresenter() override;

    // Points are screen coordinates of the beak tip. The card goes into `window` (the window of
    // the control it explains), else into the host window.
    void show(widgets::CoachPopupWidget* card, const QPoint& point, QWidget* window = nullptr);
    void move(const QPoint& point);
    void hide();
    widgets::CoachPopupWidget* current() const;

private:
    QPointer<QWidget> host_;
    QPointer<widgets::CoachPopupWidget> card_;
};

} // namespace ui
