/*
 * Shows the user's status message and lets it be edited in place, with a mode that decides the
 * look, the click action and whether the buttons show. Clicks, the Return key and the buttons end
 * in click(), accept() or decline(), and mode changes go through switchTo(). The editor grows with
 * its text inside a scroll area of limited height, and each size change flows through
 * updateLayout() to updateHeight() and out as heightChanged(). savedText is the last text applied
 * from the owner, while the editor may hold unsaved input; a text arriving during editing waits as
 * pendingText.
 */
#include "ui/myuser/MyStatusMessageWidget.h"

#include "diduda/IconedButton.h"
#include "diduda/Scroll.h"
#include "diduda/ScrollArea.h"
#include "duzi/display/Fonts.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/Dpi.h"
#include "ui/myuser/MyStatusMessageWidget_p.h"
#include "ui/widgets/ClickNotifier.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ui::widgets {

using namespace ui::helpers;

namespace {

diduda::IconedButton* statusMessageButton(const QString& icon, const char* name, QWidget* parent)
{
    auto* b = new diduda::IconedButton(icon, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAnimationDuration(100);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

MyStatusMessageWidgetPrivate::MyStatusMessageWidgetPrivate(MyStatusMessageWidget* o)
    : q(o)
{
}

// True just when a click would do something: editing in Status, or browsing rooms in RoomInfo
// while not in a room. Keep the conditions in step with click().
bool MyStatusMessageWidgetPrivate::highlighted() const
{
    return hovered
        && (mode == MyStatusMessageWidget::Status || (mode == MyStatusMessageWidget::RoomInfo && !inRoom));
}

// RoomInfo uses variants 0 and 1, Status uses 2 and 3, the higher one being for hover. RoomInfo in
// a room stays at 0 even when hovered, and Editing stays at 2.
int MyStatusMessageWidgetPrivate::iconVariant() const
{
    switch (mode) {
    case MyStatusMessageWidget::RoomInfo:
        return hovered && !inRoom ? 1 : 0;
    case MyStatusMessageWidget::Status:
        return hovered ? 3 : 2;
    default:
        return 2;
    }
}

void MyStatusMessageWidgetPrivate::refreshLook()
{
    const bool on = highlighted();
    const QColor fill = on ? QColor(0xED, 0xF9, 0xFF) : QColor(0xF4, 0xF4, 0xF4);
    if (fill != background) {
        background = fill;
        q->update();
    }
    // The alpha values are out of 255: 204 gives 80 percent black when highlighted, 102 gives 40
    // percent otherwise.
    editor->setTextColors(diduda::StateColors(on ? QColor(0, 0, 0, 204) : QColor(0, 0, 0, 102)));
    icon->setVariant(iconVariant());
    const Qt::CursorShape cursor = on ? Qt::PointingHandCursor : Qt::ArrowCursor;
    q->setCursor(cursor);
    // The viewport covers the editor and has a cursor of its own, so setting it on the outer
    // widget alone would not reach the text.
    editor->viewport()->setCursor(cursor);
}

// In Editing, and in RoomInfo while in a room, a click does nothing here.
void MyStatusMessageWidgetPrivate::click()
{
    if (mode == MyStatusMessageWidget::RoomInfo && !inRoom)
        emit q->browseRoomsLinkClicked();
    else if (mode == MyStatusMessageWidget::Status)
        switchTo(MyStatusMessageWidget::Editing);
}

void MyStatusMessageWidgetPrivate::accept()
{
    // The owner sends the text back once stored; until then the saved text stays.
    emit q->okClicked(editor->text());
    // The switch comes after the signal on purpose: an owner that answers at once with
    // setStatusMessage() still finds Editing, so its text becomes pending and is applied by this
    // switch. If the answer comes later, the editor shows the new text while savedText keeps the
    // old one, and hiding the widget before then brings the old text back.
    switchTo(MyStatusMessageWidget::Status);
}

void MyStatusMessageWidgetPrivate::decline()
{
    // Goes first, so that a text the owner sent during editing can still replace it inside
    // switchTo().
    editor->setText(savedText);
    switchTo(MyStatusMessageWidget::Status);
}

void MyStatusMessageWidgetPrivate::switchTo(MyStatusMessageWidget::Mode next)
{
    if (next == mode)
        return;
    // Tests the mode being left. On the way into Editing the whole text ends up selected, so
    // typing replaces it; between RoomInfo and Status the selection is cleared again below.
    if (mode != MyStatusMessageWidget::Editing) {
        editor->setFocus();
        editor->selectAll();
    }
    // Must be set before the steps below: applyText() can change the editor's size and so run
    // updateLayout(), which reads the mode, as refreshLook() does.
    mode = next;
    if (next != MyStatusMessageWidget::Editing) {
        // A text the owner stored meanwhile (the accepted one among them) replaces the old one.
        if (hasPending) {
            hasPending = false;
            applyText(pendingText);
        }
        QTextCursor c = editor->textCursor();
        c.clearSelection();
        editor->setTextCursor(c);
    }
    refreshLook();
    editor->setReadOnly(next != MyStatusMessageWidget::Editing);
    // Has to come before updateHeight(), which adds the row's height only if the row is not
    // hidden.
    buttonRow->setVisible(next == MyStatusMessageWidget::Editing);
    updateHeight();
    updateLayout();
}

void MyStatusMessageWidgetPrivate::applyText(const QString& text)
{
    savedText = text;
    editor->setText(text);
}

void MyStatusMessageWidgetPrivate::updateLayout()
{
    contentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    iconColumn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Height of one text line, with the document margin above and below. With a margin of 4 and a
    // font height of 16 this is 24, so an editor up to 24 high counts as single-line.
    const int lineHeight
        = int(2 * editor->document()->documentMargin()) + QFontMetrics(editor->font()).height();
    const bool singleLine = lineHeight >= editor->height();
    const int least = dpiScaledY(mode == MyStatusMessageWidget::Editing ? 48 : 53);
    // Unscaled, a 24 high single-line editor asks for 24 + 24 = 48, which Status raises to its
    // minimum of 53 and Editing leaves at 48. A tall editor counts for at most 113, giving 10 +
    // 113 = 123; the rest is reached by scrolling.
    contentRow->setFixedHeight(
        qMax(least, dpiScaledY(singleLine ? 24 : 10) + qMin(editor->height(), dpiScaledY(113))));
    iconColumn->setContentsMargins(dpiScaledMargins(QMargins(0, singleLine ? 7 : 13, 0, 0)));
    contentLayout->setContentsMargins(dpiScaledMargins(QMargins(15, singleLine ? 12 : 6, 0, 0)));
    scrollArea->setContentsMargins(dpiScaledMargins(QMargins(0, singleLine ? 1 : 0, 0, 0)));
    updateHeight();
}

void MyStatusMessageWidgetPrivate::updateHeight()
{
    const QMargins m = mainLayout->contentsMargins();
    int h = m.top() + m.bottom() + contentRow->height();
    // isHidden() reports only an explicit hide, so the sum is also right while the parent is not
    // on screen yet, where isVisible() would be false.
    if (!buttonRow->isHidden())
        h += mainLayout->spacing() + buttonRow->height();
    // Unscaled, a single line in Editing gives 48 + 33 = 81. The floor of 53 is in plain pixels
    // and is not scaled.
    q->setFixedHeight(qMax(h, 53));
    // Sent on every call, even if the height stayed the same; one mode switch sends it at least
    // twice.
    emit q->heightChanged();
}

// The editor is as tall as its text and does not scroll itself, so the outer scroll area has to
// follow the cursor. The 4 unit allowance keeps the line from touching the edge.
void MyStatusMessageWidgetPrivate::keepCursorVisible()
{
    diduda::Scroll* bar = scrollArea->verticalScroll();
    if (!bar || !bar->isVisible())
        return;
    const QRect cursor = editor->cursorRect();
    const int top = cursor.top() - dpiScaledY(4);
    const int bottom = cursor.bottom() + dpiScaledY(4);
    const int at = bar->position();
    if (top < at)
        bar->setPosition(qMax(top, 0));
    else if (bottom > at + scrollArea->height())
        bar->setPosition(qMin(bottom - scrollArea->height(), editor->height()));
}

void MyStatusMessageWidgetPrivate::keepTextBesideTheBar()
{
    // The bar lies over the editor's right edge: a long message's line ends stay left of it.
    diduda::Scroll* bar = scrollArea->verticalScroll();
    // A bar 10 wide with a right margin of 2 takes 8 from the text; a hidden or missing bar takes
    // nothing.
    const int room = bar && bar->isVisible() ? bar->width() - bar->contentsMargins().right() : 0;
    // A new margin can rewrap the text and change the size hint, whose handler calls this method
    // again. Setting it only when it differs ends that circle.
    if (editor->rightTextMargin() != room)
        editor->setRightTextMargin(room);
}

bool MyStatusMessageWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // Catches the bar appearing or vanishing without a size hint change. The event is only
    // observed and still reaches the bar.
    if (watched == scrollArea->verticalScroll() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        keepTextBesideTheBar();
    return QObject::eventFilter(watched, event);
}

MyStatusMessageWidget::MyStatusMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MyStatusMessageWidgetPrivate>(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // These bounds are provisional: setFixedHeight() in updateHeight() replaces both the minimum
    // and the maximum, first at the end of this constructor.
    setMinimumHeight(dpiScaledY(38) + 15);
    setMaximumHeight(dpiScaledY(135) + 15);

    d->icon = new diduda::IconedButton(QStringLiteral(":/resources/images/common/my_status_icon"), this);
    d->icon->setFixedSize(dpiScaledSize(QSize(20, 20)));
    d->icon->setAnimationDuration(0);
    // Lets the pointer through to this widget, so the icon does not take clicks meant for the
    // whole row.
    d->icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->iconColumn = new QVBoxLayout;
    d->iconColumn->setSpacing(0);
    d->iconColumn->addWidget(d->icon, 0, Qt::AlignLeft | Qt::AlignTop);

    d->editor = new ui::controls::EmojiTextEdit;
    d->editor->setObjectName(QStringLiteral("MyUserFull_Status_CustomStatusLabel"));
    d->editor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    d->editor->setBackgroundColors(diduda::StateColors(Qt::transparent));
    d->editor->setFrameShape(QFrame::NoFrame);
    d->editor->viewport()->setAutoFillBackground(false);
    d->editor->setWordWrap(true);
    d->editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The editor's own bars stay off because scrolling belongs to the surrounding scroll area.
    d->editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->editor->setFont(robotoNormalFontPt(10));
    d->editor->setLineWrapMode(QTextEdit::WidgetWidth);
    d->editor->setMinimumSize(dpiScaledSize(QSize(145, 16)));
    // The height limit holds only until setFixedHeight() is called on the editor; from then on the
    // scroll area's maximum is what bounds the visible part.
    d->editor->setMaximumSize(dpiScaledSize(QSize(145, 113)));
    d->editor->setReadOnly(true);

    d->contentRow = new QWidget(this);
    d->contentRow->setMinimumHeight(dpiScaledY(48));
    d->scrollArea = new diduda::ScrollArea(d->contentRow);
    d->scrollArea->setWidget(d->editor);
    d->scrollArea->setMaximumHeight(dpiScaledY(113));
    d->scrollArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    d->scrollArea->setStickToEnd(true);
    d->scrollArea->verticalScroll()->installEventFilter(d.get());
    d->contentLayout = new QHBoxLayout(d->contentRow);
    d->contentLayout->setContentsMargins(dpiScaledMargins(QMargins(15, 5, 0, 0)));
    d->contentLayout->setSpacing(dpiScaledX(10));
    d->contentLayout->addLayout(d->iconColumn);
    d->contentLayout->addWidget(d->scrollArea, 0, Qt::AlignLeft | Qt::AlignTop);

    // The private object is the context of these connections. It is destroyed before the child
    // widgets, so signals they send during teardown no longer run the lambdas.
    connect(d->editor, &ui::controls::EmojiTextEdit::sizeHintChanged, d.get(), [this] {
        // The editor's height comes first because the scroll geometry and updateLayout() are
        // worked out from it.
        d->editor->setFixedHeight(d->editor->sizeHint().height());
        d->scrollArea->updateContentGeometry();
        d->keepTextBesideTheBar();
        d->updateLayout();
    });
    connect(d->editor, &ui::controls::EmojiTextEdit::returnPressed, d.get(), [this] { d->accept(); });
    connect(d->editor, &QTextEdit::cursorPositionChanged, d.get(), [this] { d->keepCursorVisible(); });
    // The editor's viewport gets a notifier besides the one on the whole widget, so that clicks on
    // the text are reported too.
    connect(new ui::widgets::ClickNotifier(d->editor->viewport()), &ui::widgets::ClickNotifier::clicked,
        d.get(), [this] { d->click(); });

    d->acceptButton = statusMessageButton(
        QStringLiteral(":/resources/images/common/accept_button"), "MyUserFull_Status_AcceptButton", this);
    connect(d->acceptButton, &diduda::IconedButton::clicked, d.get(), [this] { d->accept(); });
    d->declineButton = statusMessageButton(
        QStringLiteral(":/resources/images/common/decline_button"), "MyUserFull_Status_DeclineButton", this);
    connect(d->declineButton, &diduda::IconedButton::clicked, d.get(), [this] { d->decline(); });
    d->buttonRow = new QWidget(this);
    d->buttonRow->setFixedHeight(dpiScaledY(33));
    d->buttonRow->hide();
    auto* buttons = new QHBoxLayout(d->buttonRow);
    buttons->setContentsMargins(dpiScaledMargins(QMargins(40, 0, 0, 0)));
    buttons->setSpacing(dpiScaledX(5));
    buttons->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    buttons->addWidget(d->acceptButton);
    buttons->addWidget(d->declineButton);

    d->mainLayout = new QVBoxLayout(this);
    d->mainLayout->setContentsMargins(QMargins());
    d->mainLayout->setSpacing(0);
    d->mainLayout->addWidget(d->contentRow);
    d->mainLayout->addWidget(d->buttonRow);

    connect(new ui::widgets::ClickNotifier(this), &ui::widgets::ClickNotifier::clicked, d.get(),
        [this] { d->click(); });
    // The first pass is made by hand, as no size hint change need have arrived by now. As above,
    // the editor's height is set before the layout reads it.
    d->refreshLook();
    d->editor->setFixedHeight(d->editor->sizeHint().height());
    d->updateLayout();
}

MyStatusMessageWidget::~MyStatusMessageWidget() = default;

void MyStatusMessageWidget::showRoomInfo()
{
    d->switchTo(RoomInfo);
}

void MyStatusMessageWidget::showStatus()
{
    d->switchTo(Status);
}

void MyStatusMessageWidget::startEditing()
{
    d->switchTo(Editing);
}

MyStatusMessageWidget::Mode MyStatusMessageWidget::mode() const
{
    return d->mode;
}

void MyStatusMessageWidget::setStatusMessage(const QString& text)
{
    // Replacing the text now would destroy what the user is typing. Only the latest text is kept,
    // and the flag lets an empty message count as pending.
    if (d->mode == Editing) {
        d->pendingText = text;
        d->hasPending = true;
        return;
    }
    d->applyText(text);
}

// Returns what the editor shows, which during editing includes input that is not saved.
QString MyStatusMessageWidget::text() const
{
    return d->editor->text();
}

void MyStatusMessageWidget::setInRoom(bool inRoom)
{
    if (d->inRoom == inRoom)
        return;
    d->inRoom = inRoom;
    // Being in a room affects only RoomInfo, where it turns off the highlight and the click.
    d->refreshLook();
}

void MyStatusMessageWidget::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->refreshLook();
    QWidget::enterEvent(event);
}

void MyStatusMessageWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->refreshLook();
    QWidget::leaveEvent(event);
}

// Also runs when a parent is hidden. A pending text is not applied here but waits for the next
// switch out of Editing.
void MyStatusMessageWidget::hideEvent(QHideEvent* event)
{
    QTextCursor c = d->editor->textCursor();
    c.clearSelection();
    d->editor->setTextCursor(c);
    // Unsaved edits are dropped.
    if (d->editor->text() != d->savedText)
        d->editor->setText(d->savedText);
    QWidget::hideEvent(event);
}

void MyStatusMessageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->background);
    // Ended before the base call so that no painter is still active on the widget.
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace ui::widgets
