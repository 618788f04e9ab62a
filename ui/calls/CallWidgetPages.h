#pragma once

#include "domain/calls/Call.h"
#include "ui/calls/CallPeerData.h"

#include <QObject>
#include <QVariantMap>

#include <memory>

class QWidget;

namespace ui::calls {

// The call's peer as the page data builders take it.
CallPeerInfo callPeerInfo(const brevont::domain::calls::CallUserInfo& peer);

// What the web application's call screens show of the peer. The outgoing screen is dark: a peer
// without a colour of its own (or with the card's dark default) is shown in white.
QVariantMap makeIncomingCallEvent(const brevont::domain::calls::CallUserInfo& peer);
QVariantMap makeOutgoingCallEvent(
    const brevont::domain::calls::CallUserInfo& peer, bool userUnavailable, const QString& statusText);

class IncomingCallWidgetControllerPrivate;

// The web application's incoming call screen in a window of its own; no call logic.
class IncomingCallWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit IncomingCallWidgetController(QObject* parent);
    ~IncomingCallWidgetController() override;

    void setPeer(const brevont::domain::calls::CallUserInfo& peer);
    void showWindow();
    void closeWindow();
    // Null once the window is gone.
    QWidget* window() const;

signals:
    // Once, when the screen first shows.
    void loaded();
    void acceptClicked();
    void rejectClicked();
    void blockClicked();
    void closed();

private:
    friend class IncomingCallWidgetControllerPrivate;
    std::unique_ptr<IncomingCallWidgetControllerPrivate> d;
};

class OutgoingCallWidgetControllerPrivate;

// The web application's outgoing call screen in a window of its own; no call logic.
class OutgoingCallWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit OutgoingCallWidgetController(QObject* parent);
    ~OutgoingCallWidgetController() override;

    void setPeer(const brevont::domain::calls::CallUserInfo& peer);
    void setStatusText(const QString& text);
    void setUserUnavailable(bool unavailable);
    // Sends what the screen should show; nothing before it has loaded.
    void refreshPage();
    void showWindow();
    void closeWindow();
    QWidget* window() const;

signals:
    // Once, when the screen first shows.
    void loaded();
    void callAgainClicked();
    void cancelClicked();
    void closed();

private:
    friend class OutgoingCallWidgetControllerPrivate;
    std::unique_ptr<OutgoingCallWidgetControllerPrivate> d;
};

} // namespace ui::calls
