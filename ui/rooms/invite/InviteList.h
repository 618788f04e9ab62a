#pragma once

#include "diduda/List.h"
#include "diduda/ListItem.h"

#include <QSharedPointer>

namespace core {
class IZul;
}

namespace diduda {
class FlatButton;
class PlainText;
}

namespace ui::rooms {

// The list of invitation rows: a press over a row reports that row at once.
class InviteList : public diduda::List
{
    Q_OBJECT

public:
    explicit InviteList(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

namespace itr {

// One contact with a tick. A press on a tickable row toggles the tick and goes on to the list; a
// press on an untickable row stops here.
class Item : public diduda::ListItem
{
    Q_OBJECT

public:
    Item(QSharedPointer<core::IZul> contact, QWidget* parent = nullptr);

    int userId() const;
    bool isChecked() const;
    void setChecked(bool checked);
    void setHighlighted(bool highlighted) override;
    void setCheckable(bool checkable);
    bool isCheckable() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSharedPointer<core::IZul> contact_;
    diduda::PlainText* name_;
    bool checked_ = false;
    bool checkable_ = true;
};

} // namespace itr

// What the invitation list shows when nobody is left to invite.
class RoomInviteEmptyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RoomInviteEmptyWidget(QWidget* parent = nullptr);

signals:
    void addZulsClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    diduda::PlainText* text_;
    diduda::FlatButton* button_;
};

} // namespace ui::rooms
