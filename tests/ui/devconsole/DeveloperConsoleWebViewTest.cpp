// The console's web view list: newest first, following the registry, the address as it changes,
// the engine's name and its developer tools.

#include "ui/devconsole/DeveloperConsoleWebViewWidget.h"

#include "support/FakeWebEngine.h"
#include "ui/devconsole/KeyValueText.h"
#include "ui/web/WebView.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::widgets::WebViewEntry;
using ui::widgets::web::WebView;

// The entries from top to bottom.
QVector<WebViewEntry*> webViewEntriesInOrder(ui::widgets::DeveloperConsoleWebViewWidget& page)
{
    QVector<WebViewEntry*> entries;
    auto* area = page.findChild<QScrollArea*>();
    if (!area || !area->widget() || !area->widget()->layout())
        return entries;
    QLayout* layout = area->widget()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* entry = qobject_cast<WebViewEntry*>(layout->itemAt(i)->widget()))
            entries << entry;
    }
    return entries;
}

QStringList webViewEntryTitles(ui::widgets::DeveloperConsoleWebViewWidget& page)
{
    QStringList titles;
    for (WebViewEntry* entry : webViewEntriesInOrder(page))
        titles << entry->findChild<QGroupBox*>()->title();
    return titles;
}

TEST(DeveloperConsoleWebViewTest, NewestFirstAndFollowingTheRegistry)
{
    testsupport::FakeWebEngine engine;
    QWidget holder;
    auto first = std::make_unique<WebView>(&holder, 0, 3, QStringLiteral("First"));
    first->load(QUrl(QStringLiteral("https://one.test/a")));
    auto second = std::make_unique<WebView>(&holder, 0, 3, QStringLiteral("Second"));
    auto third = std::make_unique<WebView>(&holder, 0, 3, QStringLiteral("Third"));

    ui::widgets::DeveloperConsoleWebViewWidget page(nullptr);
    page.show();
    EXPECT_EQ(webViewEntryTitles(page), QStringList({ "Third", "Second", "First" }));
    WebViewEntry* firstEntry = webViewEntriesInOrder(page).last();
    EXPECT_EQ(firstEntry->urlRow()->valueEdit()->text(), QStringLiteral("https://one.test/a"));
    EXPECT_EQ(firstEntry->typeRow()->valueEdit()->text(), QStringLiteral("QtWebEngine"));
    EXPECT_TRUE(firstEntry->urlRow()->valueEdit()->isReadOnly());
    EXPECT_TRUE(firstEntry->typeRow()->valueEdit()->isReadOnly());
    EXPECT_EQ(firstEntry->urlRow()->actionButton()->text(), QStringLiteral("Dev Tools"));
    EXPECT_TRUE(firstEntry->urlRow()->actionButton()->isVisible());
    EXPECT_FALSE(firstEntry->typeRow()->actionButton()->isVisible());
    EXPECT_EQ(firstEntry->height(), 120);

    // The address follows the view.
    emit first->urlChanged(QUrl(QStringLiteral("https://one.test/b")));
    EXPECT_EQ(firstEntry->urlRow()->valueEdit()->text(), QStringLiteral("https://one.test/b"));

    // Dev Tools reaches that view's engine only.
    firstEntry->urlRow()->actionButton()->click();
    EXPECT_EQ(engine.alive().value(0)->devTools, 1);
    EXPECT_EQ(engine.alive().value(1)->devTools, 0);

    // A view made while the page is open goes on top; a destroyed one leaves.
    auto fourth = std::make_unique<WebView>(&holder, 0, 3, QStringLiteral("Fourth"));
    EXPECT_EQ(webViewEntryTitles(page), QStringList({ "Fourth", "Third", "Second", "First" }));
    QPointer<WebViewEntry> secondEntry = webViewEntriesInOrder(page).at(2);
    second.reset();
    EXPECT_TRUE(secondEntry->isHidden());
    QTRY_VERIFY(secondEntry.isNull());
    EXPECT_EQ(webViewEntryTitles(page), QStringList({ "Fourth", "Third", "First" }));
    // Hiding is not leaving.
    third->hide();
    EXPECT_EQ(webViewEntryTitles(page).size(), 3);
}

struct EngineKindCase
{
    int engine;
    const char* name;
    bool devTools;
};

class DeveloperConsoleWebViewEngines : public ::testing::TestWithParam<EngineKindCase>
{
};

TEST_P(DeveloperConsoleWebViewEngines, TypeTextAndDevToolsButton)
{
    // The row names the engine kind a view resolved to; on this platform every view resolves to
    // the built-in engine, so the other kinds are checked through the names the row uses.
    EXPECT_EQ(WebView::engineName(GetParam().engine), QString::fromLatin1(GetParam().name));
    if (GetParam().engine != WebView::resolveEngine(GetParam().engine))
        return;
    testsupport::FakeWebEngine engine;
    ui::widgets::DeveloperConsoleWebViewWidget page(nullptr);
    page.show();
    WebView view(nullptr, 0, GetParam().engine, QStringLiteral("Kind"));
    const QVector<WebViewEntry*> entries = webViewEntriesInOrder(page);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first()->typeRow()->valueEdit()->text(), QString::fromLatin1(GetParam().name));
    EXPECT_EQ(entries.first()->urlRow()->actionButton()->isVisibleTo(entries.first()), GetParam().devTools);
}

INSTANTIATE_TEST_SUITE_P(Table, DeveloperConsoleWebViewEngines,
    ::testing::Values(EngineKindCase { 3, "QtWebEngine", true }, EngineKindCase { 4, "MicrosoftEdge", true },
        EngineKindCase { 8, "Darwin", false }, EngineKindCase { 5, "", true }, EngineKindCase { 0, "", true }));

} // namespace
