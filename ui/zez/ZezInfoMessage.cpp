/*
 * Builds a card whose title and text scroll above a row of answers, and works out how tall it may
 * be. The constructor starts with a lone Ok button, which setButtons swaps for rows of link
 * buttons and a corner cross. fitInto turns the space on offer into a height limit for the title
 * and text, and heightForWidth applies that limit, so the height depends on both the current texts
 * and the last fit. Ok and the link buttons accept, the cross rejects.
 */
#include "ui/zez/ZezInfoMessage.h"
#include "ui/zez/ZezInfoMessage_p.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "ui/zez/BoxLook.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::zez {

namespace {

// In the top right corner, clear of the centred title.
void placeCloseButton(QWidget* card, QWidget* button)
{
    // The button is in no layout, so its place comes from the card's width: at scale 1, a card 400
    // wide and a button 16 wide give x = 400 - 16 - 10 = 374.
    const int margin = dpiScaledX(10);
    button->move(card->width() - button->width() - margin, dpiScaledY(10));
    button->raise();
}

} // namespace

ZezInfoMessage::ZezInfoMessage()
    : d(std::make_unique<ZezInfoMessagePrivate>())
{
    setObjectName(QStringLiteral("ZezInfoMessage"));
    QVBoxLayout* layout = boxlook::cardLayout(this);
    d->title = boxlook::titleLabel(this);
    d->title->setObjectName(QStringLiteral("ZezInfoMessage_Title"));
    d->title->setText(QStringLiteral("Brevont"));
    d->text = boxlook::bodyLabel(this);
    d->text->setObjectName(QStringLiteral("ZezInfoMessage_Text"));
    d->okButton = boxlook::button(QCoreApplication::translate("General", "Ok"), this);
    d->okButton->setObjectName(QStringLiteral("ZezInfoMessage_OkButton"));
    connect(d->okButton, &diduda::FlatButton::clicked, this, &ZezInfoMessage::accept);

    // Title and text scroll inside the card where they need more than the window's height: the
    // answers stay in sight and every word can still be read.
    d->body = new QWidget;
    d->body->setObjectName(QStringLiteral("ZezInfoMessage_Body"));
    auto* bodyLayout = new QVBoxLayout(d->body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    d->title->setParent(d->body);
    d->text->setParent(d->body);
    bodyLayout->addWidget(d->title);
    bodyLayout->addSpacing(dpiScaledY(12));
    bodyLayout->addWidget(d->text);
    d->scroll = new QScrollArea(this);
    d->scroll->setObjectName(QStringLiteral("ZezInfoMessage_Scroll"));
    d->scroll->setFrameShape(QFrame::NoFrame);
    d->scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets the scroll area size the body to its viewport, so the labels follow the card's width.
    d->scroll->setWidgetResizable(true);
    d->scroll->setFocusPolicy(Qt::NoFocus);
    d->scroll->setWidget(d->body);
    // The card's white shows through (the scroll area would fill both with the window colour).
    d->scroll->viewport()->setAutoFillBackground(false);
    // Must come after setWidget, which turns auto-fill on for the widget it takes.
    d->body->setAutoFillBackground(false);
    layout->addWidget(d->scroll);
    layout->addSpacing(dpiScaledY(24));
    // A layout of its own for the answers: its size hint gives the height of all rows at once,
    // which fitInto and heightForWidth both need.
    d->buttonRows = new QVBoxLayout;
    d->buttonRows->setContentsMargins(0, 0, 0, 0);
    d->buttonRows->setSpacing(0);
    auto* okRow = new QHBoxLayout;
    okRow->setContentsMargins(0, 0, 0, 0);
    okRow->addStretch();
    okRow->addWidget(d->okButton);
    okRow->addStretch();
    d->buttonRows->addLayout(okRow);
    layout->addLayout(d->buttonRows);
}

ZezInfoMessage::~ZezInfoMessage() = default;

void ZezInfoMessage::setTitle(const QString& title)
{
    if (!title.isEmpty())
        d->title->setText(title);
}

QString ZezInfoMessage::title() const
{
    return d->title->text();
}

void ZezInfoMessage::setText(const QString& text)
{
    d->text->setText(text);
}

QString ZezInfoMessage::text() const
{
    return d->text->text();
}

void ZezInfoMessage::setButtons(const QStringList& captions)
{
    if (captions.isEmpty())
        return;
    d->okButton->hide();
    if (!d->closeButton) {
        d->closeButton = new diduda::IconedButton(QStringLiteral(":/resources/images/common/zez_button_close"), this);
        d->closeButton->setObjectName(QStringLiteral("ZezInfoMessage_CloseButton"));
        d->closeButton->setFixedSize(d->closeButton->imageSize());
        d->closeButton->setAccessibleName(QStringLiteral("Close button (x Symbol)"));
        d->closeButton->setAccessibleDescription(QStringLiteral("Close button (x Symbol)"));
        d->closeButton->setCursor(Qt::PointingHandCursor);
        connect(d->closeButton, &diduda::IconedButton::clicked, this, &ZezInfoMessage::reject);
        placeCloseButton(this, d->closeButton);
        d->closeButton->show();
    }
    // As many buttons to a row as fit whole in the card, each row centred: a long caption or a
    // fourth button starts a row of its own instead of squeezing the others together.
    const QMargins margins = layout()->contentsMargins();
    const int available = width() - margins.left() - margins.right();
    const int spacing = dpiScaledX(10);
    QHBoxLayout* row = nullptr;
    int used = 0;
    for (int i = 0; i < captions.size(); ++i) {
        diduda::FlatButton* button = boxlook::button(captions[i], this);
        button->setObjectName(QStringLiteral("ZezInfoMessage_Button%1").arg(i));
        connect(button, &diduda::FlatButton::clicked, this, [this, i] {
            // Once the card has its answer, a further click reports nothing. The index goes out
            // before accept, so receivers hear the choice before the card finishes.
            if (isFinished())
                return;
            emit buttonClicked(i);
            accept();
        });
        if (button->sizeHint().width() > available) {
            // A caption longer than the card ends in an ellipsis; the whole of it is the tip.
            const QMargins inner = button->contentsMargins();
            const int room = available - inner.left() - inner.right() - dpiScaledX(4);
            button->setText(QFontMetrics(button->font()).elidedText(captions[i], Qt::ElideRight, room));
            button->setToolTip(captions[i]);
            button->setAccessibleName(captions[i]);
        }
        // Measured after the shortening above, since the new text changes the size hint. The cap
        // keeps one button from claiming more than a full row.
        const int needed = std::min(button->sizeHint().width(), available);
        button->setMinimumWidth(std::max(button->minimumWidth(), needed));
        // With 300 available, spacing 10 and buttons of 120, 120 and 100, the first two use 120 +
        // 10 + 120 = 250; the third would make 360, so it starts a new row with used = 100.
        if (!row || used + spacing + needed > available) {
            if (row)
                d->buttonRows->addSpacing(dpiScaledY(10));
            row = new QHBoxLayout;
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(spacing);
            row->addStretch();
            row->addStretch();
            d->buttonRows->addLayout(row);
            used = needed;
        } else {
            used += spacing + needed;
        }
        // The last item is the trailing stretch; inserting before it keeps the buttons in caption
        // order between the two stretches.
        row->insertWidget(row->count() - 1, button);
    }
}

int ZezInfoMessagePrivate::bodyHeightFor(int cardWidth, const QMargins& margins) const
{
    const int width = cardWidth - margins.left() - margins.right();
    // bodyRoom is INT_MAX until fitInto has run, so before that the text gets its full height.
    return std::min(body->heightForWidth(width), bodyRoom);
}

void ZezInfoMessage::fitInto(const QSize& available)
{
    // Room for the title and text once the margins, the gap and the answers have theirs.
    const QMargins margins = layout()->contentsMargins();
    const int rest = margins.top() + margins.bottom() + dpiScaledY(24) + d->buttonRows->sizeHint().height();
    // At scale 1, a height of 600 with margins of 20 + 20 and answers 30 high gives rest = 94 and
    // room for 600 - 20 - 94 = 486. In very little space the room stays at 40, even if the card
    // then comes out too tall. It is set before the base class fits the card, so heightForWidth
    // already answers with the new limit.
    d->bodyRoom = std::max(dpiScaledY(40), available.height() - dpiScaledY(20) - rest);
    LayeredWidgetNG::fitInto(available);
}

bool ZezInfoMessage::hasHeightForWidth() const
{
    return true;
}

int ZezInfoMessage::heightForWidth(int width) const
{
    // Asks the body directly, because a scroll area does not pass on its content's height for a
    // width. The 24 is the gap the constructor puts above the answers and must stay equal to it
    // there and in fitInto.
    const QMargins margins = layout()->contentsMargins();
    return margins.top() + d->bodyHeightFor(width, margins) + dpiScaledY(24)
        + d->buttonRows->sizeHint().height() + margins.bottom();
}

duzi::base::Reply<bool>* ZezInfoMessage::showOver(QWidget* host)
{
    // In a window of its own it stays above the client's windows.
    if (showsInOwnWindow(host))
        setAttribute(Qt::WA_AlwaysStackOnTop);
    duzi::base::Reply<bool>* answer = LayeredWidgetNG::showOver(host);
    // Changing a window flag hides the widget, hence the second show; a window that already has
    // the flag is left alone.
    if (isWindow() && !(windowFlags() & Qt::WindowStaysOnTopHint)) {
        setWindowFlag(Qt::WindowStaysOnTopHint);
        show();
    }
    return answer;
}

void ZezInfoMessage::resizeEvent(QResizeEvent* event)
{
    LayeredWidgetNG::resizeEvent(event);
    // Only setButtons makes the cross, so a card with just Ok has none to move.
    if (d->closeButton)
        placeCloseButton(this, d->closeButton);
}

bool ZezInfoMessage::handlesKeys() const
{
    return true;
}

} // namespace ui::zez
