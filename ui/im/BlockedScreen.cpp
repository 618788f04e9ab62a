#include "ui/im/BlockedScreen.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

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
    const QColor textColor(26, 29, 31, 89);
    for (diduda::PlainText* text : { title_, subtitle_ }) {
        text->setTextColor(textColor);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter);
    }
    title_->setObjectName(QStringLiteral("BlockedScreen_Title"));
    subtitle_->setObjectName(QStringLiteral("BlockedScreen_Subtitle"));
    title_->setFont(robotoBoldFontPx(helpers::dpiScaledY(14)));
    subtitle_->setFont(robotoNormalFontPx(helpers::dpiScaledY(12)));

    unblock_->setObjectName(QStringLiteral("BlockedScreen_Unblock"));
    unblock_->setFixedHeight(helpers::dpiScaledY(22));
    QFont font = robotoBoldFontPx(helpers::dpiScaledY(14));
    font.setBold(true);
    unblock_->setFont(font);
    unblock_->setTextColors(
        diduda::StateColors(QColor(24, 149, 210), QColor(17, 108, 153), QColor(17, 108, 153), textColor));
    unblock_->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(4, 0, 4, 0)));
    unblock_->setBorderVisible(false);
    unblock_->setBackgroundColors(diduda::StateColors(Qt::transparent));
    unblock_->setAnimationDuration(100);
    connect(unblock_, &diduda::FlatButton::clicked, this, &BlockedScreen::unblockButtonClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(20, 0, 20, 0)));
    layout->setSpacing(helpers::dpiScaledY(8));
    layout->addStretch(1);
    layout->addWidget(title_);
    layout->addWidget(subtitle_);
    layout->addWidget(unblock_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    retranslate();
}

BlockedScreen::~BlockedScreen() = default;

void BlockedScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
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
