#pragma once

#include "domain/chatlog/Mention.h"

#include <QObject>
#include <QVector>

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
    void renderText();
    void fitHeight();
    void retranslate();

    MessageEditingPanel* q;
    QLabel* title = nullptr;
    diduda::PlainText* quote = nullptr;
    QToolButton* cancel = nullptr;
    QString plainQuote;
    QVector<brevont::domain::ExtractedMention> ranges;
    int level = 2;
};

} // namespace ui::widgets
