#include "ui/url/UrlOpener.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"

#include "diduda/ToolTip.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QPointer>
#include <QTimer>

namespace ui::url {

namespace {

std::function<void(const QUrl&, brevont::domain::LinkOrigin)>& deepLinkExecutor()
{
    static std::function<void(const QUrl&, brevont::domain::LinkOrigin)> executor;
    return executor;
}

const QLatin1String kOwnScheme("brevont");

// Long enough to be read, short enough not to linger over the chat.
constexpr int kRefusedLinkTipMs = 4000;

std::function<void(const QUrl&, QWidget*)>& userLinkChecker()
{
    static std::function<void(const QUrl&, QWidget*)> checker;
    return checker;
}

} // namespace

void setLinkChecker(std::function<void(const QUrl&, QWidget* parent)> checker)
{
    userLinkChecker() = std::move(checker);
}

void openUrlWithLinkChecker(const QUrl& url, QWidget* parent)
{
    if (!userLinkChecker()) {
        qWarning().noquote() << "No link checker: not opening" << url.toDisplayString();
        return;
    }
    userLinkChecker()(url, parent);
}

void setDeepLinkExecutor(std::function<void(const QUrl&, brevont::domain::LinkOrigin)> executor)
{
    deepLinkExecutor() = std::move(executor);
}

OpenResult openUrl(const QUrl& url, brevont::domain::LinkOrigin origin)
{
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty()) {
        QDesktopServices::openUrl(url);
        return OpenResult::Browser;
    }
    if (scheme == kOwnScheme) {
        if (deepLinkExecutor()) {
            deepLinkExecutor()(url, origin);
            return OpenResult::InProcess;
        }
        qWarning().noquote() << "[UrlOpener] no executor for the link" << url.host();
        return OpenResult::Refused;
    }
    // Only the scheme: the rest may name local files or carry secrets.
    qWarning().noquote() << "[UrlOpener] refused a link of scheme" << (scheme.isEmpty() ? "(none)" : scheme);
    return OpenResult::Refused;
}

void showRefusedLink(const QUrl&, brevont::domain::LinkOrigin origin)
{
    if (origin != brevont::domain::LinkOrigin::OthersText)
        return;
    // One word at a time: a second click replaces the first.
    static QPointer<diduda::ToolTip> shown;
    if (shown)
        shown->hide();
    auto* tip = new diduda::ToolTip();
    tip->setObjectName(QStringLiteral("RefusedLinkTip"));
    tip->setText(QCoreApplication::translate("General", "This link cannot be opened from here."));
    tip->showAt(QCursor::pos());
    // The tip deletes itself once hidden.
    QTimer::singleShot(kRefusedLinkTipMs, tip, [tip] { tip->hide(); });
    shown = tip;
}

QUrl withLoginKey(const QUrl& url)
{
    auto* core = core::Core::instance();
    if (!core || !core->router() || !core->myUserInfo())
        return url;
    // https of the service's hosts (http only while the service itself is configured on http).
    if (!core->router()->isServiceUrl(url))
        return url;
    return core->myUserInfo()->urlWithLoginKey(url);
}

} // namespace ui::url
