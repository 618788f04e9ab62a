/*
 * Builds the message box and turns its keys and clicks into signals for whoever connects to it.
 * The private object filters the events of the box and of its field, to set the tab order and to
 * catch a pasted picture file. Enter goes through onReturnPressed, which either asks for a save or
 * gives out the typed text and empties the field. The save area is built on first use, and whether
 * it is hidden is the one mark of editing here. Layout requests refit the field's height, and both
 * size hints put the margins around the field's own.
 */
#include "ui/im/ImEditMessageWidget.h"

#include "core/chatlog/ChatImageFiles.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/base/StateColors.h"
#include "duzi/utils/TextUtils.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/MessageEditWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTextCursor>

namespace ui::im {

using helpers::dpiScaledMargins;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

// Has no Q_OBJECT and so no signals of its own; what it has to tell is emitted through q.
class ImEditMessageWidgetPrivate : public QObject
{
public:
    explicit ImEditMessageWidgetPrivate(ImEditMessageWidget* widget)
        : q(widget)
    {
    }

    // Serves two watched objects, the box and its field. The constructor installs it on the box
    // last, when the buttons that a Show event needs all exist.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Tab into the box lands in its field (the proxy); the gift, emoji and image buttons come
        // next, or no key would ever reach them. Set again as it shows: moved into a window of its
        // own, the order is made anew.
        if (watched == q && event->type() == QEvent::Show) {
            QWidget::setTabOrder(textEdit, giftButton);
            QWidget::setTabOrder(giftButton, emojiButton);
            QWidget::setTabOrder(emojiButton, imageButton);
            return false;
        }
        if (watched == textEdit) {
            // The box paints the frame in a colour taken from the field, so it has to repaint when
            // the field is enabled or disabled.
            if (event->type() == QEvent::EnabledChange)
                q->update();
            if (event->type() == QEvent::KeyPress) {
                const auto* key = static_cast<QKeyEvent*>(event);
                // A true result swallows the key, so a picture file is not pasted as well; false
                // lets the field paste as usual. Only the Control bit is tested, so Ctrl+Shift+V
                // counts too.
                if (key->key() == Qt::Key_V && (key->modifiers() & Qt::ControlModifier))
                    return clipboardCheck();
            }
        }
        return QObject::eventFilter(watched, event);
    }

    // True when the clipboard names one picture file: it is reported and not pasted.
    bool clipboardCheck()
    {
        const QString path = core::chatlog::imageFileFromMimeData(
            QApplication::clipboard()->mimeData(QClipboard::Clipboard));
        if (path.isEmpty())
            return false;
        emit q->imagePasted(path);
        return true;
    }

    // With the save area showing, Enter does the same as a click on Save, even on an empty field:
    // the signal carries no text and the receiver has to read it. Otherwise the text goes out as
    // typed, since trimming only serves the test: "  hi " is sent with its blanks, while "   " is
    // not sent.
    void onReturnPressed()
    {
        // The area is null until ensureSaveArea has made it together with the button, so the
        // button is tested first.
        if (saveButton && !saveArea->isHidden()) {
            emit q->saveButtonClicked();
            return;
        }
        const QString typed = textEdit->text();
        // Blanks are not a message; they stay for the user to finish.
        if (typed.trimmed().isEmpty())
            return;
        // The field is emptied after the signal, so a directly connected receiver still finds the
        // text there, and anything it puts in the field is cleared.
        emit q->sendingMessage(typed);
        textEdit->clear();
    }

    // Works once and returns at once on later calls. It appends to outerRow, so it can only run
    // after the constructor has made that row.
    void ensureSaveArea()
    {
        if (saveButton)
            return;
        saveArea = new QWidget(q);
        saveArea->setObjectName(QStringLiteral("ImEditSaveArea"));
        // Maximum keeps the area from growing wider than its hint; the spare width goes to the
        // text row.
        saveArea->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
        auto* row = new QHBoxLayout(saveArea);
        row->setSpacing(0);
        row->setContentsMargins(dpiScaledMargins(QMargins(0, 8, 8, 8)));
        saveButton = ui::widgets::createSaveEditButton(saveArea);
        saveButton->setObjectName(QStringLiteral("ImEditSaveButton"));
        row->addWidget(saveButton);
        outerRow->addWidget(saveArea);
        connect(saveButton, &diduda::FlatButton::clicked, q, &ImEditMessageWidget::saveButtonClicked);
        // The earlier calls skipped the missing button, so it gets its text here.
        retranslate();
    }

    // Runs at construction, on a language change, on a new peer name and after the Save button is
    // made. The three picture-only buttons and the field must exist by the first call; the Save
    // button need not.
    void retranslate()
    {
        // The button's own tool tip shows plain text, so the peer's name reads as typed.
        giftButton->setToolTip(QCoreApplication::translate("General", "Send %1 a Virtual Gift")
                                   .arg(duzi::utils::displayedText(peerName)));
        textEdit->setPlaceholderText(QCoreApplication::translate("General", "Write a message..."));
        emojiButton->setToolTip(QCoreApplication::translate("General", "Insert emoji or sticker"));
        imageButton->setToolTip(QCoreApplication::translate("General", "Send a picture"));
        if (saveButton)
            saveButton->setText(QCoreApplication::translate("General", "Save"));
    }

    // The layout makes these widgets children of the box, which deletes them; the pointers do not
    // own them.
    diduda::IconedButton* giftButton = nullptr;
    diduda::IconedButton* emojiButton = nullptr;
    diduda::IconedButton* imageButton = nullptr;
    ui::controls::EmojiTextEdit* textEdit = nullptr;
    ImEditMessageWidget* q = nullptr;
    // Kept so that the tool tip can be built again in another language.
    QString peerName;
    diduda::FlatButton* saveButton = nullptr;
    QWidget* saveArea = nullptr;
    QHBoxLayout* outerRow = nullptr;
    // The colour as it was asked for: it stays empty when the default is in use, so textColor()
    // can tell the two apart.
    std::optional<QColor> textColor;
};

ImEditMessageWidget::ImEditMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ImEditMessageWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("ImEditMessageWidget"));
    setMinimumHeight(dpiScaledY(60));
    setMaximumHeight(dpiScaledY(140));
    setContentsMargins(dpiScaledMargins(QMargins(11, 10, 10, 10)));

    d->giftButton = ui::widgets::createSendGiftButton(this);
    d->emojiButton = ui::widgets::createOpenPickerButton(this);
    d->imageButton = ui::widgets::createOpenImageSelectButton(this);
    d->giftButton->setObjectName(QStringLiteral("ImEditSendGiftButton"));
    d->emojiButton->setObjectName(QStringLiteral("ImEditEmojiButton"));
    d->imageButton->setObjectName(QStringLiteral("ImEditImageButton"));
    const struct
    {
        diduda::IconedButton* button;
        const char* name;
    } named[] = {
        { d->giftButton, "Send Gift (edit widget)" },
        { d->emojiButton, "Send Emoji/Sticker" },
        { d->imageButton, "Send Image" },
    };
    for (const auto& n : named) {
        n.button->setAccessibleName(QString::fromLatin1(n.name));
        n.button->setAccessibleDescription(QString::fromLatin1(n.name));
    }
    connect(d->giftButton, &diduda::IconedButton::clicked, this, &ImEditMessageWidget::sendGiftButtonClicked);
    connect(d->emojiButton, &diduda::IconedButton::clicked, this, &ImEditMessageWidget::emojiButtonClicked);
    connect(d->imageButton, &diduda::IconedButton::clicked, this, &ImEditMessageWidget::imageButtonClicked);

    d->textEdit = ui::widgets::createMessageTextEdit(this);
    d->textEdit->setObjectName(QStringLiteral("ImEditField"));
    d->textEdit->setMinimumHeight(dpiScaledY(26));
    d->textEdit->installEventFilter(d.get());
    d->textEdit->setAccessibleName(QCoreApplication::translate("General", "Send message"));
    connect(d->textEdit, &controls::EmojiTextEdit::returnPressed, d.get(), [this] { d->onReturnPressed(); });
    connect(d->textEdit, &controls::EmojiTextEdit::stateChanged, this, qOverload<>(&QWidget::update));
    // The field's own paste signal leads to the same check as Ctrl+V; the result is dropped
    // because there is no key event to swallow.
    connect(d->textEdit, &controls::EmojiTextEdit::imagePasted, d.get(), [this] { d->clipboardCheck(); });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(d->giftButton, 0, Qt::AlignVCenter);
    buttons->addSpacing(dpiScaledX(2));
    buttons->addWidget(d->emojiButton, 0, Qt::AlignVCenter);
    buttons->addSpacing(dpiScaledX(2));
    buttons->addWidget(d->imageButton, 0, Qt::AlignVCenter);
    auto* textRow = new QHBoxLayout;
    textRow->setSpacing(0);
    textRow->setContentsMargins(0, 0, dpiScaledX(6), 0);
    textRow->addWidget(d->textEdit, 0, Qt::AlignVCenter);
    d->outerRow = new QHBoxLayout(this);
    d->outerRow->setSpacing(0);
    d->outerRow->setContentsMargins(dpiScaledX(10), 0, 0, 0);
    d->outerRow->addLayout(buttons);
    d->outerRow->addSpacing(dpiScaledX(4));
    // The stretch of 1 gives the text all the width left over; a save area added later has none
    // and stands to its right.
    d->outerRow->addLayout(textRow, 1);

    d->retranslate();
    setFocusProxy(d->textEdit);
    installEventFilter(d.get());
}

// The private object is destroyed right after this body, before the base class deletes the field.
// Both filters are taken out while all three objects are still alive.
ImEditMessageWidget::~ImEditMessageWidget()
{
    removeEventFilter(d.get());
    d->textEdit->removeEventFilter(d.get());
}

void ImEditMessageWidget::clear()
{
    d->textEdit->clear();
}

QString ImEditMessageWidget::text() const
{
    return d->textEdit->text();
}

void ImEditMessageWidget::setText(const QString& text)
{
    d->textEdit->setText(text);
    // textCursor() returns a copy, so the moved cursor has to be handed back.
    QTextCursor cursor = d->textEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    d->textEdit->setTextCursor(cursor);
}

void ImEditMessageWidget::setTextFont(const QFont& font)
{
    d->textEdit->setFont(font);
}

void ImEditMessageWidget::setEmojiSize(int size)
{
    d->textEdit->setEmojiSize(size);
}

// The given colour, or the dark default at 229 of 255 (about 90 % opaque), fills sets 0 and 1. Set
// 2 is grey whatever colour was chosen.
void ImEditMessageWidget::setTextColor(const std::optional<QColor>& color)
{
    d->textColor = color;
    const QColor normal = color.value_or(QColor(26, 29, 31, 229));
    const QColor disabled(QStringLiteral("#CCCCCC"));
    diduda::StateColors colors;
    colors.setColors(0, normal, normal, normal, normal);
    colors.setColors(1, normal, normal, normal, normal);
    colors.setColors(2, disabled, disabled, disabled, disabled);
    d->textEdit->setTextColors(colors);
}

std::optional<QColor> ImEditMessageWidget::textColor() const
{
    return d->textColor;
}

void ImEditMessageWidget::setPeerName(const QString& name)
{
    d->peerName = name;
    d->retranslate();
}

// A call with false builds the area too, so that there is something to hide.
void ImEditMessageWidget::setSaveButtonVisible(bool visible)
{
    d->ensureSaveArea();
    d->saveArea->setVisible(visible);
}

// isHidden reflects what was last asked of the area itself. isVisible would also be false while
// the window around it is not shown.
bool ImEditMessageWidget::isSaveButtonVisible() const
{
    return d->saveArea && !d->saveArea->isHidden();
}

void ImEditMessageWidget::setEmojiButtonVariant(int variant)
{
    d->emojiButton->setVariant(variant);
}

void ImEditMessageWidget::setImageButtonVariant(int variant)
{
    d->imageButton->setVariant(variant);
}

void ImEditMessageWidget::insertEmoji(const duzi::emojione::Emoji* emoji)
{
    d->textEdit->insertEmoji(emoji);
    // Brings the focus back to the field, so that typing can go on after a pick made elsewhere.
    d->textEdit->setFocus();
}

ui::controls::EmojiTextEdit* ImEditMessageWidget::editField() const
{
    return d->textEdit;
}

// The save area can raise the height but adds nothing to the width. Unscaled, the margins add 11 +
// 10 + 10 + 0 = 31 to the width and 10 + 10 = 20 to the height: a field hint of 26 gives 46, and a
// save area of 40 gives 60.
QSize ImEditMessageWidget::sizeHint() const
{
    QSize hint = d->textEdit->minimumSizeHint();
    if (d->saveArea && !d->saveArea->isHidden())
        hint.setHeight(std::max(hint.height(), d->saveArea->sizeHint().height()));
    const QMargins own = contentsMargins();
    const QMargins lay = layout()->contentsMargins();
    return hint
        + QSize(own.left() + own.right() + lay.left() + lay.right(),
            own.top() + own.bottom() + lay.top() + lay.bottom());
}

// Counts the field alone; a showing save area raises only the preferred height.
QSize ImEditMessageWidget::minimumSizeHint() const
{
    const QMargins own = contentsMargins();
    const QMargins lay = layout()->contentsMargins();
    return d->textEdit->minimumSizeHint()
        + QSize(own.left() + own.right() + lay.left() + lay.right(),
            own.top() + own.bottom() + lay.top() + lay.bottom());
}

// A field hint of 20 gives 26 and one of 70 gives 70. A changed height brings another layout
// request, but with the same hint that one sets the same height again, which does nothing, so it
// settles.
bool ImEditMessageWidget::event(QEvent* event)
{
    // The box grows and shrinks with its content, up to its own maximum.
    // Never below the box's least height of 26: a fixed height replaces the minimum.
    if (event->type() == QEvent::LayoutRequest)
        d->textEdit->setFixedHeight(std::max(dpiScaledY(26), d->textEdit->sizeHint().height()));
    return QWidget::event(event);
}

void ImEditMessageWidget::paintEvent(QPaintEvent* event)
{
    {
        // The braces end this painter before the base class gets the event, as a widget takes only
        // one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(ui::widgets::messageEditFrameColor(d->textEdit));
        pen.setWidth(dpiScaledX(2));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A stroke is centred on its path: with a pen 2 wide, 1 pixel falls outside, and the inset
        // of 1 keeps it within the contents.
        const QRect frame = contentsRect().adjusted(1, 1, -1, -1);
        painter.drawRoundedRect(frame, helpers::dpiScaledXF(3), helpers::dpiScaledYF(3));
    }
    QWidget::paintEvent(event);
}

void ImEditMessageWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
}

} // namespace ui::im
