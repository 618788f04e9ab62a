#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

struct UpdateNotificationWidgetParts;

// The update notice of the main window: a teal strip, 39 pixels high, with a "Restart" button.
class UpdateNotificationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateNotificationWidget(QWidget* parent = nullptr);
    ~UpdateNotificationWidget() override;

signals:
    void restartButtonClicked();
    void closeButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<UpdateNotificationWidgetParts> d;
};

// The same notice as a green card for multi-window mode, with a "Restart Now" button; the close
// button keeps to the top-right corner and the picture to the bottom-right one.
class UpdateNotificationMultiWindowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateNotificationMultiWindowWidget(QWidget* parent = nullptr);
    ~UpdateNotificationMultiWindowWidget() override;

signals:
    void restartButtonClicked();
    void closeButtonClicked();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<UpdateNotificationWidgetParts> d;
};

} // namespace ui::widgets
