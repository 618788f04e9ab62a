#include "ui/gifts/GiftStoreController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "domain/analytics/Analytics.h"
#include "ui/main/UrlOpener.h"
#include "ui/widgets/CaptionedPage.h"

#include <QCoreApplication>
#include <QDebug>

namespace ui::gifts {

namespace {

// One store window at a time: an open one is re-captioned and raised.
void showStore(QPointer<QWidget>& window, const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* page = qobject_cast<widgets::CaptionedPage*>(window.data());
    if (!page) {
        page = new widgets::CaptionedPage(objectName, caption);
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->setWindowTitle(caption);
        page->resize(600, 500);
        window = page;
    }
    page->setCaption(caption);
    if (parent && parent->window())
        page->move(parent->window()->geometry().center() - page->rect().center());
    page->show();
    page->raise();
    page->activateWindow();
}

} // namespace

GiftStoreController::GiftStoreController() = default;

GiftStoreController::~GiftStoreController()
{
    delete giftStore_;
    delete stickerStore_;
}

void GiftStoreController::openGiftStore(
    const QVector<brevont::domain::UserId>& recipients, int roomTableId, QWidget* parent, int source)
{
    qDebug().noquote() << "[GiftStore] open for" << recipients.size() << "recipient(s), room" << roomTableId
                       << "source" << source;
    showStore(giftStore_, QStringLiteral("GiftWidget"), QCoreApplication::translate("General", "Gift Store"),
        parent);
}

void GiftStoreController::openGiftSubscriptionPage(QWidget* parent, int source)
{
    qDebug().noquote() << "[GiftStore] gift subscription, source" << source;
    showStore(giftStore_, QStringLiteral("GiftWidget"),
        QCoreApplication::translate("General", "Gift Subscription"), parent);
}

void GiftStoreController::openStickerStore(QWidget* parent, int reference)
{
    qDebug().noquote() << "[GiftStore] sticker store, reference" << reference;
    showStore(stickerStore_, QStringLiteral("StickerWidget"),
        QCoreApplication::translate("General", "Sticker Store"), parent);
}

void GiftStoreController::buyCredits(int source)
{
    core::Router* router = core::Core::instance() ? core::Core::instance()->router() : nullptr;
    const QUrl url = router ? router->buyCreditsUrl() : QUrl();
    qDebug().noquote() << "[GiftStore] buy credits, source" << source;
    if (url.isValid()) {
        // The login key goes only to the service's own hosts.
        url::openUrl(url::withLoginKey(url));
    } else {
        qWarning().noquote() << "[GiftStore] no credits purchase page is configured";
    }
    core::Core* locator = core::Core::instance();
    if (locator && locator->analytics())
        locator->analytics()->buyCreditsClicked(source);
}

} // namespace ui::gifts
