/*
 * Private half of the editing panel: child pointers that the panel's constructor fills in, the
 * quote as typed, and the font level.
 */
#pragma once

#include <QObject>

class QLabel;
class QToolButton;

namespace diduda {
class PlainText;
}

namespace ui::widgets {

class MessageEditingPanel;

class MessageEditingPanelPrivate : public QObject
{
public:
    explicit MessageEditingPanelPrivate(MessageEditingPanel* q);

    void applyFonts();
    void retranslate();

    MessageEditingPanel* q;
    QLabel* title = nullptr;
    diduda::PlainText* quote = nullptr;
    QToolButton* cancel = nullptr;
    QString plainQuote;
    // Index into the font size table; 2 selects 15 px.
    int level = 2;
};

} // namespace ui::widgets
