#pragma once

#include <QObject>
#include <QString>

#include <string>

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
    // Each is the document's UTF-8 text, line ends as written on this system; empty while it is not
    // cached.
    virtual std::string categoriesSelStsJson() const = 0;
    virtual std::string giftsSelStsJson() const = 0;
    virtual std::string categoriesJson() const = 0;
    virtual std::string giftsJson() const = 0;
    virtual std::string giftsAssetsJson() const = 0;

signals:
    void dataReady();
};

} // namespace brevont::domain
