/*
 * Draws a chat row as one plain wrapped text, with an optional failure line and a RETRY word
 * beneath it. Free functions build the text and measure the row, and the widget paints and tests
 * clicks with the same fonts and margins. It has no layout or child widgets, so the geometry holds
 * only if the widget gets the size that fallbackRowSize returned for the same text, scale and
 * width.
 */
#include "ui/chatlog/ChatlogFallbackRow.h"

#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/MessageToTextConverter.h"
#include "ui/chatlog/ResourcelessDocument.h"
#include "ui/helpers/Dpi.h"
#include "duzi/utils/TextUtils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QModelIndex>
#include <QMouseEvent>
#include <QPainter>

namespace ui::chatlog {

using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

constexpr int fallbackSideMargin = 16;
constexpr int fallbackVerticalMargin = 4;

// "Anna" and "hi" give "Anna: hi"; when one part is empty the other stands alone, without the
// colon.
QString fallbackJoined(const QString& name, const QString& text)
{
    if (name.isEmpty())
        return text;
    if (text.isEmpty())
        return name;
    return name + QStringLiteral(": ") + text;
}

QString fallbackRetryText()
{
    return QCoreApplication::translate("General", "RETRY");
}

// The height is left at 0 for the caller to fill in. With unscaled margins a width of 300 gives
// 300 - 32 = 268; a width of 20 would give -12, so at least 1 is kept for the word wrap.
QRect fallbackTextRect(int width)
{
    return QRect(dpiScaledX(fallbackSideMargin), dpiScaledY(fallbackVerticalMargin),
        qMax(1, width - 2 * dpiScaledX(fallbackSideMargin)), 0);
}

int fallbackTextHeight(const QString& text, FontScale scale, int width)
{
    const QFontMetrics metrics(ui::chatlog::chatFont(ui::chatlog::MessageText, scale));
    const QRect box = fallbackTextRect(width);
    // The height of 1 << 20 is only a bound, large enough that the wrapped lines are not cut off
    // while measured.
    return metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap, text).height();
}

int fallbackFailedHeight(FontScale scale)
{
    return QFontMetrics(ui::chatlog::chatFont(ui::chatlog::ErrorEmphasis, scale)).height();
}

} // namespace

// The words are read afresh from the model on each call. Kinds not listed, such as the dividers,
// give an empty text.
QString fallbackRowText(const QModelIndex& index)
{
    auto text = [&index](int role) { return index.data(role).toString(); };
    const QString name = text(senderNameRole);
    switch (index.data(itemTypeRole).toInt()) {
    case Text:
        return fallbackJoined(name, text(messageTextRole));
    case Sticker:
        return fallbackJoined(name, text(stickerIdRole));
    case Image:
        return fallbackJoined(name, QCoreApplication::translate("General", "Image"));
    case Welcome:
        return fallbackJoined(text(welcomeTitleRole), text(welcomeTextRole));
    case System: {
        const QString time = messageTimeText(index.data(systemTimeRole).toDateTime());
        return text(systemTextRole) + (time.isEmpty() ? QString() : QStringLiteral("  ") + time);
    }
    case Whisper:
        return fallbackJoined(text(whisperTargetTextRole), text(messageTextRole));
    case Gift: {
        QStringList parts { name, text(giftDescriptionRole), text(recipientNameRole), text(messageTextRole) };
        // Removed before joining, so that a gift without a recipient or message leaves no doubled
        // separator.
        parts.removeAll(QString());
        return parts.join(QStringLiteral(" · "));
    }
    case PublicRoomInvite:
        return text(publicInviteRoomNameRole);
    case PrivateRoomInvite:
        return fallbackJoined(text(privateInviteOwnerNameRole), text(privateInviteRoomNameRole));
    case MsgCast:
        // The body is the service's markup; shown here as its plain words only.
        return fallbackJoined(name, plainTextOfMarkup(text(msgCastTextRole)));
    case Deleted:
        return fallbackJoined(name, text(deletedTextRole));
    default:
        return {};
    }
}

// With margins of 4, a text 32 high and a failure line of 16, a failed row is 8 + 32 + 16 = 56
// high, and 40 without the failure.
QSize fallbackRowSize(const QString& text, bool failed, FontScale scale, int width)
{
    int height = 2 * dpiScaledY(fallbackVerticalMargin) + fallbackTextHeight(text, scale, width);
    if (failed)
        height += fallbackFailedHeight(scale);
    return QSize(width, height);
}

class ChatlogFallbackRowWidgetPrivate
{
public:
    // Measured from the bottom edge: in a row 56 high with a margin of 4 and a line of 16, y is
    // 36, right under the text. It is empty when nothing failed, so no click can hit it.
    QRect retryRect(const ChatlogFallbackRowWidget* q) const
    {
        if (!failed)
            return {};
        const QFont font = ui::chatlog::chatFont(ui::chatlog::ErrorEmphasis, scale);
        const QFontMetrics metrics(font);
        const QRect box = fallbackTextRect(q->width());
        const int y = q->height() - dpiScaledY(fallbackVerticalMargin) - metrics.height();
        const int x = box.left() + metrics.horizontalAdvance(failedText + QStringLiteral("  "));
        return QRect(x, y, metrics.horizontalAdvance(fallbackRetryText()), metrics.height());
    }

    int localId = -1;
    FontScale scale = defaultFontScale;
    QString text;
    bool failed = false;
    QString failedText;
    bool selected = false;
};

ChatlogFallbackRowWidget::ChatlogFallbackRowWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ChatlogFallbackRowWidgetPrivate>())
{
    setContextMenuPolicy(Qt::CustomContextMenu);
}

ChatlogFallbackRowWidget::~ChatlogFallbackRowWidget() = default;

void ChatlogFallbackRowWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int ChatlogFallbackRowWidget::localId() const
{
    return d->localId;
}

void ChatlogFallbackRowWidget::setFontScale(FontScale scale)
{
    if (d->scale == scale)
        return;
    d->scale = scale;
    update();
}

void ChatlogFallbackRowWidget::setText(const QString& text)
{
    if (d->text == text)
        return;
    d->text = text;
    update();
}

QString ChatlogFallbackRowWidget::text() const
{
    return d->text;
}

void ChatlogFallbackRowWidget::setActionFailed(bool failed, const QString& failedText)
{
    d->failed = failed;
    d->failedText = failedText;
    update();
}

void ChatlogFallbackRowWidget::setSelected(bool selected)
{
    if (d->selected == selected)
        return;
    d->selected = selected;
    update();
}

bool ChatlogFallbackRowWidget::isSelected() const
{
    return d->selected;
}

void ChatlogFallbackRowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (d->selected)
        painter.fillRect(rect(), colors::selectedRowBackground());
    QRect box = fallbackTextRect(width());
    box.setHeight(fallbackTextHeight(d->text, d->scale, width()));
    painter.setFont(ui::chatlog::chatFont(ui::chatlog::MessageText, d->scale));
    painter.setPen(colors::dark90());
    painter.drawText(box, Qt::TextWordWrap, duzi::utils::displayedText(d->text));
    if (!d->failed)
        return;
    const QRect retry = d->retryRect(this);
    painter.setFont(ui::chatlog::chatFont(ui::chatlog::ErrorEmphasis, d->scale));
    painter.setPen(QColor(0xE0, 0x3E, 0x3E));
    // Drawing at a point sets the baseline, not the top, so the ascent is added to bring the text
    // level with RETRY.
    painter.drawText(QPoint(box.left(), retry.top() + QFontMetrics(painter.font()).ascent()), d->failedText);
    painter.setPen(colors::blue1895D2());
    painter.drawText(retry, Qt::AlignLeft | Qt::AlignVCenter, fallbackRetryText());
}

void ChatlogFallbackRowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A pressed widget also gets the release that happens outside it; the test against rect() lets
    // the user cancel a click by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        if (d->retryRect(this).contains(event->pos()))
            emit retryRequested();
        else
            emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

void ChatlogFallbackRowWidget::changeEvent(QEvent* event)
{
    // RETRY is translated at each paint, so a repaint is enough to show it in the new language.
    if (event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace ui::chatlog
