#include "ui/devconsole/DeveloperConsoleWebViewWidget.h"

#include "duzi/display/DisplayScale.h"
#include "ui/devconsole/GroupBoxTitleStyle.h"
#include "ui/devconsole/KeyValueText.h"
#include "ui/web/WebView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ui::widgets {

namespace {
// The engine kind whose views bring no developer tools of their own.
constexpr int kWebViewEngineWithoutDevTools = 8;
} // namespace

WebViewEntry::WebViewEntry(const QString& title, QWidget* parent)
    : QWidget(parent)
    , urlRow_(new KeyValueText(QStringLiteral("URL: "), this))
    , title_(title)
    , typeRow_(new KeyValueText(QStringLiteral("Type: "), this))
{
    setFixedHeight(dpiScaledY(120));
    urlRow_->setReadOnly(true);
    urlRow_->actionButton()->setText(QStringLiteral("Dev Tools"));
    urlRow_->setActionButtonVisible(true);
    typeRow_->setReadOnly(true);
    typeRow_->setActionButtonVisible(false);

    auto* group = new QGroupBox(title_, this);
    keepWholeGroupBoxTitle(group);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(urlRow_);
    groupLayout->addWidget(typeRow_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

class DeveloperConsoleWebViewWidgetPrivate : public QObject
{
public:
    explicit DeveloperConsoleWebViewWidgetPrivate(DeveloperConsoleWebViewWidget* page)
        : page(page)
    {
    }

    void addEntry(web::WebView* view);
    void removeEntry(web::WebView* view);

    DeveloperConsoleWebViewWidget* page;
    QVBoxLayout* entriesLayout = nullptr;
    QHash<web::WebView*, WebViewEntry*> entries;
};

void DeveloperConsoleWebViewWidgetPrivate::addEntry(web::WebView* view)
{
    auto* entry = new WebViewEntry(view->objectName(), page);
    entriesLayout->insertWidget(0, entry);
    entries.insert(view, entry);
    entry->urlRow()->setValue(view->url().toString());
    entry->typeRow()->setValue(web::WebView::engineName(view->engineType()));
    entry->urlRow()->setActionButtonVisible(view->engineType() != kWebViewEngineWithoutDevTools);
    KeyValueText* urlRow = entry->urlRow();
    connect(view, &web::WebView::urlChanged, entry, [urlRow](const QUrl& url) { urlRow->setValue(url.toString()); });
    connect(urlRow, &KeyValueText::actionButtonClicked, view, &web::WebView::showDevTools);
}

void DeveloperConsoleWebViewWidgetPrivate::removeEntry(web::WebView* view)
{
    WebViewEntry* entry = entries.take(view);
    if (!entry)
        return;
    entry->close();
    // close() leaves an entry its layout has not shown yet to be shown on the next turn.
    entry->hide();
    entry->deleteLater();
}

DeveloperConsoleWebViewWidget::DeveloperConsoleWebViewWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<DeveloperConsoleWebViewWidgetPrivate>(this))
{
    auto* scrollArea = new QScrollArea;
    auto* content = new QWidget(this);
    d->entriesLayout = new QVBoxLayout(content);
    d->entriesLayout->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(scrollArea);
    scrollArea->setWidget(content);
    scrollArea->setWidgetResizable(true);

    web::WebViewStaticObject* registry = web::WebViewStaticObject::instance();
    for (web::WebView* view : registry->webViews())
        d->addEntry(view);
    connect(registry, &web::WebViewStaticObject::webViewAdded, d.get(),
        [p = d.get()](web::WebView* view) { p->addEntry(view); });
    connect(registry, &web::WebViewStaticObject::webViewRemoved, d.get(),
        [p = d.get()](web::WebView* view) { p->removeEntry(view); });
}

DeveloperConsoleWebViewWidget::~DeveloperConsoleWebViewWidget() = default;

} // namespace ui::widgets
