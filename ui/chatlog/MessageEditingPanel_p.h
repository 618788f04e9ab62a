/*
 * Holds the state and child widgets of the editing panel, with the helpers that apply a font
 * level, render the quote and fit the height.
 */
#pragma once

#include "domain/chatlog/Mention.h"

#include <QObject>
#include <QVector>

namespace diduda {
class IconedButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {

class MessageEditingPanel;
class PixmapWidget;

class MessageEditingPanelPrivate : public QObject
{
public:
    explicit MessageEditingPanelPrivate(MessageEditingPanel* q);

    void applyLevel();
    void renderText();
    void fitHeight();
    void retranslate();

    // Points back to the owning panel; the widgets below stay null until its constructor creates
    // them as its children.
    MessageEditingPanel* q;
    PixmapWidget* icon = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* text = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    int fontSizeLevel = 2;
    QString plainQuote;
    QVector<brevont::domain::ExtractedMention> ranges;
};

} // namespace ui::widgets
