#pragma once

#include <QWidget>

#include <memory>

namespace core {
class MyUserInfo;
} // namespace core
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts

namespace ui::widgets {

class CreditsWidgetPrivate;

// The strip under the navigation buttons: the own credits balance and the "BUY NOW" button.
class CreditsWidget : public QWidget
{
    Q_OBJECT

public:
    // The balance comes from the given own-user information; none: no balance.
    CreditsWidget(std::shared_ptr<ui::gifts::GiftStoreController> giftStore, int analyticsSource,
        QWidget* parent = nullptr, core::MyUserInfo* myUserInfo = nullptr);
    ~CreditsWidget() override;

    void setMultiWindowMode(bool on);
    bool isMultiWindowMode() const;
    // Margins of the coin's own layout.
    QMargins iconMargins() const;
    QString balanceText() const;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void updateCredits();
    void retranslateUi();
    void updateBuyNowToolTip();
    void buyCredits();

private:
    std::unique_ptr<CreditsWidgetPrivate> d;
};

} // namespace ui::widgets
