#include "ui/chatlog/ThanksGiftBlock.h"
#include "ui/chatlog/ThanksGiftBlock_p.h"

#include "duzi/utils/TextUtils.h"
#include "ui/chatlog/Button.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/GiftImageWidget.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace ui::chatlog {

using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

const QColor thanksPriceColor(26, 29, 31, 165);
const QColor thanksTextColor(26, 29, 31, 229);

QString thanksSentence()
{
    return QCoreApplication::translate(
        "Gifts", "You can say thanks by sending %%user_from%% a Virtual Gift.");
}

QString thanksSendText()
{
    return QCoreApplication::translate("Gifts", "Send");
}

QString thanksPriceText()
{
    return QCoreApplication::translate("PrivateAccountMessage", "%1 Credits").arg(24);
}

int thanksPriceHeight(FontScale scale)
{
    return metrics::thanksGiftLineHeight(scale);
}

} // namespace

ThanksGiftBlockPrivate::ThanksGiftBlockPrivate(ThanksGiftBlock* q, FontScale scale)
    : q(q)
    , fontScale(scale)
{
}

void ThanksGiftBlockPrivate::fillText(QTextDocument* document, const QString& userName, FontScale scale)
{
    resetDocument(document, scale);
    // One pass: a name that itself reads "%%user_from%%" stays as it is; in its own isolate, an
    // override in it cannot turn the sentence.
    const QString sentence
        = thanksSentence().replace(QLatin1String("%%user_from%%"), duzi::utils::displayedText(userName));
    insertPlainText(document, sentence, ui::chatlog::GiftText, thanksTextColor, scale);
}

int ThanksGiftBlockPrivate::twoColumnWidth(FontScale scale)
{
    const int gift = giftImageSize(scale).width();
    const QFontMetrics priceMetrics(ui::chatlog::chatFont(ui::chatlog::GiftPrice, scale));
    const int price
        = priceMetrics.boundingRect(QRect(0, 0, 16777215, 16777215), 0, thanksPriceText()).width();
    const int button = Button::sizeForText(thanksSendText(), gift, ui::chatlog::GiftAction, scale).width();
    return dpiScaledX(50) + 2 * (dpiScaledX(8) + std::max(price, button) + gift);
}

void ThanksGiftBlockPrivate::rebuildText()
{
    fillText(text->document(), userName, fontScale);
    fitText();
}

void ThanksGiftBlockPrivate::fitText()
{
    // Laid out here at the width the layout gives the text, which a hidden label has not seen yet.
    text->document()->setTextWidth(q->width() - dpiScaledX(30) - dpiScaledX(30));
    text->setFixedHeight(int(text->document()->size().height()));
}

bool ThanksGiftBlockPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The row under the text sees the mouse too (hover, drag selection of rows).
    if (watched == text->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            event->ignore();
            break;
        default:
            break;
        }
    }
    return false;
}

ThanksGiftBlock::ThanksGiftBlock(int leftGiftId, int rightGiftId, FontScale scale, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ThanksGiftBlockPrivate>(this, scale))
{
    d->text = new ChatlogMessageLabel(this);
    d->text->setParagraphDirection(ParagraphDirection::Row);
    d->text->viewport()->installEventFilter(d.get());

    d->leftGift = new GiftImageWidget(scale, this);
    d->leftGift->setGift(leftGiftId);
    d->rightGift = new GiftImageWidget(scale, this);
    d->rightGift->setGift(rightGiftId);

    QPalette pricePalette = palette();
    pricePalette.setColor(QPalette::WindowText, thanksPriceColor);
    for (QLabel** price : { &d->leftPrice, &d->rightPrice }) {
        *price = new QLabel(thanksPriceText(), this);
        (*price)->setTextFormat(Qt::PlainText);
        (*price)->setFont(ui::chatlog::chatFont(ui::chatlog::GiftPrice, scale));
        (*price)->setFixedHeight(thanksPriceHeight(scale));
        (*price)->setPalette(pricePalette);
    }
    for (Button** button : { &d->leftButton, &d->rightButton }) {
        *button = new Button(ui::chatlog::GiftAction, scale, this);
        (*button)->setWidthLimit(giftImageSize(scale).width());
        (*button)->setText(thanksSendText());
    }

    const auto priceAndButton = [](QLabel* price, Button* button) {
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(dpiScaledY(8));
        layout->setAlignment(Qt::AlignVCenter);
        layout->addWidget(price);
        layout->addWidget(button, 0, Qt::AlignLeft);
        return layout;
    };
    d->leftColumn = new QHBoxLayout;
    d->rightColumn = new QHBoxLayout;
    for (QHBoxLayout* column : { d->leftColumn, d->rightColumn }) {
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(dpiScaledX(8));
    }
    d->leftColumn->addWidget(d->leftGift);
    d->leftColumn->addLayout(priceAndButton(d->leftPrice, d->leftButton));
    d->rightColumn->addWidget(d->rightGift);
    d->rightColumn->addLayout(priceAndButton(d->rightPrice, d->rightButton));

    d->giftsLayout = new QHBoxLayout;
    d->giftsLayout->setContentsMargins(0, 0, 0, 0);
    d->giftsLayout->setSpacing(dpiScaledX(50));
    d->giftsLayout->addLayout(d->leftColumn);
    d->giftsLayout->addLayout(d->rightColumn);
    d->giftsLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledX(30), dpiScaledY(12), dpiScaledX(30), dpiScaledY(16));
    layout->setSpacing(dpiScaledY(12));
    layout->addWidget(d->text);
    layout->addLayout(d->giftsLayout);

    connect(d->leftButton, &Button::clicked, this, [this] { emit leftGiftButtonClicked(); });
    connect(d->rightButton, &Button::clicked, this, [this] { emit rightGiftButtonClicked(); });
}

ThanksGiftBlock::~ThanksGiftBlock() = default;

void ThanksGiftBlock::setUserName(const QString& name)
{
    d->userName = name;
    d->rebuildText();
}

void ThanksGiftBlock::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->leftGift->setFontScale(scale);
    d->rightGift->setFontScale(scale);
    for (QLabel* price : { d->leftPrice, d->rightPrice }) {
        price->setFixedHeight(thanksPriceHeight(scale));
        price->setFont(ui::chatlog::chatFont(ui::chatlog::GiftPrice, scale));
    }
    for (Button* button : { d->leftButton, d->rightButton }) {
        button->setWidthLimit(giftImageSize(scale).width());
        button->setFontScale(scale);
    }
    d->rebuildText();
}

void ThanksGiftBlock::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    update();
}

QSize ThanksGiftBlock::calculateSize(const QString& userName, FontScale scale, int width)
{
    const int contentWidth = width - dpiScaledX(30) - dpiScaledX(30);
    // The same kind of document as the label's own, so both lay the text out alike.
    const std::unique_ptr<QTextDocument> document(createMessageDocument(nullptr));
    ThanksGiftBlockPrivate::fillText(document.get(), userName, scale);
    document->setTextWidth(contentWidth);
    const qreal textHeight = document->size().height();
    int stackedExtra = 0;
    if (contentWidth < ThanksGiftBlockPrivate::twoColumnWidth(scale)) {
        const int gift = giftImageSize(scale).width();
        stackedExtra = Button::sizeForText(thanksSendText(), gift, ui::chatlog::GiftAction, scale).height()
            + dpiScaledY(8) + thanksPriceHeight(scale);
    }
    int height = giftImageSize(scale).height() + int(dpiScaledY(12) + textHeight) + dpiScaledY(12);
    if (stackedExtra > 0)
        height += stackedExtra + dpiScaledY(8);
    return QSize(width, height + dpiScaledY(16));
}

QSize ThanksGiftBlock::sizeHint() const
{
    return calculateSize(d->userName, d->fontScale, width());
}

void ThanksGiftBlock::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->selected ? colors::selectedRowBackground() : colors::thanksGiftBackground());
    painter.end();
    QWidget::paintEvent(event);
}

void ThanksGiftBlock::resizeEvent(QResizeEvent* event)
{
    d->fitText();
    const QBoxLayout::Direction direction
        = width() - dpiScaledX(30) - dpiScaledX(30) < ThanksGiftBlockPrivate::twoColumnWidth(d->fontScale)
        ? QBoxLayout::TopToBottom
        : QBoxLayout::LeftToRight;
    if (d->leftColumn->direction() != direction) {
        d->leftColumn->setDirection(direction);
        d->rightColumn->setDirection(direction);
    }
    QWidget::resizeEvent(event);
}

void ThanksGiftBlock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (QLabel* price : { d->leftPrice, d->rightPrice })
            price->setText(thanksPriceText());
        for (Button* button : { d->leftButton, d->rightButton })
            button->setText(thanksSendText());
        d->rebuildText();
    }
    QWidget::changeEvent(event);
}

} // namespace ui::chatlog
