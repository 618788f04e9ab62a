#pragma once

#include "diduda/menu/IItemMenu.h"

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QPointer>

namespace diduda::menu {

// A menu row: an icon column (icon, check mark or empty), the text, and an optional right-hand
// pixmap such as the sub-menu arrow. The int of the constructors is the icon column's width.
class TextAction : public IItemMenu
{
    Q_OBJECT

public:
    class Frame;

    TextAction(const QString& text, QObject* parent);
    TextAction(const QString& text, int iconColumnWidth, QObject* parent);
    TextAction(const QString& text, const QString& iconPath, QObject* parent);
    TextAction(const QString& text, int iconColumnWidth, const QPixmap& rightPixmap, QObject* parent);
    TextAction(const QString& text, const QString& iconPath, const QPixmap& rightPixmap, QObject* parent);
    ~TextAction() override;

    void hoverEnter() override;
    void hoverLeave() override;

    void setContentsMargins(const QMargins& margins);
    void setTextColors(const QColor& normal, const QColor& hovered);
    void setAccessibleText(const QString& text);
    void setRightPixmap(const QPixmap& pixmap);
    void setArrowIndent(int indent);

    Frame* frame() const;

    // Outside text (a nickname, a device name) for setText or the constructors: shown as given and
    // never a keyboard shortcut of the menu ("&" doubled; a row shows "&&" as "&").
    static QString literalText(const QString& text);

private:
    // The default widget: owned by the action, but a menu window that shows it deletes it with itself.
    QPointer<Frame> frame_;
};

} // namespace diduda::menu
