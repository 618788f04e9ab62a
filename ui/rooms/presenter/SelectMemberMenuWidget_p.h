/*
 * Holds the menu's widgets, page switching and paint state. The menu owns this object through a
 * unique_ptr, while the widgets pointed to here belong to the menu's widget tree and are not
 * deleted by it.
 */
#pragma once

#include "diduda/base/DropShadow.h"
#include "ui/rooms/presenter/SelectMemberMenuWidget.h"

class QStackedWidget;

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::rooms {

class SelectMemberMenuEmptyWidget;
class SelectMemberMenuItem;
class SelectMemberMenuList;

// Being a QObject, it can be the receiver of the list's signals, and those connections end when it
// is destroyed.
class SelectMemberMenuWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SelectMemberMenuWidgetPrivate(SelectMemberMenuWidget* q)
        : q(q)
    {
    }

    void updatePage();
    void onItemClicked(int index);
    void onScrollPositionChanged(int value);
    SelectMemberMenuItem* itemAt(int index) const;

    SelectMemberMenuWidget* q;
    diduda::base::DropShadow shadow;
    diduda::PlainText* title = nullptr;
    QWidget* separator = nullptr;
    SelectMemberMenuList* list = nullptr;
    QWidget* listPage = nullptr;
    SelectMemberMenuEmptyWidget* emptyPage = nullptr;
    QStackedWidget* pages = nullptr;
    // Its margins are read by paintEvent() as well, to find the card's inner rectangle.
    QLayout* outerLayout = nullptr;
    // False where translucent windows show black: a one-pixel edge instead of the shadow.
    bool translucent = true;
};

} // namespace ui::rooms
