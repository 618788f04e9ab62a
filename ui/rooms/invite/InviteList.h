#pragma once

#include "diduda/List.h"
#include "diduda/ListItem.h"

#include <QSharedPointer>

#include <memory>

namespace core {
class IZul;
}

namespace diduda {
class PlainText;
}

namespace ui::widgets {
class SvgImage;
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

class ItemPrivate;

// One contact with a tick. A press on a selectable row toggles the tick and goes on to the list; a
// press on a row that is not selectable stops here.
class Item : public diduda::ListItem
{
    Q_OBJECT

public:
    Item(QSharedPointer<core::IZul> contact, QWidget* parent = nullptr);
    ~Item() override;

    int userId() const;
    QString nickname() const;
    bool isChecked() const;
    void setChecked(bool checked);
    void setHighlighted(bool highlighted) override;
    // The list item's own flag, so the list and the row agree on which rows a click may change.
    void setSelectable(bool selectable);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ItemPrivate;
    std::unique_ptr<ItemPrivate> d;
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

    widgets::SvgImage* image_;
    diduda::PlainText* title_;
    diduda::PlainText* body_;
};

} // namespace ui::rooms
