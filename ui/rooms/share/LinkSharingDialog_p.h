/*
 * Holds the widgets and paint data that LinkSharingDialog works on, and filters events for the
 * close icon.
 */
#pragma once

#include "ui/rooms/share/LinkSharingDialog.h"

#include <QPixmap>

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {
class LinkGeneratingWidget;
}

namespace ui::rooms {

class LinkSharingDialogPrivate : public QObject
{
    Q_OBJECT

public:
    explicit LinkSharingDialogPrivate(LinkSharingDialog* q)
        : q(q)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    QPixmap closeIconPixmap;
    // The widgets belong to their Qt parents; these pointers do not delete them.
    QLabel* closeIcon = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* subtitle = nullptr;
    QLabel* linkBox = nullptr;
    widgets::LinkGeneratingWidget* generatingIndicator = nullptr;
    diduda::PlainText* linkText = nullptr;
    diduda::FlatButton* copyButton = nullptr;
    diduda::PlainText* hintBefore = nullptr;
    QLabel* shareIcon = nullptr;
    diduda::PlainText* hintAfter = nullptr;
    // The area paintCard fills with white; set once, from the widget's fixed size.
    QRect cardRect;
    LinkSharingDialog* q;
    QGridLayout* grid = nullptr;
};

} // namespace ui::rooms
