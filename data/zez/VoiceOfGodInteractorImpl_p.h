/*
 * Holds the state and helpers behind VoiceOfGodInteractorImpl: one timer and one message text for
 * update reminders, the way pages reach the browser, and the collaborators it works with.
 */
#pragma once

#include "data/zez/VoiceOfGodInteractorImpl.h"
#include "domain/gateway/AccountRecords.h"

#include <QObject>
#include <QTimer>

namespace brevont::data {

class VoiceOfGodInteractorImplPrivate : public QObject
{
    Q_OBJECT

public:
    QUrl prepare(const QUrl& url, bool useSson) const;
    void openInBrowser(const QUrl& url) const;
    void showUpdateMessage(const QString& message);
    void handleVersionCheck(const QString& message, domain::UpgradeStrategy strategy);
    int updateNagIntervalMs() const;

    QTimer updateNagTimer;
    core::MyUserInfo* myUserInfo = nullptr;
    core::SessionState* sessionState = nullptr;
    core::Router* router = nullptr;
    std::shared_ptr<core::MessageRuleManager> messageRuleManager;
    VoiceOfGodInteractorImpl* q = nullptr;

    // The message the recurring timer shows: only the latest check's.
    QString recurringMessage;
    // May be empty; calling an empty std::function throws std::bad_function_call, so test it
    // before use.
    std::function<void(const QUrl&)> browserOpener;
    int firstUpdateDelayMs = 20000;
    int msPerIntervalSecond = 1000;
};

} // namespace brevont::data
