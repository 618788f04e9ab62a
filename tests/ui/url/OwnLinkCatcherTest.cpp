#include "ui/url/OwnLinkCatcher.h"
#include "ui/url/UrlOpener.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QPair>
#include <QVector>

namespace {

using brevont::domain::LinkOrigin;

// An own link handed to the desktop's opener from inside the program (as the web engine does for a
// page that navigates to one) would come back through a second start with another program's trust.
TEST(OwnLinkCatcher, OwnLinksGivenToTheDesktopRunInProcessAsOthersText)
{
    QVector<QPair<QUrl, LinkOrigin>> executed;
    ui::url::setDeepLinkExecutor(
        [&executed](const QUrl& url, LinkOrigin origin) { executed.append(qMakePair(url, origin)); });
    {
        ui::url::OwnLinkCatcher catcher;
        EXPECT_TRUE(QDesktopServices::openUrl(QUrl(QStringLiteral("brevont://exit"))));
        EXPECT_TRUE(QDesktopServices::openUrl(QUrl(QStringLiteral("BREVONT://group/5001"))));
    }
    ui::url::setDeepLinkExecutor({});
    const QVector<QPair<QUrl, LinkOrigin>> expected {
        qMakePair(QUrl(QStringLiteral("brevont://exit")), LinkOrigin::OthersText),
        qMakePair(QUrl(QStringLiteral("BREVONT://group/5001")), LinkOrigin::OthersText),
    };
    EXPECT_EQ(executed, expected);
}

} // namespace
