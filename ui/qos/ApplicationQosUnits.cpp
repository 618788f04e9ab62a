/*
 * Turns application events into LogMsgData records: each unit's constructor connects to signals of
 * the object it watches, and the handlers fill a record and emit it through message. The units
 * about settings go through onFirstSignIn and read the settings when the sign-in comes, so a
 * record shows the values of that moment and not those at construction. The small record functions
 * fix the numbers for one kind of record, and the handler adds its details. The unit is the
 * context object of every connection, so destroying a unit ends its reporting. A null session,
 * controller, gateway or services object is accepted and leaves that source unwatched.
 */
#include "ui/qos/ApplicationQosUnits.h"

#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "domain/ServerGateway.h"
#include "domain/settings/SettingsRepository.h"

#include <QSslError>
#include <QSysInfo>
#include <QUrl>

namespace ui::qos {

using core::qos::LogMsgData;

namespace {

// The details slots hold text, so a flag is written as a word there; numeric slots are used for
// counts, sizes and codes.
QString trueOrFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

LogMsgData usageRecord(const QString& summary)
{
    // The argument order can be read from the record lambda in SessionControllerUnit: after the
    // leading 4 come category, event and level, here 11, 0 and 16.
    LogMsgData r(4, 11, 0, 16);
    r.summary = summary;
    return r;
}

LogMsgData anomalyRecord(const QString& summary)
{
    // Category 8, event 11, level 16. The event number is shared with requestErrorRecord, so
    // category and level tell the two kinds apart.
    LogMsgData r(4, 8, 11, 16);
    r.summary = summary;
    return r;
}

// Fills details[0] with the address, so callers must put their own texts from details[1] on.
// Scheme, host, port and path remain in the address.
LogMsgData requestErrorRecord(const QString& summary, const QUrl& url)
{
    LogMsgData r(4, 12, 11, 8);
    r.summary = summary;
    // Service addresses carry keys and tokens in their query: it stays here.
    r.details[0] = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
    return r;
}

// Runs `report` at each first sign-in of a session; reconnects do not count.
template <typename Report> void onFirstSignIn(core::qos::IQosUnit* unit, core::SessionState* session, Report report)
{
    // The report is copied into the connection, and the raw pointers it captures must stay valid
    // while session and unit both live. A later loggedIn(false) runs it again, so a second sign-in
    // gives a second record.
    if (session)
        QObject::connect(session, &core::SessionState::loggedIn, unit, [report](bool afterReconnect) {
            if (!afterReconnect)
                report();
        });
}

} // namespace

AppearanceSettingsUnit::AppearanceSettingsUnit(core::SessionState* session, brevont::domain::SettingsRepository* settings)
{
    // The settings pointer is used without a check, so it must not be null when there is a
    // session.
    onFirstSignIn(this, session, [this, settings] {
        LogMsgData r = usageRecord(QStringLiteral("appearance_settings"));
        r.detailNumbers[0] = settings->chatlogFontSizePx();
        r.detailNumbers[1] = settings->chatlogMessageGroupsSpacing();
        r.details[0] = trueOrFalse(settings->chatlogAvatarsVisible());
        r.details[1] = trueOrFalse(settings->compactMode());
        r.details[2] = trueOrFalse(settings->multiWindowMode());
        emit message(r);
    });
}

WindowModeUnit::WindowModeUnit(core::SessionState* session, brevont::domain::SettingsRepository* settings)
{
    onFirstSignIn(this, session, [this, settings] {
        LogMsgData r
            = usageRecord(QStringLiteral("multi_window_mode_enabled:%1").arg(trueOrFalse(settings->multiWindowMode())));
        r.details[0] = trueOrFalse(settings->multiWindowModeDefaultUsed());
        emit message(r);
    });
}

WordHighlighterUnit::WordHighlighterUnit(core::SessionState* session, brevont::domain::SettingsRepository* settings)
{
    onFirstSignIn(this, session, [this, settings] {
        const QStringList words = settings->wordsToHighlightInRoom();
        LogMsgData r = usageRecord(QStringLiteral("word_highlighter"));
        // The count goes beside the joined text because an empty list and a list with one empty
        // word both join to an empty string; the number is 0 in one case and 1 in the other.
        r.detailNumbers[0] = words.size();
        r.details[0] = words.join(QLatin1Char(','));
        emit message(r);
    });
}

RoomJoinFailureUnit::RoomJoinFailureUnit(brevont::domain::ServerGateway* gateway)
{
    if (!gateway)
        return;
    connect(gateway, &brevont::domain::ServerGateway::failedToJoinRoom, this,
        [this](const brevont::domain::RoomJoinFailure& failure) {
            LogMsgData r = anomalyRecord(QStringLiteral("RoomJoinFailure"));
            // A room without a table id is reported with 0 in this slot, so tableId() is asked
            // just where hasTableId() holds.
            r.detailNumbers[0] = failure.roomId.hasTableId() ? failure.roomId.tableId() : 0;
            r.detailNumbers[1] = failure.roomId.groupId();
            r.detailNumbers[2] = failure.roomId.privateId();
            r.details[0] = failure.roomId.isPrivate() ? QStringLiteral("private") : QStringLiteral("public");
            r.details[1] = failure.message;
            r.details[2] = failure.code;
            emit message(r);
        });
}

SessionControllerUnit::SessionControllerUnit(core::SessionController* controller, brevont::domain::ServerGateway* gateway)
{
    // Used where category, event and level vary from signal to signal. It captures nothing, and
    // the handlers copy it because they outlive this constructor.
    const auto record = [](int category, int event, int level, const QString& summary) {
        LogMsgData r(4, category, event, level);
        r.summary = summary;
        return r;
    };
    if (controller) {
        // By the time destroyed is emitted the derived parts of the controller are gone, so the
        // handler uses nothing of it. The record goes out if the unit is still alive then.
        connect(controller, &QObject::destroyed, this,
            [this, record] { emit message(record(10, 10, 16, QStringLiteral("session destructor invoked"))); });
        // The flag is ignored, so every loggedIn of the controller gives a record, unlike the
        // units that go through onFirstSignIn.
        connect(controller, &core::SessionController::loggedIn, this,
            [this, record](bool, const QString& nickname) { emit message(record(10, 1, 16, nickname)); });
        connect(controller, &core::SessionController::analyticsLoggedOut, this,
            [this, record](const QString& nickname) { emit message(record(10, 5, 16, nickname)); });
        connect(controller, &core::SessionController::analyticsLoggingInNicknameLoaded, this,
            [this, record](const QString& nickname) { emit message(record(1, 2, 32, nickname)); });
    }
    if (gateway) {
        using brevont::domain::ServerGateway;
        // Start and success share the anomaly numbers and differ in the summary; a failure has its
        // own category, event and level.
        connect(gateway, &ServerGateway::bootstrapLoadStarted, this,
            [this] { emit message(anomalyRecord(QStringLiteral("BootstrapLoadStarted"))); });
        connect(gateway, &ServerGateway::bootstrapReceived, this, [this](const QJsonObject&, bool fromCache) {
            LogMsgData r = anomalyRecord(QStringLiteral("BootstrapLoadSuccessfully"));
            r.detailNumbers[0] = fromCache ? 1 : 0;
            emit message(r);
        });
        connect(gateway, &ServerGateway::bootstrapLoadFailureDetails, this,
            [this, record](int httpCode, int curlCode, const QString& curlMessage) {
                LogMsgData r = record(1, 2, 8, QStringLiteral("BootstrapLoadFailed"));
                r.detailNumbers[0] = httpCode;
                r.detailNumbers[1] = curlCode;
                r.details[0] = curlMessage;
                // The same three values again as one text: 503, 28 and "timeout" give
                // "503:28:timeout". The message is substituted last, so a percent sign followed by
                // a digit inside it is not taken for a placeholder.
                r.details[1] = QStringLiteral("%1:%2:%3").arg(httpCode).arg(curlCode).arg(curlMessage);
                emit message(r);
            });
    }
}

SystemInfoUnit::SystemInfoUnit(core::SessionState* session, std::function<duzi::base::Reply<QString>*()> probe)
{
    // An empty probe function would throw when called, so without one the unit connects nothing.
    if (!session || !probe)
        return;
    // Reconnects and later sign-ins start nothing: one record per run.
    connect(session, &core::SessionState::loggedIn, this, [this, probe] {
        // The signal's reconnect flag is not looked at: whichever loggedIn comes first starts the
        // probe, and the flag in the unit stops the rest.
        if (started_)
            return;
        // Set before the probe starts, so a failed probe is not tried again at the next sign-in.
        started_ = true;
        auto* reply = probe();
        // A quit before the probe answers ends the probe (and its program) with the unit.
        reply->setParent(this);
        // The record goes out even when the probe fails: no value becomes an empty text, and
        // version and description are then both "undefined".
        reply->subscribe(this, [this](duzi::base::Reply<QString>* answer) {
            const QString text = answer->hasValue() ? answer->value() : QString();
            // The first line is the version and everything after the first line break is the
            // description. "4.6\nMesa" gives "4.6" and "Mesa"; "4.6" alone gives an "undefined"
            // description.
            const QString version = text.section(QLatin1Char('\n'), 0, 0).trimmed();
            const QString description = text.section(QLatin1Char('\n'), 1).trimmed();
            const QString undefined = QStringLiteral("undefined");
            const QString cpu = QSysInfo::currentCpuArchitecture();
            LogMsgData r = usageRecord(QStringLiteral("system_info"));
            r.details[0] = version.isEmpty() ? undefined : version;
            r.details[1] = description.isEmpty() ? undefined : description;
            // The only web view back end of this client.
            r.details[2] = QStringLiteral("QtWebEngine");
            r.details[3] = cpu;
            // Names without a mapping pass through unchanged: "x86_64" gives "64bit", while
            // "arm64" stays "arm64".
            r.details[4] = cpu == QLatin1String("x86_64") ? QStringLiteral("64bit")
                : cpu == QLatin1String("i386")             ? QStringLiteral("32bit")
                                                           : cpu;
            r.details[5] = QStringLiteral("%1 %2").arg(QSysInfo::productType(), QSysInfo::productVersion());
            emit message(r);
        });
    });
}

WebServicesUnit::WebServicesUnit(core::web::WebServices* services)
{
    if (!services)
        return;
    using core::web::WebServices;
    connect(services, &WebServices::qosWsError, this,
        [this](const QUrl& url, const QString& method, int code, const QString& errorMessage) {
            LogMsgData r = requestErrorRecord(QStringLiteral("ws_error"), url);
            r.details[1] = method;
            r.details[2] = errorMessage;
            r.detailNumbers[0] = code;
            emit message(r);
        });
    // The signal has overloads, so the cast picks the one with two codes and the query text.
    connect(services, qOverload<const QUrl&, int, int, const QString&>(&WebServices::qosHttpError), this,
        [this](const QUrl& url, int httpCode, int networkCode, const QString& query) {
            LogMsgData r = requestErrorRecord(QStringLiteral("http_error"), url);
            r.detailNumbers[0] = httpCode;
            r.detailNumbers[1] = networkCode;
            // The query's names only: its values are the request's keys and tokens.
            if (!query.isEmpty()) {
                // "a=1&&b=2" becomes "a&b": the empty item is skipped and each item is cut at its
                // first equals sign.
                QStringList names;
                for (const QString& item : query.split(QLatin1Char('&'), Qt::SkipEmptyParts))
                    names << item.section(QLatin1Char('='), 0, 0);
                r.details[1] = names.join(QLatin1Char('&'));
            }
            emit message(r);
        });
    connect(services, &WebServices::qosSslErrors, this, [this](const QUrl& url, const QList<QSslError>& errors) {
        // One record for each error, all with the same address; an empty list emits nothing.
        for (const QSslError& error : errors) {
            LogMsgData r = requestErrorRecord(QStringLiteral("ssl_error"), url);
            r.details[1] = error.errorString();
            r.detailNumbers[0] = int(error.error());
            emit message(r);
        }
    });
}

} // namespace ui::qos
