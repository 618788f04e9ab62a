#pragma once

#include <QWidget>

namespace duzi::toasts {

// The widget of a custom notification card: made without a parent; a mouse press on it reports
// clicked(), its hiding or closing reports dismissed() once.
class BaseCustomNotificationWidget : public QWidget
{
    Q_OBJECT

public:
    BaseCustomNotificationWidget();
    ~BaseCustomNotificationWidget() override;

    virtual void setMessage(const QString& message) = 0;

signals:
    void clicked();
    void dismissed();

protected:
    bool event(QEvent* event) override;

private:
    // Closing a card hides it too: one card is dismissed once.
    bool dismissed_ = false;
};

} // namespace duzi::toasts
