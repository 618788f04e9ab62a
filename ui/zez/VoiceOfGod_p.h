#pragma once

#include "domain/gateway/NoticeRecords.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

#include <vector>

namespace core {
class SessionState;
} // namespace core

namespace ui::zez {

class LayeredWidget;
class VoiceOfGod;

class VoiceOfGodPrivate : public QObject
{
    Q_OBJECT

public:
    explicit VoiceOfGodPrivate(VoiceOfGod* q);

    VoiceOfGod* q;
    QPointer<const core::SessionState> sessionState;
    QPointer<QWidget> authWindow;
    QPointer<QWidget> mainWindow;
    std::function<void(const QUrl&, QWidget*)> pageOpener;
    std::function<void(const QUrl&)> hiddenPageOpener;
    std::function<QWidget*(const QUrl&, const QSize&)> sliderPageOpener;
    // The slider pages it showed and that are still open.
    QList<QPointer<QWidget>> sliders;
    // The overlays it showed and that are still open.
    QList<QPointer<LayeredWidget>> overlays;

    QWidget* hostFor(bool signedIn) const;
    // The window a message goes over now: the one for the session's state, else the other, if
    // shown; null while neither is.
    QWidget* shownHostFor(bool signedIn) const;
    bool signedIn() const;
    void showMessage(const QString& message, const QString& header, std::function<QWidget*()> host);
    void showMessageWithButtons(const QString& message,
        const std::vector<brevont::domain::ZezButton>& buttons, bool isLogoutRequested);
    void openButton(const brevont::domain::ZezButton& button);
    void openPage(const char* what, const QUrl& url);
    void dropPageRequest(const char* what, const QUrl& url);
    void closeOverlays();
    void remember(LayeredWidget* overlay);
    // Shows the card over the host when its turn comes (the program's rule for cards nobody asked
    // for); a host gone by then takes the card with it.
    void showInTurn(LayeredWidget* card, std::function<QWidget*()> host);
    // Shows the card over the host now, whatever the user is doing; with no window shown to go
    // over it waits for one.
    void showNow(LayeredWidget* card, std::function<QWidget*()> host);
    void showWaiting();

    struct Waiting
    {
        QPointer<LayeredWidget> card;
        std::function<QWidget*()> host;
    };
    // The messages that came while no window was shown, in the order they came.
    QList<Waiting> waiting;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::zez
