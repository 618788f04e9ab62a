#include "ui/leftpanel/CreditsWidget.h"

#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "diduda/FlatButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>

namespace ui::widgets {

class CreditsWidgetPrivate : public QObject
{
public:
    CreditsWidget* owner = nullptr;
    diduda::MultiStateImageWidget* icon = nullptr;
    diduda::PlainText* balance = nullptr;
    diduda::FlatButton* buyButton = nullptr;
    QHBoxLayout* iconLayout = nullptr;
    std::shared_ptr<ui::gifts::GiftStoreController> giftStore;
    bool multiWindow = false;
    int analyticsSource = 0;
    QPointer<core::MyUserInfo> myUserInfo;
    // Used as it stands: the count is never pluralised or translated.
    const QString balanceFormat = QStringLiteral("%1 Credit(s)");

    void updateCredits() { balance->setText(balanceFormat.arg(myUserInfo ? myUserInfo->credits() : 0)); }

    void retranslateUi()
    {
        buyButton->setText(QCoreApplication::translate("General", "BUY NOW"));
        QTimer::singleShot(0, this, [this] { updateBuyNowToolTip(); });
    }

    void updateBuyNowToolTip()
    {
        const QMargins m = buyButton->contentsMargins();
        const int available = buyButton->width() - m.left() - m.right();
        const int needed = QFontMetrics(buyButton->font()).horizontalAdvance(buyButton->text());
        buyButton->setToolTip(
            available < needed ? QCoreApplication::translate("General", "BUY NOW") : QString());
    }
};

CreditsWidget::CreditsWidget(std::shared_ptr<ui::gifts::GiftStoreController> giftStore, int analyticsSource,
    QWidget* parent, core::MyUserInfo* myUserInfo)
    : QWidget(parent)
    , d(std::make_unique<CreditsWidgetPrivate>())
{
    d->owner = this;
    d->giftStore = std::move(giftStore);
    d->analyticsSource = analyticsSource;
    if (!myUserInfo && core::Core::instance())
        myUserInfo = core::Core::instance()->myUserInfo();
    d->myUserInfo = myUserInfo;
    setObjectName(QStringLiteral("CreditsWidget"));
    setFixedHeight(dpiScaledY(36));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor("#F7F7F7"));
    setPalette(p);
    setAutoFillBackground(true);

    d->icon
        = new diduda::MultiStateImageWidget(QStringLiteral(":/resources/images/common/credits_icon"), this);
    d->icon->setFixedSize(dpiScaledSize(QSize(20, 20)));
    d->balance = new diduda::PlainText(this);
    d->balance->setObjectName(QStringLiteral("CreditsWidget_Balance"));
    QFont balanceFont(QStringLiteral("Roboto"));
    balanceFont.setPointSize(10);
    d->balance->setFont(balanceFont);
    d->balance->setTextColor(QColor(0, 0, 0, 180));
    d->balance->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    d->balance->setText(d->balanceFormat.arg(0));

    d->buyButton = new diduda::FlatButton(this);
    d->buyButton->setObjectName(QStringLiteral("CreditsWidget_BuyNowButton"));
    QFont buttonFont(QStringLiteral("Roboto"));
    buttonFont.setPointSize(8);
    d->buyButton->setFont(buttonFont);
    d->buyButton->setFixedHeight(dpiScaledY(19));
    d->buyButton->setMinimumWidth(dpiScaledX(70));
    d->buyButton->setBorderRadius(dpiScaledX(10));
    d->buyButton->setBorderVisible(false);
    d->buyButton->setBackgroundColors(
        diduda::StateColors(QColor("#FF8400"), QColor("#FFA000"), QColor("#EE7B00"), QColor("#FF8400")));
    d->buyButton->setTextColors(diduda::StateColors(Qt::white));
    d->buyButton->setCursor(Qt::PointingHandCursor);
    connect(d->buyButton, &diduda::FlatButton::clicked, this,
        [this] { emit buyCreditsRequested(d->analyticsSource); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(17, 0, 16, 0)));
    layout->setSpacing(0);
    d->iconLayout = new QHBoxLayout;
    d->iconLayout->setSpacing(0);
    d->iconLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 14, 1)));
    d->iconLayout->addWidget(d->icon);
    layout->addLayout(d->iconLayout);
    layout->addSpacing(dpiScaledX(6));
    layout->addWidget(d->balance, 0, Qt::AlignVCenter);
    layout->addSpacing(dpiScaledX(4));
    layout->addStretch();
    auto* buttonBox = new QHBoxLayout;
    buttonBox->setSpacing(0);
    buttonBox->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    buttonBox->addWidget(d->buyButton);
    layout->addLayout(buttonBox);

    d->retranslateUi();
    if (d->myUserInfo) {
        connect(d->myUserInfo, &core::MyUserInfo::loaded, d.get(), [this] { d->updateCredits(); });
        connect(d->myUserInfo, &core::MyUserInfo::reloaded, d.get(), [this] { d->updateCredits(); });
    }
}

CreditsWidget::~CreditsWidget() = default;

void CreditsWidget::setMultiWindowMode(bool on)
{
    if (d->multiWindow == on)
        return;
    d->multiWindow = on;
    d->iconLayout->setContentsMargins(dpiScaledMargins(on ? QMargins(0, 0, 0, 1) : QMargins(0, 0, 14, 1)));
}

bool CreditsWidget::isMultiWindowMode() const
{
    return d->multiWindow;
}

QMargins CreditsWidget::iconMargins() const
{
    return d->iconLayout->contentsMargins();
}

QString CreditsWidget::balanceText() const
{
    return d->balance->text();
}

void CreditsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslateUi();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets
