/*
 * Builds a fixed-size card that explains why the peer can't be written to and offers two gifts
 * instead. The constructor creates the children and then calls retranslate, which sets all the
 * wording, the gifts' texts included, and fits the text's height to it. The same method runs again
 * on a new peer name or a language change. Clicks in either gift widget come out through one
 * signal of the card, told apart by the gift id.
 */
#include "ui/im/WelcomeToPrivateUserWidget.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/im/WelcomeCardPainting.h"
#include "ui/im/WelcomeGiftWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::im {

class WelcomeToPrivateUserWidgetPrivate : public QObject
{
public:
    void retranslate();

    WelcomeToPrivateUserWidget* widget = nullptr;
    // The plain name; escaping for markup happens on use, so this must not be stored already
    // escaped.
    QString peerName;
    QLabel* header = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* text = nullptr;
    WelcomeGiftWidget* firstGift = nullptr;
    WelcomeGiftWidget* secondGift = nullptr;
    const QColor cardColor { QStringLiteral("#FFFFFF") };
    const QColor borderColor { QStringLiteral("#CEE3FF") };
    // Unscaled, and has to match the header picture's height in the constructor.
    const int headerHeight = 126;
    // Upper limit of the text's height in unscaled units, used both at construction and in each
    // retranslate.
    const int textHeightLimit = 75;
};

// The order matters for the text: its height can be measured only after the new wording is set,
// and depends on the font and width given in the constructor.
void WelcomeToPrivateUserWidgetPrivate::retranslate()
{
    using namespace ui::helpers;
    title->setText(QCoreApplication::translate("PrivateAccountMessage", "Private Account"));
    // The name goes into markup: shown as others' text (in its own isolate) and escaped, so that
    // it stays text.
    const QString name = duzi::utils::displayedText(peerName).toHtmlEscaped();
    // For a peer Ann this gives "<b>Ann is only accepting ...</b> Let Ann know ...". The outer arg
    // takes both sentences in one call and fills them in a single pass, so a name that contains
    // "%2" is not taken for a place to fill.
    text->setText(QStringLiteral("<b>%1</b> %2")
                      .arg(QCoreApplication::translate("PrivateAccountMessage",
                               "%1 is only accepting messages from members on their Zul List.")
                               .arg(name),
                          QCoreApplication::translate("PrivateAccountMessage",
                              "Let %1 know you would like to chat by sending them a Virtual Gift.")
                              .arg(name)));
    text->setTextDirection(welcomeTextDirection());
    // The width is already the fixed 335 units, even before the layout has run. The fixed height
    // replaces the range set in the constructor: a text needing 60 units gets 60, one needing 90
    // is held at 75.
    text->setFixedHeight(std::min(text->heightForWidth(text->width()), dpiScaledY(textHeightLimit)));
    // The gift widgets don't follow language changes themselves, so the card renews their texts.
    // The 24 is a constant for both and is not looked up by gift id.
    for (WelcomeGiftWidget* gift : { firstGift, secondGift }) {
        gift->setText(QCoreApplication::translate("PrivateAccountMessage", "%1 Credits").arg(24));
        gift->setButtonText(QCoreApplication::translate("PrivateAccountMessage", "Send"));
    }
}

WelcomeToPrivateUserWidget::WelcomeToPrivateUserWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , d(std::make_unique<WelcomeToPrivateUserWidgetPrivate>())
{
    using namespace ui::helpers;
    d->widget = this;
    setObjectName(QStringLiteral("WelcomeToPrivateUserWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(dpiScaledSize(QSize(408, 386)));

    d->header = new QLabel(this);
    d->header->setObjectName(QStringLiteral("WelcomeToPrivateUserWidget_Header"));
    const QSize headerSize = dpiScaledSize(QSize(408, 126));
    d->header->setPixmap(cachedSvgPixmap(
        QStringLiteral(":/resources/images/common/welcome_private_user_header.svg"), headerSize, Qt::transparent));
    d->header->setFixedSize(headerSize);
    d->header->move(0, 0);

    d->title = new diduda::PlainText(this);
    d->title->setObjectName(QStringLiteral("WelcomeToPrivateUserWidget_Title"));
    d->title->setFont(robotoBoldFontPt(16));
    d->title->setTextColor(QColor(QStringLiteral("#FFFFFF")));
    d->title->setAlignment(Qt::AlignLeft);
    d->title->setFixedSize(dpiScaledSize(QSize(236, 25)));

    d->text = new diduda::PlainText(this);
    d->text->setObjectName(QStringLiteral("WelcomeToPrivateUserWidget_Text"));
    d->text->setTextFormat(Qt::RichText);
    d->text->setTextColor(QColor(0, 0, 0, 127));
    d->text->setAlignment(Qt::AlignHCenter);
    d->text->setWordWrap(true);
    d->text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Has to be fixed before the first retranslate, which measures the text's height for this
    // width.
    d->text->setFixedWidth(dpiScaledX(335));
    d->text->setMinimumHeight(dpiScaledY(47));
    d->text->setMaximumHeight(dpiScaledY(d->textHeightLimit));
    d->text->setFont(robotoNormalFontPt(10));

    // Creating a gift widget also starts the request for its animation.
    d->firstGift = new WelcomeGiftWidget(1664, this);
    d->secondGift = new WelcomeGiftWidget(1663, this);
    // Connected signal to signal: the id each gift widget emits passes through unchanged.
    for (WelcomeGiftWidget* gift : { d->firstGift, d->secondGift })
        connect(gift, &WelcomeGiftWidget::sendGiftRequested, this, &WelcomeToPrivateUserWidget::sendGiftRequested);

    auto* gifts = new QHBoxLayout;
    gifts->setContentsMargins(0, 0, 0, 0);
    gifts->setSpacing(dpiScaledX(26));
    // Equal stretches centre the pair: 120 + 26 + 120 = 266 of the 348 units between the margins,
    // so 41 remain on each side.
    gifts->addStretch(1);
    gifts->addWidget(d->firstGift);
    gifts->addWidget(d->secondGift);
    gifts->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    // The title runs from 70 to 95, on top of the 126-unit header, hence its white colour. The
    // spacing of 60 then puts the text at 155, below the header.
    layout->setContentsMargins(dpiScaledMargins(QMargins(30, 70, 30, 30)));
    layout->setSpacing(0);
    layout->addWidget(d->title, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addSpacing(dpiScaledY(60));
    layout->addWidget(d->text, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addSpacing(dpiScaledY(24));
    layout->addLayout(gifts);
    // The title lies over the header, which therefore has to stay at the bottom of the stack.
    d->header->lower();
    d->retranslate();
}

WelcomeToPrivateUserWidget::~WelcomeToPrivateUserWidget() = default;

void WelcomeToPrivateUserWidget::setPeerName(const QString& name)
{
    // An unchanged name skips the new wording and the height measurement.
    if (name == d->peerName)
        return;
    d->peerName = name;
    d->retranslate();
}

void WelcomeToPrivateUserWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

void WelcomeToPrivateUserWidget::paintEvent(QPaintEvent*)
{
    paintWelcomeCard(this, d->headerHeight, d->cardColor, d->borderColor);
}

} // namespace ui::im
