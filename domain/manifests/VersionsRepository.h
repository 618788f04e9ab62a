#pragma once

#include <QByteArray>
#include <QObject>

#include <optional>

namespace brevont::domain::manifests {

// Manifest type codes: the keys of the versions repository's content, also written into cache
// files, so the numbers stay. 5 is unassigned; 0 is no type.
enum Type : int {
    None = 0,
    Crowns = 1,
    Stickers = 2,
    Icons = 3,
    VirtualGifts = 4,
    BigSpenders = 6,
    Versions = 7,
};

// The current version of each downloadable manifest, once the versions manifest is known.
class VersionsRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isReady() const = 0;
    // The version the service names for that manifest; empty when it names none.
    virtual std::optional<QByteArray> content(Type type) const = 0;

signals:
    void changed();
};

} // namespace brevont::domain::manifests
