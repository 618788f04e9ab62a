#pragma once

#include "core/web/manifests/Base.h"

#include <QString>
#include <QUrl>

namespace core::achvs {

// One crown level of the achievements manifest and the path of its SVG icon.
class AchievementInfo : public core::web::manifests::Base::Item
{
public:
    AchievementInfo();
    AchievementInfo(int level, const QString& iconPath);
    ~AchievementInfo() override;

    int level() const;
    QString iconPath() const;

    void copyTo(Item* target) const override;
    // Record format 1; another format reads nothing more and keeps the record as it was.
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;

private:
    qint32 level_ = 0;
    QString iconPath_;
};

// The achievements manifest ("achievements_json_url"), cached as
// "<app data>/cache/manifests/achievements".
class Manifest : public core::web::manifests::Base
{
public:
    explicit Manifest(const QUrl& url);
    Manifest(const QString& cachePath, const QUrl& url);
    ~Manifest() override;

protected:
    QList<Item*> parseItems(const QByteArray& data) override;
    Item* createItem() override;
};

// The records of a manifest document in key order, empty paths and unnumbered keys (level 0)
// included; the caller owns them.
QList<AchievementInfo*> parseAchievementInfos(const QByteArray& json);

} // namespace core::achvs
