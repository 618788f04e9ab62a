/*
 * Keeps the last font, colour, flags and name, so that a replaced text widget can be filled again.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>

class QHBoxLayout;
class QWidget;

namespace ui::widgets {

class StandardUsernameWidgetPrivate
{
public:
    QFont font;
    QColor color;
    Qt::TextInteractionFlags flags;
    QString text;
    QHBoxLayout* layout = nullptr;
    QPointer<QWidget> textWidget;
};

} // namespace ui::widgets
