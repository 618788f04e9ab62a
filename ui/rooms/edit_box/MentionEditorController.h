#pragma once

#include "domain/chatlog/Mention.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {
class RoomEditMessageWidget;
} // namespace ui::rooms

namespace ui {

class FollowToMentionPopupController;
class MentionEditorControllerPrivate;
class MentionSuggestionListController;
class MentionSuggestionListModel;

// The "@" mentions of a room's edit box: finds those already written, so that they can be
// coloured, and offers members and group words for the one being typed.
class MentionEditorController : public QObject
{
    Q_OBJECT

public:
    // The edit box is the parent.
    MentionEditorController(QSharedPointer<core::rooms::Session> session, QWidget* editField,
        ui::rooms::RoomEditMessageWidget* editBox);
    ~MentionEditorController() override;

    // The mentions in the text, at most maxMentions (all when negative), and the suggestions for
    // the word at the cursor shown or hidden.
    QVector<brevont::domain::ExtractedMention> updateMentions(
        const QString& text, int maxMentions, int cursorPosition, int cursorX, int cursorY);
    void hideSuggestions();

    MentionSuggestionListModel* suggestionModel() const;
    MentionSuggestionListController* suggestionListController() const;
    FollowToMentionPopupController* followPopupController() const;

signals:
    void mentionClicked(brevont::domain::Mention mention);
    void followButtonClicked();

private:
    std::unique_ptr<MentionEditorControllerPrivate> d;
};

} // namespace ui
