#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace ui::auth {

// What the sign-in page controller's parts offer to the handlers it connects.
struct SignInPageActions
{
    std::function<void()> showLoginPageAfterLoginCanceled;
    std::function<int()> currentPage;
    std::function<void(int page)> setPage;
    std::function<void()> logout;
    std::function<void()> resetSecretQuestion;
    std::function<void(const QString& actionSource)> showSignInPages;
    std::function<void(const QUrl& url)> openUrl;
};

// Page 1 of the sign-in widget: the loading page.
constexpr int signInLoadingPage = 1;

// The secret question was cancelled: return to the password page after the cancelled login, and
// while the loading page is up sign out and go back to the sign-in pages.
void onSecretQuestionCancelled(const SignInPageActions& actions);

// The loading page finished closing with its reaction: 1 and 2 go back to the sign-in pages.
void onLoadingPageClosingFinished(const SignInPageActions& actions, int reaction);

// What the bootstrap step reads once the configuration is there.
struct SignInBootstrapFacts
{
    std::optional<QUrl> commandLineUrl;
    std::function<bool(const QUrl&)> isRegistrationLink;
    bool windowShown = true;
    bool firstRunAfterInstall = false;
    bool showKvOtlWebpage = false;
    QUrl kvOtlWebpageUrl;
};
void onSignInBootstrapped(const SignInPageActions& actions, const SignInBootstrapFacts& facts);

// A registration page was asked for: the embedded pages, or the sign-up page in the browser.
void onShowRegistrationPage(const SignInPageActions& actions, const QString& actionSource,
    bool embeddedBrowser, const std::function<QUrl(const QString& actionSource)>& signUpUrl);

} // namespace ui::auth
