/*
 * Keeps the private state of two message cast widgets: a pointer back to the public object, its
 * child widgets and the layout for its buttons. The first type lays its buttons out in a row and
 * carries a background colour; the multiwindow type uses a column and has no colour of its own.
 * The child pointers start null, so they must be assigned before use.
 */
#pragma once

#include "ui/widgets/MessageCastWidget.h"

#include <QColor>
#include <QObject>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace diduda {
class IconedButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {

class MessageCastWidgetPrivate : public QObject
{
public:
    explicit MessageCastWidgetPrivate(MessageCastWidget* q)
        : q(q)
    {
    }

    MessageCastWidget* q;
    QLabel* icon = nullptr;
    diduda::PlainText* text = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    QHBoxLayout* buttonsLayout = nullptr;
    QColor backgroundColor { 108, 203, 191, 255 };
};

class MessageCastMultiwindowWidgetPrivate : public QObject
{
public:
    explicit MessageCastMultiwindowWidgetPrivate(MessageCastMultiwindowWidget* q)
        : q(q)
    {
    }

    MessageCastMultiwindowWidget* q;
    QLabel* icon = nullptr;
    diduda::PlainText* text = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    QVBoxLayout* buttonsLayout = nullptr;
};

} // namespace ui::widgets
