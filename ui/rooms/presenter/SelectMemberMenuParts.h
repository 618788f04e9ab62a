#pragma once

#include "diduda/List.h"
#include "diduda/ListItem.h"

#include <QSharedPointer>
#include <QWidget>

#include <memory>

namespace core::rooms {
class IMember;
} // namespace core::rooms

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::rooms {

class SelectMemberMenuItemPrivate;
class SelectMemberMenuEmptyWidgetPrivate;

// The select-member menu's list: a press on a row picks it at once, nothing is selected or dragged.
class SelectMemberMenuList : public diduda::List
{
    Q_OBJECT

public:
    explicit SelectMemberMenuList(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// One member's row: picture, name, crown, flair, recent gift and admin badge, following the
// member's flair, crown and gift.
class SelectMemberMenuItem : public diduda::ListItem
{
    Q_OBJECT

public:
    SelectMemberMenuItem(QSharedPointer<core::rooms::IMember> member, QWidget* parent = nullptr);
    ~SelectMemberMenuItem() override;

    QSharedPointer<core::rooms::IMember> member() const;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class SelectMemberMenuItemPrivate;
    SelectMemberMenuItemPrivate* d = nullptr;
};

// The page shown while the list is empty: an icon over the menu's text.
class SelectMemberMenuEmptyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SelectMemberMenuEmptyWidget(QWidget* parent = nullptr);
    ~SelectMemberMenuEmptyWidget() override;

    diduda::PlainText* text() const;

private:
    SelectMemberMenuEmptyWidgetPrivate* d = nullptr;
};

} // namespace ui::rooms
