/*
 * Builds a centred column of an icon, two texts and a flat button, and passes the button's click
 * on as unblockButtonClicked. The widget does no unblocking itself; whoever owns it has to act on
 * the signal. The constructor sets up everything but the wording, which retranslate() supplies
 * both at the end of construction and on each language change.
 */
#include "ui/im/BlockedScreen.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::im {

BlockedScreen::BlockedScreen(QWidget* parent)
    : QWidget(parent)
    , title_(new diduda::PlainText(this))
    , subtitle_(new diduda::PlainText(this))
    , unblock_(new diduda::FlatButton(this))
{
    setObjectName(QStringLiteral("BlockedScreen"));
    // An alpha of 89 out of 255 is about 35% opacity, so the background shows through the text.
    // The button uses the same colour as the last of its text colours.
    const QColor textColor(26, 29, 31, 89);
    auto* icon = new ui::widgets::PixmapWidget(
        cachedSvgPixmap(QStringLiteral(":/resources/images/common/blocked_user_icon.svg"),
            helpers::dpiScaledSize(QSize(50, 50)), Qt::transparent),
        this);
    icon->setObjectName(QStringLiteral("BlockedScreen_Icon"));
    for (diduda::PlainText* text : { title_, subtitle_ }) {
        text->setTextColor(textColor);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter);
        // A cap and not a fixed width: short text stays narrow and is centred by the layout, long
        // text wraps. At 144 DPI the limit is 450 pixels.
        text->setMaximumWidth(helpers::dpiScaledX(300));
        text->setFont(robotoMediumFontPx(helpers::dpiScaledY(14)));
    }
    title_->setObjectName(QStringLiteral("BlockedScreen_Title"));
    subtitle_->setObjectName(QStringLiteral("BlockedScreen_Subtitle"));
    // With the Minimum policy the size hint is the least acceptable height, so the layout does not
    // squeeze the wrapped lines.
    subtitle_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    unblock_->setObjectName(QStringLiteral("BlockedScreen_Unblock"));
    unblock_->setFixedHeight(helpers::dpiScaledY(22));
    QFont font = robotoBoldFontPx(helpers::dpiScaledY(14));
    font.setBold(true);
    unblock_->setFont(font);
    // With the border off and the background transparent, the text colours are left to show the
    // button's state.
    unblock_->setTextColors(
        diduda::StateColors(QColor(24, 149, 210), QColor(17, 108, 153), QColor(17, 108, 153), textColor));
    unblock_->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(4, 0, 4, 0)));
    unblock_->setBorderVisible(false);
    unblock_->setBackgroundColors(diduda::StateColors(Qt::transparent));
    unblock_->setAnimationDuration(100);
    connect(unblock_, &diduda::FlatButton::clicked, this, &BlockedScreen::unblockButtonClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // This stretch and the equal one at the end share the spare height, which keeps the column
    // vertically centred.
    layout->addStretch(1);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(13));
    layout->addWidget(title_, 0, Qt::AlignHCenter);
    layout->addWidget(subtitle_, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(8));
    layout->addWidget(unblock_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    // A new widget gets no LanguageChange event for the language already in use, so the first
    // texts are set here.
    retranslate();
}

BlockedScreen::~BlockedScreen() = default;

void BlockedScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Passed on for every event type, language changes included, so that QWidget still does its
    // own handling of fonts, styles and the like.
    QWidget::changeEvent(event);
}

void BlockedScreen::retranslate()
{
    title_->setText(QCoreApplication::translate("InstantMessage", "YOU BLOCKED THIS USER."));
    subtitle_->setText(QCoreApplication::translate(
        "InstantMessage", "THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON\u2019T BE ABLE TO MESSAGE THEM."));
    unblock_->setText(QCoreApplication::translate("InstantMessage", "CLICK TO UNBLOCK"));
}

} // namespace ui::im
