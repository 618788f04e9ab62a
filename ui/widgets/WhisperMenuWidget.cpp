/*
 * Shows the room's members as a filterable list and reports the one picked through a signal.
 * setItems sorts the members into reused rows. While the popup is visible, its content widget
 * holds the keyboard, and eventFilter passes each key press to handleKey, which edits the pattern,
 * moves the highlight or picks. Mouse hover and the keys meet in makeCurrent, so both move the
 * same highlight. Everything relies on rows[i] being item i of the list and on rowsInUse marking
 * where the spare rows begin.
 */
#include "ui/widgets/WhisperMenuWidget.h"

#include "diduda/List.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/WhisperMenuWidget_p.h"
#include "duzi/utils/TextUtils.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::widgets {

namespace {

// At this length further typing is swallowed.
constexpr int whisperPatternLimit = 128;

// Looked up on each call, so the row takes the current language at the next setItems rather than
// in retranslate.
QString allAdminsText()
{
    return QCoreApplication::translate("General", "All Admins");
}

} // namespace

NicknameItem::NicknameItem(const QString& nickname, const QColor& color, int userId, WhisperMenuWidget* menu)
    : menu_(menu)
    , userId_(userId)
{
    setFixedHeight(helpers::dpiScaledY(22));
    setFont(robotoNormalFontPt(10));
    // The name's box: row margins 20, 1, 0, 0 and the name's own right margin 14.
    setContentsMargins(helpers::dpiScaledMargins(QMargins(20, 1, 14, 0)));
    reset(nickname, color, userId);
}

void NicknameItem::reset(const QString& nickname, const QColor& color, int userId)
{
    // Only the name and colour are painted from these arguments, so a new user id alone needs no
    // repaint.
    if (nickname != nickname_ || color != color_) {
        nickname_ = nickname;
        color_ = color;
        update();
    }
    userId_ = userId;
    highlighted_ = false;
}

QString NicknameItem::nickname() const
{
    return nickname_;
}

void NicknameItem::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted;
    update();
}

void NicknameItem::enterEvent(QEvent* event)
{
    // Hovering makes the row current, so Return picks the row under the mouse and the arrows go on
    // from there.
    if (menu_)
        menu_->d->makeCurrent(this);
    diduda::ListItem::enterEvent(event);
}

void NicknameItem::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (highlighted_)
        painter.fillRect(rect(), QColor(208, 236, 250, 128));
    // Plain text, never markup: nicknames are other users' words.
    painter.setPen(color_);
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, duzi::utils::displayedText(nickname_));
    diduda::ListItem::paintEvent(event);
}

WhisperMenuWidgetPrivate::WhisperMenuWidgetPrivate(WhisperMenuWidget* q)
    : q(q)
{
}

void WhisperMenuWidgetPrivate::makeCurrent(int index)
{
    current = index;
    list->setSelectedIndexes({ index });
    list->scrollToItem(index);
}

void WhisperMenuWidgetPrivate::makeCurrent(NicknameItem* row)
{
    // The list also holds spare rows past rowsInUse. They keep stale names and ids and must not
    // become current.
    const int index = list->indexOf(row);
    if (index >= 0 && index < rowsInUse)
        makeCurrent(index);
}

void WhisperMenuWidgetPrivate::resetHighlight()
{
    current = -1;
    for (int i = 0; i < rowsInUse; ++i) {
        if (rows[i]->isShownInList()) {
            makeCurrent(i);
            return;
        }
    }
    list->clearSelection();
}

// Matches the start of the name without regard to case: "al" keeps "Alice" and "ALBERT" but drops
// "Sally". The "All Admins" row is filtered like the others. An empty pattern matches every row,
// and with no rows in use the no-match label appears.
void WhisperMenuWidgetPrivate::applyPattern()
{
    bool anyShown = false;
    for (int i = 0; i < rowsInUse; ++i) {
        NicknameItem* row = rows[i];
        const bool shown = row->nickname().startsWith(pattern, Qt::CaseInsensitive);
        row->setShownInList(shown);
        anyShown = anyShown || shown;
    }
    noMatchLabel->setVisible(!anyShown);
    if (anyShown)
        resetHighlight();
    list->updateLayout();
}

void WhisperMenuWidgetPrivate::setPattern(const QString& text)
{
    pattern = text;
    // Emitted before the rows are filtered: a receiver reads the new pattern() but still finds the
    // old highlight in currentIndex().
    emit q->patternChanged(pattern);
    applyPattern();
}

void WhisperMenuWidgetPrivate::moveHighlight(int step)
{
    if (current == -1 || rowsInUse < 2)
        return;
    // Tries every other row once, nearest first, and skips the filtered ones. If no other row is
    // shown, the highlight stays.
    for (int n = 1; n < rowsInUse; ++n) {
        // The remainder of a negative number is negative in C++, hence the added rowsInUse: with 5
        // rows, current 0 and step -1, -1 % 5 is -1, and (-1 + 5) % 5 gives 4, the last row.
        const int index = ((current + step * n) % rowsInUse + rowsInUse) % rowsInUse;
        if (rows[index]->isShownInList()) {
            makeCurrent(index);
            return;
        }
    }
}

void WhisperMenuWidgetPrivate::pick(int index)
{
    if (index < 0 || index >= rowsInUse)
        return;
    // Read before emitting, since a receiver may call setItems and relabel this row.
    const int userId = rows[index]->userId();
    // Ids above 0 are users. Any other id except allAdminsUserId emits nothing, but the menu still
    // closes.
    if (userId > 0)
        emit q->userClicked(userId);
    else if (userId == WhisperMenuWidget::allAdminsUserId)
        emit q->allAdminsClicked();
    q->hide();
}

// Returns true when the key is used up, which stops it in eventFilter. False lets it go on to the
// content widget, as for Escape and for keys without text.
bool WhisperMenuWidgetPrivate::handleKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        return false;
    case Qt::Key_Backspace:
        if (!pattern.isEmpty())
            setPattern(pattern.left(pattern.size() - 1));
        // Used up even when the pattern is already empty.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current != -1)
            pick(current);
        return true;
    case Qt::Key_Up:
        moveHighlight(-1);
        return true;
    case Qt::Key_Down:
    // The filter sees Tab before QWidget can use it to move the focus.
    case Qt::Key_Tab:
        moveHighlight(1);
        return true;
    default:
        break;
    }
    if (event->text().isEmpty())
        return false;
    if (pattern.size() < whisperPatternLimit)
        setPattern(pattern + event->text());
    return true;
}

WhisperMenuWidget::WhisperMenuWidget(QWidget* parent)
    : diduda::Popup(parent)
    , d(std::make_unique<WhisperMenuWidgetPrivate>(this))
{
    d->parentWidget = parent;
    d->title = new QLabel(parent);
    d->title->setFixedHeight(helpers::dpiScaledY(22));
    d->title->setContentsMargins(helpers::dpiScaledMargins(QMargins(14, 0, 14, 0)));
    d->title->setFont(robotoNormalFontPt(12));
    QPalette titlePalette = d->title->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0, 0, 0, 64));
    d->title->setPalette(titlePalette);

    d->noMatchLabel = new QLabel(parent);
    d->noMatchLabel->setContentsMargins(helpers::dpiScaledMargins(QMargins(24, 10, 14, 0)));
    d->noMatchLabel->setFont(robotoNormalFontPt(11));
    d->noMatchLabel->setWordWrap(true);
    QPalette noMatchPalette = d->noMatchLabel->palette();
    noMatchPalette.setColor(QPalette::WindowText, QColor("#ACACAC"));
    d->noMatchLabel->setPalette(noMatchPalette);
    d->noMatchLabel->hide();

    d->list = new diduda::List(Qt::Vertical, parent);
    d->list->setSelectionMode(diduda::List::SingleSelection);

    auto* box = new QVBoxLayout;
    box->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 9, 0, 0)));
    box->setSpacing(0);
    box->addWidget(d->title);
    box->addWidget(d->noMatchLabel);
    box->addWidget(d->list);
    d->content = new QWidget(parent);
    // The labels and the list were created with the popup's parent. Installing the layout makes
    // them children of the content widget, so they show and hide with it.
    d->content->setLayout(box);
    d->content->installEventFilter(this);
    setWidget(d->content);

    connect(d->list, &diduda::List::itemClicked, this, [this](int index) { d->pick(index); });
    connect(this, &diduda::Popup::visibleChanged, this, [this](bool visible) {
        if (visible) {
            // The grab sends all of the application's key events here, so each showing must be
            // paired with the release below, or other widgets would get no keys.
            d->content->grabKeyboard();
        } else {
            // Cleared directly, without patternChanged. The rows are matched against the empty
            // pattern when the content is next shown.
            d->pattern.clear();
            d->content->releaseKeyboard();
        }
    });
}

// Defined here because unique_ptr needs the complete private class to delete it.
WhisperMenuWidget::~WhisperMenuWidget() = default;

void WhisperMenuWidget::retranslate()
{
    d->title->setText(QCoreApplication::translate("General", "Send a whisper to:"));
    d->noMatchLabel->setText(QCoreApplication::translate(
        "General", "No matching members in this room, please check your spelling"));
}

// Fills the rows from the start, "All Admins" first if wanted, then the members by name. For "bob"
// and "Al" with allAdmins set, needed is 3 and the order is All Admins, Al, bob; if 5 rows exist
// already, rows 3 and 4 are hidden.
void WhisperMenuWidget::setItems(const std::vector<Item>& items, bool allAdmins)
{
    // Pointers into items spare copying the entries while sorting; they are not kept after the
    // call.
    std::vector<const Item*> sorted;
    sorted.reserve(items.size());
    for (const Item& item : items)
        sorted.push_back(&item);
    // Stable, so names that differ only in case keep the order they came in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item* a, const Item* b) {
        return a->nickname.compare(b->nickname, Qt::CaseInsensitive) < 0;
    });

    // Rows are kept between openings and only relabelled: a large room would otherwise build
    // one widget per member every time the menu opens.
    d->current = -1;
    d->list->clearSelection();
    const int needed = static_cast<int>(sorted.size()) + (allAdmins ? 1 : 0);
    QVector<QWidget*> added;
    int index = 0;
    auto place = [this, &added, &index](const QString& nickname, const QColor& color, int userId) {
        if (index < static_cast<int>(d->rows.size())) {
            d->rows[index]->reset(nickname, color, userId);
        } else {
            // The menu is passed only as a back pointer for hovering, not as the row's Qt parent.
            auto* row = new NicknameItem(nickname, color, userId, this);
            d->rows.push_back(row);
            added << row;
        }
        d->rows[index]->setShownInList(true);
        ++index;
    };
    if (allAdmins)
        place(allAdminsText(), QColor("#FF0000"), allAdminsUserId);
    for (const Item* item : sorted)
        place(item->nickname, item->color, item->userId);
    for (int i = needed; i < static_cast<int>(d->rows.size()); ++i)
        d->rows[i]->setShownInList(false);
    d->rowsInUse = needed;
    // New rows go to the end in the order they joined d->rows, which keeps list indexes and row
    // indexes equal.
    if (!added.isEmpty())
        d->list->insertItems(added, d->list->count());
    // Needs the new rowsInUse and the inserted rows, because it searches the former and selects by
    // list index.
    d->resetHighlight();
    d->list->updateLayout();
}

QString WhisperMenuWidget::pattern() const
{
    return d->pattern;
}

int WhisperMenuWidget::currentIndex() const
{
    return d->current;
}

QWidget* WhisperMenuWidget::contentWidget() const
{
    return d->content;
}

bool WhisperMenuWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->content) {
        // Filters again on each showing, so rows and label match the current pattern.
        if (event->type() == QEvent::Show)
            d->applyPattern();
        else if (event->type() == QEvent::KeyPress)
            return d->handleKey(static_cast<QKeyEvent*>(event));
    }
    return diduda::Popup::eventFilter(watched, event);
}

} // namespace ui::widgets
