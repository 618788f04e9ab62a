/*
 * Runs the settings window of one private room: it loads the name, password and picture, keeps
 * edited values beside the loaded ones and sends the changes. Window signals land in the private
 * object's handlers. Requests made through track() wait in pendingReplies and come back through
 * dispatch(), which closes the console once the last request of a save has succeeded. Emptying the
 * two reply sets is how waiting answers are dropped, and both showError() and closeConsole() do
 * it. Requests that act on the room use a join token looked up at that moment.
 */
#include "ui/rooms/admin/PrivateAdminConsoleController.h"

#include "core/Core.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/session/SessionState.h"
#include "core/web/ValidatePrivateRoomNameResponse.h"
#include "core/web/WebServices.h"
#include "diduda/WindowPlacement.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/UploadImage.h"
#include "domain/rooms/RoomJoinTokenRepository.h"
#include "duzi/base/Reply.h"
#include "ui/rooms/admin/PrivateAdminConsoleWidget.h"
#include "ui/rooms/browser/CreatePrivateRoomWidget.h"
#include "ui/zez/MessageBoxes.h"
#include "ui/zez/ZezInfoMessage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace ui::rooms {

namespace {

// The text arrives as a variable, which the translation tools cannot collect, so callers mark
// their literals with QT_TRANSLATE_NOOP under this same context.
QString browserText(const char* text)
{
    return QCoreApplication::translate("RoomsBrowser", text);
}

// Holds the window's close until the console has decided; the decision runs on a later turn, never
// inside the filter of the event it intercepts (the window may be closed and deleted by it).
class ConsoleCloseInterceptor : public QObject
{
public:
    // Has no parent, so the window does not delete it; the controller keeps it in closeSpy and
    // removes it.
    ConsoleCloseInterceptor(QWidget* window, std::function<void()> onClose)
        : QObject(nullptr)
        , onClose_(std::move(onClose))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        // Ignoring the event and returning true both matter: the window stays open, and its own
        // close handling never sees the event.
        event->ignore();
        // With this object as the timer's context, a call still queued is dropped if the
        // interceptor is deleted first.
        QTimer::singleShot(0, this, [this] { onClose_(); });
        return true;
    }

private:
    std::function<void()> onClose_;
};

} // namespace

// A QObject so that it can be the context of connections, which then end with it, and so that
// dispatch() can watch through a QPointer whether it survived a handler.
class PrivateAdminConsoleControllerPrivate : public QObject
{
public:
    // Answers still on their way reach nothing of a console that is going (they may come while its
    // members are being destroyed).
    ~PrivateAdminConsoleControllerPrivate() override
    {
        for (QObject* reply : pendingReplies.keys()) {
            QObject::disconnect(reply, nullptr, this, nullptr);
            if (widget)
                QObject::disconnect(reply, nullptr, widget.data(), nullptr);
        }
        pendingReplies.clear();
    }

    // The values last received from the service. The current ones follow the user's edits, and the
    // difference between the two decides whether there is anything to save.
    QString loadedName;
    QString loadedPassword;
    // True for the loaded name or for one the service has accepted; false while a check is under
    // way.
    bool nameValid = false;
    // Kept apart from the password itself, since "switched on but still empty" must block saving
    // while "switched off" must not.
    bool passwordEnabled = false;
    QString currentPassword;
    QString currentName;
    // A picture chosen but not yet uploaded; empty data means there is none.
    brevont::domain::UploadImage pendingPicture;
    QSharedPointer<core::rooms::Session> session;
    core::rooms::unlisted::PrivateRoomsApi* privateRoomsApi = nullptr;
    // Every answer the console still waits for, with what it does on arrival.
    QHash<QObject*, std::function<bool()>> pendingReplies;
    // The save's own requests: the console closes when the last of them succeeded.
    QSet<QObject*> saveReplies;
    // The window deletes itself when closed, so this turns null on its own and has to be tested in
    // answers that arrive later.
    QPointer<PrivateAdminConsoleWidget> widget;
    PrivateAdminConsoleController* q = nullptr;
    // Owned here, and at most one is in use for the current window.
    QObject* closeSpy = nullptr;

    // A private id of 0 counts as no room. The token repository is preferred; without one the room
    // browser is asked, and its empty string becomes nullopt. The repository's answer is passed on
    // unchanged, so callers test for an empty token as well.
    std::optional<QString> joinToken() const
    {
        const int privateId = session && session->info() ? session->info()->id().privateId() : 0;
        core::Core* services = core::Core::instance();
        if (privateId == 0 || !services || !services->roomBrowser())
            return std::nullopt;
        if (auto repository = services->roomBrowser()->joinTokenRepository())
            return repository->tokenFor(privateId);
        const QString token = services->roomBrowser()->joinToken(privateId);
        return token.isEmpty() ? std::nullopt : std::optional<QString>(token);
    }

    // Without a token nothing goes out: the request would name no room (or another one).
    std::optional<QString> tokenOrError(const QString& title)
    {
        auto token = joinToken();
        if (!token || token->isEmpty() || !privateRoomsApi) {
            showError(title, browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Unknown error")));
            return std::nullopt;
        }
        return token;
    }

    // With "Jazz" and "abc12" loaded, switching the password off leaves it empty and disabled:
    // that is allowed and counts as a change, so the save removes the password. Switching it on
    // with an empty field fails the password test instead. A new name passes only once nameValid
    // is set.
    bool canSave() const
    {
        const bool nameOk = !currentName.isEmpty() && nameValid;
        const bool passwordOk = !currentPassword.isEmpty() || !passwordEnabled;
        const bool changed = currentPassword != loadedPassword || currentName != loadedName || !pendingPicture.data.isEmpty();
        return nameOk && passwordOk && changed;
    }

    void updateSave()
    {
        if (widget)
            widget->setSaveEnabled(canSave());
    }

    // Registers the answer before connecting to it, so that dispatch() finds the entry. The
    // handler's result matters only for replies also put in saveReplies: true means this part of
    // the save is done, and the other handlers simply return false.
    template <typename T> void track(duzi::base::Reply<T>* reply, std::function<bool(duzi::base::Reply<T>*)> handler)
    {
        pendingReplies.insert(reply, [reply, handler] { return handler(reply); });
        // Bound to this part, which may go before the window; an answer for a window that has gone
        // is dropped, as the window's own connection did.
        const bool forWindow = !widget.isNull();
        // Remembers the window of the moment of asking. If that one has gone and another has been
        // opened, the old answer is still dropped.
        QPointer<PrivateAdminConsoleWidget> window = widget;
        connect(reply, &duzi::base::BaseReply::ready, this, [this, reply, forWindow, window] {
            if (forWindow && !window)
                return;
            dispatch(reply);
        });
    }

    // Runs the handler of one answer at most once. An answer with no entry was dropped by
    // showError() or closeConsole(), or has been handled, and is ignored.
    void dispatch(QObject* reply)
    {
        const auto it = pendingReplies.find(reply);
        if (it == pendingReplies.end())
            return;
        // Copied and erased before the call, because the handler may clear the whole table, and
        // that would destroy the function while it runs.
        const std::function<bool()> handler = it.value();
        pendingReplies.erase(it);
        // Noted before the handler runs, since the handler may empty the set through showError().
        const bool inSave = saveReplies.remove(reply);
        // A handler may end the room, and this console with it (a deleted room).
        const QPointer<PrivateAdminConsoleControllerPrivate> alive(this);
        const bool succeeded = handler();
        if (!alive)
            return;
        // With a rename and an upload under way, the first success leaves one entry and the
        // console stays; the second empties the set and closes it.
        if (inSave && succeeded && saveReplies.isEmpty())
            closeConsole();
    }

    // Does nothing while a window exists, so the connections below are made once per window.
    void createWidget()
    {
        if (widget)
            return;
        widget = new PrivateAdminConsoleWidget;
        widget->setAttribute(Qt::WA_DeleteOnClose);
        widget->setSaveEnabled(false);
        // An interceptor left from a window that went without closeConsole() is removed before its
        // pointer is overwritten.
        delete closeSpy;
        closeSpy = new ConsoleCloseInterceptor(widget, [this] { requestClose(); });
        connect(widget, &PrivateAdminConsoleWidget::saveChangesClicked, this, [this] { save(); });
        connect(widget, &PrivateAdminConsoleWidget::cancelClicked, this, [this] { requestClose(); });
        connect(widget, &PrivateAdminConsoleWidget::changeAvatarClicked, this, [this] { onChangePictureClicked(); });
        connect(widget, &PrivateAdminConsoleWidget::clearHistoryClicked, this, [this] { onClearHistoryClicked(); });
        connect(widget, &PrivateAdminConsoleWidget::deleteRoomClicked, this, [this] { onDeleteRoomClicked(); });
        connect(widget, &PrivateAdminConsoleWidget::regenerateClicked, this, [this] { onRegenerateClicked(); });
        connect(widget, &PrivateAdminConsoleWidget::deleteAvatarClicked, this, [this] { onDeletePictureClicked(); });
        connect(widget, &PrivateAdminConsoleWidget::roomNameEdited, this, [this](const QString& name) { onRoomNameEdited(name); });
        connect(widget, &PrivateAdminConsoleWidget::passwordEdited, this, [this](const QString& password) {
            currentPassword = password;
            updateSave();
        });
        connect(widget, &PrivateAdminConsoleWidget::passwordEnabledChanged, this, [this](bool enabled) {
            // The password is emptied before the check, so switching it off counts as a change
            // when one was loaded.
            if (!enabled)
                currentPassword.clear();
            passwordEnabled = enabled;
            updateSave();
        });
    }

    // Runs at every show(), also for a window already open. The name comes from the session at
    // once; the password has to be asked for, and the window stays busy until then.
    void loadRoomData()
    {
        const QString name = session->info() ? session->info()->name() : QString();
        widget->setRoomName(name);
        // Set before the token is looked up, because a missing token ends in showError(), which
        // lifts it again.
        widget->setBusy(true);
        const auto token = tokenOrError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to load room info")));
        if (!token)
            return;
        track<brevont::domain::rooms::GetPasswordResponse>(privateRoomsApi->getPassword(*token),
            [this, name](duzi::base::Reply<brevont::domain::rooms::GetPasswordResponse>* r) {
                const auto answer = r->hasValue() ? r->value() : brevont::domain::rooms::GetPasswordResponse();
                if (!answer.success) {
                    showError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to load room info")), answer.errorMessage.value_or(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Unknown error"))));
                    return false;
                }
                // Loaded and current values start out equal and the name counts as valid, so there
                // is nothing to save until the user edits something.
                loadedName = name;
                loadedPassword = answer.password;
                currentName = loadedName;
                nameValid = true;
                currentPassword = loadedPassword;
                // An empty password from the service means the room has none.
                passwordEnabled = !loadedPassword.isEmpty();
                if (!widget)
                    return false;
                widget->setRoomData(loadedName, loadedPassword);
                // Without a picture repository the picture counts as the default one, and deleting
                // it is not offered.
                bool isDefault = true;
                if (core::Core* services = core::Core::instance(); services && services->roomProfilePictureRepository()) {
                    const auto picture = services->roomProfilePictureRepository()->profilePicture(
                        session->info()->id(), PrivateAdminConsoleWidget::pictureSize());
                    widget->setPicture(picture.pixmap);
                    isDefault = picture.isDefault;
                }
                widget->setBusy(false);
                widget->setDeletePictureVisible(!isDefault);
                return false;
            });
    }

    // The trimmed text is what is compared and sent: " Jazz " equals a loaded "Jazz" and is valid
    // at once, with no request. Another name is invalid, and saving is blocked, until the service
    // has accepted it.
    void onRoomNameEdited(const QString& text)
    {
        // Takes away the complaint about the previous text; the new one has not been judged yet.
        widget->setNameValidity(true, QString());
        currentName = text.trimmed();
        nameValid = currentName == loadedName;
        updateSave();
        if (currentName == loadedName)
            return;
        core::Core* services = core::Core::instance();
        core::web::WebServices* web = services ? services->webServices() : nullptr;
        if (!web)
            return;
        const QString asked = currentName;
        track<core::web::ValidatePrivateRoomNameResponse>(web->validatePrivateRoomName(asked),
            [this, asked](duzi::base::Reply<core::web::ValidatePrivateRoomNameResponse>* r) {
                const auto answer = r->hasValue() ? r->value() : core::web::ValidatePrivateRoomNameResponse();
                const QString message = answer.valid ? QString() : answer.errorMessage.value_or(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Unknown error")));
                // Answers may come late or out of order. After typing "Jaz" and then "Jazz2", the
                // answer for "Jaz" no longer matches and changes nothing.
                if (asked == currentName && widget) {
                    widget->setNameValidity(answer.valid, message);
                    nameValid = answer.valid;
                    updateSave();
                }
                return false;
            });
    }

    // Sends up to two independent requests, one for name and password together and one for the
    // picture. The console closes only through dispatch() when both have succeeded, or at once
    // when nothing has changed.
    void save()
    {
        const bool nameOrPassword = currentPassword != loadedPassword || currentName != loadedName;
        if (pendingPicture.data.isEmpty() && !nameOrPassword) {
            closeConsole();
            return;
        }
        const auto token = tokenOrError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to set room name")));
        if (!token)
            return;
        if (nameOrPassword) {
            // Both values go out even if only one was edited, so the unchanged one is sent as it
            // was loaded.
            auto* reply = privateRoomsApi->adminUpdate(*token, currentName, currentPassword);
            // Entered before the answer can arrive, so that dispatch() counts it as part of the
            // save.
            saveReplies.insert(reply);
            track<brevont::domain::rooms::AdminUpdateResponse>(reply,
                [this](duzi::base::Reply<brevont::domain::rooms::AdminUpdateResponse>* r) {
                    // An answer of no known status counts as a refusal, so a save never stays busy.
                    const int status = r->hasValue() ? r->value().status : 2;
                    if (status == 0)
                        return true;
                    // A refused password is shown at its field instead of in a message, and the
                    // window is released for another try. Returning false keeps this answer from
                    // closing the console.
                    if (status == 1) {
                        if (widget) {
                            widget->setPasswordValidity(false,
                                browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "An invalid password was specified. Passwords must be between 5-12 "
                                            "characters long and may only contain letters and numbers.")));
                            widget->setBusy(false);
                        }
                        updateSave();
                        return false;
                    }
                    // Without an answer status 2 was assumed, so a failed request ends here too,
                    // with the general text.
                    const auto text = r->hasValue() ? r->value().errorMessage : std::nullopt;
                    showError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to set room name")), text.value_or(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Unknown error"))));
                    return false;
                });
        }
        if (!pendingPicture.data.isEmpty()) {
            core::Core* services = core::Core::instance();
            core::web::WebServices* web = services ? services->webServices() : nullptr;
            if (web) {
                auto* reply = web->uploadRoomProfilePicture(*token, pendingPicture);
                saveReplies.insert(reply);
                track<bool>(reply, [this](duzi::base::Reply<bool>* r) {
                    if (!r->hasValue() || !r->value()) {
                        showError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to upload room picture")), browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Unknown error")));
                        return false;
                    }
                    // Asked for before returning true, since that result may close the console.
                    learnUploadedPictureName();
                    return true;
                });
            }
        }
        if (widget)
            widget->setBusy(true);
        if (saveReplies.isEmpty())
            closeConsole();
    }

    // The upload's answer does not name the new picture; the room's information does, and through
    // the directory it reaches every place that shows the room's picture.
    void learnUploadedPictureName()
    {
        core::Core* services = core::Core::instance();
        if (!services || !services->roomBrowser() || !session || !session->info())
            return;
        services->roomBrowser()->roomInfos({ session->info()->id() });
    }

    // The picture is only kept and previewed here; the upload waits for save(). Leaving the
    // chooser without a picture keeps an earlier choice.
    void onChangePictureClicked()
    {
        auto* reply = chooseRoomPicture(widget);
        reply->subscribe(widget, [this](duzi::base::Reply<brevont::domain::UploadImage>* r) {
            if (!r->hasValue())
                return;
            pendingPicture = r->value();
            QPixmap shown;
            shown.loadFromData(pendingPicture.data);
            if (widget)
                widget->setPicture(shown);
            updateSave();
        });
    }

    // Runs onYes only for a clear yes; a "no" and a question that ended without a value both do
    // nothing.
    void askThen(duzi::base::Reply<bool>* question, std::function<void()> onYes)
    {
        question->subscribe(widget, [onYes = std::move(onYes)](duzi::base::Reply<bool>* r) {
            if (r->hasValue() && r->value())
                onYes();
        });
    }

    // Takes effect at once after the question and is no part of a save, so its success does not
    // close the console.
    void onDeletePictureClicked()
    {
        askThen(zez::confirmDeletePictures(widget), [this] {
            const auto token = tokenOrError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to delete room picture")));
            core::Core* services = core::Core::instance();
            core::web::WebServices* web = services ? services->webServices() : nullptr;
            if (!token || !web)
                return;
            track<bool>(web->removeRoomProfilePicture(*token), [this](duzi::base::Reply<bool>* r) {
                if (!r->hasValue() || !r->value()) {
                    showError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to delete room picture")), browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Unknown error")));
                    return false;
                }
                if (widget)
                    widget->clearPicture();
                // A picture chosen but not yet uploaded is given up too; otherwise the next save
                // would send it.
                pendingPicture = {};
                return false;
            });
        });
    }

    // The new token is not kept here: later requests look it up again through joinToken().
    void onRegenerateClicked()
    {
        askThen(zez::confirmRegenerateRoomLink(widget), [this] {
            const auto token = tokenOrError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to regenerate room link")));
            if (!token)
                return;
            widget->setBusy(true);
            track<brevont::domain::rooms::RegenerateJoinTokenResponse>(privateRoomsApi->regenerateJoinToken(*token),
                [this](duzi::base::Reply<brevont::domain::rooms::RegenerateJoinTokenResponse>* r) {
                    const auto answer = r->hasValue() ? r->value() : brevont::domain::rooms::RegenerateJoinTokenResponse();
                    if (!answer.success)
                        showError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to regenerate room link")),
                            answer.errorMessage.value_or(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Unknown error"))));
                    // Needed for the success path, as showError() has already lifted the busy
                    // state on failure.
                    if (widget)
                        widget->setBusy(false);
                    return false;
                });
        });
    }

    void onDeleteRoomClicked()
    {
        askThen(zez::confirmDeleteRoom(widget), [this] {
            const auto token = tokenOrError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to delete private room")));
            if (!token)
                return;
            widget->setBusy(true);
            track<brevont::domain::rooms::DeleteRoomResponse>(privateRoomsApi->deleteRoom(*token),
                [this](duzi::base::Reply<brevont::domain::rooms::DeleteRoomResponse>* r) {
                    const auto answer = r->hasValue() ? r->value() : brevont::domain::rooms::DeleteRoomResponse();
                    if (answer.success) {
                        // Closing empties the tables and may end this object, so nothing of it is
                        // touched afterwards.
                        closeConsole();
                        return false;
                    }
                    showError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Failed to delete private room")),
                        answer.errorMessage.value_or(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Unknown error"))));
                    return false;
                });
        });
    }

    // Stands apart from track() and tokenOrError(): a failure here must not reach showError(),
    // which would drop a load, a name check or a save still waiting and lift their busy state. It
    // has its own progress flag in the window for the same reason.
    void onClearHistoryClicked()
    {
        askThen(zez::confirmClearChatHistory(widget), [this] {
            const auto token = joinToken();
            if (!token || token->isEmpty() || !privateRoomsApi) {
                showHistoryError(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Unknown error")));
                return;
            }
            widget->setClearingHistory(true);
            privateRoomsApi->clearRoomHistory(*token)->subscribe(
                this, [this](duzi::base::Reply<brevont::domain::rooms::ClearRoomHistoryResponse>* r) {
                    const auto answer = r->hasValue() ? r->value() : brevont::domain::rooms::ClearRoomHistoryResponse();
                    if (!answer.success)
                        showHistoryError(answer.errorMessage.value_or(browserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Unknown error"))));
                    if (widget)
                        widget->setClearingHistory(false);
                });
        });
    }

    // Shows the message only, leaving waiting answers and the busy state as they are.
    void showHistoryError(const QString& text)
    {
        if (!widget)
            return;
        auto* message = new zez::ZezInfoMessage;
        message->setTitle(QCoreApplication::translate("AdminConsole", "Failed to clear chat history"));
        message->setText(text);
        message->showOver(widget);
    }

    // Reached from Cancel and from the intercepted close. It asks only when canSave() holds;
    // otherwise the console closes without a question.
    void requestClose()
    {
        if (!canSave()) {
            closeConsole();
            return;
        }
        zez::confirmSaveChanges(widget)->subscribe(widget, [this](duzi::base::Reply<bool>* r) {
            // Three outcomes: no value leaves the window open, yes saves and closes through the
            // save's answers, no closes and discards the edits.
            if (!r->hasValue())
                return;
            if (r->value())
                save();
            else
                closeConsole();
        });
    }

    // Closes without asking and may be called repeatedly or with no window, in which case it only
    // resets the state. The tables are emptied first, so answers that come later find no entry in
    // dispatch().
    void closeConsole()
    {
        pendingReplies.clear();
        saveReplies.clear();
        pendingPicture = {};
        currentPassword.clear();
        currentName.clear();
        // The close is no longer held; the interceptor may be the one running now, so it goes later.
        if (closeSpy) {
            // Has to come before close(): with the filter still in place the close event would be
            // held again and lead back to requestClose().
            if (widget)
                widget->removeEventFilter(closeSpy);
            closeSpy->deleteLater();
            closeSpy = nullptr;
        }
        if (widget)
            widget->close();
    }

    // One failure ends all the waiting. If a rename is refused while an upload is under way, the
    // upload's later success finds no entry and cannot close the console behind the message.
    void showError(const QString& title, const QString& text)
    {
        pendingReplies.clear();
        saveReplies.clear();
        if (!widget)
            return;
        auto* message = new zez::ZezInfoMessage;
        message->setTitle(title);
        message->setText(text);
        message->showOver(widget);
        // Gives the window back to the user, so callers that set it busy need not undo that on
        // failure.
        widget->setBusy(false);
    }
};

PrivateAdminConsoleController::PrivateAdminConsoleController(QSharedPointer<core::rooms::Session> session)
    : d(std::make_unique<PrivateAdminConsoleControllerPrivate>())
{
    d->q = this;
    d->session = std::move(session);
    core::Core* services = core::Core::instance();
    // May stay null; tokenOrError() then reports the error when a request is tried.
    d->privateRoomsApi = services ? services->privateRoomsApi() : nullptr;
    if (services && services->sessionState()) {
        // A lost connection or a logout closes the console without the save question. The private
        // object is the context, so these connections end with it.
        connect(services->sessionState(), &core::SessionState::connectionLost, d.get(), [this] { d->closeConsole(); });
        connect(services->sessionState(), &core::SessionState::loggedOut, d.get(), [this] { d->closeConsole(); });
    }
}

// The window has no parent, so it is closed here, while the private object its signals lead to
// still exists.
PrivateAdminConsoleController::~PrivateAdminConsoleController()
{
    d->closeConsole();
}

void PrivateAdminConsoleController::show(const QWidget* owner)
{
    // Read before createWidget(), after which there is a window either way. Only a new one is
    // placed on the owner; one already open stays where the user put it.
    const bool fresh = !d->widget;
    d->createWidget();
    d->loadRoomData();
    if (!d->widget)
        return;
    if (fresh)
        diduda::placeOnOwner(d->widget, owner);
    d->widget->setClearingHistory(false);
    // Also brings back a minimised window; raising and activating then put it in front with the
    // focus.
    d->widget->showNormal();
    d->widget->raise();
    d->widget->activateWindow();
}

// Null while no console window exists. The window may delete itself on closing, so the pointer is
// not for keeping.
PrivateAdminConsoleWidget* PrivateAdminConsoleController::window() const
{
    return d->widget;
}

bool PrivateAdminConsoleController::canSave() const
{
    return d->canSave();
}

} // namespace ui::rooms
