/*
 * Builds, measures and paints a chat row that shows an animated sticker. stickerRowSize works out
 * the row's size from plain data, while StickerMessageWidget lays out real widgets, so the two
 * have to agree on margins, spacings and the failure strip. The setters store their value in the
 * private object and then call its helpers, which derive margins, visibility and the places of the
 * time and the menu button from shared state such as grouped, hovered and errorWidget.
 * StickerImageWidget switches between spinner and player depending on whether the player holds a
 * valid animation.
 */
#include "ui/chatlog/StickerMessageWidget.h"
#include "ui/chatlog/StickerMessageWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/animation/Animation.h"
#include "diduda/animation/AnimationPlayer.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/Button.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/chatlog/MessageStateWidgets.h"
#include "ui/chatlog/UsernameWidget.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::chatlog {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

// Builds a real MessageErrorWidget when a key is first asked for, so it needs a running
// QApplication and the GUI thread. The result is at least one chat line: a line of 18 and a strip
// of 20 give 20, a line of 24 and the same strip give 24.
int stickerFailureStripHeight(FontScale scale)
{
    // The strip's icon is taller than a chat line at the small scales: the row counts what the strip
    // really takes, measured once per scale and screen.
    static QHash<QPair<int, int>, int> heights;
    // dpiScaledY(100) represents the screen's scaling in the key: when the factor changes, the key
    // changes with it and the strip is measured again.
    const QPair<int, int> key(int(scale), dpiScaledY(100));
    auto found = heights.constFind(key);
    if (found == heights.constEnd()) {
        MessageErrorWidget strip;
        strip.setFontScale(scale);
        strip.setText(QCoreApplication::translate("General", "Send failed"));
        // insert returns an iterator to the new entry, so the return below needs no second lookup.
        found = heights.insert(key, strip.sizeHint().height());
    }
    return std::max(metrics::lineHeight(scale), found.value());
}

namespace {

// Shared by the constructor and changeEvent, so a language change gives the button the same text a
// new row would get.
QString stickerButtonText()
{
    return QCoreApplication::translate("General", "Get sticker");
}

} // namespace

// Adds up the row from top to bottom. At a scaling of 1, with a row margin of 3, a name line of 18
// and a sticker 100 high, an ungrouped row is 4 + 3 + 18 + 100 + 3 = 128. Grouped, the name counts
// 0 and the row margin replaces the 4: 3 + 3 + 0 + 100 + 3 = 109. A failed row adds the strip. The
// width is passed through unchanged.
QSize stickerRowSize(const StickerRowData& data)
{
    const int top = data.grouped ? metrics::rowMargin(data.fontScale) : dpiScaledY(4);
    const int name = data.grouped ? 0 : metrics::lineHeight(data.fontScale);
    const int failure = data.actionFailed ? stickerFailureStripHeight(data.fontScale) : 0;
    return QSize(data.width,
        top + dpiScaledY(3) + name + metrics::stickerSize(data.fontScale).height()
            + metrics::rowMargin(data.fontScale) + failure);
}

// ---- StickerImageWidget

StickerImageWidget::StickerImageWidget(FontScale scale, QWidget* parent)
    : QWidget(parent)
    , fontScale(scale)
{
    loadingWidget = new ImageLoadingWidget(this);
    player = new diduda::animation::AnimationPlayer(metrics::stickerSize(scale), this);
    player->setSkeletonEnabled(true);
    // Hidden from the start, so the spinner stands alone until valid data arrives.
    player->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(loadingWidget);
    layout->addWidget(player);
}

StickerImageWidget::~StickerImageWidget() = default;

// Has to run after a change of the animation or the scale; setSticker and setFontScale both end
// with it. The fixed size is the same in both states, so the row does not jump when the spinner
// gives way to the sticker.
void StickerImageWidget::updateImage()
{
    const QSize size = metrics::stickerSize(fontScale);
    setFixedSize(size);
    if (player->hasValidAnimation()) {
        player->setFixedSize(size);
        player->show();
        loadingWidget->hide();
    } else {
        player->hide();
        loadingWidget->show();
    }
}

// The frame count is read before data is moved into the player, because the pointer is empty
// afterwards. With 30 frames a saved frame 40 becomes 29; with null or invalid data the count is 0
// and the frame becomes 0.
void StickerImageWidget::setSticker(std::shared_ptr<diduda::animation::Animation> data, int frame)
{
    // A frame saved for other data may lie past this one's end.
    const int frames = data && data->isValid() ? data->frameCount() : 0;
    player->setAnimation(std::move(data));
    // std::max keeps the upper bound at 0 or above; std::clamp is undefined when the upper bound
    // lies below the lower one.
    player->setCurrentFrame(std::clamp(frame, 0, std::max(frames - 1, 0)));
    updateImage();
}

void StickerImageWidget::setFontScale(FontScale scale)
{
    fontScale = scale;
    updateImage();
}

int StickerImageWidget::currentFrame() const
{
    return player->currentFrame();
}

// ---- StickerMessageWidget

StickerMessageWidgetPrivate::StickerMessageWidgetPrivate(StickerMessageWidget* q)
    : q(q)
{
}

// The margins depend on four inputs, so the code that changes the avatar's hiding, the grouping,
// the font scale or the layout direction calls this again.
void StickerMessageWidgetPrivate::updateMargins()
{
    row->setContentsMargins(senderRowMargins(avatarHidden, grouped, fontScale, q->layoutDirection()));
}

// A grouped row has no name line, so its time goes to the top of the button column and shows while
// hovered. In other rows the time ends the name line and stays visible. Calling this again with
// the same state gives the same layout.
void StickerMessageWidgetPrivate::placeTimeLabel()
{
    const QMargins margins = buttonColumn->contentsMargins();
    // Out of both places first: a layout that takes a widget from another one complains.
    if (QLayout* nameLine = username->layout())
        nameLine->removeWidget(timeLabel);
    buttonColumn->removeWidget(timeLabel);
    if (grouped) {
        buttonColumn->insertWidget(0, timeLabel);
        // The bottom margin equals the label's height and balances the label on top, so the button
        // stays centred beside the sticker. The label must have its new fixed height before this
        // line reads it.
        buttonColumn->setContentsMargins(margins.left(), margins.top(), margins.right(), timeLabel->height());
        timeLabel->setVisible(hovered);
    } else {
        username->addTrailingWidget(timeLabel);
        buttonColumn->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
        timeLabel->show();
    }
}

// The menu button is in no layout, so it is placed by hand from the bottom right corner, and again
// whenever the row is resized. At a scaling of 1, a row 600 wide and a button 24 wide give x = 600
// - 24 - 12 = 564.
void StickerMessageWidgetPrivate::placeMenuButton()
{
    menuButton->move(q->width() - menuButton->width() - dpiScaledX(12),
        q->height() - menuButton->height() - dpiScaledY(1));
}

void StickerMessageWidgetPrivate::updateMenuButton()
{
    // The menu gives way to the failure strip. This reads errorWidget, so the pointer has to be up
    // to date before the call.
    menuButton->setVisible(hovered && !errorWidget);
    if (menuButton->isVisible())
        menuButton->raise();
}

StickerMessageWidget::StickerMessageWidget(QWidget* parent)
    : SenderRowWidget(parent)
    , d(std::make_unique<StickerMessageWidgetPrivate>(this))
{
    d->highlightIcon = cachedSvgPixmap(QStringLiteral(":/resources/images/common/system_msg_highlight.svg"),
        dpiScaledSize(QSize(20, 20)), Qt::transparent);
    // With this policy Qt reports a right click through customContextMenuRequested; the avatar and
    // the menu button emit the same signal below, so one handler can serve all three.
    setContextMenuPolicy(Qt::CustomContextMenu);

    d->avatar = new AvatarWidget(d->fontScale, this);
    d->username = new UsernameWidget(ui::chatlog::StickerSenderName, d->fontScale, this);
    setSenderParts(d->username, d->avatar);

    d->timeLabel = createSenderTimeLabel(ui::chatlog::MediaTime, d->fontScale, this);
    // Fixed, because placeTimeLabel copies this height into the margin of the button column.
    d->timeLabel->setFixedHeight(metrics::secondaryLineHeight(d->fontScale));

    d->image = new StickerImageWidget(d->fontScale, this);

    d->getStickerButton = new Button(ui::chatlog::StickerAction, d->fontScale, this);
    d->getStickerButton->setText(stickerButtonText());
    d->getStickerButton->setBorderVisible(false);
    d->getStickerButton->setBackgroundColors(
        diduda::StateColors(QColor("#5AB9FB"), QColor("#71C5FF"), QColor("#51B0F2"), QColor("#5AB9FB")));
    d->getStickerButton->setTextColors(diduda::StateColors(Qt::white));
    // Hidden until enterEvent decides whether the sticker is offered.
    d->getStickerButton->hide();

    d->menuButton = createShowMenuButton(this);
    d->menuButton->hide();

    d->username->addTrailingWidget(d->timeLabel);

    d->buttonColumn = new QVBoxLayout;
    d->buttonColumn->setContentsMargins(0, 0, 0, 0);
    d->buttonColumn->setSpacing(0);
    // The stretches above and below keep the button vertically centred beside the sticker.
    d->buttonColumn->addStretch();
    d->buttonColumn->addWidget(d->getStickerButton);
    d->buttonColumn->addStretch();

    auto* stickerLine = new QHBoxLayout;
    stickerLine->setContentsMargins(0, 0, 0, 0);
    stickerLine->setSpacing(dpiScaledX(20));
    stickerLine->addWidget(d->image);
    stickerLine->addLayout(d->buttonColumn);
    // Takes the spare width, so the sticker and its button stay together at the leading side.
    stickerLine->addStretch();

    d->body = new QVBoxLayout;
    d->body->setContentsMargins(0, 0, 0, 0);
    d->body->setSpacing(dpiScaledY(3));
    d->body->setAlignment(Qt::AlignTop);
    d->body->addWidget(d->username);
    d->body->addLayout(stickerLine);

    d->row = new QHBoxLayout;
    d->row->setSpacing(0);
    d->row->addWidget(d->avatar, 0, Qt::AlignTop);
    d->row->addLayout(d->body);
    d->row->addStretch();

    // The root stacks the avatar row over the place where setActionFailed adds the retry strip.
    d->root = new QVBoxLayout(this);
    d->root->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 16, 0)));
    d->root->setSpacing(0);
    d->root->addLayout(d->row);
    d->updateMargins();

    // A child's geometry is in its parent's coordinates, which is what customContextMenuRequested
    // carries, so the menu opens at the centre of what was clicked.
    connect(d->avatar, &AvatarWidget::clicked, this,
        [this] { emit customContextMenuRequested(d->avatar->geometry().center()); });
    connect(d->menuButton, &diduda::FlatButton::clicked, this,
        [this] { emit customContextMenuRequested(d->menuButton->geometry().center()); });
    connect(d->getStickerButton, &Button::clicked, this, [this] { emit stickerButtonClicked(); });
}

StickerMessageWidget::~StickerMessageWidget() = default;

void StickerMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int StickerMessageWidget::localId() const
{
    return d->localId;
}

// The same scale again is a no-op, which spares the relayout. The label's height is set before
// placeTimeLabel, which copies it into a margin.
void StickerMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->avatar->setFontScale(scale);
    d->image->setFontScale(scale);
    d->getStickerButton->setFontScale(scale);
    d->username->setFontScale(scale);
    d->timeLabel->setFixedHeight(metrics::secondaryLineHeight(scale));
    d->timeLabel->setFont(ui::chatlog::chatFont(ui::chatlog::MediaTime, scale));
    d->placeTimeLabel();
    d->updateMargins();
    if (d->errorWidget)
        d->errorWidget->setFontScale(scale);
}

void StickerMessageWidget::setTime(const QString& text, const QString& toolTip)
{
    d->timeLabel->setText(text);
    d->timeLabel->setToolTip(toolTip);
}

void StickerMessageWidget::setSticker(std::shared_ptr<diduda::animation::Animation> data, int frame)
{
    d->image->setSticker(std::move(data), frame);
}

void StickerMessageWidget::setBackgroundStyle(MessageBackgroundStyle style)
{
    d->backgroundStyle = style;
    update();
}

// Hiding the avatar and grouping are independent reasons for it to be absent: showing it again
// here has no effect while the row is grouped.
void StickerMessageWidget::setAvatarHidden(bool hidden)
{
    d->avatarHidden = hidden;
    d->avatar->setVisible(!d->avatarHidden && !d->grouped);
    d->updateMargins();
}

// The grouped flag is stored first, since updateMargins and placeTimeLabel both read it.
void StickerMessageWidget::setGroupedWithPrevious(bool grouped)
{
    d->grouped = grouped;
    d->username->setVisible(!grouped);
    d->avatar->setVisible(!d->avatarHidden && !grouped);
    d->updateMargins();
    d->placeTimeLabel();
}

// The strip exists exactly while the row is failed, so a non-null errorWidget doubles as the
// failed state. Repeating the current state neither builds a second strip nor removes anything.
void StickerMessageWidget::setActionFailed(bool failed)
{
    if (d->errorWidget) {
        if (!failed) {
            // close() hides the strip at once, while deleteLater() leaves the object alive until
            // control returns to the event loop, so a call made from the strip's own
            // retryRequested does not destroy it in mid-signal. The pointer is cleared now,
            // because updateMenuButton tests it below.
            d->errorWidget->close();
            d->errorWidget->deleteLater();
            d->errorWidget = nullptr;
        }
    } else if (failed) {
        d->errorWidget = new MessageErrorWidget(this);
        d->errorWidget->setFontScale(d->fontScale);
        d->errorWidget->setMinimumWidth(dpiScaledX(170));
        d->root->addWidget(d->errorWidget, 0, Qt::AlignRight);
        connect(
            d->errorWidget, &MessageErrorWidget::retryRequested, this, &StickerMessageWidget::retryRequested);
    }
    d->placeMenuButton();
    d->updateMenuButton();
}

// Without a strip the text is dropped, not remembered: call setActionFailed(true) first.
void StickerMessageWidget::setActionFailedText(const QString& text)
{
    if (d->errorWidget)
        d->errorWidget->setText(text);
}

void StickerMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    // Clears marked text in the name, so that it does not remain beside a selected row.
    if (selected)
        d->username->clearSelection();
    update();
}

int StickerMessageWidget::stickerFrame() const
{
    return d->image->currentFrame();
}

// When the pointer is already over the row no new enterEvent comes, so the button is brought up to
// date here. An empty function counts as offered and is not called.
void StickerMessageWidget::setGetStickerOffered(std::function<bool()> offered)
{
    d->getStickerOffered = std::move(offered);
    if (d->hovered)
        d->getStickerButton->setVisible(!d->getStickerOffered || d->getStickerOffered());
}

void StickerMessageWidget::enterEvent(QEvent* event)
{
    d->hovered = true;
    // An ungrouped row shows its time permanently in the name line, so hovering changes the label
    // in grouped rows alone.
    if (d->grouped)
        d->timeLabel->show();
    d->getStickerButton->setVisible(!d->getStickerOffered || d->getStickerOffered());
    d->updateMenuButton();
    update();
    QWidget::enterEvent(event);
}

void StickerMessageWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    if (d->grouped)
        d->timeLabel->hide();
    d->getStickerButton->hide();
    d->updateMenuButton();
    update();
    QWidget::leaveEvent(event);
}

void StickerMessageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintRowBackground(painter, d->selected, d->backgroundStyle, d->hovered, d->grouped, d->highlightIcon);
    // Ended before the base class runs, since a widget cannot have two active painters at once.
    painter.end();
    QWidget::paintEvent(event);
}

// The button may take half of the row: a row 401 wide gives a limit of 200. A limit of 0 skips the
// refit.
void StickerMessageWidget::resizeEvent(QResizeEvent* event)
{
    const int limit = width() / 2;
    d->getStickerButton->setWidthLimit(limit);
    // The limit alone does not shrink a button fitted earlier; fitting again keeps it inside the row.
    if (limit > 0 && d->getStickerButton->width() > limit)
        d->getStickerButton->setText(d->getStickerButton->text());
    d->placeMenuButton();
    QWidget::resizeEvent(event);
}

// The button's text was translated when it was set, so it has to be fetched again for a new
// language. The margins take the layout direction as an input and are computed again when it
// flips.
void StickerMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->getStickerButton->setText(stickerButtonText());
    if (event->type() == QEvent::LayoutDirectionChange)
        d->updateMargins();
    QWidget::changeEvent(event);
}

} // namespace ui::chatlog
