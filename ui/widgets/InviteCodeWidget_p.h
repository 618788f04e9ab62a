#pragma once

#include "ui/widgets/InviteCodeWidget.h"

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {

class LinkGeneratingWidget;

class InviteCodeWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit InviteCodeWidgetPrivate(InviteCodeWidget* q, int kind)
        : q(q)
        , kind(kind)
    {
    }

    void retranslate();

    InviteCodeWidget* q;
    int kind;
    int state = 0;
    QString link;
    diduda::PlainText* heading = nullptr;
    LinkGeneratingWidget* generating = nullptr;
    diduda::PlainText* linkText = nullptr;
    diduda::FlatButton* copyButton = nullptr;
};

} // namespace ui::widgets
