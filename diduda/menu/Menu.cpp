/*
 * Runs a popup menu as a QMenu that paints its own shadow and rounded body and holds widget rows.
 * The controller adds rows to the window it owns in d, and the window points back through q.
 * QMenu's hover signal goes to onHovered(), which lights the row and passes the signal on through
 * q; a row that loses the mouse reports back to onUnhovered(). Sub-menus are further controllers,
 * kept in subMenus so that clearAll() can empty them too. exec() sets a flag from which the
 * destructor tells whether the window can be deleted at once.
 */
#include "diduda/menu/Menu.h"

#include "diduda/base/Presets.h"
#include "diduda/base/Translucency.h"
#include "diduda/menu/IItemMenu.h"
#include "diduda/menu/Menu_p.h"
#include "diduda/menu/SeparatorAction.h"
#include "diduda/menu/SeparatorTitleAction.h"
#include "diduda/menu/TextAction.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Pixmaps.h"

#include <QEvent>
#include <QPainter>

namespace diduda::menu {

namespace {

QPixmap subMenuArrow()
{
    return renderSvgPixmap(
        QStringLiteral(":/assets/menu_submenu_arrow.svg"), dpiScaledSize(QSize(4, 9)), Qt::transparent);
}

int iconColumnOrDefault(int width)
{
    // A negative width asks for the default: -1 gives 14 scaled pixels. Zero stays zero and means
    // a row without an icon column.
    return width < 0 ? dpiScaledX(14) : width;
}

} // namespace

MenuPrivate::MenuPrivate(Menu* q)
    : q(q)
    , shadowMargins(dpiScaledMargins(QMargins(6, 4, 6, 8)))
    , backgroundColor(popupBackgroundColor())
    , translucent(base::windowsDrawOwnShadows())
{
    shadow.setSize(dpiScaledX(3));
    shadow.setColor(QColor(0, 0, 0, 150));
    shadow.setCornerRadius(0);
    setStyleSheet(QStringLiteral("QMenu { border:none; }"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    layOutFor(translucent);
    // By default QMenu hides separators at either end and merges neighbouring ones. Titles are
    // separators too, so a title at the top would vanish.
    setSeparatorsCollapsible(false);
    base::applyWindowTranslucency(this);
    // The answer can change while the menu exists. The margins are set again before the repaint,
    // because paintEvent() draws the body from them.
    base::followWindowTranslucency(this, [this](bool) {
        translucent = base::windowsDrawOwnShadows();
        layOutFor(translucent);
        update();
    });
    connect(this, &QMenu::hovered, this, [this](QAction* action) { onHovered(action); });
    connect(this, &QMenu::aboutToHide, this, [this] { onAboutToHide(); });
}

void MenuPrivate::layOutFor(bool seeThrough)
{
    // The item margins are the shadow's plus 8 above and 10 below: 4 + 8 = 12 at the top, 8 + 10 =
    // 18 at the bottom. Both sets must change together, or the rows shift within the body.
    if (seeThrough) {
        shadowMargins = dpiScaledMargins(QMargins(6, 4, 6, 8));
        setContentsMargins(dpiScaledMargins(QMargins(6, 12, 6, 18)));
    } else {
        // Without a compositor the margins would show black: no shadow, items flush with the window.
        shadowMargins = QMargins();
        setContentsMargins(dpiScaledMargins(QMargins(0, 8, 0, 10)));
    }
}

MenuPrivate::~MenuPrivate()
{
    // Sub-menus can be deleted before this window, so each is reached through a QPointer and
    // skipped when gone.
    for (const QPointer<Menu>& sub : qAsConst(subMenus)) {
        if (!sub)
            continue;
        if (auto* window = static_cast<MenuPrivate*>(sub->menu()))
            window->clearAll();
        if (sub->parent() == this)
            sub->deleteLater();
    }
}

void MenuPrivate::trackItem(IItemMenu* item)
{
    // Plain actions arrive here as null from the callers' casts and have nothing to connect. The
    // connection ends with this window.
    if (item)
        connect(item, &IItemMenu::unhovered, this, [this](IItemMenu* gone) { onUnhovered(gone); });
}

void MenuPrivate::onHovered(QAction* action)
{
    // QMenu also reports hovers on rows of its sub-menus; only this window's own rows are handled
    // here.
    if (!action || !actions().contains(action))
        return;
    hoveredAction = action;
    auto* item = qobject_cast<IItemMenu*>(action);
    // Moving to another row, or to a plain action, first puts out the row that was lit. A repeated
    // hover on the same row skips this.
    if (!item || !highlightedItems.contains(item)) {
        for (IItemMenu* highlighted : qAsConst(highlightedItems))
            highlighted->hoverLeave();
        highlightedItems.clear();
        if (item)
            highlightedItems.append(item);
    }
    if (item && action->isEnabled())
        item->hoverEnter();
    // The window can outlive its controller for a while after a deletion during exec(), and q is
    // null then.
    if (q)
        emit q->hovered(action);
}

void MenuPrivate::onUnhovered(IItemMenu* item)
{
    if (!item)
        return;
    item->hoverLeave();
    highlightedItems.removeOne(item);
}

void MenuPrivate::onAboutToHide()
{
    // Without this the row would still be the active one, and lit, when the menu is next shown.
    setActiveAction(nullptr);
    if (auto* item = qobject_cast<IItemMenu*>(hoveredAction.data()))
        item->hoverLeave();
    hoveredAction = nullptr;
}

void MenuPrivate::clearAll()
{
    // A copy of the list, since removeAction() changes the window's own one during the walk.
    const QList<QAction*> all = actions();
    for (QAction* action : all) {
        removeAction(action);
        if (QMenu* sub = action->menu()) {
            // A caller's action may carry a plain QMenu, hence the checked cast.
            if (auto* subWindow = dynamic_cast<MenuPrivate*>(sub))
                subWindow->clearAll();
            else
                sub->clear();
        }
        // Only actions parented to this window are deleted; a caller's action is just taken out.
        // Deferring it keeps a row alive while one of its own signals is still being handled.
        if (action->parent() == this)
            action->deleteLater();
    }
    for (const QPointer<Menu>& sub : qAsConst(subMenus)) {
        if (!sub)
            continue;
        // Every listed sub-menu loses its rows, a caller's own included, but only a controller
        // parented to this window is deleted.
        static_cast<MenuPrivate*>(sub->menu())->clearAll();
        if (sub->parent() == this)
            sub->deleteLater();
    }
    subMenus.clear();
    // These are raw pointers to rows that may now be about to go, and exec() walks the list after
    // the menu closes.
    highlightedItems.clear();
}

bool MenuPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (q && watched == q->parent() && event->type() == QEvent::Hide)
        hide();
    // The event is only watched; returning true would keep it from the parent.
    return false;
}

void MenuPrivate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The shadow goes first so that the body covers its inner part.
    if (translucent)
        shadow.paint(&painter, rect());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor);
    // At scale 1 with a shadow, a window of 200 by 100 gets a body of 188 by 88: 6 + 6 come off
    // the width and 4 + 8 off the height.
    painter.drawRoundedRect(
        rect().marginsRemoved(shadowMargins), borderRadius, borderRadius, Qt::AbsoluteSize);
    // A compositing manager that may or may not shadow it: a line keeps the menu apart from a white
    // window beneath either way.
    if (!translucent && base::translucentWindowsAvailable()) {
        painter.setPen(base::opaqueWindowEdgeColor());
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset centres the one-pixel line on the outermost pixels; on the bare
        // edge half of it would fall outside the window.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), borderRadius, borderRadius,
            Qt::AbsoluteSize);
    }
}

Menu::Menu(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MenuPrivate>(this))
{
    // The filter lets the window see the parent's hide event and close with it.
    if (parent)
        parent->installEventFilter(d.get());
    // Only triggered is passed straight on; hovered goes through onHovered(), which drops rows of
    // other windows.
    connect(d.get(), &QMenu::triggered, this, &Menu::triggered);
}

Menu::~Menu()
{
    // Cleared first, because hiding the window below still runs its handlers, which must not reach
    // a controller that is being destroyed.
    d->q = nullptr;
    if (parent())
        parent()->removeEventFilter(d.get());
    if (d->executing) {
        // Deleted from inside exec(): the window's own loop is still on the stack.
        d->hide();
        // release() keeps the unique_ptr from deleting the window here; hiding it ends its loop,
        // and the event loop deletes it later.
        d.release()->deleteLater();
    }
}

QMenu* Menu::menu() const
{
    return d.get();
}

void Menu::addAction(QAction* action)
{
    if (!action)
        return;
    d->addAction(action);
    d->trackItem(qobject_cast<IItemMenu*>(action));
}

QAction* Menu::addAction(const QString& iconPath, const QString& text)
{
    // The path comes first in this method's parameters but second in the row's. Both are strings,
    // so a swap would still compile.
    auto* action = new TextAction(text, iconPath, d.get());
    addAction(action);
    return action;
}

QAction* Menu::addTextAction(const QString& text, int iconColumnWidth)
{
    auto* action = new TextAction(text, iconColumnOrDefault(iconColumnWidth), d.get());
    addAction(action);
    return action;
}

QAction* Menu::addSubMenuAction(Menu* subMenu, QAction* action)
{
    // The action opens the sub-menu's window, while the list keeps its controller within reach of
    // clearAll().
    action->setMenu(subMenu->menu());
    d->subMenus.append(subMenu);
    addAction(action);
    return action;
}

Menu* Menu::addMenu(const QString& text, int iconColumnWidth)
{
    auto* subMenu = new Menu(this);
    addSubMenuAction(
        subMenu, new TextAction(text, iconColumnOrDefault(iconColumnWidth), subMenuArrow(), d.get()));
    return subMenu;
}

Menu* Menu::addMenu(const QString& text, const QString& iconPath)
{
    auto* subMenu = new Menu(d.get());
    addSubMenuAction(subMenu, new TextAction(text, iconPath, subMenuArrow(), d.get()));
    return subMenu;
}

QAction* Menu::addMenu(Menu* subMenu, const QString& text, int iconColumnWidth)
{
    // Nothing is added for a null sub-menu, and the caller gets null back.
    if (!subMenu)
        return nullptr;
    return addSubMenuAction(
        subMenu, new TextAction(text, iconColumnOrDefault(iconColumnWidth), subMenuArrow(), d.get()));
}

QAction* Menu::addMenu(Menu* subMenu, const QString& iconPath, const QString& text)
{
    if (!subMenu)
        return nullptr;
    return addSubMenuAction(subMenu, new TextAction(text, iconPath, subMenuArrow(), d.get()));
}

void Menu::addSeparator()
{
    auto* separator = new SeparatorAction(d.get());
    // The flag makes QMenu treat the row as a separator, which cannot be chosen.
    separator->setSeparator(true);
    d->addAction(separator);
}

void Menu::addModernSeparator()
{
    auto* separator = new ModernSeparatorAction(d.get());
    separator->setSeparator(true);
    d->addAction(separator);
}

void Menu::addSeparatorTitle(const QString& title)
{
    auto* separator = new SeparatorTitleAction(title, d.get());
    separator->setSeparator(true);
    d->addAction(separator);
    d->trackItem(separator);
}

void Menu::addModernSeparatorTitle(const QString& title)
{
    auto* separator = new ModernSeparatorTitleAction(title, d.get());
    separator->setSeparator(true);
    d->addAction(separator);
    d->trackItem(separator);
}

void Menu::clear()
{
    d->clearAll();
}

QAction* Menu::exec(const QPoint& globalPosition)
{
    // A slot run by the menu may delete this controller, so no member is touched after the loop
    // until this pointer has been checked. The window is held in a local for the same reason.
    const QPointer<Menu> alive(this);
    d->executing = true;
    MenuPrivate* window = d.get();
    // The chosen action may itself be deleted before the return; the QPointer then yields null.
    const QPointer<QAction> chosen = window->exec(globalPosition);
    if (!alive)
        return nullptr;
    d->executing = false;
    // A row already put out by onAboutToHide() may still be listed; a second hoverLeave() on a
    // TextAction does nothing.
    for (IItemMenu* item : qAsConst(d->highlightedItems))
        item->hoverLeave();
    d->highlightedItems.clear();
    return chosen.data();
}

bool Menu::isEmpty() const
{
    return d->isEmpty();
}

int Menu::maxActionWidth() const
{
    // Stays 0 for a menu without rows.
    int widest = 0;
    for (QAction* action : d->actions())
        widest = qMax(widest, d->actionGeometry(action).width());
    return widest;
}

QRect Menu::actionGeometry(QAction* action) const
{
    return d->actionGeometry(action);
}

QMargins Menu::contentsMargins() const
{
    return d->contentsMargins();
}

QMargins Menu::shadowMargins() const
{
    return d->shadowMargins;
}

void Menu::setBorderRadius(qreal radius)
{
    // The radius is used as given, without DPI scaling.
    d->borderRadius = radius;
    d->update();
}

} // namespace diduda::menu
