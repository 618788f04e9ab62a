/*
 * Declares the menu's window, which paints the body and tracks the lit rows, with its state open
 * to the controller that owns it.
 */
#pragma once

#include "diduda/base/DropShadow.h"

#include <QList>
#include <QMenu>
#include <QPointer>

namespace diduda::menu {

class IItemMenu;
class Menu;

class MenuPrivate : public QMenu
{
public:
    explicit MenuPrivate(Menu* q);
    ~MenuPrivate() override;

    void trackItem(IItemMenu* item);
    void onHovered(QAction* action);
    void onUnhovered(IItemMenu* item);
    void onAboutToHide();
    void clearAll();
    void layOutFor(bool seeThrough);

    Menu* q = nullptr; // null once the controller is gone
    base::DropShadow shadow;
    QMargins shadowMargins;
    QColor backgroundColor;
    qreal borderRadius = 0;
    QPointer<QAction> hoveredAction;
    // Holds at most the row last hovered; onUnhovered() and clearAll() take rows out.
    QList<IItemMenu*> highlightedItems;
    QList<QPointer<Menu>> subMenus;
    bool translucent = true;
    // True while the controller's exec() is on the stack; its destructor then defers deleting the
    // window.
    bool executing = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace diduda::menu
