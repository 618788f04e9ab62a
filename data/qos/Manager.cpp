#include "data/qos/Manager.h"
#include "data/qos/Manager_p.h"

#include "core/Core.h"
#include "core/logging/DebugMessageHandler.h"
#include "core/router/RouterEnvironment.h"
#include "platform/process/ProcessInfo.h"
#include "vesk/qos/QosWrapper.h"

#include "QosLogMessage.pb.h"
#include "QosMessages.pb.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace brevont::data::qos {

using brevont::vesk::qos::QosWrapper;
using core::qos::LogMsgData;

namespace {

constexpr unsigned kClientLogMessageType = 1;
// The application id the QoS service knows this client by.
constexpr int kQosApplicationId = 43;
// The second filter number the engine expects.
constexpr int kQosFilterFour = 4;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString maskedText(const QString& text)
{
    return core::DebugMessageHandler::redactSecrets(text);
}

// Only a text that had a secret is written again: an engine's bytes otherwise leave as they came.
void maskField(std::string* field)
{
    const QString text = QString::fromStdString(*field);
    const QString masked = maskedText(text);
    if (masked != text)
        *field = utf8(masked);
}

QJsonValue maskedJson(const QJsonValue& value)
{
    if (value.isString())
        return maskedText(value.toString());
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto item = array.begin(); item != array.end(); ++item)
            *item = maskedJson(*item);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            member.value() = maskedJson(member.value());
        return object;
    }
    return value;
}

// The details are JSON: each text in them is masked on its own, so no escape is cut in two.
void maskDetails(std::string* details)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(*details), &error);
    if (error.error != QJsonParseError::NoError) {
        maskField(details);
        return;
    }
    const QJsonValue masked
        = maskedJson(document.isArray() ? QJsonValue(document.array()) : document.object());
    const QJsonDocument out
        = masked.isArray() ? QJsonDocument(masked.toArray()) : QJsonDocument(masked.toObject());
    if (out != document)
        *details = out.toJson(QJsonDocument::Compact).toStdString();
}

// Every record leaves the program here, whoever made it: the log's masking of passwords, tokens
// and login keys (addresses of trusted pages carry one) applies to each of its texts.
void maskSecrets(QosLogMessage& message)
{
    if (message.has_text())
        maskField(message.mutable_text());
    if (message.has_server_host())
        maskField(message.mutable_server_host());
    if (message.has_extra_text())
        maskField(message.mutable_extra_text());
    if (message.has_details())
        maskDetails(message.mutable_details());
}

} // namespace

QosLogMessage toQosLogMessage(const LogMsgData& record)
{
    QosLogMessage m;
    m.set_type(kClientLogMessageType);
    m.set_category(record.component);
    m.set_event(record.category);
    m.set_severity(record.event);
    m.set_value(record.level);
    m.set_param(record.value);
    if (!record.summary.isEmpty())
        m.set_text(utf8(record.summary));
    if (record.contextId != 0)
        m.set_room_id(record.contextId);
    if (!record.text.isEmpty())
        m.set_server_host(utf8(record.text));
    if (record.number != 0)
        m.set_server_port(record.number);
    if (!record.label.isEmpty())
        m.set_extra_text(utf8(record.label));
    QJsonObject details;
    for (size_t i = 0; i < record.details.size(); ++i) {
        if (!record.details[i].isNull())
            details.insert(QStringLiteral("details_str_%1").arg(i + 1), record.details[i]);
        if (record.detailNumbers[i] != INT_MAX)
            details.insert(QStringLiteral("details_int_%1").arg(i + 1), record.detailNumbers[i]);
    }
    m.set_details(QJsonDocument(details).toJson(QJsonDocument::Compact).toStdString());
    return m;
}

std::string makeQosLogMessage(const LogMsgData& record)
{
    return toQosLogMessage(record).SerializeAsString();
}

void log(const QosLogMessage& message)
{
    core::Core* locator = core::Core::instance();
    if (auto* manager = locator ? dynamic_cast<Manager*>(locator->qosManager()) : nullptr)
        manager->log(message);
}

ManagerEnvironment ManagerEnvironment::current()
{
    ManagerEnvironment env;
    env.isDebuggerPresent = [] { return brevont::platform::isDebuggerPresent(); };
    env.appDataDirectory = [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); };
    env.appVersion = core::RouterEnvironment::current().appVersion;
    env.osVersion = brevont::platform::OsInfo::version();
    env.osProductName = brevont::platform::OsInfo::productName();
    return env;
}

ManagerPrivate::ManagerPrivate(Manager* q)
    : q(q)
{
}

ManagerPrivate::~ManagerPrivate()
{
    // The engine finishes with the done timeout before the proxy goes.
    if (ownsWrapper)
        brevont::vesk::qos::destroyQosWrapper();
    proxy.reset();
}

void ManagerPrivate::restartLogger()
{
    QosFilters filters;
    filters.set_type(QosMsgType_SetFilters);
    filters.set_level(config.level);
    filters.set_filter_4(kQosFilterFour);
    send(filters.SerializeAsString());

    QosRetry retry;
    retry.set_type(QosMsgType_SetRetry);
    retry.set_max_retries(config.retryMax);
    send(retry.SerializeAsString());

    QosStartup startup;
    startup.set_type(QosMsgType_Startup);
    startup.set_user_id(userId);
    startup.set_url(utf8(config.url));
    startup.set_app_version(utf8(environment.appVersion));
    startup.set_app_id(kQosApplicationId);
    startup.set_os_version(utf8(environment.osVersion));
    startup.set_os_name(utf8(environment.osProductName));
    if (config.connectTimeout)
        startup.set_connect_timeout(static_cast<quint32>(*config.connectTimeout));
    if (!infoText.isEmpty())
        startup.set_user_info_text(utf8(infoText));
    startup.set_user_info_value(infoNumber.value_or(-1));
    send(startup.SerializeAsString());

    // A debugger gets the crashes itself; the engine's handler waits for a restart without one.
    const bool debugged = environment.isDebuggerPresent && environment.isDebuggerPresent();
    if (!crashHandlerSent && !debugged) {
        crashHandlerSent = true;
        const QString dir = environment.appDataDirectory ? environment.appDataDirectory() : QString();
        if (!dir.isEmpty())
            QDir().mkpath(dir);
        QosCrashHandler handler;
        handler.set_type(QosMsgType_SetCrashHandler);
        handler.set_dump_dir(utf8(dir));
        handler.set_option_4(true);
        handler.set_option_5(true);
        handler.set_option_7(false);
        handler.set_option_8(0);
        send(handler.SerializeAsString());
    }

    if (doneTimeout)
        doneTimeout(config.flushTimeoutOnExitMs);

    if (!startupRecordSent) {
        startupRecordSent = true;
        LogMsgData started(4, 10, 9, 16);
        started.value = config.level;
        started.summary = QStringLiteral("QOS logger started");
        q->log(started);
    }
}

void ManagerPrivate::onAboutToQuit()
{
    QosDisableRestartAfterCrash message;
    message.set_type(QosMsgType_DisableRestartAfterCrash);
    message.set_disable(true);
    send(message.SerializeAsString());
}

Manager::Manager(ManagerEnvironment environment, const QString& engineFile)
    : d(std::make_unique<ManagerPrivate>(this))
{
    d->environment = std::move(environment);
    brevont::vesk::qos::createQosWrapper();
    d->ownsWrapper = true;
    // Its result is not looked at: without an engine every send fails and is dropped.
    if (QosWrapper* wrapper = QosWrapper::instance())
        engineFile.isEmpty() ? wrapper->loadEngine() : wrapper->loadEngine(engineFile);
    d->sender = [](const std::string& message) {
        QosWrapper* w = QosWrapper::instance();
        return w && w->sendMessage(message);
    };
    d->doneTimeout = [](int milliseconds) {
        if (QosWrapper* w = QosWrapper::instance())
            w->setDoneTimeout(milliseconds);
    };
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, d.get(), [p = d.get()] { p->onAboutToQuit(); });
}

Manager::Manager(Sender sender, ManagerEnvironment environment, DoneTimeoutSink doneTimeout)
    : d(std::make_unique<ManagerPrivate>(this))
{
    d->sender = sender ? std::move(sender) : [](const std::string&) { return false; };
    d->environment = std::move(environment);
    d->doneTimeout = std::move(doneTimeout);
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, d.get(), [p = d.get()] { p->onAboutToQuit(); });
}

Manager::~Manager() = default;

void Manager::setConfig(core::qos::QosConfig config)
{
    d->config = std::move(config);
    d->restartLogger();
}

void Manager::setUserId(int userId)
{
    d->userId = userId;
    d->restartLogger();
}

void Manager::setInfoText(const QString& text)
{
    d->infoText = text;
    d->restartLogger();
}

void Manager::setInfoNumber(std::optional<int> number)
{
    d->infoNumber = number;
    d->restartLogger();
}

void Manager::setNickname(const QString& nickname)
{
    QosUpdateInfo update;
    update.set_type(QosMsgType_UpdateInfo);
    update.set_nickname(utf8(nickname));
    d->send(update.SerializeAsString());
}

void Manager::setLogMessageProxy(std::unique_ptr<ILogMessageProxy> proxy)
{
    d->proxy = std::move(proxy);
}

bool Manager::log(const LogMsgData& record)
{
    LogMsgData copy = record;
    if (d->proxy)
        d->proxy->amendRecord(copy);
    QosLogMessage message = toQosLogMessage(copy);
    maskSecrets(message);
    return d->send(message.SerializeAsString());
}

bool Manager::log(const QosLogMessage& message)
{
    QosLogMessage copy = message;
    if (d->proxy)
        d->proxy->amendMessage(copy);
    maskSecrets(copy);
    // A chat-engine record may lack required fields: written as read, never checked (the
    // library would abort on a full serialization).
    std::string bytes;
    copy.SerializePartialToString(&bytes);
    return d->send(bytes);
}

} // namespace brevont::data::qos
