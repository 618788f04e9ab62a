#pragma once

#include "diduda/BaseButton.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace ui::settings {

class MyTextColorClickableWidgetPrivate;
class PictureRadioButtonPrivate;

// The "My text color" row: a title at the left, the chosen colour's name at the right end.
class MyTextColorClickableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyTextColorClickableWidget(QWidget* parent = nullptr);
    ~MyTextColorClickableWidget() override;

    void setTitle(const QString& title);
    void setColorName(const QString& name);
    QString colorName() const;

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<MyTextColorClickableWidgetPrivate> d;
};

// A checkable picture tile that draws a blue ring while checked.
class PictureRadioButton : public diduda::BaseButton
{
    Q_OBJECT

public:
    PictureRadioButton(QWidget* parent, const QPixmap& picture);
    ~PictureRadioButton() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureRadioButtonPrivate* d;
};

} // namespace ui::settings
