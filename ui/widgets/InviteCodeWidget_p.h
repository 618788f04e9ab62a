/*
 * Declares the private half of the invite box, made a child object of the box so that Qt deletes
 * the two together.
 */
#pragma once

#include "ui/widgets/InviteCodeWidget.h"

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::widgets {

class LinkField;

class InviteCodeWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit InviteCodeWidgetPrivate(InviteCodeWidget* q, int kind)
        : QObject(q)
        , kind(kind)
        , q(q)
    {
    }

    void retranslate();
    void updateButtonText();
    // The link field's Copy key sequence.
    bool eventFilter(QObject* watched, QEvent* event) override;

    int kind;
    // Both widget pointers start null; this constructor does not create what they point to.
    diduda::PlainText* caption = nullptr;
    LinkField* linkField = nullptr;
    InviteCodeWidget* q;
    QString link;
};

} // namespace ui::widgets
