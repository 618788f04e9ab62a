#pragma once

#include "core/web/manifests/Base.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>

namespace core::gifts {

// One flair of the flair manifest: its name and every member of its entry ("kv_icon_20",
// "kv_icon_32", "kv_icon_64" → asset path).
class FlairInfo : public core::web::manifests::Base::Item
{
public:
    FlairInfo();
    FlairInfo(const QString& name, const QMap<QString, QString>& icons);
    ~FlairInfo() override;

    QString name() const;
    QMap<QString, QString> icons() const;

    void copyTo(Item* target) const override;
    // Record format 2; another format reads nothing more and keeps the record as it was.
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;

private:
    QString name_;
    QMap<QString, QString> icons_;
};

// The flair manifest ("flair_icon_url"), cached as "<app data>/cache/manifests/flairs".
class FlairManifest : public core::web::manifests::Base
{
public:
    explicit FlairManifest(const QUrl& url);
    FlairManifest(const QString& cachePath, const QUrl& url);
    ~FlairManifest() override;

protected:
    QList<Item*> parseItems(const QByteArray& data) override;
    Item* createItem() override;
};

// The records of a manifest document, in name order; the caller owns them.
QList<FlairInfo*> parseFlairInfos(const QByteArray& json);

} // namespace core::gifts
