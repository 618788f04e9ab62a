#include "ui/zez/MessageBoxes.h"

#include "duzi/utils/TextUtils.h"
#include "ui/zez/ConfirmationMessageBox.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <memory>

namespace ui::zez {

namespace {

QString tr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

const char* const kGeneral = "General";

// What one box says; empty texts leave the part out.
struct BoxTexts
{
    QString title;
    QString text;
    QString rejectText;
    QString acceptText;
    QStringList points;
    QString note;
    QString checkBoxText;
};

QHash<QString, QPointer<ConfirmationMessageBox>>& openBoxesByKind()
{
    static QHash<QString, QPointer<ConfirmationMessageBox>> boxes;
    return boxes;
}

// Refuses the earlier box of the kind, then makes and fills the new one; the caller shows it.
ConfirmationMessageBox* openBoxOfKind(const QString& kind, const BoxTexts& texts)
{
    if (QPointer<ConfirmationMessageBox> earlier = openBoxesByKind().value(kind))
        earlier->reject();
    auto* box = new ConfirmationMessageBox;
    box->setProperty("boxKind", kind);
    box->setTitle(texts.title);
    box->setText(texts.text);
    box->setPoints(texts.points);
    box->setNote(texts.note);
    box->setRejectButtonText(texts.rejectText);
    box->setAcceptButtonText(texts.acceptText);
    box->setCheckBoxText(texts.checkBoxText);
    openBoxesByKind().insert(kind, box);
    return box;
}

duzi::base::Reply<bool>* askWithBox(const QString& kind, const BoxTexts& texts, QWidget* parent)
{
    return openBoxOfKind(kind, texts)->showOver(parent);
}

QWidget* widgetOf(QObject* object)
{
    return qobject_cast<QWidget*>(object);
}

} // namespace

duzi::base::Reply<bool>* confirmOpenVideoSettings(const QString& text, QWidget* parent)
{
    return askWithBox(QStringLiteral("shared"),
        { QString(), text, tr(kGeneral, "Cancel"), tr(kGeneral, "Video Settings") }, parent);
}

duzi::base::Reply<bool>* showSomethingWentWrong(const QString& text, QWidget* parent)
{
    return askWithBox(QStringLiteral("somethingWentWrong"),
        { tr(kGeneral, "Oops! Something went wrong"), text, QString(), tr(kGeneral, "Ok") }, parent);
}

duzi::base::Reply<bool>* confirmDeleteMessage(QWidget* parent, DeleteMessageKind kind)
{
    const QString text = kind == DeleteMessageKind::Room
        ? tr(kGeneral, "This message will be permanently deleted from this chat")
        : tr(kGeneral, "This message will be permanently deleted from this chat for both you and your zul");
    return askWithBox(QStringLiteral("deleteMessage"),
        { tr(kGeneral, "Delete Message?"), text, tr(kGeneral, "Cancel"), tr(kGeneral, "Delete") }, parent);
}

duzi::base::Reply<bool>* confirmReportContent(QWidget* parent)
{
    return askWithBox(QStringLiteral("reportContent"),
        { tr(kGeneral, "Report Content?"), tr(kGeneral, "This message will be flagged as inappropriate."),
            tr(kGeneral, "Cancel"), tr(kGeneral, "Report") },
        parent);
}

duzi::base::Reply<bool>* confirmIgnoreUser(const QString& name, QWidget* parent)
{
    BoxTexts texts { tr(kGeneral, "Ignore %1?").arg(duzi::utils::displayedText(name)),
        tr(kGeneral, "Ignoring this user will:"), tr(kGeneral, "Cancel"), tr(kGeneral, "Ignore") };
    texts.points = QStringList { tr(kGeneral, "Hide their messages in public rooms"),
        tr(kGeneral, "Mute their microphone") };
    texts.note = tr(kGeneral, "They won’t be notified.");
    return askWithBox(QStringLiteral("ignoreUser"), texts, parent);
}

duzi::base::Reply<bool>* confirmDeleteAllMessagesFromUser(const QString& name, QWidget* parent)
{
    return askWithBox(QStringLiteral("deleteAllMessagesFromUser"),
        { tr(kGeneral, "Delete ALL Messages from %1?").arg(duzi::utils::displayedText(name)),
            tr(kGeneral,
                "This will remove all chat messages from %1 in this room. This action cannot be undone. Do "
                "you want to proceed?")
                .arg(duzi::utils::displayedText(name)),
            tr(kGeneral, "Cancel"), tr(kGeneral, "Yes, Delete") },
        parent);
}

duzi::base::Reply<bool>* confirmClearMicQueue(QWidget* parent)
{
    return askWithBox(QStringLiteral("clearMicQueue"),
        { tr(kGeneral, "Clear Mic Queue"), tr(kGeneral, "Are you sure you want to clear the Mic Queue?"),
            tr(kGeneral, "Cancel"), tr(kGeneral, "Clear") },
        parent);
}

duzi::base::Reply<bool>* confirmDiscardMessageEdit(QWidget* parent)
{
    return askWithBox(QStringLiteral("discardMessageEdit"),
        { tr(kGeneral, "You can only edit one message at a time"),
            tr(kGeneral, "You will lose any unsaved changes to your message"), tr(kGeneral, "Keep Editing"),
            tr(kGeneral, "Continue") },
        parent);
}

duzi::base::Reply<ClearChatHistoryAction>* confirmClearChatHistory(
    const QString& nickname, bool offerBoth, QWidget* parent)
{
    BoxTexts texts { tr("InstantMessage", "Do you want to clear chat history?"),
        tr("InstantMessage", "This will clear your history. This cannot be undone."), tr(kGeneral, "Cancel"),
        tr("InstantMessage", "Clear Chat History") };
    if (offerBoth)
        texts.checkBoxText
            = tr("InstantMessage", "Also clear for %1").arg(duzi::utils::displayedText(nickname));
    ConfirmationMessageBox* box = openBoxOfKind(QStringLiteral("clearChatHistoryWithZul"), texts);
    // The box is gone (deleted later) by the time its reply completes: the tick is read at the answer.
    auto checked = std::make_shared<bool>(false);
    QObject::connect(box, &LayeredWidget::finished, box, [box, checked] { *checked = box->isChecked(); });
    auto* answer = new duzi::base::Reply<ClearChatHistoryAction>;
    box->showOver(parent)->subscribe(answer, [answer, checked](duzi::base::Reply<bool>* r) {
        if (!r->value())
            answer->setValue(ClearChatHistoryAction::Cancelled);
        else
            answer->setValue(
                *checked ? ClearChatHistoryAction::ClearForBoth : ClearChatHistoryAction::ClearForMe);
        answer->finishLater();
    });
    return answer;
}

duzi::base::Reply<bool>* confirmClearChatHistory(QWidget* parent)
{
    return askWithBox(QStringLiteral("clearChatHistory"),
        { tr(kGeneral, "Clear Chat History?"), tr(kGeneral, "This cannot be undone"), tr(kGeneral, "Cancel"),
            tr(kGeneral, "Clear History") },
        parent);
}

duzi::base::Reply<bool>* showAdultContentWarning(QWidget* parent)
{
    return askWithBox(QStringLiteral("adultContentWarning"),
        { tr(kGeneral, "Adult Content Warning"),
            tr(kGeneral, "Rooms rated 18+ may show content meant for adults only. Show them anyway?"),
            tr(kGeneral, "Cancel"), tr("RoomsBrowser", "Show 18+") },
        parent);
}

duzi::base::Reply<bool>* confirmFollowRoom(QWidget* parent)
{
    return askWithBox(QStringLiteral("followRoom"),
        { tr(kGeneral, "Follow this chat room?"),
            tr(kGeneral, "Follow this chat room to change notification settings."), tr(kGeneral, "Cancel"),
            tr(kGeneral, "Follow") },
        parent);
}

duzi::base::Reply<bool>* confirmDeleteRoom(QWidget* parent)
{
    return askWithBox(QStringLiteral("deleteRoom"),
        { tr("RoomsBrowser", "Are you sure?"), tr("RoomsBrowser", "Deleting a room cannot be undone."),
            tr(kGeneral, "Cancel"), tr("RoomsBrowser", "Yes, Delete") },
        parent);
}

duzi::base::Reply<bool>* showRoomNotificationLevelError(const std::optional<QString>& error, QWidget* parent)
{
    const QString text = error && !error->isEmpty()
        ? *error
        : tr(kGeneral, "We are having issues on our end when trying to set the room notification level.");
    return askWithBox(QStringLiteral("roomNotificationLevelError"),
        { tr(kGeneral, "Oops! Something went wrong"), text, QString(), tr(kGeneral, "Ok") }, parent);
}

duzi::base::Reply<bool>* confirmClearHistory(QWidget* parent)
{
    return askWithBox(QStringLiteral("clearHistory"),
        { tr("RoomsBrowser", "Clear history?"), tr("RoomsBrowser", "You won’t be able to undo this."),
            tr(kGeneral, "Cancel"), tr("RoomsBrowser", "Clear All") },
        parent);
}

duzi::base::Reply<ShowUrlsAction>* showLeavingConfirmation(QWidget* parent)
{
    auto* answer = new duzi::base::Reply<ShowUrlsAction>;
    askWithBox(QStringLiteral("leaving"),
        { tr(kGeneral, "You're leaving Brevont"),
            tr(kGeneral, "Make sure you trust this site before continuing."), tr(kGeneral, "Cancel"),
            tr(kGeneral, "Go to Website") },
        parent)
        ->subscribe(answer, [answer](duzi::base::Reply<bool>* r) {
            answer->setValue(
                r->hasValue() && r->value() ? ShowUrlsAction::VisitWebsite : ShowUrlsAction::DoNotVisit);
            answer->finishLater();
        });
    return answer;
}

void showUnsafeLinkWarning(QWidget* parent)
{
    askWithBox(QStringLiteral("unsafeLink"),
        { tr(kGeneral, "Unsafe Link Detected"), tr(kGeneral, "This URL is flagged as potentially unsafe."),
            QString(), tr(kGeneral, "Close") },
        parent);
}

duzi::base::Reply<bool>* confirmDeletePictures(QWidget* parent)
{
    return askWithBox(QStringLiteral("deletePictures"),
        { tr("RoomsBrowser", "Are you sure?"), tr("RoomsBrowser", "Deleting pictures cannot be undone."),
            tr(kGeneral, "Cancel"), tr("RoomsBrowser", "Yes, Delete") },
        parent);
}

duzi::base::Reply<bool>* confirmRegenerateRoomLink(QWidget* parent)
{
    return askWithBox(QStringLiteral("regenerateRoomLink"),
        { tr("RoomsBrowser", "Are you sure?"),
            tr("RoomsBrowser",
                "If you generate a new room link, people will no longer be able to join using the old link."),
            tr(kGeneral, "Cancel"), tr("RoomsBrowser", "Confirm") },
        parent);
}

duzi::base::Reply<bool>* confirmSaveChanges(QWidget* parent)
{
    return askWithBox(QStringLiteral("saveChanges"),
        { tr("RoomsBrowser", "You have unsaved changes"),
            tr("RoomsBrowser", "Would you like to save or discard them?"), tr(kGeneral, "Discard"),
            tr("RoomsBrowser", "Save Changes") },
        parent);
}

std::pair<duzi::base::Reply<bool>*, std::function<void()>> confirmTwoStepVerificationDisable(QWidget* parent)
{
    ConfirmationMessageBox* box = openBoxOfKind(QStringLiteral("shared"),
        { tr("RoomsBrowser", "Are you sure?"),
            tr(kGeneral, "Disabling 2-step verification will remove the extra security on your account."),
            tr(kGeneral, "Cancel"), tr("RoomsBrowser", "Confirm") });
    QPointer<ConfirmationMessageBox> guarded(box);
    return { box->showOver(parent), [guarded] {
                if (guarded)
                    guarded->reject();
            } };
}

duzi::base::Reply<bool>* confirmBlockContact(QWidget* parent)
{
    return askWithBox(QStringLiteral("shared"),
        { tr("RoomsBrowser", "Are you sure?"),
            tr(kGeneral, "Blocked contacts will no longer be able to call you."), tr(kGeneral, "Cancel"),
            tr("ContactList", "Block") },
        parent);
}

} // namespace ui::zez

namespace ui {

using zez::ConfirmationMessageBox;

duzi::base::Reply<bool>* askBlockConfirmation(const QString& nickname, QWidget* parent)
{
    zez::BoxTexts texts { zez::tr(zez::kGeneral, "Block %1?").arg(duzi::utils::displayedText(nickname)),
        zez::tr(zez::kGeneral, "Blocking this user will:"), zez::tr(zez::kGeneral, "Cancel"),
        zez::tr(zez::kGeneral, "Block") };
    texts.points = QStringList { zez::tr(zez::kGeneral, "Stop all direct contact from them"),
        zez::tr(zez::kGeneral, "Hide their messages, mute their mic, and block webcam access"),
        zez::tr(zez::kGeneral, "Hide your online status") };
    texts.note = zez::tr(zez::kGeneral, "They won’t be notified.");
    return zez::askWithBox(QStringLiteral("block"), texts, parent);
}

duzi::base::Reply<bool>* askUnblockConfirmation(const QString& nickname, QWidget* parent)
{
    const QString text
        = zez::tr("ContactList", "This will unblock %1 and they will now be able to contact you.")
              .arg(duzi::utils::displayedText(nickname))
        + QStringLiteral("\n\n")
        + zez::tr("ContactList", "Are you sure you want to unblock %1?")
              .arg(duzi::utils::displayedText(nickname));
    return zez::askWithBox(QStringLiteral("unblock"),
        { zez::tr("ContactList", "Unblock Confirmation"), text, zez::tr(zez::kGeneral, "Cancel"),
            zez::tr("ContactList", "Unblock") },
        parent);
}

duzi::base::Reply<bool>* askRemoveZulConfirmation(const QString& nickname, QWidget* parent)
{
    const QString text = zez::tr("ContactList",
                             "This will remove %1 from your Zul list and they may not be able to contact you "
                             "depending on your privacy settings.")
                             .arg(duzi::utils::displayedText(nickname))
        + QStringLiteral("\n\n")
        + zez::tr("ContactList", "Are you sure you want to remove %1?")
              .arg(duzi::utils::displayedText(nickname));
    return zez::askWithBox(QStringLiteral("removeZul"),
        { zez::tr("ContactList", "Remove Zul Confirmation"), text, zez::tr(zez::kGeneral, "Cancel"),
            zez::tr("ContactList", "Remove") },
        parent);
}

duzi::base::Reply<bool>* askExitConfirmation(QObject* parent)
{
    return zez::askWithBox(QStringLiteral("exit"),
        { zez::tr(zez::kGeneral, "Close Brevont?"),
            zez::tr(zez::kGeneral, "Are you sure you want to close Brevont?"),
            zez::tr(zez::kGeneral, "Cancel"), zez::tr(zez::kGeneral, "Yes, Close") },
        zez::widgetOf(parent));
}

duzi::base::Reply<bool>* askFollowRoomConfirmation(QWidget* parent)
{
    return zez::confirmFollowRoom(parent);
}

duzi::base::Reply<bool>* showFollowRoomQuestion(QWidget* parent)
{
    return zez::confirmFollowRoom(parent);
}

} // namespace ui
