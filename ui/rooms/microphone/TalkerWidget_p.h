/*
 * Holds the child widgets and the two flags behind a talker row's highlight.
 */
#pragma once

#include "ui/rooms/microphone/TalkerWidget.h"

#include <QObject>

class QHBoxLayout;

namespace ui::widgets {
class PixmapWidget;
}

namespace ui::rooms {

class TalkerWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit TalkerWidgetPrivate(TalkerWidget* q)
        : q(q)
    {
    }

    void setHovered(bool hovered);

    // Back pointer to the row that owns this object; it is used to request repaints.
    TalkerWidget* q;
    widgets::PixmapWidget* micIcon = nullptr;
    member_list::MemberContentWidget* content = nullptr;
    bool hovered = false;
    // Keeps the highlight on independently of hovered.
    bool contextMenuShown = false;
    QHBoxLayout* layout = nullptr;
};

} // namespace ui::rooms
