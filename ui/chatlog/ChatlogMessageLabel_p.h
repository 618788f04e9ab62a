/*
 * Holds the hover, selection-lock and paragraph-direction state of ChatlogMessageLabel, with an
 * event filter and a selection slot, in a QObject that the label owns through a unique_ptr.
 */
#pragma once

#include "ui/chatlog/MessageDocument.h"

#include <QObject>

namespace ui::chatlog {

class ChatlogMessageLabel;

class ChatlogMessageLabelPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ChatlogMessageLabelPrivate(ChatlogMessageLabel* q);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void onSelectionChanged();

    ChatlogMessageLabel* const q;
    bool linkHovered = false;
    bool selectionLocked = false;
    ParagraphDirection paragraphDirection = ParagraphDirection::OwnFirstLetter;
};

} // namespace ui::chatlog
