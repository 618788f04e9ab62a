#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class QTextFrame;

namespace core {
class DownloadManager;
}

namespace ui::chatlog {

class MsgCastContentWidget;

class MsgCastContentWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    // A URL asked for stays here: requested while its download runs, failed after it failed, so
    // it is never asked again by this widget. No reply pointer is kept: replies delete themselves.
    enum class ImageState { Requested, Failed };

    MsgCastContentWidgetPrivate(MsgCastContentWidget* q, std::unique_ptr<core::DownloadManager> downloads);
    ~MsgCastContentWidgetPrivate() override;

    static MsgCastContentWidgetPrivate* get(MsgCastContentWidget* widget) { return widget->d.get(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void colourLinks(QTextFrame* frame);
    void onSelectionChanged();
    void onHighlighted(const QUrl& url);
    void updateCursor();
    void requestImage(const QUrl& url);
    void onImageBytes(const QString& key, const QUrl& url, const QByteArray* bytes);
    void onImageDecoded(const QString& key, const QUrl& url, const QImage& image);

    MsgCastContentWidget* q;
    QHash<QString, ImageState> pendingImages;
    std::unique_ptr<core::DownloadManager> downloads;
    bool overLink = false;
    bool keepSelectionCleared = false;
};

} // namespace ui::chatlog
