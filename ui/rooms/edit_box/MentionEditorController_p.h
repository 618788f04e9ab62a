/*
 * Keeps the working state of the mention editor and the steps its public controller hands on to:
 * updateSuggestions for text, onKeyPressed for keys and choose for a picked row.
 */
#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

namespace core::rooms {
class Session;
} // namespace core::rooms
namespace ui::rooms {
class RoomEditMessageWidget;
} // namespace ui::rooms

namespace ui {

class FollowToMentionPopupController;
class MentionEditorController;
class MentionSuggestionListController;
class MentionSuggestionListModel;

class MentionEditorControllerPrivate : public QObject
{
    Q_OBJECT

public:
    // This and the next two are children of the public controller and are destroyed after this
    // object.
    MentionSuggestionListModel* suggestionModel = nullptr;
    FollowToMentionPopupController* followPopupController = nullptr;
    MentionSuggestionListController* suggestionListController = nullptr;
    // Context of the one wait for new suggestions; null when none.
    QObject* pendingWait = nullptr;
    QSharedPointer<core::rooms::Session> session;
    // Guarded, since rows can arrive after the widgets are gone; check for null before use.
    QPointer<ui::rooms::RoomEditMessageWidget> editBox;
    QPointer<QWidget> editField;
    MentionEditorController* q = nullptr;

    void updateSuggestions(
        const QString& text, int keptMentions, int maxMentions, int cursorPosition, int x, int y);
    void hideEverything();
    void dropPendingWait();
    void onKeyPressed(int key);
    void choose(const QModelIndex& index);
};

} // namespace ui
