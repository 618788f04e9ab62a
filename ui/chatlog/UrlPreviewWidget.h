#pragma once

#include "ui/chatlog/FontScale.h"

#include <QUrl>
#include <QWidget>

#include <memory>

namespace ui::chatlog {

class FaviconWidgetPrivate;

// A site icon: a grey rounded placeholder until the shared favicon repository answers for this
// widget's address at its exact size.
class FaviconWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FaviconWidget(QWidget* parent = nullptr);
    ~FaviconWidget() override;

    void setUrl(const QString& url);
    void clear();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class FaviconWidgetPrivate;
    std::unique_ptr<FaviconWidgetPrivate> d;
};

class UrlPreviewWidgetPrivate;

// The card under a message with a known link: a grey bar, the site icon and page title, the link in
// blue, and the page description.
class UrlPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UrlPreviewWidget(FontScale scale, QWidget* parent = nullptr);
    ~UrlPreviewWidget() override;

    void setUrl(const QUrl& url);
    void setFaviconUrl(const QString& url);
    void setTitle(const QString& text);
    void setLinkText(const QString& text);
    void setDescription(const QString& text);
    void setFontScale(FontScale scale);
    void clearSelection();
    // Empties the address, icon and texts, for a row that is filled again.
    void clear();

    static QSize calculateSize(const QString& faviconUrl, const QString& title, const QString& linkText,
        const QString& description, FontScale scale, int width);
    QSize sizeHint() const override;

signals:
    void linkClicked(const QUrl& url);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class UrlPreviewWidgetPrivate;
    std::unique_ptr<UrlPreviewWidgetPrivate> d;
};

} // namespace ui::chatlog
