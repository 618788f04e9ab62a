/*
 * Builds the client's confirmation and notice boxes, each from a kind string and a set of texts.
 * The texts are gathered in a BoxTexts; openBoxOfKind refuses the earlier box of that kind, fills
 * a new one and records it, and showOver then puts it on screen and gives the reply. The table of
 * open boxes is the state they share, and the kind string alone decides which questions replace
 * each other. Where true or false is not enough, a second reply carrying an enum is completed from
 * the box's own reply. The functions only ask: acting on the answer is left to the caller.
 */
#include "ui/zez/MessageBoxes.h"

#include "duzi/utils/TextUtils.h"
#include "ui/zez/ConfirmationMessageBox.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <memory>

namespace ui::zez {

namespace {

// Looks the text up at run time and gives the source text back when there is no translation.
// QT_TRANSLATE_NOOP at a call only marks the literal for lupdate, so its context has to be the
// same as the one passed here, or the lookup misses the entry.
QString boxText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// lupdate reads literals from the source, so the macros beside this constant still spell the
// context out.
const char* const kGeneral = "General";

// What one box says; empty texts leave the part out.
struct BoxTexts
{
    // The order of the fields matters: callers fill them by position, with the refusing button
    // before the confirming one. Fields left off the end of the braces stay empty.
    QString title;
    QString text;
    QString rejectText;
    QString acceptText;
    QStringList points;
    QString note;
    QString checkBoxText;
};

// Maps a kind to its latest box. Entries are not removed; the QPointer turns null when its box is
// deleted, so a stale entry reads as no box. The table holds at most one entry per kind.
QHash<QString, QPointer<ConfirmationMessageBox>>& openBoxesByKind()
{
    static QHash<QString, QPointer<ConfirmationMessageBox>> boxes;
    return boxes;
}

// Refuses the earlier box of the kind, then makes and fills the new one; the caller shows it.
ConfirmationMessageBox* openBoxOfKind(const QString& kind, const BoxTexts& texts)
{
    // The earlier box is refused before the table entry is overwritten below, as it could not be
    // found afterwards. Its reply completes with false on a later event-loop turn, so the earlier
    // caller hears the refusal after this function has returned. A box already answered but not
    // yet deleted keeps its first result.
    if (QPointer<ConfirmationMessageBox> earlier = openBoxesByKind().value(kind))
        earlier->reject();
    // Made without a parent and deleted on close, so the table's QPointer observes the box and
    // does not own it.
    auto* box = new ConfirmationMessageBox;
    box->setProperty("boxKind", kind);
    box->setTitle(texts.title);
    box->setText(texts.text);
    box->setPoints(texts.points);
    box->setNote(texts.note);
    box->setRejectButtonText(texts.rejectText);
    box->setAcceptButtonText(texts.acceptText);
    box->setCheckBoxText(texts.checkBoxText);
    // Replaces the entry of the kind, so the next question of this kind finds this box.
    openBoxesByKind().insert(kind, box);
    return box;
}

// The short way for questions that need only true or false: the box's own reply goes straight to
// the caller. Functions that need the box itself, for its tick or to refuse it later, call
// openBoxOfKind instead.
duzi::base::Reply<bool>* askWithBox(const QString& kind, const BoxTexts& texts, QWidget* parent)
{
    return openBoxOfKind(kind, texts)->showOver(parent);
}

// Gives null for a null object and for an object that is not a widget; the box then opens in a
// window of its own.
QWidget* widgetOf(QObject* object)
{
    return qobject_cast<QWidget*>(object);
}

} // namespace

// The kind "shared" is also used by confirmTwoStepVerificationDisable and confirmBlockContact, so
// asking one of the three refuses whichever of them is still open. The empty first text leaves the
// title out.
duzi::base::Reply<bool>* confirmOpenVideoSettings(const QString& text, QWidget* parent)
{
    return askWithBox(QStringLiteral("shared"),
        { QString(), text, boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Video Settings")) }, parent);
}

// A notice with one button: the empty third text leaves the refusing button out. Ok answers true,
// while Escape or a close still answers false, so a caller should not read false as a failure.
duzi::base::Reply<bool>* showSomethingWentWrong(const QString& text, QWidget* parent)
{
    return askWithBox(QStringLiteral("somethingWentWrong"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Oops! Something went wrong")), text, QString(), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Ok")) }, parent);
}

duzi::base::Reply<bool>* confirmDeleteMessage(QWidget* parent, DeleteMessageKind kind)
{
    // Any kind other than Room gets the text about both sides. The kind changes only the wording:
    // both variants use the same box kind and replace each other.
    const QString text = kind == DeleteMessageKind::Room
        ? boxText(kGeneral, QT_TRANSLATE_NOOP("General", "This message will be permanently deleted from this chat"))
        : boxText(kGeneral, QT_TRANSLATE_NOOP("General", "This message will be permanently deleted from this chat for both you and your zul"));
    return askWithBox(QStringLiteral("deleteMessage"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Delete Message?")), text, boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Delete")) }, parent);
}

duzi::base::Reply<bool>* confirmReportContent(QWidget* parent)
{
    return askWithBox(QStringLiteral("reportContent"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Report Content?")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "This message will be flagged as inappropriate.")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Report")) },
        parent);
}

// The name is put in after translation, so a translator can move %1 within the sentence. With a
// displayed name of Ann, "Ignore %1?" becomes "Ignore Ann?".
duzi::base::Reply<bool>* confirmIgnoreUser(const QString& name, QWidget* parent)
{
    BoxTexts texts { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Ignore %1?")).arg(duzi::utils::displayedText(name)),
        boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Ignoring this user will:")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Ignore")) };
    // Points and note come after the four texts given by position and are set by name here;
    // checkBoxText stays empty, so the box has no tick.
    texts.points = QStringList { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Hide their messages in public rooms")),
        boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Mute their microphone")) };
    texts.note = boxText(kGeneral, QT_TRANSLATE_NOOP("General", "They won’t be notified."));
    return askWithBox(QStringLiteral("ignoreUser"), texts, parent);
}

duzi::base::Reply<bool>* confirmDeleteAllMessagesFromUser(const QString& name, QWidget* parent)
{
    // Title and text are separate strings, so each needs its own arg call for the name. The
    // adjacent literals of the long text are joined by the compiler, so the whole sentence is one
    // translation key and both halves must stay inside the macro.
    return askWithBox(QStringLiteral("deleteAllMessagesFromUser"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Delete ALL Messages from %1?")).arg(duzi::utils::displayedText(name)),
            boxText(kGeneral,
                QT_TRANSLATE_NOOP("General", "This will remove all chat messages from %1 in this room. This action cannot be undone. Do "
                "you want to proceed?"))
                .arg(duzi::utils::displayedText(name)),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Yes, Delete")) },
        parent);
}

duzi::base::Reply<bool>* confirmClearMicQueue(QWidget* parent)
{
    return askWithBox(QStringLiteral("clearMicQueue"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Clear Mic Queue")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Are you sure you want to clear the Mic Queue?")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Clear")) },
        parent);
}

// True means Continue, which gives up the unsaved edit. Escape, a close or a second such question
// answers false, the same as Keep Editing, so the edit survives unless the user confirms.
duzi::base::Reply<bool>* confirmDiscardMessageEdit(QWidget* parent)
{
    return askWithBox(QStringLiteral("discardMessageEdit"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "You can only edit one message at a time")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "You will lose any unsaved changes to your message")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Keep Editing")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Continue")) },
        parent);
}

// Turns the box's yes or no and its tick into one of three actions, through a reply of its own.
// With offerBoth false the tick's text stays empty and the tick is left out.
duzi::base::Reply<ClearChatHistoryAction>* confirmClearChatHistory(
    const QString& nickname, bool offerBoth, QWidget* parent)
{
    BoxTexts texts { boxText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Do you want to clear chat history?")),
        boxText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "This will clear your history. This cannot be undone.")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")),
        boxText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Clear Chat History")) };
    if (offerBoth)
        texts.checkBoxText
            = boxText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Also clear for %1")).arg(duzi::utils::displayedText(nickname));
    ConfirmationMessageBox* box = openBoxOfKind(QStringLiteral("clearChatHistoryWithZul"), texts);
    // The box is gone (deleted later) by the time its reply completes: the tick is read at the answer.
    auto checked = std::make_shared<bool>(false);
    // The signal comes while the box still exists, and the reply completes on a later turn, so the
    // tick is stored before the code below reads it. The shared pointer keeps the value alive for
    // both lambdas after the box is gone. With the box as context, the connection ends with it and
    // the raw pointer is not used afterwards.
    QObject::connect(box, &LayeredWidget::finished, box, [box, checked] { *checked = box->isChecked(); });
    auto* answer = new duzi::base::Reply<ClearChatHistoryAction>;
    box->showOver(parent)->subscribe(answer, [answer, checked](duzi::base::Reply<bool>* r) {
        // A refusal wins over the tick: ticked and cancelled gives Cancelled, ticked and confirmed
        // gives ClearForBoth, unticked and confirmed gives ClearForMe.
        if (!r->value())
            answer->setValue(ClearChatHistoryAction::Cancelled);
        else
            answer->setValue(
                *checked ? ClearChatHistoryAction::ClearForBoth : ClearChatHistoryAction::ClearForMe);
        // Called after setValue on both paths, so the action is in place when the answer
        // completes.
        answer->finishLater();
    });
    return answer;
}

// This overload has its own kind, "clearChatHistory", so it does not replace the box of the
// overload that takes a nickname, and both can be open together.
duzi::base::Reply<bool>* confirmClearChatHistory(QWidget* parent)
{
    return askWithBox(QStringLiteral("clearChatHistory"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Clear Chat History?")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "This cannot be undone")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Clear History")) },
        parent);
}

// The confirming label is looked up under RoomsBrowser and the other texts under General; moving a
// text to another context needs both the argument and the macro changed.
duzi::base::Reply<bool>* showAdultContentWarning(QWidget* parent)
{
    return askWithBox(QStringLiteral("adultContentWarning"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Adult Content Warning")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Rooms rated 18+ may show content meant for adults only. Show them anyway?")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Show 18+")) },
        parent);
}

duzi::base::Reply<bool>* confirmFollowRoom(QWidget* parent)
{
    return askWithBox(QStringLiteral("followRoom"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Follow this chat room?")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Follow this chat room to change notification settings.")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Follow")) },
        parent);
}

// "Yes, Delete" is looked up under RoomsBrowser here but under General in
// confirmDeleteAllMessagesFromUser, so the two are separate entries for translators.
duzi::base::Reply<bool>* confirmDeleteRoom(QWidget* parent)
{
    return askWithBox(QStringLiteral("deleteRoom"),
        { boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Are you sure?")), boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Deleting a room cannot be undone.")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Yes, Delete")) },
        parent);
}

duzi::base::Reply<bool>* showRoomNotificationLevelError(const std::optional<QString>& error, QWidget* parent)
{
    // No error and an empty error both give the general text; any other string, even one of
    // spaces, is shown as it came, without translation.
    const QString text = error && !error->isEmpty()
        ? *error
        : boxText(kGeneral, QT_TRANSLATE_NOOP("General", "We are having issues on our end when trying to set the room notification level."));
    return askWithBox(QStringLiteral("roomNotificationLevelError"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Oops! Something went wrong")), text, QString(), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Ok")) }, parent);
}

duzi::base::Reply<bool>* confirmClearHistory(QWidget* parent)
{
    return askWithBox(QStringLiteral("clearHistory"),
        { boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Clear history?")), boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "You won’t be able to undo this.")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Clear All")) },
        parent);
}

// Does not take the address or open it; the caller does that on VisitWebsite.
duzi::base::Reply<ShowUrlsAction>* showLeavingConfirmation(QWidget* parent)
{
    auto* answer = new duzi::base::Reply<ShowUrlsAction>;
    askWithBox(QStringLiteral("leaving"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "You're leaving Brevont")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Make sure you trust this site before continuing.")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Go to Website")) },
        parent)
        ->subscribe(answer, [answer](duzi::base::Reply<bool>* r) {
            // A reply without a value counts as DoNotVisit, and so do Cancel, Escape and a close;
            // only the confirming button gives VisitWebsite.
            answer->setValue(
                r->hasValue() && r->value() ? ShowUrlsAction::VisitWebsite : ShowUrlsAction::DoNotVisit);
            answer->finishLater();
        });
    return answer;
}

// The reply is dropped, so the caller cannot learn when the notice was closed. Nothing has to be
// freed here, because the box's reply deletes itself after its result.
void showUnsafeLinkWarning(QWidget* parent)
{
    askWithBox(QStringLiteral("unsafeLink"),
        { boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Unsafe Link Detected")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "This URL is flagged as potentially unsafe.")),
            QString(), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Close")) },
        parent);
}

// Shares its title and buttons with confirmDeleteRoom, but the kinds differ, so neither question
// refuses the other.
duzi::base::Reply<bool>* confirmDeletePictures(QWidget* parent)
{
    return askWithBox(QStringLiteral("deletePictures"),
        { boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Are you sure?")), boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Deleting pictures cannot be undone.")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Yes, Delete")) },
        parent);
}

duzi::base::Reply<bool>* confirmRegenerateRoomLink(QWidget* parent)
{
    return askWithBox(QStringLiteral("regenerateRoomLink"),
        { boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Are you sure?")),
            boxText("RoomsBrowser",
                QT_TRANSLATE_NOOP("RoomsBrowser", "If you generate a new room link, people will no longer be able to join using the old link.")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Confirm")) },
        parent);
}

// The refusing button is Discard, so false stands for it as well as for Escape, a close or
// replacement by a second such question.
duzi::base::Reply<bool>* confirmSaveChanges(QWidget* parent)
{
    return askWithBox(QStringLiteral("saveChanges"),
        { boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "You have unsaved changes")),
            boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Would you like to save or discard them?")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Discard")),
            boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Save Changes")) },
        parent);
}

// Keeps hold of the box so that the caller can withdraw the question. Using the returned function
// on an open box completes the reply with false, as Cancel does.
std::pair<duzi::base::Reply<bool>*, std::function<void()>> confirmTwoStepVerificationDisable(QWidget* parent)
{
    ConfirmationMessageBox* box = openBoxOfKind(QStringLiteral("shared"),
        { boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Are you sure?")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Disabling 2-step verification will remove the extra security on your account.")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")), boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Confirm")) });
    // The function follows this one box, not the kind: once another "shared" question has replaced
    // it, calling the function leaves the newer box alone. The QPointer makes a call after the
    // box's deletion do nothing.
    QPointer<ConfirmationMessageBox> guarded(box);
    return { box->showOver(parent), [guarded] {
                if (guarded)
                    guarded->reject();
            } };
}

// A different question from askBlockConfirmation: it names nobody and uses the kind "shared"
// instead of "block", so the two do not replace each other.
duzi::base::Reply<bool>* confirmBlockContact(QWidget* parent)
{
    return askWithBox(QStringLiteral("shared"),
        { boxText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Are you sure?")),
            boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Blocked contacts will no longer be able to call you.")), boxText(kGeneral, QT_TRANSLATE_NOOP("General", "Cancel")),
            boxText("ContactList", QT_TRANSLATE_NOOP("ContactList", "Block")) },
        parent);
}

} // namespace ui::zez

namespace ui {

using zez::ConfirmationMessageBox;

// The helpers sit in an unnamed namespace inside zez, so they can be reached as zez:: from here,
// but only within this source file.
duzi::base::Reply<bool>* askBlockConfirmation(const QString& nickname, QWidget* parent)
{
    zez::BoxTexts texts { zez::boxText(zez::kGeneral, "Block %1?").arg(duzi::utils::displayedText(nickname)),
        zez::boxText(zez::kGeneral, "Blocking this user will:"), zez::boxText(zez::kGeneral, "Cancel"),
        zez::boxText(zez::kGeneral, "Block") };
    texts.points = QStringList { zez::boxText(zez::kGeneral, "Stop all direct contact from them"),
        zez::boxText(zez::kGeneral, "Hide their messages, mute their mic, and block webcam access"),
        zez::boxText(zez::kGeneral, "Hide your online status") };
    texts.note = zez::boxText(zez::kGeneral, "They won’t be notified.");
    return zez::askWithBox(QStringLiteral("block"), texts, parent);
}

duzi::base::Reply<bool>* askUnblockConfirmation(const QString& nickname, QWidget* parent)
{
    // The two sentences are separate translation entries, each given the name before they are
    // joined with a blank line. For Ann the second paragraph reads "Are you sure you want to
    // unblock Ann?".
    const QString text
        = zez::boxText("ContactList", QT_TRANSLATE_NOOP("ContactList", "This will unblock %1 and they will now be able to contact you."))
              .arg(duzi::utils::displayedText(nickname))
        + QStringLiteral("\n\n")
        + zez::boxText("ContactList", QT_TRANSLATE_NOOP("ContactList", "Are you sure you want to unblock %1?"))
              .arg(duzi::utils::displayedText(nickname));
    return zez::askWithBox(QStringLiteral("unblock"),
        { zez::boxText("ContactList", QT_TRANSLATE_NOOP("ContactList", "Unblock Confirmation")), text, zez::boxText(zez::kGeneral, "Cancel"),
            zez::boxText("ContactList", QT_TRANSLATE_NOOP("ContactList", "Unblock")) },
        parent);
}

// Built like the unblock question, in two paragraphs that each name the user, but under a kind of
// its own.
duzi::base::Reply<bool>* askRemoveZulConfirmation(const QString& nickname, QWidget* parent)
{
    const QString text = zez::boxText("ContactList",
                             QT_TRANSLATE_NOOP("ContactList", "This will remove %1 from your Zul list and they may not be able to contact you "
                             "depending on your privacy settings."))
                             .arg(duzi::utils::displayedText(nickname))
        + QStringLiteral("\n\n")
        + zez::boxText("ContactList", QT_TRANSLATE_NOOP("ContactList", "Are you sure you want to remove %1?"))
              .arg(duzi::utils::displayedText(nickname));
    return zez::askWithBox(QStringLiteral("removeZul"),
        { zez::boxText("ContactList", QT_TRANSLATE_NOOP("ContactList", "Remove Zul Confirmation")), text, zez::boxText(zez::kGeneral, "Cancel"),
            zez::boxText("ContactList", QT_TRANSLATE_NOOP("ContactList", "Remove")) },
        parent);
}

// Takes a QObject, so a caller that has no widget can still ask; widgetOf then gives null and the
// box gets its own window.
duzi::base::Reply<bool>* askExitConfirmation(QObject* parent)
{
    return zez::askWithBox(QStringLiteral("exit"),
        { zez::boxText(zez::kGeneral, "Close Brevont?"),
            zez::boxText(zez::kGeneral, "Are you sure you want to close Brevont?"),
            zez::boxText(zez::kGeneral, "Cancel"), zez::boxText(zez::kGeneral, "Yes, Close") },
        zez::widgetOf(parent));
}

// Uses the same kind, "followRoom", as the other two names for this question, so a call through
// one of them refuses a box opened through another.
duzi::base::Reply<bool>* askFollowRoomConfirmation(QWidget* parent)
{
    return zez::confirmFollowRoom(parent);
}

duzi::base::Reply<bool>* showFollowRoomQuestion(QWidget* parent)
{
    return zez::confirmFollowRoom(parent);
}

} // namespace ui
