/*
 * Holds the compact row's widgets and state, and, being a QObject, can filter the broadcast icon's
 * events and serve as the context of connections.
 */
#pragma once

#include "ui/contact_list/ZulCompactItemWidget.h"
#include "ui/contact_list/ZulItemParts.h"

#include <QObject>
#include <QPointer>

class QHBoxLayout;
class QLabel;
namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda

namespace ui::contact_list {

// QObject has to remain the first base, as moc requires.
class ZulCompactItemWidgetPrivate : public QObject, public ZulNameParts
{
    Q_OBJECT

public:
    explicit ZulCompactItemWidgetPrivate(ZulCompactItemWidget* q)
        : q(q)
    {
    }

    void refreshHoverControls();
    void retranslate();
    // Takes the part's own layout out of the main layout once the part is gone.
    void dropLayoutWithWidget(QWidget* widget, QHBoxLayout* layout);
    bool eventFilter(QObject* watched, QEvent* event) override;

    ZulCompactItemWidget* q;
    QHBoxLayout* mainLayout = nullptr;
    // Index in mainLayout right behind the name row.
    int baseIndex = 1;
    diduda::IconedButton* vButton = nullptr;
    QLabel* statusDot = nullptr;
    // Null while there is nothing unread.
    QLabel* unreadBadge = nullptr;
    QLabel* broadcastIcon = nullptr;
    QPointer<QHBoxLayout> broadcastIconLayout;
    diduda::FlatButton* addButton = nullptr;
    QPointer<QHBoxLayout> addButtonLayout;
    // Not updated between counts of 100 and more.
    int unreadCount = 0;
    bool hovered = false;
    bool selected = false;
    bool contextMenuShown = false;
};

} // namespace ui::contact_list
