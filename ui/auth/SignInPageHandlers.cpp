/*
 * Decides which page, logout or browser step follows four sign-in events, acting solely through
 * the callbacks it is handed and keeping no state. The SignInPageActions callbacks are called
 * without a check, so those a handler uses must be set.
 */
#include "ui/auth/SignInPageHandlers.h"

namespace ui::auth {

void onSecretQuestionCancelled(const SignInPageActions& actions)
{
    actions.showLoginPageAfterLoginCanceled();
    // Read after the callback above, so a page change made there counts: away from the loading
    // page there is no logout.
    if (actions.currentPage() != signInLoadingPage)
        return;
    actions.logout();
    actions.setPage(0);
    actions.resetSecretQuestion();
}

void onLoadingPageClosingFinished(const SignInPageActions& actions, int reaction)
{
    // Other reactions leave the page and the secret question as they are.
    if (reaction != 1 && reaction != 2)
        return;
    actions.setPage(0);
    actions.resetSecretQuestion();
}

void onSignInBootstrapped(const SignInPageActions& actions, const SignInBootstrapFacts& facts)
{
    // Started from a registration link: its own handling shows the pages.
    const bool registrationLink
        = facts.commandLineUrl && facts.isRegistrationLink && facts.isRegistrationLink(*facts.commandLineUrl);
    if (!registrationLink)
        actions.showSignInPages(QString());
    if (facts.windowShown && facts.firstRunAfterInstall && facts.showKvOtlWebpage)
        actions.openUrl(facts.kvOtlWebpageUrl);
}

void onShowRegistrationPage(const SignInPageActions& actions, const QString& actionSource,
    bool embeddedBrowser, const std::function<QUrl(const QString& actionSource)>& signUpUrl)
{
    if (embeddedBrowser)
        actions.showSignInPages(actionSource);
    else
        actions.openUrl(signUpUrl(actionSource));
}

} // namespace ui::auth
