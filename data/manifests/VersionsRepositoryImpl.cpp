#include "data/manifests/VersionsRepositoryImpl.h"

#include "duzi/base/Reply.h"

#include <QHash>

namespace brevont::data::manifests {

class VersionsRepositoryImplPrivate : public QObject
{
public:
    void refresh();
    void request();

    VersionsRepositoryImpl* owner = nullptr;
    std::unique_ptr<domain::manifests::VersionsGateway> gateway;
    QHash<domain::manifests::Type, QByteArray> versions;
    bool ready = false;
    QMetaObject::Connection readyConnection;
};

void VersionsRepositoryImplPrivate::refresh()
{
    if (gateway->isReady()) {
        request();
        return;
    }
    // Signed out: the next ready() asks; the gateway emits it only once per run.
    if (!readyConnection) {
        readyConnection = connect(gateway.get(), &domain::manifests::VersionsGateway::ready, this, [this] {
            disconnect(readyConnection);
            readyConnection = {};
            request();
        });
    }
}

void VersionsRepositoryImplPrivate::request()
{
    gateway->requestVersions()->subscribe(
        this, [this](duzi::base::Reply<QHash<domain::manifests::Type, QByteArray>>* reply) {
            if (!reply->hasValue())
                return;
            versions = reply->value();
            ready = true;
            emit owner->changed();
        });
}

VersionsRepositoryImpl::VersionsRepositoryImpl(
    std::unique_ptr<domain::manifests::VersionsGateway> gateway, QObject* parent)
    : VersionsRepository(parent)
    , d(std::make_unique<VersionsRepositoryImplPrivate>())
{
    d->owner = this;
    d->gateway = std::move(gateway);
    connect(d->gateway.get(), &domain::manifests::VersionsGateway::changed, d.get(), [this] { d->refresh(); });
    d->refresh();
}

VersionsRepositoryImpl::~VersionsRepositoryImpl() = default;

bool VersionsRepositoryImpl::isReady() const
{
    return d->ready;
}

std::optional<QByteArray> VersionsRepositoryImpl::content(domain::manifests::Type type) const
{
    const auto it = d->versions.constFind(type);
    if (it == d->versions.constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace brevont::data::manifests
