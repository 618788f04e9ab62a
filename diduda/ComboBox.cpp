/*
 * Builds a combo box from a painted frame, text and arrow, an optional line edit on top, and a
 * pop-up with a list of rows. New entries go into both items and the list at the same position, so
 * one index serves both. setCurrentIndex and step change the selection, refresh the edit and emit
 * the change. Colours run from applyColors through two animated colours, whose changed signals
 * repaint the box. The private constructor leaves the edit, list, pop-up and arrow to the public
 * one, which must create them before colours or geometry are asked for.
 */
#include "diduda/ComboBox.h"

#include "diduda/ComboBoxItem.h"
#include "diduda/ComboBoxPopup.h"
#include "diduda/ComboBox_p.h"
#include "diduda/LineEdit.h"
#include "diduda/List.h"
#include "diduda/base/MultiStateImage.h"
#include "diduda/base/Presets.h"
#include "duzi/display/Colors.h"
#include "duzi/display/DisplayScale.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace diduda {

namespace {

constexpr int kComboDefaultDurationMs = 200;

int comboPopupMaxHeight()
{
    // Worked out on the first call and then kept for the rest of the run.
    static const int height = dpiScaledY(300);
    return height;
}

// Swaps left and right for a right-to-left widget: margins of (0, 0, 18, 0) become (18, 0, 0, 0).
QMargins mirroredFor(const QWidget* widget, const QMargins& margins)
{
    if (!widget->isRightToLeft())
        return margins;
    return QMargins(margins.right(), margins.top(), margins.left(), margins.bottom());
}

// The edit itself always reads left to right, so the box places it the way the box reads.
Qt::Alignment visualAlignmentFor(const QWidget* widget, Qt::Alignment alignment)
{
    // An empty alignment lets a widget fill its layout cell. visualAlignment would add a left flag
    // to it, so it is passed through untouched.
    if (alignment == Qt::Alignment())
        return alignment;
    // AlignAbsolute marks the sides as final, so that Qt does not mirror them a second time.
    return QStyle::visualAlignment(widget->layoutDirection(), alignment) | Qt::AlignAbsolute;
}


} // namespace

// Focused and unfocused colours start out equal, so focus shows no difference until the setters
// supply separate sets.
ComboBoxPrivate::ComboBoxPrivate(ComboBox* q)
    : q(q)
    , textColors(comboBoxTextColors())
    , textMargins(dpiScaledMargins(QMargins(0, 0, 18, 0)))
    , backgroundColors(fieldBackgroundColors())
    , focusedBackgroundColors(fieldBackgroundColors())
    , borderColors(comboBoxBorderColors())
    , focusedBorderColors(comboBoxBorderColors())
    , frameRadius(dpiScaledXF(2.0))
{
}

ComboBoxPrivate::~ComboBoxPrivate()
{
    backgroundAnimation.stop();
    borderAnimation.stop();
}

bool ComboBoxPrivate::validIndex(int index) const
{
    return index >= 0 && index < items.size();
}

// Focus in the edit counts as focus of the box, so the edit must exist before the first call. The
// animated path repaints through the changed signals; the direct one asks for the repaint itself.
void ComboBoxPrivate::applyColors(bool animated)
{
    const ButtonState state = q->state();
    const bool focused = q->hasFocus() || edit->hasFocus();
    const QColor background = (focused ? focusedBackgroundColors : backgroundColors).color(state);
    const QColor border = (focused ? focusedBorderColors : borderColors).color(state);
    if (animated) {
        backgroundAnimation.animateTo(background, animationDuration);
        borderAnimation.animateTo(border, animationDuration);
    } else {
        backgroundAnimation.setColor(background);
        borderAnimation.setColor(border);
        q->update();
    }
}

// Runs once, when an item is created. Font, padding, radius and highlight colour therefore reach
// just the items added after their setters were called; unset values (-1, 0 or an invalid colour)
// leave the item's own defaults.
void ComboBoxPrivate::applyItemSettings(ComboBoxItem* item, const QString& toolTip)
{
    if (itemFontSet)
        item->setFont(itemFont);
    if (itemPadding != -1)
        item->setVerticalPadding(itemPadding);
    if (itemRadius != 0)
        item->setRadius(itemRadius);
    if (itemHighlightColor.isValid())
        item->setHighlightColor(itemHighlightColor);
    item->setTextColors(textColors);
    item->setToolTip(toolTip);
}

void ComboBoxPrivate::insertEntries(int index, const QVector<ComboBoxEntry>& entries)
{
    if (entries.isEmpty())
        return;
    // Positions outside the list are clamped: with 3 entries, -5 becomes 0 and 99 becomes 3.
    const int start = qBound(0, index, items.size());
    QVector<QWidget*> rows;
    rows.reserve(entries.size());
    int at = start;
    for (const ComboBoxEntry& entry : entries) {
        auto* item = new ComboBoxItem(at, entry.text, entry.data, entry.icon, q);
        applyItemSettings(item, entry.toolTip);
        // Keeps the same entry current as rows move in before it. With entry 1 current and two
        // entries inserted at 0, the index goes to 2 and then 3. An index of -1 stays -1, and no
        // signal is sent.
        if (currentIndex >= at)
            ++currentIndex;
        items.insert(at, item);
        // itemSizeHint looks the item up in items, so this follows the insertion. updatePopupSize
        // later adds up the real row heights, so each row needs its size by then.
        item->resize(q->itemSizeHint(at));
        rows << item;
        ++at;
    }
    list->insertItems(rows, start);
    renumber();
    updatePopupSize();
    list->updateLayout();
    q->update();
}

// Returns false for an index out of range. With entry 3 current, taking entry 1 makes the index 2,
// and taking entry 3 itself makes it -1. It emits nothing; telling listeners is left to the
// caller.
bool ComboBoxPrivate::takeItem(int index)
{
    if (!validIndex(index))
        return false;
    ComboBoxItem* item = items.takeAt(index);
    if (item == lastItem)
        lastItem = nullptr;
    if (currentIndex == index)
        currentIndex = -1;
    else if (currentIndex > index)
        --currentIndex;
    list->removeItem(item);
    renumber();
    updatePopupSize();
    q->update();
    return true;
}

void ComboBoxPrivate::renumber()
{
    for (int i = 0; i < items.size(); ++i)
        items.at(i)->setIndex(i);
}

// The width is that of the box or of the widest row, whichever is larger. The height is the sum of
// the rows up to the limit: at a scale of 1, 5 rows of 24 give 120, while 20 rows give 300 instead
// of 480.
void ComboBoxPrivate::updatePopupSize()
{
    int width = q->width();
    int height = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QWidget* row = list->item(i);
        if (!row)
            continue;
        width = qMax(width, q->itemSizeHint(i).width());
        height += row->height();
    }
    popup->setContentSize(QSize(width, qMin(height, comboPopupMaxHeight())));
}

void ComboBoxPrivate::showItemInEdit(int index)
{
    if (!editable)
        return;
    const QString text = q->itemText(index);
    if (!edit->text().isEmpty())
        rememberedEditText = text;
    // setText does not emit textEdited, so choosing an entry does not pass for typing in
    // onTextEdited. Index -1 has an empty text and clears the edit.
    edit->setText(text);
}

// Moves the selection for the keyboard and stops at both ends without a signal. With 5 entries and
// entry 1 current, a delta of 5 gives 6 and is cut to 4; a delta of -5 gives -4 and is raised to
// 0. With nothing selected, either direction by one lands on the first entry.
void ComboBoxPrivate::step(int delta)
{
    if (items.isEmpty())
        return;
    int index = qMin(currentIndex + delta, items.size() - 1);
    if (index <= 0)
        index = 0;
    if (index == currentIndex)
        return;
    currentIndex = index;
    showItemInEdit(index);
    q->update();
    if (q->isPopupVisible()) {
        q->highlightItem(index);
        q->scrollToItem(index);
    }
    // A slot of the first signal may delete the box, so the second is sent only if it still
    // exists.
    const QPointer<ComboBox> alive(q);
    emit q->currentIndexChanged(index);
    if (alive)
        emit q->activated(index);
}

// Deleting the old image also ends its connection to the box. The new one takes on the present
// state at once, without an animation.
void ComboBoxPrivate::replaceArrow(const QString& path)
{
    delete arrow;
    arrow = new base::MultiStateImage(path, this);
    arrow->setState(q->state());
    connect(arrow, &base::MultiStateImage::repaintNeeded, q, qOverload<>(&QWidget::update));
}

void ComboBoxPrivate::onTextEdited(const QString& text)
{
    // Tells typing from deleting by length: "ab" to "abc" counts as inserted, "abc" to "ab" does
    // not, and neither does replacing text with as many characters.
    const bool inserted = rememberedEditText.size() < text.size();
    rememberedEditText = text;
    emit q->editTextChanged(text, inserted);
}

ComboBox::ComboBox(QWidget* parent)
    : BaseButton(parent)
    , d(std::make_unique<ComboBoxPrivate>(this))
{
    setFocusPolicy(Qt::StrongFocus);
    d->replaceArrow(QStringLiteral(":/assets/combobox_down_arrow"));

    d->list = new List(Qt::Vertical);
    d->list->setSelectionMode(List::SingleSelection);
    d->popup = new ComboBoxPopup(this);
    d->popup->setWidget(d->list);

    d->edit = new LineEdit(this);
    d->edit->setFixedHeight(dpiScaledY(22));
    d->edit->setTextColors(translucentBlackColors());
    d->edit->setPlaceholderColors(inputPlaceholderColors());
    // The edit draws no background or border of its own, so the frame painted by the box shows
    // through.
    const StateColors transparent{QColor(Qt::transparent)};
    d->edit->setBackgroundColors(transparent);
    d->edit->setFocusedBackgroundColors(transparent);
    d->edit->setBorderColors(transparent);
    d->edit->setFocusedBorderColors(transparent);
    d->edit->setTextMargins(dpiScaledMargins(QMargins(1, 0, 0, 0)));
    d->edit->setLayoutDirection(Qt::LeftToRight);
    d->edit->setAlignment(visualAlignmentFor(this, Qt::AlignLeft | Qt::AlignVCenter));
    d->edit->hide();
    // Lets eventFilter follow the edit's focus, which the box's own focus events do not report.
    d->edit->installEventFilter(this);

    d->layout = new QHBoxLayout();
    d->layout->setSpacing(0);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->addWidget(d->edit);
    // Keeps the edit clear of the arrow. Read left to right at a scale of 1, an arrow 8 wide
    // without an offset reserves 18, and the box's width cancels out. The arrow must be loaded by
    // now, because arrowRect asks for its size.
    d->layout->addSpacing(width() - arrowRect().left());
    setLayout(d->layout);

    d->applyColors(false);

    connect(d->edit, &LineEdit::focusLost, this, &ComboBox::focusLost);
    connect(d->edit, &LineEdit::mousePressed, this, &ComboBox::clicked);
    connect(d->edit, &QLineEdit::textEdited, d.get(), &ComboBoxPrivate::onTextEdited);
    connect(d->edit, &QLineEdit::returnPressed, this, &ComboBox::returnPressed);
    connect(&d->backgroundAnimation, &animation::Color::changed, this, qOverload<>(&QWidget::update));
    connect(&d->borderAnimation, &animation::Color::changed, this, qOverload<>(&QWidget::update));

    QPalette palette = d->edit->palette();
    palette.setColor(QPalette::Highlight, QColor(0, 161, 255, 153));
    palette.setColor(QPalette::HighlightedText, blackAlpha180());
    d->edit->setPalette(palette);
}

ComboBox::~ComboBox()
{
    // The edit and the pop-up talk to the box: they go while it is still whole.
    d->edit->removeEventFilter(this);
    disconnect(d->edit, nullptr, this, nullptr);
    disconnect(d->edit, nullptr, d.get(), nullptr);
    delete d->edit;
    // Emptied before the pop-up is deleted, so that a call back into the box meanwhile finds no
    // entries.
    d->items.clear();
    d->lastItem = nullptr;
    delete d->popup;
}

void ComboBox::addItem(const QString& text, const QString& toolTip, const QVariant& data)
{
    d->insertEntries(count(), { ComboBoxEntry { text, data, toolTip, QPixmap() } });
}

void ComboBox::addItem(const QString& text, const QVariant& data)
{
    d->insertEntries(count(), { ComboBoxEntry { text, data, QString(), QPixmap() } });
}

void ComboBox::addItem(const QString& text, const QVariant& data, const QPixmap& icon)
{
    d->insertEntries(count(), { ComboBoxEntry { text, data, QString(), icon } });
}

void ComboBox::addItem(const ComboBoxEntry& entry)
{
    d->insertEntries(count(), { entry });
}

void ComboBox::addItems(const QVector<ComboBoxEntry>& entries)
{
    d->insertEntries(count(), entries);
}

void ComboBox::insertItem(int index, const QString& text, const QString& toolTip, const QVariant& data)
{
    d->insertEntries(index, { ComboBoxEntry { text, data, toolTip, QPixmap() } });
}

void ComboBox::insertItem(int index, const QString& text, const QVariant& data)
{
    d->insertEntries(index, { ComboBoxEntry { text, data, QString(), QPixmap() } });
}

// Does not use insertEntries, as the entry needs its own item class. It goes behind the existing
// entries, so no index has to shift.
void ComboBox::setLastItem(const QString& text, const QString& toolTip, const QVariant& data)
{
    auto* item = new ComboBoxLastItem(count(), text, data, this);
    d->lastItem = item;
    d->applyItemSettings(item, toolTip);
    d->items.append(item);
    // The item has been appended already, so its index is count() - 1.
    item->resize(itemSizeHint(count() - 1));
    d->list->addItem(item);
    d->updatePopupSize();
    d->list->updateLayout();
}

void ComboBox::setLastItem(const QString& text, const QVariant& data)
{
    setLastItem(text, QString(), data);
}

void ComboBox::removeItem(int index)
{
    if (!d->takeItem(index))
        return;
    // Sent after each successful removal, even if the number is unchanged: removing entry 4 while
    // 1 is current reports 1.
    emit currentIndexChanged(d->currentIndex);
}

void ComboBox::removeLastItem()
{
    if (!d->lastItem)
        return;
    d->takeItem(d->items.indexOf(d->lastItem));
    d->lastItem = nullptr;
}

// Empties the edit along with the entries and reports -1 even if nothing was selected.
void ComboBox::clear()
{
    d->currentIndex = -1;
    d->items.clear();
    d->lastItem = nullptr;
    d->list->clear();
    d->list->updateLayout();
    d->updatePopupSize();
    d->edit->clear();
    update();
    emit currentIndexChanged(-1);
}

// Unlike clear(), leaves the text in the edit alone. The pop-up gets its new size at the next
// insertion or in showPopup.
void ComboBox::clearItems()
{
    d->currentIndex = -1;
    d->items.clear();
    d->lastItem = nullptr;
    d->list->clear();
    d->list->updateLayout();
    update();
    emit currentIndexChanged(-1);
}

int ComboBox::count() const
{
    return d->items.size();
}

int ComboBox::currentIndex() const
{
    return d->currentIndex;
}

// -1 removes the selection. The present index, an index out of range and a call on an empty box
// are ignored without a signal. Unlike step, this does not emit activated.
void ComboBox::setCurrentIndex(int index)
{
    if (index == d->currentIndex || d->items.isEmpty())
        return;
    if (index != -1 && !d->validIndex(index))
        return;
    d->currentIndex = index;
    d->showItemInEdit(index);
    update();
    emit currentIndexChanged(index);
}

QString ComboBox::currentText() const
{
    // An editable box reports what the edit holds, which need not match an entry.
    if (d->editable)
        return d->edit->text();
    return itemText(d->currentIndex);
}

QString ComboBox::itemText(int index) const
{
    return d->validIndex(index) ? d->items.at(index)->text() : QString();
}

QVariant ComboBox::itemData(int index) const
{
    return d->validIndex(index) ? d->items.at(index)->data() : QVariant();
}

// Matches the whole text, case included; among duplicates the lowest index wins.
int ComboBox::findText(const QString& text) const
{
    for (int i = 0; i < d->items.size(); ++i)
        if (d->items.at(i)->text() == text)
            return i;
    return -1;
}

int ComboBox::findData(const QVariant& data) const
{
    for (int i = 0; i < d->items.size(); ++i)
        if (d->items.at(i)->data() == data)
            return i;
    return -1;
}

bool ComboBox::hasLastItem() const
{
    return d->lastItem != nullptr;
}

bool ComboBox::isLastItem(int index) const
{
    // Goes by the item itself and not by its position, so the answer stays right when indexes
    // shift.
    return d->lastItem && d->validIndex(index) && d->items.at(index) == d->lastItem;
}

void ComboBox::showPopup()
{
    if (d->items.isEmpty())
        return;
    highlightItem(d->currentIndex);
    const QPoint anchor = mapToGlobal(QPoint(0, height() - 1) + QPoint(0, dpiScaledY(4)));
    // Measured anew on each opening, which follows the box's present width and undoes an earlier
    // cut to the window.
    d->updatePopupSize();
    if (d->limitPopupToWindow) {
        const int windowBottom = window()->geometry().bottom();
        const QSize size = d->popup->contentSize();
        // Shortens the pop-up to end inside the window. At a scale of 1, with the window ending at
        // 600 and the anchor at 500, a height of 200 becomes 96. Without the lower bound of 0, a
        // box near the edge would ask for a negative height.
        if (anchor.y() + size.height() > windowBottom)
            d->popup->setContentSize(QSize(size.width(), qMax(0, windowBottom - anchor.y() - dpiScaledY(4))));
    }
    d->popup->showAt(anchor);
    emit popupShowed();
}

void ComboBox::hidePopup()
{
    d->popup->hide();
}

bool ComboBox::isPopupVisible() const
{
    return d->popup->isVisible();
}

// Marks a row in the list without changing the current index; an invalid index removes the
// marking.
void ComboBox::highlightItem(int index)
{
    if (d->validIndex(index))
        d->list->setSelectedIndexes({ index });
    else
        d->list->clearSelection();
}

void ComboBox::scrollToItem(int index)
{
    if (isPopupVisible() && index != -1)
        d->list->scrollToItem(index);
}

void ComboBox::setBackgroundColors(const StateColors& unfocused, const StateColors& focused)
{
    d->backgroundColors = unfocused;
    d->focusedBackgroundColors = focused;
    d->applyColors(false);
}

void ComboBox::setBorderColors(const StateColors& unfocused, const StateColors& focused)
{
    d->borderColors = unfocused;
    d->focusedBorderColors = focused;
    d->applyColors(false);
}

// Reaches existing items as well as later ones, unlike the font and padding setters.
void ComboBox::setTextColors(const StateColors& colors)
{
    d->textColors = colors;
    for (ComboBoxItem* item : qAsConst(d->items))
        item->setTextColors(colors);
    update();
}

void ComboBox::setFont(const QFont& font)
{
    d->itemFont = font;
    d->itemFontSet = true;
}

void ComboBox::setItemPadding(int padding)
{
    d->itemPadding = padding;
}

void ComboBox::setItemHighlightColor(const QColor& color)
{
    d->itemHighlightColor = color;
}

void ComboBox::setFrameVisible(bool visible)
{
    d->frameVisible = visible;
    update();
}

void ComboBox::setFrameRadius(double radius)
{
    d->frameRadius = radius;
    update();
}

void ComboBox::setTextMargins(const QMargins& margins)
{
    d->textMargins = margins;
    update();
}

void ComboBox::setArrowImage(const QString& path)
{
    d->replaceArrow(path);
    update();
}

void ComboBox::setArrowOffset(int x, int y)
{
    d->arrowOffsetX = x;
    d->arrowOffsetY = y;
    update();
}

void ComboBox::setAnimationDuration(int durationMs)
{
    d->animationDuration = durationMs < 0 ? kComboDefaultDurationMs : durationMs;
}

int ComboBox::animationDuration() const
{
    return d->animationDuration;
}

void ComboBox::setPopupRadius(int radius)
{
    d->popup->setRadius(radius);
    d->itemRadius = radius;
}

void ComboBox::setPopupShadowEnabled(bool enabled)
{
    d->popup->setShadowEnabled(enabled);
}

void ComboBox::setPopupShadowMargins(const QMargins& margins)
{
    d->popup->setShadowMargins(margins);
}

void ComboBox::setPopupBorderVisible(bool visible)
{
    d->popup->setBorderVisible(visible);
}

void ComboBox::setPopupCursor(Qt::CursorShape shape)
{
    d->popup->setCursor(shape);
}

void ComboBox::setPopupLimitedToWindow(bool limited)
{
    d->limitPopupToWindow = limited;
}

void ComboBox::setPopupAsToolTip(bool toolTip)
{
    QWidget* window = d->popup->frame();
    // Clears the window type but keeps the other flags, as the type is a value within a mask and
    // not a single bit. Qt hides a window whose flags are changed, so an open pop-up has to be
    // shown again.
    const Qt::WindowFlags others = window->windowFlags() & ~Qt::WindowType_Mask;
    window->setWindowFlags(others | (toolTip ? Qt::ToolTip : Qt::Popup));
}

void ComboBox::setEditable(bool editable)
{
    d->editable = editable;
    d->edit->setVisible(editable);
    update();
}

bool ComboBox::isEditable() const
{
    return d->editable;
}

LineEdit* ComboBox::lineEdit() const
{
    return d->edit;
}

void ComboBox::setEditText(const QString& text)
{
    d->edit->setText(text);
    d->rememberedEditText = text;
}

void ComboBox::clearEditText()
{
    d->edit->clear();
}

void ComboBox::setCompletionText(const QString& text)
{
    if (text.isEmpty())
        return;
    const int position = d->edit->cursorPosition();
    d->edit->setText(text);
    d->edit->setCursorPosition(position);
    d->edit->setSelection(position, text.size() - 1);
}

int ComboBox::cursorPosition() const
{
    return d->edit->cursorPosition();
}

void ComboBox::setCursorPosition(int position)
{
    d->edit->setCursorPosition(position);
}

void ComboBox::setPlaceholderText(const QString& text)
{
    d->edit->setPlaceholderText(text);
}

void ComboBox::setPlaceholderColors(const StateColors& colors)
{
    d->edit->setPlaceholderColors(colors);
}

void ComboBox::setEditTextColors(const StateColors& colors)
{
    d->edit->setTextColors(colors);
}

void ComboBox::setEditHighlightedTextColor(const QColor& color)
{
    QPalette palette = d->edit->palette();
    palette.setColor(QPalette::HighlightedText, color);
    d->edit->setPalette(palette);
}

void ComboBox::setEditFont(const QFont& font)
{
    d->edit->setFont(font);
}

void ComboBox::setEditFixedHeight(int height)
{
    d->edit->setFixedHeight(height);
}

void ComboBox::setEditFixedWidth(int width)
{
    d->edit->setFixedWidth(width);
}

void ComboBox::setEditMinimumWidth(int width)
{
    d->edit->setMinimumWidth(width);
}

void ComboBox::setEditMaximumWidth(int width)
{
    d->edit->setMaximumWidth(width);
}


void ComboBox::setEditContentsMargins(const QMargins& margins)
{
    // Stored as given, not mirrored, so changeEvent can work out the right sides again when the
    // reading direction changes.
    d->editMargins = margins;
    d->edit->setContentsMargins(mirroredFor(this, margins));
}

void ComboBox::setEditAlignment(Qt::Alignment alignment)
{
    // Kept in its unmirrored form for changeEvent, like the margins.
    d->editAlignment = alignment;
    d->layout->setAlignment(d->edit, visualAlignmentFor(this, alignment));
}

void ComboBox::setEditReadOnly(bool readOnly)
{
    d->edit->setReadOnly(readOnly);
}

void ComboBox::setEditContextMenuPolicy(Qt::ContextMenuPolicy policy)
{
    d->edit->setContextMenuPolicy(policy);
}

void ComboBox::setEditObjectName(const QString& name)
{
    d->edit->setObjectName(name);
}

void ComboBox::setEditAccessibleName(const QString& name)
{
    d->edit->setAccessibleName(name);
}

void ComboBox::setEditAccessibleDescription(const QString& description)
{
    d->edit->setAccessibleDescription(description);
}

void ComboBox::paintItem(int index, bool highlighted, QPainter* painter, const QRect& rect)
{
    if (!d->validIndex(index))
        return;
    // Saving and restoring keeps the item's pen, font and other settings from affecting what is
    // painted next.
    painter->save();
    d->items.at(index)->paintContent(highlighted, painter, rect, index == 0);
    painter->restore();
}

void ComboBox::paintCurrentItem(QPainter* painter, const QRect& rect)
{
    // In an editable box the edit shows the text, and painting it here would draw it twice.
    if (d->editable || !d->validIndex(d->currentIndex))
        return;
    paintItem(d->currentIndex, false, painter, rect);
}

void ComboBox::paintFrame(QPainter* painter, const QRect& rect)
{
    QRectF shape = rect;
    QColor penColor = Qt::transparent;
    if (d->frameVisible) {
        // Moves the outline half a unit inwards so that the line lies inside the box. At a scale
        // of 1, a 100 x 30 box gets a shape of 99 x 29 starting at (0.5, 0.5). Without a frame the
        // background fills the whole rectangle.
        shape = QRectF(rect.x() + dpiScaledXF(0.5), rect.y() + dpiScaledYF(0.5), rect.width() - dpiScaledX(1),
            rect.height() - dpiScaledY(1));
        penColor = d->borderAnimation.color();
    }
    painter->setPen(QPen(penColor, dpiScaledX(1), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(d->backgroundAnimation.color());
    painter->drawRoundedRect(shape, d->frameRadius, d->frameRadius);
}

void ComboBox::paintArrow(QPainter* painter, const QRect& rect)
{
    d->arrow->paint(painter, rect);
}

// At a scale of 1, a box 100 wide with an arrow 8 wide and no offset puts it at x 82 to 89,
// leaving 10 free on the right. Right to left it lies at 10 to 17, with 10 free on the left.
QRect ComboBox::arrowRect() const
{
    const QSize size = d->arrow->size();
    const QRect r = rect();
    const int left = d->arrowOffsetX + r.right() - size.width() - dpiScaledX(9);
    const int top = (r.top() + r.bottom()) / 2 + d->arrowOffsetY - dpiScaledY(1);
    // Right to left the arrow leads at the left, as far in from the edge.
    const int x = isRightToLeft() ? r.left() + r.right() - (left + size.width() - 1) : left;
    return QRect(QPoint(x, top), size);
}

QRect ComboBox::textRect() const
{
    return rect().marginsRemoved(mirroredFor(this, d->textMargins));
}

QSize ComboBox::itemSizeHint(int index) const
{
    return d->validIndex(index) ? d->items.at(index)->sizeHint() : QSize();
}

void ComboBox::updateState(const ButtonState& state)
{
    // A state for another variant than the box's own is ignored.
    if (state.variant() != variant())
        return;
    // Reads the colours from state() and not from the argument, so the button must hold the new
    // state before this runs.
    d->applyColors(true);
    d->arrow->animateToState(state, d->animationDuration);
}

void ComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame goes first because its background would cover the text and the arrow.
    paintFrame(&painter, rect());
    paintCurrentItem(&painter, textRect());
    paintArrow(&painter, arrowRect());
}

void ComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class handles the release first, and a slot it triggers may delete the box; nothing
    // of it may be touched after that.
    const QPointer<ComboBox> alive(this);
    BaseButton::mouseReleaseEvent(event);
    if (!alive || event->button() != Qt::LeftButton)
        return;
    if (rect().contains(event->pos())) {
        if (isPopupVisible())
            hidePopup();
        else
            showPopup();
    }
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        showPopup();
        return;
    case Qt::Key_Escape:
        hidePopup();
        return;
    case Qt::Key_Up:
        d->step(-1);
        return;
    case Qt::Key_Down:
        d->step(1);
        return;
    // As in any list: the first entry and the last.
    case Qt::Key_Home:
        // A step as long as the list reaches the end from every position, because step cuts the
        // result to the valid range.
        d->step(-int(d->items.size()));
        return;
    case Qt::Key_End:
        d->step(int(d->items.size()));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ComboBox::focusInEvent(QFocusEvent* event)
{
    BaseButton::focusInEvent(event);
    d->applyColors(true);
    // Hands the focus on to the edit with its reason, so typing can begin at once.
    if (d->editable)
        d->edit->setFocus(event->reason());
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    BaseButton::focusOutEvent(event);
    // When the focus just moves on to the edit, the focused colours stay.
    if (!d->edit->hasFocus())
        d->applyColors(true);
}

void ComboBox::hideEvent(QHideEvent* event)
{
    // The pop-up is a window of its own and would stay on screen after the box is hidden.
    hidePopup();
    BaseButton::hideEvent(event);
}

void ComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        hidePopup();
    if (event->type() == QEvent::LayoutDirectionChange) {
        // Worked out from the stored unmirrored values; mirroring the present ones would go wrong
        // after repeated changes.
        d->edit->setContentsMargins(mirroredFor(this, d->editMargins));
        d->layout->setAlignment(d->edit, visualAlignmentFor(this, d->editAlignment));
        // The typed text starts at the edge the box reads from.
        d->edit->setAlignment(visualAlignmentFor(this, Qt::AlignLeft | Qt::AlignVCenter));
        update();
    }
    BaseButton::changeEvent(event);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->edit) {
        if (event->type() == QEvent::FocusIn) {
            d->applyColors(true);
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Opening a pop-up or switching windows can take the focus from the edit for a while.
            // Treating that as leaving the box would close the pop-up as it opens, so the other
            // reasons alone count.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                d->applyColors(true);
                if (isPopupVisible())
                    hidePopup();
            }
        }
    }
    // The event is only observed; the edit still receives it unless the base class filters it out.
    return BaseButton::eventFilter(watched, event);
}

} // namespace diduda
