#pragma once

#include "core/download/DownloadManager.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace core::emote {

class StickerPackInfo;

// Fetches one sticker file.
class StickerDownloader : public QObject
{
    Q_OBJECT

public:
    // `downloads` may be null (a manager of its own is made).
    StickerDownloader(const QString& packName, const QString& stickerName, const QString& url,
        QObject* parent = nullptr, std::unique_ptr<DownloadManager> downloads = nullptr);
    ~StickerDownloader() override;

    QString packName() const { return packName_; }
    QString stickerName() const { return stickerName_; }
    void start();

signals:
    // Whatever bytes came: empty for a failed download.
    void finished(const QByteArray& data);

private:
    std::unique_ptr<DownloadManager> downloads_;
    QString packName_;
    QString stickerName_;
    QString url_;
};

// Fetches every sticker of a pack, one after the other in name order, without retries.
class StickerPackDownloader : public QObject
{
    Q_OBJECT

public:
    // `assetsDomain` is the text the sticker paths follow. `downloads` may be null.
    StickerPackDownloader(const StickerPackInfo* info, const QString& assetsDomain, QObject* parent = nullptr,
        std::unique_ptr<DownloadManager> downloads = nullptr);
    ~StickerPackDownloader() override;

    QString packName() const { return packName_; }
    void start();
    // The last answer came and every sticker was delivered.
    bool isDownloaded() const { return complete_; }

signals:
    void stickerDownloaded(const QString& packName, const QString& stickerName, const QString& stickerPath,
        const QByteArray& data);
    void finished();

private:
    void requestNext();
    void answered(const QString& name, const QByteArray* bytes);

    std::unique_ptr<DownloadManager> downloads_;
    QString assetsDomain_;
    QString packName_;
    QStringList stickerNames_;
    QMap<QString, QString> paths_;
    int attempted_ = 0;
    int succeeded_ = 0;
    bool complete_ = false;
    // Answers of an earlier start() are dropped.
    int generation_ = 0;
};

} // namespace core::emote
