#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms {

class AutoPublishWidgetPrivate;

// The card shown once the own webcam first starts in a room: the webcam will start by itself on
// joining from now on, unless the user unticks the option before Ok.
class AutoPublishWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AutoPublishWidget(QWidget* parent = nullptr);
    ~AutoPublishWidget() override;

signals:
    void okButtonClicked(bool enableAutoStart);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AutoPublishWidgetPrivate> d;
};

} // namespace ui::rooms
