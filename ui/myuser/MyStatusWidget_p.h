/*
 * Holds the parts and the state of MyStatusWidget, and as a QObject serves as the event filter on
 * that widget's parent.
 */
#pragma once

#include "ui/myuser/MyStatusWidget.h"

#include <QObject>

class QFrame;
class QHBoxLayout;

namespace diduda {
class CheckBox;
class FlatButton;
} // namespace diduda

namespace diduda::base {
class DropShadow;
} // namespace diduda::base

namespace ui::widgets {

class ClickableFrame;
class MyStatusMessageWidget;

class MyStatusWidgetPrivate : public QObject
{
public:
    explicit MyStatusWidgetPrivate(MyStatusWidget* q);
    // Defined in the .cpp, where DropShadow is a complete type, as the unique_ptr below needs to
    // delete it.
    ~MyStatusWidgetPrivate() override;

    MyStatusWidget* q = nullptr;
    QFrame* statusCard = nullptr;
    ClickableFrame* broadcastFrame = nullptr;
    MyStatusMessageWidget* messageSection = nullptr;
    // Index i holds the button for status i + 1.
    diduda::FlatButton* statusButtons[4] = {};
    diduda::CheckBox* broadcast = nullptr;
    std::unique_ptr<diduda::base::DropShadow> shadow;
    QHBoxLayout* outer = nullptr;
    bool inRoom = false;
    // False where translucent windows show black: no shadow, a one-pixel border line instead.
    bool translucent = true;

    void retranslateUi();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::widgets
