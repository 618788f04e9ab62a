// The sign-in page controller's handlers: secret question cancelled, loading page closed, the step
// after the bootstrap configuration arrived, and a registration page asked for.

#include "ui/auth/SignInPageHandlers.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Stands in for the page controller. Each action writes a line into one list, so a single
// comparison checks which calls were made, with what arguments and in what order.
struct SignInActionLog
{
    QStringList calls;
    // What currentPage answers. setPage only logs and leaves this alone, so a handler that asks
    // again gets the same page.
    int page = 0;

    // The lambdas hold a pointer to this log, so it must stay in place for as long as the actions
    // are used.
    ui::auth::SignInPageActions actions()
    {
        ui::auth::SignInPageActions a;
        a.showLoginPageAfterLoginCanceled = [this] { calls << "afterCancel"; };
        a.currentPage = [this] { return page; };
        a.setPage = [this](int p) { calls << QStringLiteral("setPage %1").arg(p); };
        a.logout = [this] { calls << "logout"; };
        a.resetSecretQuestion = [this] { calls << "reset"; };
        a.showSignInPages
            = [this](const QString& s) { calls << QStringLiteral("showSignInPages '%1'").arg(s); };
        a.openUrl = [this](const QUrl& u) { calls << QStringLiteral("open ") + u.toString(); };
        return a;
    }
};

TEST(SignInPageHandlersTest, CancellingTheSecretQuestionSignsOutOnlyFromTheLoadingPage)
{
    for (int page : { 0, 1 }) {
        SCOPED_TRACE(page);
        SignInActionLog log;
        log.page = page;
        ui::auth::onSecretQuestionCancelled(log.actions());
        // Page 1 is the loading page. Both cases begin with "afterCancel"; only page 1 goes on to
        // sign out, return to page 0 and reset the question, in that order.
        EXPECT_EQ(log.calls,
            page == 1 ? (QStringList { "afterCancel", "logout", "setPage 0", "reset" })
                      : QStringList { "afterCancel" });
    }
}

TEST(SignInPageHandlersTest, OnlyReactionsOneAndTwoOfTheLoadingPageGoBack)
{
    // 0 and 3 lie on either side of the accepted pair and must leave the log empty.
    for (int reaction : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(reaction);
        SignInActionLog log;
        ui::auth::onLoadingPageClosingFinished(log.actions(), reaction);
        EXPECT_EQ(log.calls,
            reaction == 1 || reaction == 2 ? (QStringList { "setPage 0", "reset" }) : QStringList());
    }
}

TEST(SignInPageHandlersTest, TheBootstrapStepSkipsTheSignInPagesForARegistrationLinkAndOpensTheFirstRunPage)
{
    struct Case
    {
        const char* name;
        std::optional<QUrl> url;
        bool shown;
        bool firstRun;
        bool showPage;
        QStringList calls;
    };
    // The first-run page needs three facts at once: first run, window shown and page switched on.
    // The last two rows each take one away, and the opening is lost while the sign-in pages still
    // come.
    const Case cases[] = {
        { "no link", std::nullopt, true, false, true, { "showSignInPages ''" } },
        { "registration link", QUrl("brevont://register?x=1"), true, false, true, {} },
        { "other link", QUrl("brevont://room?id=3"), true, false, true, { "showSignInPages ''" } },
        { "first run", std::nullopt, true, true, true, { "showSignInPages ''", "open https://otl.test/p" } },
        { "first run, page off", std::nullopt, true, true, false, { "showSignInPages ''" } },
        { "first run, window hidden", std::nullopt, false, true, true, { "showSignInPages ''" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignInActionLog log;
        ui::auth::SignInBootstrapFacts facts;
        facts.commandLineUrl = c.url;
        // The caller supplies the test for a link. Here the host decides: "register" in the second
        // row, "room" in the third.
        facts.isRegistrationLink = [](const QUrl& u) { return u.host() == QStringLiteral("register"); };
        facts.windowShown = c.shown;
        facts.firstRunAfterInstall = c.firstRun;
        facts.showKvOtlWebpage = c.showPage;
        facts.kvOtlWebpageUrl = QUrl("https://otl.test/p");
        ui::auth::onSignInBootstrapped(log.actions(), facts);
        EXPECT_EQ(log.calls, c.calls);
    }
}

TEST(SignInPageHandlersTest, AnEmbeddedRegistrationNeverOpensTheBrowser)
{
    const auto signUp
        = [](const QString& source) { return QUrl("https://svc.test/signup?actionSource=" + source); };
    SignInActionLog embedded;
    ui::auth::onShowRegistrationPage(embedded.actions(), QStringLiteral("menu"), true, signUp);
    // The source goes to the sign-in pages, and the absence of an "open" line shows that the
    // address was not used.
    EXPECT_EQ(embedded.calls, QStringList { "showSignInPages 'menu'" });
    SignInActionLog browser;
    ui::auth::onShowRegistrationPage(browser.actions(), QStringLiteral("menu"), false, signUp);
    EXPECT_EQ(browser.calls, QStringList { "open https://svc.test/signup?actionSource=menu" });
}

} // namespace
