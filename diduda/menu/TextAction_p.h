/*
 * Declares the widget behind a menu row, with its labels, colours and hover state. The action
 * creates it and calls it directly; changes of the action come back to it by signal.
 */
#pragma once

#include "diduda/menu/TextAction.h"

#include <QFrame>

#include <memory>

class QHBoxLayout;
class QLabel;

namespace diduda {
class PlainText;
namespace base {
class MultiStateImage;
}
} // namespace diduda

namespace diduda::menu {

class TextAction::Frame : public QFrame
{
public:
    Frame(TextAction* action, const QString& iconPath, int iconColumnWidth, const QPixmap& rightPixmap);
    ~Frame() override;

    void updateFromAction();
    void setRightPixmap(const QPixmap& pixmap);
    void setArrowIndent(int indent);
    void hoverEnter();
    void hoverLeave();

    // The row's owner, kept as a plain QAction; leaveEvent() casts it back to emit unhovered.
    QAction* action = nullptr;
    // Changes together with hoverOpacity: true goes with 1.0 and false with 0.0.
    bool hovered = false;
    qreal hoverOpacity = 0.0;
    QColor hoverBackgroundColor;
    QColor textColor;
    QColor hoveredTextColor;
    QLabel* iconLabel = nullptr;
    PlainText* textLabel = nullptr;
    QLabel* arrowLabel = nullptr;
    // Exists exactly as long as arrowLabel does.
    QHBoxLayout* arrowLayout = nullptr;
    int arrowIndent = 0;
    // Null for a row built without an icon path.
    std::unique_ptr<base::MultiStateImage> iconImage;
    bool noIconPath = true;
    int iconColumnWidth = 0;
    QHBoxLayout* layout = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showIconImage();
};

} // namespace diduda::menu
