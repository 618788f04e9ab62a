#pragma once

#include "duzi/cache/DiskCacheHeader.h"
#include "duzi/cache/DiskCacheRecord.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <optional>

namespace duzi::cache {

class ExpirationController;

// The type-independent part of a disk cache: the directory, the index file ".cache" and one numbered file
// per value, holding serialized bytes. DiskCache<T> turns values into bytes and back.
class DiskCacheStorage : public QObject
{
public:
    DiskCacheStorage(QSharedPointer<ExpirationController> controller, const QString& directory, int version);
    // Writes the index once more so the entries are found at the next start.
    ~DiskCacheStorage() override;

    // Writes the bytes to a new entry file and records the key only once the file is safely on disk.
    // On failure nothing is recorded and an older value of the key is dropped.
    bool insert(const QString& key, const QByteArray& bytes, quint64 lifetime);
    void remove(const QString& key);
    bool contains(const QString& key) const;
    // The entry file's bytes; a file that cannot be opened removes the key.
    std::optional<QByteArray> read(const QString& key);
    // Restarts the key's lifetime after a good read.
    void touch(const QString& key);

    bool save();
    void setSaveDelay(int ms);

    QString directory() const { return directory_; }
    QString indexFilePath() const;
    QString entryFilePath(quint64 fileNumber) const;
    // False when the directory was refused (empty, relative or a root); such a cache holds nothing.
    bool isUsable() const { return usable_; }
    DiskCacheHeader header() const { return header_; }

private:
    bool load();
    void reset();
    void onExpired(const QString& key);
    quint64 nextFileNumber();
    void scheduleSave();
    void removeFilesNotIn(const QMap<QString, DiskCacheRecord>& kept);
    quint64 fileNumberFromStoredPath(const QString& path) const;

    QString directory_;
    int version_ = 0;
    DiskCacheHeader header_;
    QMap<QString, DiskCacheRecord> index_;
    QSharedPointer<ExpirationController> controller_;
    QTimer saveTimer_;
    bool usable_ = false;
};

} // namespace duzi::cache
