#pragma once

#include "domain/gateway/NoticeRecords.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <vector>

namespace brevont::domain {

// What the server-pushed messages ask of the client, after the rules that decide whether and how
// they are shown; the presenter of the layered messages listens to it.
class VoiceOfGodInteractor : public QObject
{
    Q_OBJECT

public:
    VoiceOfGodInteractor();
    ~VoiceOfGodInteractor() override;

    // Opens a page: in the client (openUrlRequested) or in the system browser.
    virtual void openUrl(const QUrl& url, bool inApplication, bool useSson) = 0;

signals:
    void messageReceived(const QString& message, const QString& header = QString());
    void loggedOutmessageReceived(const QString& message);
    void messageWithButtonsReceived(const QString& message,
        const std::vector<brevont::domain::ZezButton>& buttons, bool isLogoutRequested);
    void openUrlRequested(const QUrl& url);
    void openUrlInSliderRequested(const QUrl& url, const QSize& preferredSize);
    void upgradeSubscriptionNag(const QUrl& urlToOpen, const QSize& preferredSize, bool openInNewWindow);
    void openUrlInHiddenBrowserRequested(const QUrl& url);
    void removeAllNotifications();
};

} // namespace brevont::domain
