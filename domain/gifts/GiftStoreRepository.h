#pragma once

#include <QObject>
#include <QString>

namespace brevont::domain {

// The gift store documents kept in the local cache, as the texts the web application reads, and
// whether they were checked against the service since the last sign-in. The text getters are
// called from the local HTTP server's worker threads: they read the files and no member state.
class GiftStoreRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~GiftStoreRepository() override;

    virtual bool isDataReady() const = 0;
    // Each is empty while its document is not cached.
    virtual QString categoriesSelStsJson() const = 0;
    virtual QString giftsSelStsJson() const = 0;
    virtual QString categoriesJson() const = 0;
    virtual QString giftsJson() const = 0;
    virtual QString giftsAssetsJson() const = 0;

signals:
    void dataReady();
};

} // namespace brevont::domain
