/*
 * Builds the row of a cast, with the avatar on the left and a column of name and time, HTML body
 * and buttons beside it, and also computes the size of such a row without creating it.
 * msgCastRowSize() measures the markup in a document of its own, while updateContentHeight() sizes
 * the real body; both get their text width from msgCastTextWidth(). Margins, spacings and fonts
 * therefore exist twice, in the layout and in the measurement, and must change together. Whatever
 * alters wrapping, such as text, font scale, avatar visibility or width, ends in
 * updateContentHeight(). Clicks leave the row as signals.
 */
#include "ui/chatlog/MsgCastMessageWidget.h"
#include "ui/chatlog/MsgCastMessageWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/utils/TextUtils.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MsgCastContentWidget.h"
#include "ui/chatlog/ResourcelessDocument.h"
#include "ui/chatlog/UsernameWidget.h"
#include "ui/helpers/Dpi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTextDocument>
#include <QVBoxLayout>

namespace ui::chatlog {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

int msgCastTextWidth(bool avatarHidden, FontScale scale, int width)
{
    // Without an avatar the row has a margin of 16 on both sides: at a display scale of 1, a width
    // of 400 leaves 368 for the text.
    if (avatarHidden)
        return width - dpiScaledX(16) - dpiScaledX(16);
    // The avatar with a margin on either side takes the place of the left margin, which
    // updateMargins() sets to 0 in this case.
    return width - 2 * metrics::avatarMargin(scale) - metrics::avatarSize(scale).width() - dpiScaledX(16);
}

} // namespace

QSize msgCastRowSize(const QString& text, bool hasButtons, bool avatarHidden, int fontScale, int width)
{
    const FontScale scale = FontScale(fontScale);
    // Measured as the row shows it: the row reads no picture or style sheet from this computer.
    ResourcelessDocument document;
    // Margin and indent are zero as in MsgCastContentWidget; other values would wrap the text
    // differently or add height the row does not have.
    document.setDocumentMargin(0);
    document.setIndentWidth(0);
    document.setDefaultFont(ui::chatlog::chatFont(ui::chatlog::MsgCastText, scale));
    // The row drops these before reading the markup; some would take lines of their own here.
    document.setHtml(duzi::utils::withoutHiddenCharacters(text));
    // The width has to be set before the size is read, since wrapping decides the height.
    document.setTextWidth(msgCastTextWidth(avatarHidden, scale, width));
    // Top margin, name line, body and the column spacing between them. At a display scale of 1, a
    // name line of 20 and a body of 60 give 4 + 20 + 60 + 18 = 102; the bottom margin makes the
    // row 112 high, or 153 with buttons, which add 18 + 23. The buttons share one line, so their
    // number does not matter.
    int height = dpiScaledY(4) + metrics::lineHeight(scale) + int(document.size().height()) + dpiScaledY(18);
    if (hasButtons)
        height += dpiScaledY(18) + dpiScaledY(23);
    return QSize(width, height + dpiScaledY(10));
}

MsgCastMessageWidgetPrivate::MsgCastMessageWidgetPrivate(MsgCastMessageWidget* q)
    : q(q)
{
}

void MsgCastMessageWidgetPrivate::updateMargins()
{
    // The left margin exists only without an avatar. The horizontal values must match
    // msgCastTextWidth(), the vertical 4 and 10 those in msgCastRowSize().
    rowLayout->setContentsMargins(
        avatarHidden ? dpiScaledX(16) : 0, dpiScaledY(4), dpiScaledX(16), dpiScaledY(10));
}

diduda::FlatButton* MsgCastMessageWidgetPrivate::createButton(const MsgCastMessageButtonData& data)
{
    auto* button = new diduda::FlatButton(q);
    // msgCastRowSize() counts on exactly this height, so the font scale does not change it.
    button->setFixedHeight(dpiScaledY(23));
    button->setMinimumWidth(dpiScaledX(112));
    button->setTextContentsMargins(dpiScaledMargins(QMargins(20, 0, 20, 0)));
    button->setFont(ui::chatlog::chatFont(ui::chatlog::MsgCastButton, FontScale(fontScale)));
    button->setBorderRadius(dpiScaledX(13));
    button->setAnimationDuration(0);
    button->setBorderVisible(data.style == 2);
    // Style 0 is filled green and style 2 is outlined; any other value, known or not, gets the
    // blue fill.
    if (data.style == 0) {
        button->setBackgroundColors(
            diduda::StateColors(QColor("#6BDA3A"), QColor("#65E530"), QColor("#62D231"), QColor("#6BDA3A")));
        button->setTextColors(diduda::StateColors(Qt::white));
    } else if (data.style == 2) {
        button->setBorderColors(
            diduda::StateColors(QColor("#98D5F1"), QColor("#71C5FF"), QColor("#51B0F2"), QColor("#98D5F1")));
        button->setBackgroundColors(
            diduda::StateColors(Qt::transparent, QColor("#71C5FF"), QColor("#51B0F2"), Qt::transparent));
        button->setTextColors(
            diduda::StateColors(QColor("#59BAFF"), Qt::white, Qt::white, QColor("#59BAFF")));
    } else {
        button->setBackgroundColors(
            diduda::StateColors(QColor("#5AB9FB"), QColor("#71C5FF"), QColor("#51B0F2"), QColor("#5AB9FB")));
        button->setTextColors(diduda::StateColors(Qt::white));
    }
    button->setText(data.text);
    // URL and flag are copied into the handler because data refers to the caller's list, which may
    // be gone by the time of a click.
    QObject::connect(button, &diduda::FlatButton::clicked, q,
        [this, url = data.url, sson = data.flag] { emit q->buttonClicked(url, sson); });
    return button;
}

MsgCastMessageWidget::MsgCastMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MsgCastMessageWidgetPrivate>(this))
{
    // The first scale is applied here because setFontScale() returns early when the scale does not
    // change.
    const FontScale scale = FontScale(d->fontScale);
    d->avatar = new AvatarWidget(scale, this);
    d->username = new UsernameWidget(ui::chatlog::MsgCastSenderName, scale, this);
    d->username->setColor(Qt::red);
    d->timeLabel = new diduda::PlainText(this);
    d->timeLabel->setFixedHeight(metrics::secondaryLineHeight(scale));
    d->timeLabel->setAlignment(Qt::AlignVCenter);
    d->timeLabel->setFont(ui::chatlog::chatFont(ui::chatlog::MsgCastTime, scale));
    d->timeLabel->setTextColor(colors::secondaryText());
    d->content = new MsgCastContentWidget(this);
    d->content->setFont(ui::chatlog::chatFont(ui::chatlog::MsgCastText, scale));
    connect(d->content, &QTextBrowser::anchorClicked, this, &MsgCastMessageWidget::linkClicked);

    d->username->addTrailingWidget(d->timeLabel);
    // Created without a parent; addLayout() below hands it over to the column.
    d->buttonRow = new QHBoxLayout;
    d->buttonRow->setSpacing(dpiScaledX(12));
    d->buttonRow->setContentsMargins(0, 0, 0, 0);
    d->buttonRow->setAlignment(Qt::AlignLeft);
    auto* textColumn = new QVBoxLayout;
    // This gap lies between name and body and, when there are buttons, again above them;
    // msgCastRowSize() adds it the same way.
    textColumn->setSpacing(dpiScaledY(18));
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setAlignment(Qt::AlignTop);
    textColumn->addWidget(d->username);
    textColumn->addWidget(d->content);
    textColumn->addLayout(d->buttonRow);
    d->rowLayout = new QHBoxLayout(this);
    d->rowLayout->setSpacing(0);
    d->rowLayout->setAlignment(Qt::AlignLeft);
    // At the top like the avatars of the other rows, whatever the body's height.
    d->rowLayout->addWidget(d->avatar, 0, Qt::AlignTop);
    d->rowLayout->addLayout(textColumn);
    // Only possible now, as updateMargins() uses rowLayout.
    d->updateMargins();
}

MsgCastMessageWidget::~MsgCastMessageWidget() = default;

void MsgCastMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int MsgCastMessageWidget::localId() const
{
    return d->localId;
}

void MsgCastMessageWidget::setAvatarHidden(bool hidden)
{
    // Stored first, because both the margins and the text width are worked out from it.
    d->avatarHidden = hidden;
    d->avatar->setVisible(!hidden);
    d->updateMargins();
    updateContentHeight();
}

void MsgCastMessageWidget::setFontScale(int scale)
{
    if (scale == d->fontScale)
        return;
    // Stored before the rest: updateContentHeight() reads it, and buttons created later take their
    // font from it.
    d->fontScale = scale;
    const FontScale level = FontScale(scale);
    d->avatar->setFontScale(level);
    d->username->setFontScale(level);
    d->timeLabel->setFixedHeight(metrics::secondaryLineHeight(level));
    d->timeLabel->setFont(ui::chatlog::chatFont(ui::chatlog::MsgCastTime, level));
    d->content->setFont(ui::chatlog::chatFont(ui::chatlog::MsgCastText, level));
    // qAsConst keeps the loop from detaching the container.
    for (diduda::FlatButton* button : qAsConst(d->buttons))
        button->setFont(ui::chatlog::chatFont(ui::chatlog::MsgCastButton, level));
    updateContentHeight();
}

void MsgCastMessageWidget::setAvatar(const QPixmap& avatar)
{
    d->avatar->setPixmap(avatar);
}

void MsgCastMessageWidget::setUsername(const QString& name)
{
    d->username->setUsername(name);
}

void MsgCastMessageWidget::setTime(const QString& text, const QString& toolTip)
{
    d->timeLabel->setText(text);
    d->timeLabel->setToolTip(toolTip);
}

void MsgCastMessageWidget::setText(const QString& html)
{
    d->content->setHtml(html);
    // New text can wrap into a different number of lines, so the fixed height has to follow.
    updateContentHeight();
}

void MsgCastMessageWidget::setButtons(const QVector<MsgCastMessageButtonData>& buttons)
{
    // Deleted at once: a refilled row must not show the old buttons for a frame.
    qDeleteAll(d->buttons);
    // The pointers are dangling after the deletion, and setFontScale() walks this list. The layout
    // needs no clean-up, as Qt layouts drop a deleted widget by themselves.
    d->buttons.clear();
    for (const MsgCastMessageButtonData& data : buttons) {
        diduda::FlatButton* button = d->createButton(data);
        d->buttonRow->addWidget(button);
        d->buttons.append(button);
    }
}

void MsgCastMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    // A selected row and selected text do not go together, so the body drops its selection.
    // Deselecting the row does not bring it back.
    if (selected)
        d->content->clearSelectionAndKeepCleared();
    update();
}

void MsgCastMessageWidget::paintEvent(QPaintEvent* event)
{
    if (d->selected) {
        QPainter painter(this);
        // Child widgets paint after their parent, so this colour lies behind avatar, text and
        // buttons.
        painter.fillRect(rect(), colors::selectedRowBackground());
    }
    QWidget::paintEvent(event);
}

void MsgCastMessageWidget::resizeEvent(QResizeEvent* event)
{
    // A new width wraps the body anew. The height set here depends on the width alone, so a
    // further resize caused by it arrives at the same value and settles.
    updateContentHeight();
    QWidget::resizeEvent(event);
}

void MsgCastMessageWidget::updateContentHeight()
{
    // The body is as high as its text at the width the row size counts with, so the row and its
    // size function agree.
    QTextDocument* document = d->content->document();
    document->setTextWidth(msgCastTextWidth(d->avatarHidden, FontScale(d->fontScale), width()));
    // Cut to a whole number as in msgCastRowSize(): a height of 61.6 counts as 61 in both.
    // Rounding up only here would make the body a pixel higher than the row allows.
    d->content->setFixedHeight(int(document->size().height()));
}

} // namespace ui::chatlog
