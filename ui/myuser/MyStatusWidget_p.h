#pragma once

#include "ui/myuser/MyStatusWidget.h"

#include <QObject>

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace diduda {
class CheckBox;
class FlatButton;
} // namespace diduda

namespace diduda::base {
class DropShadow;
} // namespace diduda::base

namespace ui::widgets {

class ClickableFrame;

class MyStatusWidgetPrivate : public QObject
{
public:
    explicit MyStatusWidgetPrivate(MyStatusWidget* owner);
    ~MyStatusWidgetPrivate() override;

    MyStatusWidget* owner = nullptr;
    QFrame* statusCard = nullptr;
    ClickableFrame* broadcastFrame = nullptr;
    QWidget* messageSection = nullptr;
    diduda::FlatButton* statusButtons[4] = {};
    diduda::CheckBox* broadcast = nullptr;
    std::unique_ptr<diduda::base::DropShadow> shadow;
    QHBoxLayout* outer = nullptr;

    // The message section until the in-place editor lands: an edit with OK, or the room line.
    QStackedWidget* messagePages = nullptr;
    QLineEdit* messageEdit = nullptr;
    diduda::FlatButton* okButton = nullptr;
    QLabel* roomLine = nullptr;
    QLabel* browseLink = nullptr;
    bool inRoom = false;

    void updateBrowseLink();
    void retranslateUi();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::widgets
