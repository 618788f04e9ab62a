#include "data/qos/DataQosUnits.h"

#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "data/analytics/BigQuerryApi.h"
#include "vesk/bvlib/BvlibWrapper.h"

#include "ServerEvents.pb.h"

#include <QSslError>
#include <QUrl>

namespace brevont::data::qos {

using core::qos::LogMsgData;

namespace {

LogMsgData uploaderErrorRecord(const QString& summary, const QUrl& url)
{
    LogMsgData r(4, 12, 11, 8);
    r.summary = summary;
    // The collector's address may carry a key in its query: it stays here.
    r.details[0] = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
    return r;
}

LogMsgData negativeUidRecord(const QString& summary)
{
    LogMsgData r(4, 8, 11, 16);
    r.summary = summary;
    return r;
}

} // namespace

BigQueryUnit::BigQueryUnit(big_query_api::BigQuerryApi* uploader)
{
    if (!uploader)
        return;
    using big_query_api::BigQuerryApi;
    connect(uploader, &BigQuerryApi::qosHttpError, this, [this](const QUrl& url, int httpCode, int networkCode) {
        LogMsgData r = uploaderErrorRecord(QStringLiteral("http_error"), url);
        r.detailNumbers[0] = httpCode;
        r.detailNumbers[1] = networkCode;
        emit message(r);
    });
    connect(uploader, &BigQuerryApi::qosSslErrors, this, [this](const QUrl& url, const QList<QSslError>& errors) {
        for (const QSslError& error : errors) {
            LogMsgData r = uploaderErrorRecord(QStringLiteral("ssl_error"), url);
            r.details[1] = error.errorString();
            r.detailNumbers[0] = int(error.error());
            emit message(r);
        }
    });
}

class NegativeUserIdUnitPrivate : public QObject, public brevont::vesk::bvlib::IMessageListener
{
public:
    NegativeUserIdUnitPrivate(NegativeUserIdUnit* q, std::function<QString(QWebEnginePage*)> pageAddress)
        : q(q)
        , pageAddress(std::move(pageAddress))
    {
    }

    std::vector<int> handledTypes() override { return { Svr_BuddyList }; }

    void onMessage(int, const unsigned char* data, int size) override
    {
        SvrBuddyList list;
        if (!list.ParsePartialFromArray(data, size))
            return;
        for (const SvrBuddy& buddy : list.buddies()) {
            if (buddy.uid() == -1)
                emit q->message(negativeUidRecord(QStringLiteral("negative_uid_in_buddy_list")));
        }
    }

    bool event(QEvent* e) override
    {
        if (e->type() == core::events::OpenIm::kType) {
            const auto* open = static_cast<core::events::OpenIm*>(e);
            if (open->uid() == -1) {
                LogMsgData r = negativeUidRecord(QStringLiteral("negative_uid_openim_deeplink"));
                r.details[0] = open->nickname();
                r.details[1] = open->page() && pageAddress ? pageAddress(open->page()) : QString(QLatin1String(""));
                emit q->message(r);
            }
        }
        return QObject::event(e);
    }

    NegativeUserIdUnit* q;
    std::function<QString(QWebEnginePage*)> pageAddress;
};

NegativeUserIdUnit::NegativeUserIdUnit(std::function<QString(QWebEnginePage*)> pageAddress)
    : d(std::make_unique<NegativeUserIdUnitPrivate>(this, std::move(pageAddress)))
{
    if (auto* wrapper = brevont::vesk::bvlib::BvlibWrapper::instance())
        wrapper->addListener(d.get());
    if (core::events::Bus::isInitialized())
        core::events::Bus::subscribe(d.get());
}

NegativeUserIdUnit::~NegativeUserIdUnit()
{
    if (auto* wrapper = brevont::vesk::bvlib::BvlibWrapper::instance())
        wrapper->removeListener(d.get());
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(d.get());
}

} // namespace brevont::data::qos
