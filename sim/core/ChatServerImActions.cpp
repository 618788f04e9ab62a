// Changes to private conversations: a sender edits or deletes an own message (both sides hear the
// revised message), and a user clears the history for themself or for both.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <utility>

namespace sim {

namespace {

// The other user of a conversation id that names `uid`; 0 when it names neither half.
int imPartnerOf(const std::string& imId, int uid)
{
    bool numeric = false;
    const quint64 key = QString::fromStdString(imId).toULongLong(&numeric);
    const int low = int(key >> 32);
    const int high = int(key & 0xffffffffu);
    if (!numeric || low == high)
        return 0;
    if (low == uid)
        return high;
    return high == uid ? low : 0;
}

} // namespace

std::string ChatServerPrivate::imLineJson(const WorldLine& line, const QString& nickname)
{
    QJsonObject record { { QStringLiteral("id"), QString::number(line.id) },
        { QStringLiteral("timestamp"), double(line.timestampMs) },
        { QStringLiteral("user"),
            QJsonObject { { QStringLiteral("uid"), line.uid }, { QStringLiteral("nick"), nickname } } },
        { QStringLiteral("message"), QJsonObject { { QStringLiteral("message"), line.text } } },
        { QStringLiteral("revision"),
            QJsonObject { { QStringLiteral("action"), line.revision },
                { QStringLiteral("timestamp"), double(line.revisionMs) } } } };
    return QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

// The service's own address, as the bootstrap's upload address names it ("" when it names none).
QString imServiceBase(const QString& bootstrapJson)
{
    const QJsonObject bootstrap = QJsonDocument::fromJson(bootstrapJson.toUtf8()).object();
    const QUrl upload(bootstrap.value(QStringLiteral("image_upload_url")).toString());
    return upload.isValid() ? upload.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString() : QString();
}

} // namespace

// An uploaded picture handed to a contact: the sender hears 157 with the picture's addresses, the
// picture becomes a line of their conversation (so its addresses are served), and the recipient's
// clients get it as a message, with the conversation's new unread count.
void ChatServerPrivate::onWebFileTransfer(int c, Session& s, const CliWebFileTransferV2& m)
{
    const QString uuid = QString::fromStdString(m.upload_signature());
    record(c, Cli_WebFileTransferV2,
        QStringLiteral("%1 to %2 as %3")
            .arg(uuid)
            .arg(m.destination_id())
            .arg(QString::fromStdString(m.client_message_id())));
    if (!s.signedIn)
        return;
    const bool wellFormed = m.transfer_option() == 1 && !uuid.isEmpty() && m.destination_id() > 0
        && uuid.size() <= 64 && !uuid.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")));
    bool numeric = false;
    QString::fromStdString(m.client_message_id()).toULongLong(&numeric);
    if (!wellFormed || !numeric) {
        recorder.addViolation({ ViolationKind::BadContactRequest, c, Cli_WebFileTransferV2,
            QStringLiteral("picture hand-over with option %1, uuid \"%2\", message id \"%3\"")
                .arg(m.transfer_option())
                .arg(uuid, QString::fromStdString(m.client_message_id())) });
    }
    if (std::exchange(dropNextTransfer, false))
        return;
    const std::optional<QString> refusal = std::exchange(refuseNextTransfer, std::nullopt);
    if (refusal || !wellFormed) {
        SvrEventFailed failed;
        failed.set_request_type(Cli_WebFileTransferV2);
        failed.set_text(
            (refusal ? *refusal : QStringLiteral("The picture could not be sent.")).toStdString());
        failed.set_show_text(true);
        emitEvent(c, failed, Svr_EventFailed);
        return;
    }
    const QString picture = QStringLiteral("http://BASE/cdn/%1/").arg(uuid);
    const QString preview = picture + QStringLiteral("-/preview/");
    const QString markup = QStringLiteral("<pimage uid=\"%1\" src=\"%2\" thumbnail=\"%3\" uuid=\"%4\"/>")
                               .arg(s.uid)
                               .arg(picture, preview, uuid);
    const int target = m.destination_id();
    const qint64 id = world.addImLine(s.uid, target, markup, QString());
    const QString base = imServiceBase(bootstrapJson);
    SvrWebFileTransferV2Out sent;
    sent.set_uuid(uuid.toStdString());
    sent.set_image_url(QString(picture).replace(QLatin1String("http://BASE"), base).toStdString());
    sent.set_thumbnail_url(QString(preview).replace(QLatin1String("http://BASE"), base).toStdString());
    emitEvent(c, sent, Svr_WebFileTransferV2Out);
    WorldUser recipient;
    if (target != s.uid && world.user(target, &recipient) && !recipient.blocked.contains(s.uid)) {
        sendIm(target, s.uid, QString(markup).replace(QLatin1String("http://BASE"), base), QString(), id);
        pushConversationEntry(target, s.uid);
    }
}

bool ChatServerPrivate::onImActionRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    if (type == Cli_WebFileTransferV2) {
        onWebFileTransfer(c, s, static_cast<const CliWebFileTransferV2&>(m));
        return true;
    }
    if (type == Cli_EditIm || type == Cli_DeleteIm) {
        const bool edit = type == Cli_EditIm;
        const std::string imId
            = edit ? static_cast<const CliEditIm&>(m).im_id() : static_cast<const CliDeleteIm&>(m).im_id();
        const std::string messageId = edit ? static_cast<const CliEditIm&>(m).message_id()
                                           : static_cast<const CliDeleteIm&>(m).message_id();
        record(c, type,
            QStringLiteral("%1 %2 in %3")
                .arg(edit ? QStringLiteral("edit") : QStringLiteral("delete"),
                    QString::fromStdString(messageId), QString::fromStdString(imId)));
        if (!s.signedIn)
            return true;
        const int other = imPartnerOf(imId, s.uid);
        bool numeric = false;
        const qint64 id = QString::fromStdString(messageId).toLongLong(&numeric);
        WorldLine line;
        const bool revised = other != 0 && numeric
            && world.reviseImLine(s.uid, other, id, s.uid,
                edit ? QStringLiteral("edit") : QStringLiteral("delete"),
                edit ? QString::fromStdString(static_cast<const CliEditIm&>(m).text()) : QString(), &line);
        // Only the author's own stored messages may change.
        const std::string result = revised ? "accepted" : "rejected";
        if (edit) {
            SvrImMessageEditResult answer;
            answer.set_result(result);
            answer.set_im_id(imId);
            answer.set_message_id(messageId);
            emitEvent(c, answer, Svr_ImMessageEditResult);
        } else {
            SvrImMessageDeleteResult answer;
            answer.set_result(result);
            answer.set_im_id(imId);
            answer.set_message_id(messageId);
            emitEvent(c, answer, Svr_ImMessageDeleteResult);
        }
        if (!revised)
            return true;
        SvrImMessageUpdate update;
        update.set_im_id(imId);
        update.set_message_json(imLineJson(line, s.nickname));
        for (int uid : { s.uid, other }) {
            for (int target : connectionsOf(uid))
                emitEvent(target, update, Svr_ImMessageUpdate);
        }
        return true;
    }
    if (type == Cli_ImControlHistory) {
        const auto& r = static_cast<const CliImControlHistory&>(m);
        const bool forBoth = r.action() == Action_Clean_for_all;
        record(c, type,
            QStringLiteral("clear %1 for %2")
                .arg(QString::fromStdString(r.im_id()),
                    forBoth ? QStringLiteral("both") : QStringLiteral("me")));
        if (!s.signedIn)
            return true;
        const int other = imPartnerOf(r.im_id(), s.uid);
        if (!forBoth) {
            if (other != 0)
                world.clearImHistory(s.uid, other, false);
            SvrConversationCleaned cleaned;
            cleaned.set_im_id(r.im_id());
            for (int target : connectionsOf(s.uid))
                emitEvent(target, cleaned, Svr_ConversationCleaned);
            return true;
        }
        SvrImControlHistoryResult answer;
        answer.set_action(Action_Clean_for_all);
        answer.set_im_id(r.im_id());
        const std::optional<QString> refusal = std::exchange(refuseNextClear, std::nullopt);
        answer.set_result(refusal ? refusal->toStdString() : other != 0 ? "accepted" : "rejected");
        emitEvent(c, answer, Svr_ImControlHistoryResult);
        if (other == 0 || refusal)
            return true;
        const qint64 last = world.clearImHistory(s.uid, other, true);
        // The history keeps who cleared it, after what was cleared.
        world.addImEvent(s.uid, other,
            QJsonObject { { QStringLiteral("event"),
                QJsonObject { { QStringLiteral("event"), QStringLiteral("history_cleared") } } } });
        SvrImHistoryAction action;
        action.set_action(Action_Clean_for_all);
        action.set_im_id(r.im_id());
        action.set_uid(s.uid);
        action.set_message_id(std::to_string(last));
        action.set_timestamp(std::to_string(serviceMSecsSinceEpoch()));
        for (int uid : { s.uid, other }) {
            for (int target : connectionsOf(uid))
                emitEvent(target, action, Svr_ImHistoryAction);
        }
        return true;
    }
    return false;
}

} // namespace sim
