#include "data/qos/LogMessageProxy.h"

#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"

#include "QosLogMessage.pb.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <optional>

namespace brevont::data::qos {

class LogMessageProxyPrivate
{
public:
    QPointer<const core::SessionState> session;
    QPointer<const core::MyUserInfo> info;

    // Null while nobody is signed in (then nothing is amended).
    std::optional<QString> word() const
    {
        if (!session || !session->isLoggedIn())
            return std::nullopt;
        return LogMessageProxy::tierWord(info ? info->serviceTier() : -1);
    }
};

LogMessageProxy::LogMessageProxy(const core::SessionState* session, const core::MyUserInfo* info, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<LogMessageProxyPrivate>())
{
    d->session = session;
    d->info = info;
}

LogMessageProxy::~LogMessageProxy() = default;

QString LogMessageProxy::tierWord(int tier)
{
    switch (tier) {
    case 0:
        return QStringLiteral("free");
    case 1:
        return QStringLiteral("adfree");
    case 2:
        return QStringLiteral("plus");
    case 3:
        return QStringLiteral("extreme");
    case 4:
        return QStringLiteral("vip");
    case 5:
        return QStringLiteral("rorav");
    default:
        return QString();
    }
}

void LogMessageProxy::amendRecord(core::qos::LogMsgData& record)
{
    if (const auto word = d->word())
        record.details[8] = *word;
}

void LogMessageProxy::amendMessage(QosLogMessage& message)
{
    const auto word = d->word();
    if (!word)
        return;
    QJsonObject details
        = QJsonDocument::fromJson(QByteArray::fromStdString(message.details())).object();
    details.insert(QStringLiteral("details_str_9"), word->isNull() ? QStringLiteral("") : *word);
    message.set_details(QJsonDocument(details).toJson(QJsonDocument::Compact).toStdString());
}

} // namespace brevont::data::qos
