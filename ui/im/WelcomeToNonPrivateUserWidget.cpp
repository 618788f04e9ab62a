/*
 * Builds a fixed-size card with a header picture, two overlapping user pictures, an invitation
 * text and a gift button. The constructor creates the children once and leaves the wording to
 * retranslate, which runs again when the peer's name or the UI language changes. The user pictures
 * stay empty until the owner sets them. Painting fills the card's body first, and the child
 * widgets are then drawn over it. The gift signal names neither gift nor peer, so the receiver has
 * to know which conversation the card belongs to.
 */
#include "ui/im/WelcomeToNonPrivateUserWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/im/WelcomeCardPainting.h"
#include "ui/style/Presets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::im {

class WelcomeToNonPrivateUserWidgetPrivate : public QObject
{
public:
    void retranslate();

    WelcomeToNonPrivateUserWidget* widget = nullptr;
    // Kept as it was given; the form for display is made anew in each retranslate.
    QString peerName;
    QLabel* header = nullptr;
    QLabel* myPicture = nullptr;
    QLabel* peerPicture = nullptr;
    diduda::PlainText* text = nullptr;
    diduda::FlatButton* sendGift = nullptr;
    const QColor cardColor { QStringLiteral("#EAF4FF") };
    const QColor borderColor { QStringLiteral("#CEE3FF") };
    // In unscaled units, and equal to the height of the header picture set in the constructor. If
    // one changes without the other, the painted body no longer meets the picture.
    const int headerHeight = 113;
};

// Needs the text and the button to exist, so the constructor calls it last.
void WelcomeToNonPrivateUserWidgetPrivate::retranslate()
{
    // One arg call fills both %1 places, so the name appears twice in the sentence.
    text->setText(QCoreApplication::translate("InstantMessage",
        "This is the start of your IM with %1. IMs are private between the two of you. Why not start "
        "this friendship by sending %1 a Virtual Gift.")
                      .arg(duzi::utils::displayedText(peerName)));
    // Follows the UI language, not the script of the peer's name, and is set again here because
    // the language may have changed.
    text->setTextDirection(welcomeTextDirection());
    sendGift->setText(QCoreApplication::translate("Gifts", "Send Gift"));
}

WelcomeToNonPrivateUserWidget::WelcomeToNonPrivateUserWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , d(std::make_unique<WelcomeToNonPrivateUserWidgetPrivate>())
{
    using namespace ui::helpers;
    d->widget = this;
    setObjectName(QStringLiteral("WelcomeToNonPrivateUserWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(dpiScaledSize(QSize(408, 318)));

    d->header = new QLabel(this);
    d->header->setObjectName(QStringLiteral("WelcomeToNonPrivateUserWidget_Header"));
    const QSize headerSize = dpiScaledSize(QSize(408, 113));
    d->header->setPixmap(cachedSvgPixmap(
        QStringLiteral(":/resources/images/common/welcome_non_private_user_header.svg"), headerSize, Qt::transparent));
    d->header->setFixedSize(headerSize);
    d->header->move(0, 0);

    // Side by side across the middle, overlapping by 14.
    const int centre = width() / 2;
    // The pictures and the header are placed by hand and are not in the layout. At 100 % scale the
    // centre is 204: this picture covers 157 to 211 and the peer's 197 to 251, which leaves 157
    // free on either side. The peer's label is created later and so lies on top in the shared
    // strip.
    d->myPicture = new QLabel(this);
    d->myPicture->setObjectName(QStringLiteral("WelcomeToNonPrivateUserWidget_MyPicture"));
    d->peerPicture = new QLabel(this);
    d->peerPicture->setObjectName(QStringLiteral("WelcomeToNonPrivateUserWidget_PeerPicture"));
    for (QLabel* picture : { d->myPicture, d->peerPicture })
        picture->setFixedSize(dpiScaledSize(QSize(54, 54)));
    d->myPicture->move(centre + dpiScaledX(7) - d->myPicture->width(), dpiScaledY(87));
    d->peerPicture->move(centre - dpiScaledX(7), dpiScaledY(87));

    d->text = new diduda::PlainText(this);
    d->text->setObjectName(QStringLiteral("WelcomeToNonPrivateUserWidget_Text"));
    d->text->setFont(robotoLightFontPt(10));
    d->text->setTextColor(QColor(0, 0, 0, 180));
    d->text->setAlignment(Qt::AlignHCenter);
    d->text->setWordWrap(true);
    d->text->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    d->text->setMaximumWidth(dpiScaledX(335));
    d->text->setMinimumHeight(dpiScaledY(47));
    d->text->setMaximumHeight(dpiScaledY(75));

    d->sendGift = new diduda::FlatButton(this);
    d->sendGift->setObjectName(QStringLiteral("WelcomeToNonPrivateUserWidget_SendGift"));
    d->sendGift->setBackgroundColors(ui::style::primaryButtonBackgroundColors());
    d->sendGift->setTextColors(ui::style::primaryButtonTextColors());
    d->sendGift->setBorderVisible(false);
    d->sendGift->setBorderRadius(dpiScaledYF(18));
    d->sendGift->setFixedHeight(dpiScaledY(37));
    d->sendGift->setMinimumWidth(dpiScaledX(132));
    d->sendGift->setMaximumWidth(dpiScaledX(335));
    d->sendGift->setFont(robotoNormalFontPt(11));
    d->sendGift->setAnimationDuration(0);
    d->sendGift->setContentsMargins(dpiScaledMargins(QMargins(18, 0, 18, 0)));
    d->sendGift->setAccessibleName(QStringLiteral("Send Gift (Button)"));
    d->sendGift->setAccessibleDescription(QStringLiteral("Send Gift (Button)"));
    connect(d->sendGift, &diduda::FlatButton::clicked, this, &WelcomeToNonPrivateUserWidget::sendGiftRequested);

    auto* layout = new QVBoxLayout(this);
    // The pictures end at 87 + 54 = 141, so a top margin of 142 keeps the text clear of them. The
    // two stretches centre the text between there and the button.
    layout->setContentsMargins(dpiScaledMargins(QMargins(10, 142, 10, 36)));
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(d->text, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addStretch(1);
    layout->addWidget(d->sendGift, 0, Qt::AlignHCenter | Qt::AlignBottom);
    // Keeps the header beneath the user pictures, which start at 87 and so cover its last 26
    // units.
    d->header->lower();
    d->retranslate();
}

WelcomeToNonPrivateUserWidget::~WelcomeToNonPrivateUserWidget() = default;

void WelcomeToNonPrivateUserWidget::setPeerName(const QString& name)
{
    if (name == d->peerName)
        return;
    // Stored before retranslate, which reads the name from here.
    d->peerName = name;
    d->retranslate();
}

// The label has a fixed size of 54 units and does not scale its pixmap, so the picture should come
// in its final size; a larger one is cut off.
void WelcomeToNonPrivateUserWidget::setMyPicture(const QPixmap& picture)
{
    d->myPicture->setPixmap(picture);
}

void WelcomeToNonPrivateUserWidget::setPeerPicture(const QPixmap& picture)
{
    d->peerPicture->setPixmap(picture);
}

void WelcomeToNonPrivateUserWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// Qt paints a widget before its children, so the header picture covers the top of the body drawn
// here.
void WelcomeToNonPrivateUserWidget::paintEvent(QPaintEvent*)
{
    paintWelcomeCard(this, d->headerHeight, d->cardColor, d->borderColor);
}

} // namespace ui::im
