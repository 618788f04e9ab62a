/*
 * Builds the chat row of a virtual gift and measures its size without creating the row.
 * buildGiftText turns a translated template into a document with coloured names and badge strips;
 * giftRowSize runs it on a throwaway document and rebuild runs it on the one shown, so measured
 * and displayed text come from the same steps. Changes to the sentence, direct or through a badge
 * controller, are joined into one rebuild on a later pass of the event loop. The spacings stand
 * both in the constructor's layouts and in giftRowSize and must change together.
 */
#include "ui/chatlog/GiftMessageWidget.h"
#include "ui/chatlog/GiftMessageWidget_p.h"

#include "diduda/Separator.h"
#include "duzi/utils/TextUtils.h"
#include "ui/chatlog/Button.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/GiftImageWidget.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/chatlog/PixmapControllers.h"
#include "ui/chatlog/ThanksGiftBlock.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::chatlog {

using core::chatlog::messages::Gift;
using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

constexpr int thanksLeftGiftId = 1701;
constexpr int thanksRightGiftId = 1702;

// The macro only marks the text for the translation tools; giftTemplate translates it at run time
// under the same context. The br tag is a split mark for buildGiftText, not markup. A translation
// must keep the placeholders but may reorder them.
const char* const giftToRoomTemplate
    = QT_TRANSLATE_NOOP("Gifts", "%%user_from%% sent the room <br>a %%gift%%!");
const char* const giftToUserTemplate
    = QT_TRANSLATE_NOOP("Gifts", "%%user_from%% sent %%user_to%% <br>a %%gift%%!");
const char* const giftUnnamedTemplate
    = QT_TRANSLATE_NOOP("Gifts", "%%user_from%% sent %%user_to%% <br>a gift!");

// ToMe reads like ToUser, and an empty gift name there takes the wording without the gift
// placeholder. Other subtypes give an empty string, from which buildGiftText inserts nothing.
QString giftTemplate(Gift::Subtype subtype, const QString& giftName)
{
    switch (subtype) {
    case Gift::Subtype::ToRoom:
        return QCoreApplication::translate("Gifts", giftToRoomTemplate);
    case Gift::Subtype::ToUser:
    case Gift::Subtype::ToMe:
        return QCoreApplication::translate(
            "Gifts", giftName.isEmpty() ? giftUnnamedTemplate : giftToUserTemplate);
    default:
        return {};
    }
}

// Shared by the button and giftRowSize, so the height is measured on the text the button shows.
QString whatsThisText()
{
    return QCoreApplication::translate("Gifts", "What's this?");
}

// Width left for the sentence, caption and button once the side margins, the picture and the gap
// set in the constructor are taken off. Unscaled, a row of 500 with a picture 100 wide leaves 500
// - 30 - 30 - 100 - 24 = 316.
int giftTextColumnWidth(int rowWidth, FontScale scale)
{
    return rowWidth - dpiScaledX(30) - dpiScaledX(30) - metrics::giftImageSize(scale).width()
        - dpiScaledX(24);
}

// Size in layout units instead of stored pixels: 36 by 36 pixels at a ratio of 2 count as 18 by
// 18.
QSize deviceIndependentSize(const QPixmap& pixmap)
{
    const qreal ratio = pixmap.devicePixelRatio();
    return QSize(qRound(pixmap.width() / ratio), qRound(pixmap.height() / ratio));
}

// Puts the strip at the cursor as an inline image. The document finds it by name, so two strips in
// one document need different names, or the second would replace the first.
void insertBadgeStrip(QTextCursor& cursor, const QPixmap& strip, const QString& name)
{
    if (strip.isNull())
        return;
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), strip);
    // A no-break space parts the strip from the name without being a place to wrap.
    cursor.insertText(QString(QChar(0x00A0)));
    QTextImageFormat image;
    image.setName(name);
    const QSize size = deviceIndependentSize(strip);
    image.setWidth(size.width());
    image.setHeight(size.height());
    image.setVerticalAlignment(QTextCharFormat::AlignBottom);
    cursor.insertImage(image);
}

} // namespace

// Draws achievement, then flair, from left to right on a transparent strip one chat line high,
// both centred in the height. Unscaled, pictures 18 and 16 wide give 1 + 18 + 4 + 16 = 39; a lone
// picture gets no gap, so 18 gives 19.
QPixmap composeBadgePixmap(FontScale scale, const QPixmap& achievement, const QPixmap& flair)
{
    if (achievement.isNull() && flair.isNull())
        return QPixmap();
    const QMargins margins = dpiScaledMargins(QMargins(1, 0, 0, 0));
    const int gap = dpiScaledX(4);
    const QSize achievementSize = achievement.isNull() ? QSize(0, 0) : deviceIndependentSize(achievement);
    const QSize flairSize = flair.isNull() ? QSize(0, 0) : deviceIndependentSize(flair);
    int contentWidth = achievementSize.width();
    if (contentWidth > 0 && !flair.isNull())
        contentWidth += gap;
    contentWidth += flairSize.width();
    const QSize stripSize(contentWidth + margins.left() + margins.right(), metrics::lineHeight(scale));
    const qreal ratio = ui::helpers::devicePixelRatio();
    // The buffer holds device pixels, while the ratio set before the painter starts lets the
    // drawing below use layout units. A strip of 39 by 20 at ratio 2 is stored as 78 by 40.
    QPixmap strip(QSize(qRound(stripSize.width() * ratio), qRound(stripSize.height() * ratio)));
    strip.fill(Qt::transparent);
    strip.setDevicePixelRatio(ratio);
    QPainter painter(&strip);
    int x = margins.left();
    const int inner = stripSize.height() - margins.top() - margins.bottom();
    if (!achievement.isNull()) {
        painter.drawPixmap(
            QRect(QPoint(x, (inner - achievementSize.height()) / 2 + margins.top()), achievementSize),
            achievement);
        x += achievementSize.width() + gap;
    }
    if (!flair.isNull())
        painter.drawPixmap(
            QRect(QPoint(x, (inner - flairSize.height()) / 2 + margins.top()), flairSize), flair);
    return strip;
}

// Turns each part of the template between split marks into a text block. In "a %%gift%%!" the scan
// finds the key at 2, writes "a ", then the gift name, goes on at 2 + 8 = 10 and writes "!".
void buildGiftText(QTextDocument* document, Gift::Subtype subtype, const QString& giftName,
    const QString& senderName, const QColor& senderColor, const QPixmap& senderAchievement,
    const QPixmap& senderFlair, const QString& recipientName, const QColor& recipientColor,
    const QPixmap& recipientAchievement, const QPixmap& recipientFlair, FontScale scale)
{
    resetDocument(document, scale);
    QTextCharFormat plain;
    plain.setFont(ui::chatlog::chatFont(ui::chatlog::GiftText, scale));
    plain.setForeground(colors::dark90());
    auto nameFormat = [scale](const QColor& color) {
        QTextCharFormat format;
        format.setFont(ui::chatlog::chatFont(ui::chatlog::GiftUserName, scale));
        format.setForeground(QBrush(color));
        return format;
    };
    const QLatin1String fromKey("%%user_from%%");
    const QLatin1String toKey("%%user_to%%");
    const QLatin1String giftKey("%%gift%%");
    // Each placeholder is filled once, at its first place in the template, in a single pass: a
    // value that itself holds a placeholder is written as it stands.
    bool fromDone = false;
    bool toDone = false;
    bool giftDone = false;
    QTextCursor cursor(document);
    const QStringList parts = giftTemplate(subtype, giftName).simplified().split(QStringLiteral("<br>"));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        const QString& part = parts.at(i);
        int from = 0;
        while (from < part.size()) {
            int next = -1;
            QLatin1String key("");
            // Finds the nearest placeholder still to be filled, whatever its kind; one already
            // filled is passed over, so a repeat in the template stays as text.
            for (const QLatin1String& candidate : { fromKey, toKey, giftKey }) {
                const bool done = (candidate == fromKey && fromDone) || (candidate == toKey && toDone)
                    || (candidate == giftKey && giftDone);
                if (done)
                    continue;
                const int at = part.indexOf(candidate, from);
                if (at >= 0 && (next < 0 || at < next)) {
                    next = at;
                    key = candidate;
                }
            }
            if (next < 0) {
                cursor.insertText(part.mid(from), plain);
                break;
            }
            if (next > from)
                cursor.insertText(part.mid(from, next - from), plain);
            if (key == fromKey) {
                // Each name in its own isolate: an override in it cannot turn the sentence.
                cursor.insertText(duzi::utils::displayedText(senderName), nameFormat(senderColor));
                // The strip's no-break space takes the cursor's current format, which would
                // otherwise still be the name's font and colour.
                cursor.setCharFormat(plain);
                insertBadgeStrip(cursor, composeBadgePixmap(scale, senderAchievement, senderFlair),
                    QStringLiteral("sender_username_icons"));
                fromDone = true;
            } else if (key == toKey) {
                cursor.insertText(duzi::utils::displayedText(recipientName), nameFormat(recipientColor));
                cursor.setCharFormat(plain);
                insertBadgeStrip(cursor, composeBadgePixmap(scale, recipientAchievement, recipientFlair),
                    QStringLiteral("receiver_username_icons"));
                toDone = true;
            } else {
                cursor.insertText(duzi::utils::displayedText(giftName), nameFormat(colors::giftName()));
                giftDone = true;
            }
            from = next + key.size();
        }
    }
}

// Adds up the same margins, fonts and sentence the widget uses; the taller column decides.
// Unscaled, with a picture 100 high, a sentence of 40, no caption and a button of 20, the text
// column is 12 + 5 + 40 + 9 + 20 + 16 = 102 and the picture column 100 + 16 + 12 = 128, so the row
// is 1 + 128 + 1 = 130, plus the thanks block for ToMe.
QSize giftRowSize(Gift::Subtype subtype, const QString& giftName, const QString& senderName,
    const QPixmap& senderAchievement, const QPixmap& senderFlair, const QString& recipientName,
    const QPixmap& recipientAchievement, const QPixmap& recipientFlair, const QString& messageText,
    FontScale scale, int width)
{
    const QSize picture = metrics::giftImageSize(scale);
    const int pictureColumn = picture.height() + dpiScaledY(16) + dpiScaledY(12);
    const int textWidth = giftTextColumnWidth(width, scale);
    QScopedPointer<QTextDocument> sentence(createMessageDocument(nullptr));
    // Invalid colours will do here, as colour does not affect the layout.
    buildGiftText(sentence.data(), subtype, giftName, senderName, QColor(), senderAchievement, senderFlair,
        recipientName, QColor(), recipientAchievement, recipientFlair, scale);
    sentence->setTextWidth(textWidth);
    const int buttonHeight
        = Button::sizeForText(whatsThisText(), textWidth, ui::chatlog::GiftAction, scale).height();
    // Measured in the font the label shows it in.
    const int messageHeight = messageText.isEmpty()
        ? 0
        : QFontMetrics(ui::chatlog::chatFont(ui::chatlog::GiftCaption, scale))
              .boundingRect(QRect(0, 0, textWidth, 16777215), Qt::TextWordWrap, messageText)
              .height();
    // The sentence height is cut to whole pixels as in rebuild and eventFilter. The caption brings
    // its gap of 9 only when it has a height, as the layout gives a hidden label no spacing.
    const int textColumn = dpiScaledY(12) + dpiScaledY(5) + int(sentence->size().height())
        + (messageHeight > 0 ? messageHeight + dpiScaledY(9) : 0) + dpiScaledY(9) + buttonHeight
        + dpiScaledY(16);
    const int thanks = subtype == Gift::Subtype::ToMe
        ? ThanksGiftBlock::calculateSize(senderName, scale, width).height()
        : 0;
    return QSize(width, thanks + dpiScaledY(1) + std::max(textColumn, pictureColumn) + dpiScaledY(1));
}

GiftMessageWidgetPrivate::GiftMessageWidgetPrivate(GiftMessageWidget* q)
    : q(q)
{
}

// Keeps the browser as tall as its text: a new width wraps the document again and fixes the height
// to the result. Only width changes count, because setting the height causes a resize of its own.
// Returning false lets the browser handle the event too.
bool GiftMessageWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textBrowser && event->type() == QEvent::Resize) {
        auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width()) {
            textBrowser->document()->setTextWidth(resize->size().width());
            textBrowser->setFixedHeight(int(textBrowser->document()->size().height()));
        }
    }
    return false;
}

// Joins a burst of setter calls into one rebuild: the first starts a zero timer, and later ones
// return until it has run. With this object as context, the timer does not fire once the object is
// gone.
void GiftMessageWidgetPrivate::queueRebuild()
{
    if (rebuildPending)
        return;
    rebuildPending = true;
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

void GiftMessageWidgetPrivate::rebuild()
{
    setDocumentLayoutDirection(
        textBrowser->document(), textBrowser->layoutDirection(), ParagraphDirection::Row);
    buildGiftText(textBrowser->document(), subtype, giftName, senderName, senderColor,
        senderAchievement->pixmap(), senderFlair->pixmap(), recipientName, recipientColor,
        recipientAchievement->pixmap(), recipientFlair->pixmap(), fontScale);
    // New text at an unchanged width gives eventFilter no width change to act on, so the height is
    // set here too.
    textBrowser->document()->setTextWidth(textBrowser->width());
    textBrowser->setFixedHeight(int(textBrowser->document()->size().height()));
    rebuildPending = false;
}

int GiftMessageWidgetPrivate::textColumnWidth(int rowWidth) const
{
    return giftTextColumnWidth(rowWidth, fontScale);
}

void GiftMessageWidgetPrivate::placeCaption()
{
    // The caption starts at the edge the row reads from, as the line above it does, whatever the
    // script the sender wrote it in.
    const Qt::Alignment side = q->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // AlignAbsolute stops Qt from mirroring left and right for right-to-left text, which would
    // undo the side chosen above.
    messageLabel->setAlignment(side | Qt::AlignAbsolute | Qt::AlignVCenter);
}

// Stacks separator, content, thanks block and separator; content holds the picture beside a column
// of sentence, caption and button. The margins and spacings here are the numbers giftRowSize adds
// up.
GiftMessageWidget::GiftMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<GiftMessageWidgetPrivate>(this))
{
    d->textBrowser = new QTextBrowser(this);
    d->textBrowser->setOpenLinks(false);
    d->textBrowser->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d->textBrowser->setTextInteractionFlags(Qt::NoTextInteraction);
    d->textBrowser->setFocusPolicy(Qt::NoFocus);
    d->textBrowser->setDocument(createMessageDocument(d->textBrowser));
    d->textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->textBrowser->verticalScrollBar()->setEnabled(false);
    d->textBrowser->horizontalScrollBar()->setEnabled(false);
    d->textBrowser->viewport()->setContentsMargins(0, 0, 0, 0);
    d->textBrowser->viewport()->setAutoFillBackground(false);
    d->textBrowser->setFrameStyle(QFrame::NoFrame);
    d->textBrowser->setContentsMargins(0, 0, 0, 0);
    d->textBrowser->installEventFilter(d.get());

    d->giftImage = new GiftImageWidget(defaultFontScale, this);
    d->giftImage->setCursor(Qt::PointingHandCursor);

    d->messageLabel = new QLabel(this);
    // The sender writes it: shown as the characters typed, never as markup.
    d->messageLabel->setTextFormat(Qt::PlainText);
    d->messageLabel->setFont(ui::chatlog::chatFont(ui::chatlog::GiftCaption, d->fontScale));
    d->messageLabel->setWordWrap(true);
    QPalette palette = d->messageLabel->palette();
    palette.setColor(QPalette::WindowText, colors::secondaryText());
    d->messageLabel->setPalette(palette);
    d->messageLabel->hide();
    d->placeCaption();

    d->whatsThisButton = new Button(ui::chatlog::GiftAction, defaultFontScale, this);
    d->whatsThisButton->setText(whatsThisText());

    d->content = new QWidget(this);
    auto* contentLayout = new QHBoxLayout(d->content);
    contentLayout->setContentsMargins(dpiScaledMargins(QMargins(30, 12, 30, 16)));
    contentLayout->setSpacing(dpiScaledX(24));
    d->giftImage->setParent(d->content);
    contentLayout->addWidget(d->giftImage, 0, Qt::AlignTop);
    auto* textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(dpiScaledMargins(QMargins(0, 5, 0, 0)));
    textColumn->setSpacing(dpiScaledY(9));
    d->textBrowser->setParent(d->content);
    d->messageLabel->setParent(d->content);
    d->whatsThisButton->setParent(d->content);
    textColumn->addWidget(d->textBrowser);
    textColumn->addWidget(d->messageLabel);
    textColumn->addWidget(d->whatsThisButton, 0, Qt::AlignLeft);
    // Takes the spare height when the picture is the taller column, so the text stays at the top.
    textColumn->addStretch();
    contentLayout->addLayout(textColumn);

    // Sits outside content, so it spans the full row without the side margins; giftRowSize
    // measures it at the row's width for that reason. It stays hidden until setSubtype asks for
    // it.
    d->thanksBlock = new ThanksGiftBlock(thanksLeftGiftId, thanksRightGiftId, defaultFontScale, this);
    d->thanksBlock->hide();
    connect(d->thanksBlock, &ThanksGiftBlock::leftGiftButtonClicked, this,
        [this] { emit sendGiftToUserClicked(thanksLeftGiftId); });
    connect(d->thanksBlock, &ThanksGiftBlock::rightGiftButtonClicked, this,
        [this] { emit sendGiftToUserClicked(thanksRightGiftId); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto addSeparator = [this, layout] {
        auto* line = new diduda::Separator(this);
        line->setFixedHeight(dpiScaledY(1));
        line->setColor(colors::separator());
        line->setContentsMargins(dpiScaledMargins(QMargins(10, 0, 10, 0)));
        layout->addWidget(line);
    };
    addSeparator();
    layout->addWidget(d->content);
    layout->addWidget(d->thanksBlock);
    addSeparator();

    d->senderAchievement = new AchievementPixmapController(this);
    d->recipientAchievement = new AchievementPixmapController(this);
    d->senderFlair = new FlairPixmapController(this);
    d->recipientFlair = new FlairPixmapController(this);
    // A strip takes room in the sentence, so a new badge picture can wrap it onto another line.
    // Listeners learn through sizeHintChanged that a height measured before may no longer hold.
    auto pictureArrived = [this] {
        d->queueRebuild();
        emit sizeHintChanged();
    };
    for (AchievementPixmapController* controller : { d->senderAchievement, d->recipientAchievement })
        connect(controller, &AchievementPixmapController::pixmapChanged, this, pictureArrived);
    for (FlairPixmapController* controller : { d->senderFlair, d->recipientFlair })
        connect(controller, &FlairPixmapController::pixmapChanged, this, pictureArrived);
    connect(d->giftImage, &GiftImageWidget::clicked, this, &GiftMessageWidget::replyGiftStoreClicked);
    connect(
        d->whatsThisButton, &diduda::FlatButton::clicked, this, &GiftMessageWidget::whatsThisButtonClicked);
}

// Defined here, where the private class is complete, as the unique_ptr needs to delete it. It goes
// before the children do, and Qt then drops it as the browser's event filter.
GiftMessageWidget::~GiftMessageWidget() = default;

void GiftMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int GiftMessageWidget::localId() const
{
    return d->localId;
}

// The early return spares a reload, since GiftImageWidget reloads even for an unchanged scale. The
// browser gets no call of its own: rebuild reads the stored scale.
void GiftMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->giftImage->setFontScale(scale);
    d->senderAchievement->setFontScale(scale);
    d->recipientAchievement->setFontScale(scale);
    d->senderFlair->setFontScale(scale);
    d->recipientFlair->setFontScale(scale);
    d->whatsThisButton->setFontScale(scale);
    d->messageLabel->setFont(ui::chatlog::chatFont(ui::chatlog::GiftCaption, scale));
    d->thanksBlock->setFontScale(scale);
    d->queueRebuild();
}

void GiftMessageWidget::setGiftId(int giftId)
{
    d->giftImage->setGift(giftId);
}

void GiftMessageWidget::setGiftName(const QString& name)
{
    d->giftName = name;
    d->queueRebuild();
}

// Shows the thanks block for ToMe only. Its height comes from the name and width held at this
// moment; resizeEvent works it out again for a new width.
void GiftMessageWidget::setSubtype(Gift::Subtype subtype)
{
    d->subtype = subtype;
    d->thanksBlock->setVisible(subtype == Gift::Subtype::ToMe);
    if (subtype == Gift::Subtype::ToMe)
        d->thanksBlock->setFixedHeight(
            ThanksGiftBlock::calculateSize(d->senderName, d->fontScale, width()).height());
    d->queueRebuild();
}

void GiftMessageWidget::setUsername(const QString& name)
{
    d->senderName = name;
    d->thanksBlock->setUserName(name);
    d->queueRebuild();
}

void GiftMessageWidget::setUsernameColor(const QColor& color)
{
    d->senderColor = color;
    d->queueRebuild();
}

// Queues no rebuild itself: the controller's pixmapChanged does so through pictureArrived. The
// flair setter and both recipient badge setters work the same way.
void GiftMessageWidget::setAchievement(int achievement)
{
    d->senderAchievement->setAchievement(achievement);
}

void GiftMessageWidget::setFlair(const QString& flair)
{
    d->senderFlair->setFlair(flair);
}

void GiftMessageWidget::setRecipientName(const QString& name)
{
    d->recipientName = name;
    d->queueRebuild();
}

void GiftMessageWidget::setRecipientNameColor(const QColor& color)
{
    d->recipientColor = color;
    d->queueRebuild();
}

void GiftMessageWidget::setRecipientAchievement(int achievement)
{
    d->recipientAchievement->setAchievement(achievement);
}

void GiftMessageWidget::setRecipientFlair(const QString& flair)
{
    d->recipientFlair->setFlair(flair);
}

// The caption is not part of the document, so no rebuild is needed. An empty text hides the label
// and with it the spacing, matching giftRowSize.
void GiftMessageWidget::setText(const QString& text)
{
    d->messageLabel->setText(text);
    d->messageLabel->setVisible(!text.isEmpty());
}

void GiftMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->thanksBlock->setSelected(selected);
    d->selected = selected;
    update();
}

// The caption's side is absolute and the document's direction is set in rebuild, so neither
// follows a new layout direction by itself.
void GiftMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        d->placeCaption();
        d->queueRebuild();
    }
    QWidget::changeEvent(event);
}

void GiftMessageWidget::paintEvent(QPaintEvent* event)
{
    if (d->selected)
        QPainter(this).fillRect(rect(), colors::selectedRowBackground());
    QWidget::paintEvent(event);
}

void GiftMessageWidget::resizeEvent(QResizeEvent* event)
{
    // The limit is the text column's width, the same one giftRowSize passes to
    // Button::sizeForText.
    d->whatsThisButton->setWidthLimit(d->textColumnWidth(event->size().width()));
    // isHidden rather than isVisible: a block meant to be shown is not visible while the row
    // itself is not, and must still get its height.
    if (!d->thanksBlock->isHidden()) {
        d->thanksBlock->updateGeometry();
        // At the width the block is about to get (the row's), as the row was measured; its own size
        // hint still knows only its old width here.
        d->thanksBlock->setFixedHeight(
            ThanksGiftBlock::calculateSize(d->senderName, d->fontScale, event->size().width()).height());
    }
    QWidget::resizeEvent(event);
}

} // namespace ui::chatlog
