#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

#include <memory>

class QAction;
class QMenu;

namespace diduda::menu {

class MenuPrivate;

// Controller of a context or drop-down menu in the program's own look: a frameless translucent
// window with a white rounded body and a drop shadow, whose rows are widgets (TextAction and the
// separators). The menu window closes when the parent widget hides.
class Menu : public QObject
{
    Q_OBJECT

public:
    // A null parent is allowed: the menu then has no widget to close with.
    explicit Menu(QObject* parent);
    // Safe from a slot of the menu's own signals while exec() runs: the window is closed and goes later.
    ~Menu() override;

    QMenu* menu() const;

    void addAction(QAction* action);
    QAction* addAction(const QString& iconPath, const QString& text);
    QAction* addTextAction(const QString& text, int iconColumnWidth = -1);
    Menu* addMenu(const QString& text, int iconColumnWidth = -1);
    Menu* addMenu(const QString& text, const QString& iconPath);
    QAction* addMenu(Menu* subMenu, const QString& text, int iconColumnWidth = -1);
    QAction* addMenu(Menu* subMenu, const QString& iconPath, const QString& text);
    void addSeparator();
    void addModernSeparator();
    void addSeparatorTitle(const QString& title);
    void addModernSeparatorTitle(const QString& title);
    void clear();

    // Runs the menu at the position; returns the chosen action, or null when the menu was closed
    // without a choice or this controller was deleted meanwhile.
    QAction* exec(const QPoint& globalPosition);

    bool isEmpty() const;
    int maxActionWidth() const;
    QRect actionGeometry(QAction* action) const;
    QMargins contentsMargins() const;
    // Between the window's edge and the body; callers subtract them to align the body.
    QMargins shadowMargins() const;
    void setBorderRadius(qreal radius);

signals:
    void triggered(QAction* action);
    void hovered(QAction* action);

private:
    QAction* addSubMenuAction(Menu* subMenu, QAction* action);

    std::unique_ptr<MenuPrivate> d;
};

} // namespace diduda::menu
