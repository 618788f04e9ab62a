/*
 * Declares the state of the link card and of its site icon, in one private object per widget. Both
 * are QObjects; the icon's one receives the repository's answers.
 */
#pragma once

#include "ui/chatlog/UrlPreviewWidget.h"

#include <QObject>
#include <QPixmap>

#include <memory>

class QHBoxLayout;
class QTextDocument;
class QVBoxLayout;

namespace brevont::domain::image {
class FaviconRepository;
}

namespace diduda {
class PlainText;
class Separator;
} // namespace diduda

namespace ui::widgets {
class PixmapWidget;
}

namespace ui::chatlog {

class ChatlogMessageLabel;

class FaviconWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit FaviconWidgetPrivate(FaviconWidget* q);

    static FaviconWidgetPrivate* get(FaviconWidget* widget) { return widget->d.get(); }

    void request();
    void onPixmapReady(const QString& url, const QPixmap& pixmap);

    FaviconWidget* q;
    ui::widgets::PixmapWidget* image = nullptr;
    // Empty means that no icon is wanted, and request then does nothing.
    QString url;
    // Drawn anew for each size that is not empty; null before the first.
    QPixmap placeholder;
    // Held jointly with the core, and null when there was no core instance at construction.
    std::shared_ptr<brevont::domain::image::FaviconRepository> repository;
};

class UrlPreviewWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    UrlPreviewWidgetPrivate(UrlPreviewWidget* q, FontScale scale);

    static UrlPreviewWidgetPrivate* get(UrlPreviewWidget* widget) { return widget->d.get(); }

    // Static, so calculateSize can fill a document without a card.
    static void fillDescription(QTextDocument* document, const QString& text, FontScale scale);
    void rebuildDescription();
    void fitDescription();

    UrlPreviewWidget* q;
    diduda::Separator* bar = nullptr;
    FaviconWidget* favicon = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* link = nullptr;
    ChatlogMessageLabel* description = nullptr;
    QVBoxLayout* column = nullptr;
    QHBoxLayout* card = nullptr;
    QUrl url;
    // The source for refilling the label's document, and what sizeHint measures.
    QString descriptionText;
    FontScale fontScale;
};

} // namespace ui::chatlog
