#pragma once

// Stands in for the web engine: installs a factory whose page views record the address they load
// and draw it, so tests see which pages are loaded and pictures show where they sit.

#include "ui/widgets/web/PageView.h"

#include <QPainter>
#include <QPointer>
#include <QVector>

#include <memory>

namespace testsupport {

class FakePageView : public ui::widgets::web::PageView
{
public:
    using PageView::PageView;

    void load(const QUrl& url) override { loaded << url; }
    void setBackgroundColor(const QColor& color) override { background = color; }
    // The page reports that it finished loading.
    void complete() { emit loadComplete(); }

    QVector<QUrl> loaded;
    QColor background = Qt::white;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), background.alpha() == 0 ? QColor(QStringLiteral("#f4f6f8")) : background);
        painter.setPen(QColor(QStringLiteral("#8a96a3")));
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            objectName() + QLatin1Char('\n') + (loaded.isEmpty() ? QString() : loaded.last().toString()));
    }
};

class FakePageViewFactory : public ui::widgets::web::PageViewFactory
{
public:
    using ui::widgets::web::PageViewFactory::create;
    ui::widgets::web::PageView* create(QWidget* parent, const QString& objectName) override
    {
        auto* view = new FakePageView(parent);
        view->setObjectName(objectName);
        views << view;
        return view;
    }

    // Views not yet deleted (deleteLater runs on a later event-loop turn).
    QVector<FakePageView*> alive() const
    {
        QVector<FakePageView*> list;
        for (const QPointer<FakePageView>& v : views) {
            if (v)
                list << v.data();
        }
        return list;
    }

    QVector<QPointer<FakePageView>> views;
};

// Installs a fresh fake factory for its lifetime.
class FakePageViews
{
public:
    FakePageViews() { ui::widgets::web::setPageViewFactory(factory); }
    ~FakePageViews() { ui::widgets::web::setPageViewFactory(nullptr); }
    FakePageViews(const FakePageViews&) = delete;
    FakePageViews& operator=(const FakePageViews&) = delete;

    std::shared_ptr<FakePageViewFactory> factory = std::make_shared<FakePageViewFactory>();
};

} // namespace testsupport
