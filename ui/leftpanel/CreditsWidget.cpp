/*
 * Builds the credits strip and keeps its text current. The coin, the balance and the button sit in
 * one row; the own-user signals and a language change both end in updateCredits, which rewrites
 * the balance from the user information. A click on the button goes to the gift store together
 * with the analytics source given at construction. Switching between docked and multi-window mode
 * changes nothing but the margins around the coin.
 */
#include "ui/leftpanel/CreditsWidget.h"
#include "core/languages/Languages.h"
#include "ui/leftpanel/CreditsWidget_p.h"

#include "core/session/MyUserInfo.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTimer>

namespace ui::widgets {

// The gift store is shared with the caller, while the user information is only watched. Either may
// be null: the balance then stays at 0, or the button does nothing.
CreditsWidget::CreditsWidget(std::shared_ptr<ui::gifts::GiftStoreController> giftStore, int analyticsSource,
    QWidget* parent, core::MyUserInfo* myUserInfo)
    : QWidget(parent)
    , d(std::make_unique<CreditsWidgetPrivate>())
{
    d->q = this;
    d->giftStore = std::move(giftStore);
    d->analyticsSource = analyticsSource;
    d->myUserInfo = myUserInfo;
    setObjectName(QStringLiteral("CreditsWidget"));
    setFixedHeight(dpiScaledY(36));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor("#F7F7F7"));
    setPalette(p);
    // The palette's window colour is painted only when the widget fills its own background;
    // without this the parent would show through.
    setAutoFillBackground(true);

    d->icon = new SvgImage(
        QStringLiteral(":/resources/images/common/credits_icon.svg"), dpiScaledSize(QSize(20, 20)), this);
    d->icon->setObjectName(QStringLiteral("CreditsWidget_Icon"));

    d->balanceLabel = new diduda::PlainText(this);
    d->balanceLabel->setObjectName(QStringLiteral("CreditsWidget_Balance"));
    d->balanceLabel->setFont(robotoNormalFontPt(10));
    d->balanceLabel->setTextColor(QColor(0, 0, 0, 180));
    d->balanceLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Gives the label a text of realistic shape from the start: the number 0 put in place of %1 in
    // the format.
    d->balanceLabel->setText(d->balanceFormat.arg(core::localNumberText(0)));

    d->buyButton = new diduda::FlatButton(this);
    d->buyButton->setObjectName(QStringLiteral("CreditsWidget_BuyNowButton"));
    d->buyButton->setFont(robotoNormalFontPt(8));
    d->buyButton->setFixedHeight(dpiScaledY(19));
    d->buyButton->setMinimumWidth(dpiScaledX(70));
    d->buyButton->setBorderRadius(dpiScaledX(10));
    d->buyButton->setBorderVisible(false);
    d->buyButton->setBackgroundColors(
        diduda::StateColors(QColor("#FF8400"), QColor("#FFA000"), QColor("#EE7B00"), QColor("#FF8400")));
    d->buyButton->setTextColors(diduda::StateColors(Qt::white));
    d->buyButton->setCursor(Qt::PointingHandCursor);
    // Reached by Tab after the navigation buttons above it, as it reads.
    d->buyButton->setFocusPolicy(Qt::TabFocus);
    connect(d->buyButton, &diduda::FlatButton::clicked, this, &CreditsWidget::buyCredits);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(17, 0, 16, 0)));
    layout->setSpacing(0);
    // The coin gets a layout of its own so that a mode switch can change its margins without
    // moving the outer margins or spacings.
    d->iconLayout = new QHBoxLayout;
    d->iconLayout->setSpacing(0);
    d->iconLayout->setContentsMargins(dpiScaledMargins(d->dockedIconMargins));
    d->iconLayout->addWidget(d->icon);
    layout->addLayout(d->iconLayout);
    layout->addSpacing(dpiScaledX(6));
    layout->addWidget(d->balanceLabel, 0, Qt::AlignVCenter);
    layout->addSpacing(dpiScaledX(4));
    // Takes up the spare width, which keeps the button at the right edge whatever the length of
    // the balance.
    layout->addStretch();
    auto* buttonBox = new QHBoxLayout;
    buttonBox->setSpacing(0);
    buttonBox->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    buttonBox->addWidget(d->buyButton);
    layout->addLayout(buttonBox);

    // Needs the label and the button, so it runs after both are made.
    retranslateUi();
    if (d->myUserInfo) {
        connect(d->myUserInfo, &core::MyUserInfo::loaded, this, &CreditsWidget::updateCredits);
        connect(d->myUserInfo, &core::MyUserInfo::reloaded, this, &CreditsWidget::updateCredits);
        // A strip built after the information arrived would otherwise show 0 until the next reload.
        if (d->myUserInfo->isLoaded())
            updateCredits();
    }
}

CreditsWidget::~CreditsWidget() = default;

void CreditsWidget::setMultiWindowMode(bool on)
{
    if (d->multiWindow == on)
        return;
    d->multiWindow = on;
    // The stored margins are unscaled and must be scaled again on each switch. Docked mode has 14
    // more units to the right of the coin than multi-window mode.
    d->iconLayout->setContentsMargins(
        dpiScaledMargins(on ? d->multiWindowIconMargins : d->dockedIconMargins));
}

bool CreditsWidget::isMultiWindowMode() const
{
    return d->multiWindow;
}

QMargins CreditsWidget::iconMargins() const
{
    // These are the margins in force, already scaled for the display, not the design values.
    return d->iconLayout->contentsMargins();
}

QString CreditsWidget::balanceText() const
{
    return d->balanceLabel->text();
}

void CreditsWidget::changeEvent(QEvent* event)
{
    // Qt sends this event to widgets when the installed translators change. The base class still
    // gets it afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void CreditsWidget::updateCredits()
{
    // The pointer is guarded, so user information that was never given or has since been destroyed
    // reads as 0.
    d->balanceLabel->setText(d->balanceFormat.arg(core::localNumberText(d->myUserInfo ? d->myUserInfo->credits() : 0)));
}

// The tooltip check is put off to the next event loop pass. Its timer is bound to the private
// object, so a strip destroyed before then cancels the call and the captured pointer is not used.
void CreditsWidget::retranslateUi()
{
    d->buyButton->setText(QCoreApplication::translate("General", "BUY NOW"));
    // The balance's digits are the language's own.
    updateCredits();
    // The button's width settles once the layout has run.
    QTimer::singleShot(0, d.get(), [this] { updateBuyNowToolTip(); });
}

// Offers the full caption as a tooltip only when the button is too narrow for it. With a width of
// 70 and no margins, a caption 82 wide gets the tooltip; one 55 wide gets an empty text, which
// removes an earlier tooltip.
void CreditsWidget::updateBuyNowToolTip()
{
    const QMargins m = d->buyButton->contentsMargins();
    const int available = d->buyButton->width() - m.left() - m.right();
    const int needed = QFontMetrics(d->buyButton->font()).horizontalAdvance(d->buyButton->text());
    d->buyButton->setToolTip(
        available < needed ? QCoreApplication::translate("General", "BUY NOW") : QString());
}

void CreditsWidget::buyCredits()
{
    if (d->giftStore)
        d->giftStore->openBuyCredits(d->analyticsSource);
}

} // namespace ui::widgets
