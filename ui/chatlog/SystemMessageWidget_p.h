/*
 * Holds the widgets and state of a system row, with the helpers that keep icon, margins and button
 * placement in step with them.
 */
#pragma once

#include "ui/chatlog/SystemMessageWidget.h"

#include <QObject>

class QBoxLayout;
class QHBoxLayout;

namespace ui::widgets {
class PixmapWidget;
}

namespace ui::chatlog {

class Button;
class ChatlogMessageLabel;

class SystemMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SystemMessageWidgetPrivate(SystemMessageWidget* q);

    static SystemMessageWidgetPrivate* get(SystemMessageWidget* row) { return row->d.get(); }

    void updateMargins();
    void updateIcon();
    void placeButton();

    // The owning row; not owned here.
    SystemMessageWidget* q;
    ui::widgets::PixmapWidget* icon = nullptr;
    ChatlogMessageLabel* label = nullptr;
    Button* button = nullptr;
    QBoxLayout* textButtonBox = nullptr;
    QHBoxLayout* rowLayout = nullptr;
    int localId = -1;
    // Kept simplified, as setText stores it, for refilling at another scale.
    QString text;
    MessageBackgroundStyle backgroundStyle = MessageBackgroundStyle::None;
    SystemMessageIconType iconType = SystemMessageIconType::None;
    // Tells an icon that was not chosen yet from one set to None.
    bool iconSet = false;
    FontScale fontScale = FontScale(2);
    bool selected = false;
};

} // namespace ui::chatlog
