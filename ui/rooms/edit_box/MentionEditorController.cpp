/*
 * Turns the edit box's text and cursor position into a list of mention ranges and, for the word
 * being typed, into the suggestion list, the follow pop-up or nothing. updateMentions finds and
 * trims the ranges, then updateSuggestions closes whatever is open and starts over. The list opens
 * only once the model reports inserted rows, through a one-shot wait object. Keys and clicks both
 * end in choose, which emits the picked mention and closes everything.
 */
#include "ui/rooms/edit_box/MentionEditorController.h"

#include "core/chatlog/MentionMarkup.h"
#include "core/rooms/RoomMessageMentionParser.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "ui/rooms/edit_box/FollowToMentionPopupController.h"
#include "ui/rooms/edit_box/MentionEditorController_p.h"
#include "ui/rooms/edit_box/MentionSuggestionListController.h"
#include "ui/rooms/edit_box/MentionSuggestionListModel.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"

namespace ui {

using brevont::domain::MentionType;

namespace {

// Group words address no single member, so choose leaves uid and text unset for them.
bool isGroupMentionType(MentionType type)
{
    return type == MentionType::All || type == MentionType::Admins || type == MentionType::Here;
}

} // namespace

void MentionEditorControllerPrivate::dropPendingWait()
{
    if (!pendingWait)
        return;
    // Deferred, because this also runs from inside the slot whose context is this very object.
    pendingWait->deleteLater();
    // Its connection must not fire any more, even before the deferred delete.
    QObject::disconnect(suggestionModel, nullptr, pendingWait, nullptr);
    pendingWait = nullptr;
}

void MentionEditorControllerPrivate::hideEverything()
{
    suggestionListController->hide();
    suggestionModel->clearFilter();
    followPopupController->hide();
    dropPendingWait();
}

void MentionEditorControllerPrivate::updateSuggestions(
    const QString& text, int keptMentions, int maxMentions, int cursorPosition, int x, int y)
{
    const QString prefix = core::chatlog::mentionPrefixAtCursor(text, cursorPosition);
    const QString query = prefix.mid(1);
    // Each call starts from a closed state, so the plain returns below leave nothing on screen and
    // no wait behind.
    hideEverything();
    // A bare "@" passes with an empty query. A prefix such as "@ a", one without "@", or a query
    // longer than a nickname can be ends here.
    if (query.startsWith(QLatin1Char(' ')) || !prefix.startsWith(QLatin1Char('@'))
        || query.size() > core::Router::nicknameMaxLength())
        return;
    // Asked before canMention, so a user who has to follow first gets the pop-up even where the
    // session denies mentions.
    if (followPopupController->isFollowRequired()) {
        followPopupController->show(editBox);
        return;
    }
    // A negative maximum means no limit. With a maximum of 3 and 3 kept mentions, 3 < 3 is false
    // and nothing is offered.
    const bool belowMaximum = maxMentions < 0 || keptMentions < maxMentions;
    if (!session || !session->canMention() || !belowMaximum)
        return;
    // Connected first: the group words are inserted at once, the users when their page arrives.
    auto* wait = new QObject(this);
    pendingWait = wait;
    QObject::connect(suggestionModel, &QAbstractItemModel::rowsInserted, wait, [this, wait, prefix, x, y] {
        // The rows may arrive well after the typing, when the edit box can be hidden or gone, so
        // it is checked again here.
        if (suggestionListController->shouldShow(prefix) && editBox && editBox->isVisible()) {
            suggestionModel->setCurrentRow(0);
            suggestionListController->show(editBox, editField, x, y);
        }
        // The first insertion ends the wait whether or not the list opened, so later pages do not
        // open it again. A newer wait is left alone.
        if (pendingWait == wait)
            dropPendingWait();
    });
    suggestionModel->setFilter(query);
}

void MentionEditorControllerPrivate::onKeyPressed(int key)
{
    const int rows = suggestionModel->rowCount();
    const int current = suggestionModel->currentRow();
    const bool more = suggestionModel->canFetchMore(QModelIndex());
    switch (key) {
    case Qt::Key_Return:
        choose(suggestionModel->index(current, 0));
        break;
    case Qt::Key_Up:
        // Up from the first row wraps to the last only when the model has no more to fetch, since
        // otherwise the last loaded row is not the real end. With 5 rows, row 0 goes to 4.
        if (current > 0)
            suggestionModel->setCurrentRow(current - 1);
        else if (!more && rows > 0)
            suggestionModel->setCurrentRow(rows - 1);
        break;
    case Qt::Key_Down:
        // The mirror case: row 4 of 5 goes back to 0, but stays put while more rows can be
        // fetched.
        if (current < rows - 1)
            suggestionModel->setCurrentRow(current + 1);
        else if (!more && rows > 0)
            suggestionModel->setCurrentRow(0);
        break;
    default:
        break;
    }
}

void MentionEditorControllerPrivate::choose(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const auto type = index.data(MentionSuggestionListModel::TypeRole).value<MentionType>();
    brevont::domain::Mention mention;
    mention.type = type;
    if (!isGroupMentionType(type)) {
        // A row that is not a group word is sent as User, whatever type it holds.
        mention.type = MentionType::User;
        mention.uid = index.data(MentionSuggestionListModel::UserIdRole).toInt();
        mention.text = index.data(MentionSuggestionListModel::NicknameRole).toString();
    }
    emit q->mentionClicked(mention);
    // Comes after the emit, so suggestions that a directly connected receiver brings up by
    // changing the text are closed too.
    hideEverything();
}

MentionEditorController::MentionEditorController(QSharedPointer<core::rooms::Session> session,
    QWidget* editField, ui::rooms::RoomEditMessageWidget* editBox)
    : QObject(editBox)
    , d(std::make_unique<MentionEditorControllerPrivate>())
{
    brevont::domain::registerMentionMetaTypes();
    d->q = this;
    d->session = session;
    d->editBox = editBox;
    d->editField = editField;
    d->suggestionModel = new MentionSuggestionListModel(session, this);
    d->suggestionListController = new MentionSuggestionListController(session, d->suggestionModel, this);
    d->followPopupController = new FollowToMentionPopupController(session, this);
    // The private object is the context here because it is destroyed before QObject deletes the
    // child controllers, so a signal from a dying child no longer reaches it.
    connect(d->suggestionListController, &MentionSuggestionListController::keyPressed, d.get(),
        [this](Qt::Key key) { d->onKeyPressed(key); });
    connect(d->suggestionListController, &MentionSuggestionListController::itemClicked, d.get(),
        [this](const QModelIndex& index) { d->choose(index); });
    connect(d->followPopupController, &FollowToMentionPopupController::followButtonClicked, this,
        &MentionEditorController::followButtonClicked);
}

MentionEditorController::~MentionEditorController()
{
    d->dropPendingWait();
}

QVector<brevont::domain::ExtractedMention> MentionEditorController::updateMentions(
    const QString& text, int maxMentions, int cursorPosition, int cursorX, int cursorY)
{
    QVector<brevont::domain::ExtractedMention> ranges;
    if (d->session && d->session->mentionParser())
        ranges = d->session->mentionParser()->findMentions(text);
    // With a maximum of 2, a result of 5 ranges keeps the first 2. The trimmed count is what
    // updateSuggestions compares with the maximum.
    if (maxMentions >= 0 && ranges.size() > maxMentions)
        ranges.resize(maxMentions);
    d->updateSuggestions(text, int(ranges.size()), maxMentions, cursorPosition, cursorX, cursorY);
    return ranges;
}

void MentionEditorController::hideSuggestions()
{
    d->hideEverything();
}

MentionSuggestionListModel* MentionEditorController::suggestionModel() const
{
    return d->suggestionModel;
}

MentionSuggestionListController* MentionEditorController::suggestionListController() const
{
    return d->suggestionListController;
}

FollowToMentionPopupController* MentionEditorController::followPopupController() const
{
    return d->followPopupController;
}

} // namespace ui
