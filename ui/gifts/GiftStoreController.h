#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class QWidget;

namespace ui::gifts {

// Opens the gift and sticker stores in a window of their own.
class GiftStoreController : public QObject
{
    Q_OBJECT

public:
    GiftStoreController();
    ~GiftStoreController() override;

    void openGiftStore(
        const QVector<brevont::domain::UserId>& recipients, int roomTableId, QWidget* parent, int source);
    void openGiftSubscriptionPage(QWidget* parent, int source);
    void openStickerStore(QWidget* parent, int reference);
    // Opens the credits purchase page ("buy_credits_url") in the browser.
    void buyCredits(int source);

    // The open store windows, null when closed.
    QWidget* giftStoreWindow() const { return giftStore_; }
    QWidget* stickerStoreWindow() const { return stickerStore_; }

private:
    QPointer<QWidget> giftStore_;
    QPointer<QWidget> stickerStore_;
};

} // namespace ui::gifts
