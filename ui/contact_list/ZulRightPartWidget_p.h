#pragma once

#include "ui/contact_list/ZulRightPartWidget.h"

#include <QColor>
#include <QObject>

class QLabel;
namespace diduda {
class IconedButton;
class PlainText;
} // namespace diduda

namespace ui::contact_list {

class ZulRightPartWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ZulRightPartWidgetPrivate(ZulRightPartWidget* q)
        : q(q)
    {
    }

    void refresh();

    ZulRightPartWidget* q;
    QLabel* badge = nullptr;
    diduda::PlainText* text = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    bool removable = false;
    int count = 0;
    bool hovered = false;
    bool empty = true;
    QColor color;
};

} // namespace ui::contact_list
