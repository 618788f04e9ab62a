/*
 * Builds the header row of a room group with its optional controls, plus the card for a group with
 * no rooms, and turns clicks into signals. The constructor makes the title button and the layouts;
 * the filter, "Clear All", the create buttons and the empty card come and go through the
 * set...Visible() methods, so their guarded pointers can be null and are tested before use.
 * retranslate() refreshes the texts at construction, when the filter is made and on a language
 * change. The height is fixed, so preferredSize() has to add up the same pieces that the layouts
 * use.
 */
#include "ui/rooms/browser/ClosableListWidget.h"

#include "diduda/ClickableLabel.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/DropShadow.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/tiles/RoomTiles.h"
#include "ui/style/Presets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledMargins;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// createLabel() fills in %padding and %roundedRadius. circleLeft and circleRight are dynamic
// properties that round and pad the outer side of the two end labels; the middle label has neither
// and stays square. The :disabled rule is the look of the selected label, since select() disables
// the one that is chosen.
const char* const kFilterLabelStyle
    = "QLabel {background-color: #FFF;color: #8D8E8F;text-align: center;font-weight: 400;}"
      "QLabel[circleLeft=true] {padding-left: %padding;border-width: 0px;border-bottom-left-radius: "
      "%roundedRadius;border-top-left-radius: %roundedRadius;}"
      "QLabel[circleRight=true] {padding-right: %padding;border-width: 0px;border-bottom-right-radius: "
      "%roundedRadius;border-top-right-radius: %roundedRadius;}"
      "QLabel:disabled {background-color: #868788;color: white;}"
      "QLabel:hover {color: #666;}";

// Context and source text together are the lookup key of a translation, so changing either one
// loses it. A type outside the four cases gives a null string, which leaves the toggle button
// without a title.
QString closableListTitle(int type)
{
    switch (type) {
    case Owned:
        return QCoreApplication::translate("RoomsBrowser", "Rooms I Own");
    case Administered:
        return QCoreApplication::translate("General", "Rooms I Admin");
    case Followed:
        return QCoreApplication::translate("General", "Rooms I Follow");
    case RecentlyVisited:
        return QCoreApplication::translate("RoomsBrowser", "Recently visited");
    default:
        return QString();
    }
}

QString closableListEmptyText(int type)
{
    switch (type) {
    case Owned:
        return QCoreApplication::translate("RoomsBrowser", "You don\u2019t own any rooms yet.");
    case Administered:
        return QCoreApplication::translate("RoomsBrowser", "You don\u2019t admin any rooms yet.");
    case Followed:
        return QCoreApplication::translate("RoomsBrowser", "You haven\u2019t followed any rooms yet.");
    case RecentlyVisited:
        return QCoreApplication::translate("RoomsBrowser", "You haven\u2019t visited any rooms yet.");
    default:
        return QString();
    }
}

// The suffix begins with a space because createFilter() appends it directly: "Show All" becomes
// "Show All Followed Rooms". For the other types it is empty and plain "Show All" remains.
QString closableListFilterSuffix(int type)
{
    if (type == Followed)
        return QStringLiteral(" Followed Rooms");
    if (type == RecentlyVisited)
        return QStringLiteral(" Recently Visited Rooms");
    return QString();
}

diduda::FlatButton* makeCreateRoomButton(QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setFixedHeight(dpiScaledX(19));
    button->setBorderVisible(true);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    button->setAnimationDuration(0);
    button->setBorderRadius(dpiScaledX(9));
    button->setContentsMargins(QMargins());
    button->setTextContentsMargins(dpiScaledMargins(QMargins(4, 0, 3, 0)));
    diduda::StateColors orange;
    orange.setColors(0, QColor(QStringLiteral("#FF8400")), QColor(QStringLiteral("#FFA000")),
        QColor(QStringLiteral("#EE7B00")), QColor(QStringLiteral("#A6A6A6")));
    button->setBackgroundColors(orange);
    button->setBorderColors(orange);
    button->setTextColors(diduda::StateColors(Qt::white, Qt::white, Qt::white, Qt::white));
    button->setFont(robotoNormalFontPt(8));
    return button;
}

// Closes and deletes later; the guarded pointer empties when the widget goes.
template <typename T> void dropLater(QPointer<T>& widget)
{
    if (!widget)
        return;
    // Closing hides the widget at once, while deleteLater() waits for the event loop, so a control
    // can be dropped from inside its own click handler. Emptying the pointer right away lets the
    // next show call build a new widget before the old one is gone.
    widget->close();
    widget->deleteLater();
    widget = nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------

class ThreeStateFilterButtonPrivate
{
public:
    void select(ThreeStateFilterButton::State state);
    diduda::ClickableLabel* createLabel();
    // Maps 0, 1 and 2 to left, middle and right, matching the State enum. Any other value also
    // gives the right label, so callers have to keep to the range.
    diduda::ClickableLabel* label(int state) const { return state == 0 ? left : state == 1 ? middle : right; }

    ThreeStateFilterButton* q = nullptr;
    diduda::base::DropShadow shadow;
    // Left, top, right, bottom: the shadow shows in a strip 2 pixels wide on the left and one 2
    // pixels high at the bottom. Not scaled, unlike the radius and padding below.
    QMargins shadowMargins { 2, 0, 0, 2 };
    int labelRadius = dpiScaledX(9);
    int labelPadding = dpiScaledX(6);
    ThreeStateFilterButton::State state = ThreeStateFilterButton::Left;
    diduda::ClickableLabel* left = nullptr;
    diduda::ClickableLabel* middle = nullptr;
    diduda::ClickableLabel* right = nullptr;
};

diduda::ClickableLabel* ThreeStateFilterButtonPrivate::createLabel()
{
    auto* label = new diduda::ClickableLabel(q);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QString::fromLatin1(kFilterLabelStyle)
                             .replace(QStringLiteral("%padding"), QString::number(labelPadding))
                             .replace(QStringLiteral("%roundedRadius"), QString::number(labelRadius)));
    label->setFont(robotoNormalFontPx(dpiScaledY(11)));
    label->setContentsMargins(QMargins());
    label->setFixedHeight(dpiScaledY(18));
    label->setFixedWidth(dpiScaledX(60));
    return label;
}

// For a state in range, one label is disabled afterwards and the other two are enabled. That marks
// the choice through the :disabled style and also stops further clicks on it, as Qt sends no mouse
// events to a disabled widget. Nothing is emitted here.
void ThreeStateFilterButtonPrivate::select(ThreeStateFilterButton::State newState)
{
    for (int i = 0; i < 3; ++i)
        label(i)->setEnabled(i != newState);
    state = newState;
}

ThreeStateFilterButton::ThreeStateFilterButton(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ThreeStateFilterButtonPrivate>())
{
    d->q = this;
    d->shadow.setSize(dpiScaledX(3));
    d->shadow.setColor(QColor(0, 0, 0, 25));
    d->shadow.setCornerRadius(d->labelRadius);
    d->left = d->createLabel();
    d->left->setProperty("circleLeft", true);
    d->right = d->createLabel();
    d->right->setProperty("circleRight", true);
    // Stands in for select(Left), which can't run yet because it goes over all three labels and
    // the middle one is still null.
    d->left->setEnabled(false);
    d->middle = d->createLabel();
    for (int i = 0; i < 3; ++i) {
        connect(d->label(i), &diduda::ClickableLabel::clicked, this, [this, i] {
            if (d->state == State(i))
                return;
            // Select first, then report, so that a slot calling state() already gets the new
            // value.
            d->select(State(i));
            emit stateChanged(State(i));
        });
    }
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(QMargins());
    layout->addWidget(d->left);
    layout->addWidget(d->middle);
    layout->addWidget(d->right);
}

ThreeStateFilterButton::~ThreeStateFilterButton() = default;

void ThreeStateFilterButton::setTexts(const QString& left, const QString& middle, const QString& right)
{
    d->left->setText(left);
    d->middle->setText(middle);
    d->right->setText(right);
}

void ThreeStateFilterButton::setToolTips(const QString& left, const QString& middle, const QString& right)
{
    d->left->setToolTip(left);
    d->middle->setToolTip(middle);
    d->right->setToolTip(right);
}

void ThreeStateFilterButton::setAccessibleTexts(const QString& left, const QString& middle, const QString& right)
{
    const QString texts[] = { left, middle, right };
    for (int i = 0; i < 3; ++i) {
        d->label(i)->setAccessibleName(texts[i]);
        d->label(i)->setAccessibleDescription(texts[i]);
    }
}

void ThreeStateFilterButton::setState(State state)
{
    // A State can be cast from a plain int, as ClosableListWidget::setFilterState() does. Without
    // this check a value such as 5 would leave all three labels enabled and none marked.
    if (state < Left || state > Right)
        return;
    d->select(state);
}

ThreeStateFilterButton::State ThreeStateFilterButton::state() const
{
    return d->state;
}

void ThreeStateFilterButton::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Under odd-even filling the area inside both rectangles cancels out, leaving the margin
    // strips as the clip. For a bar of 180 by 18, inner is 178 by 16 and starts at x = 2, so the
    // shadow reaches just the left 2 columns and the bottom 2 rows.
    const QRect inner = rect().marginsRemoved(d->shadowMargins);
    QPainterPath strips;
    strips.setFillRule(Qt::OddEvenFill);
    strips.addRect(rect());
    strips.addRect(inner);
    painter.setClipPath(strips, Qt::ReplaceClip);
    d->shadow.paint(&painter, rect());
    painter.end();
    QWidget::paintEvent(event);
}

// ---------------------------------------------------------------------------------------------

class ClosableListWidgetEmptyItemPrivate
{
public:
    diduda::PlainText* label = nullptr;
};

ClosableListWidgetEmptyItem::ClosableListWidgetEmptyItem(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ClosableListWidgetEmptyItemPrivate>())
{
    setFixedHeight(itemHeight());
    d->label = new diduda::PlainText(this);
    d->label->setFont(robotoNormalFontPt(10));
    d->label->setTextColor(blackAlpha102());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(18, 0, 0, 0)));
    layout->setSpacing(0);
    layout->addWidget(d->label, 0, Qt::AlignCenter);
    layout->addStretch();
}

ClosableListWidgetEmptyItem::~ClosableListWidgetEmptyItem() = default;

void ClosableListWidgetEmptyItem::setText(const QString& text)
{
    d->label->setText(text);
}

QString ClosableListWidgetEmptyItem::text() const
{
    return d->label->text();
}

// Static, because ClosableListWidget::preferredSize() needs the height without having a card. It
// follows the default room tile, so a change of the tile size moves the card and the header's
// height with it.
int ClosableListWidgetEmptyItem::itemHeight()
{
    return RoomTiles::defaultSize().height();
}

void ClosableListWidgetEmptyItem::paintEvent(QPaintEvent*)
{
    RoomTiles::paintTileBackground(this, false);
}

// ---------------------------------------------------------------------------------------------

class ClosableListWidgetPrivate
{
public:
    void createToggle();
    void createLayouts();
    void retranslate();
    void setTitle(const QString& title);
    void toggleMinimized();
    void createPublicRoomButton();
    void createPrivateRoomButton();
    void createClearAll();
    void createFilter();

    // The toggle button and the two layouts last as long as the widget, so plain pointers do. The
    // optional controls use QPointer, which empties itself if Qt deletes one together with its
    // parent.
    diduda::FlatButton* toggleButton = nullptr;
    QPointer<ThreeStateFilterButton> filterButton;
    QPointer<diduda::FlatButton> createPrivateButton;
    QPointer<QWidget> createPrivateHolder;
    QPointer<diduda::FlatButton> createPublicButton;
    QPointer<diduda::FlatButton> clearAllButton;
    QPointer<QWidget> clearAllHolder;
    QPointer<QFrame> separator;
    MyRoomsGroupType type = Owned;
    QPointer<ClosableListWidgetEmptyItem> emptyItem;
    QPointer<QWidget> emptyItemHolder;
    QString openIcon = QStringLiteral(":/resources/images/common/closable_list_open");
    QString closedIcon = QStringLiteral(":/resources/images/common/closable_list_closed");
    bool minimized = false;
    // A FilterState kept as int. It lives here rather than in the filter button, so it can be set
    // while no filter is shown.
    int filterState = All;
    QVBoxLayout* mainLayout = nullptr;
    QHBoxLayout* headerLayout = nullptr;
    ClosableListWidget* q = nullptr;
};

void ClosableListWidgetPrivate::createToggle()
{
    toggleButton = new diduda::FlatButton(openIcon, dpiScaledX(10), QString(), q);
    toggleButton->setIconPosition(1);
    toggleButton->setAnimationDuration(100);
    diduda::StateColors background;
    const QColor clear(255, 255, 255, 0);
    for (int variant : { 0, 1 })
        background.setColors(
            variant, clear, QColor(QStringLiteral("#E3E3E3")), QColor(QStringLiteral("#D6D6D6")), clear);
    toggleButton->setBackgroundColors(background);
    toggleButton->setBorderRadius(dpiScaledY(8));
    diduda::StateColors text;
    const QColor ink(26, 29, 31, 229);
    for (int variant : { 0, 1 })
        text.setColors(variant, ink, ink, ink, ink);
    toggleButton->setTextColors(text);
    toggleButton->setBorderVisible(false);
    toggleButton->setBackgroundVisible(true);
    toggleButton->setFont(robotoNormalFontPx(dpiScaledY(16)));
    // The layout can neither stretch nor shrink the button, so setTitle() has to work out its
    // width for each text.
    toggleButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toggleButton->setFixedHeight(dpiScaledY(24));
    toggleButton->setCursor(Qt::PointingHandCursor);
    QObject::connect(toggleButton, &diduda::FlatButton::clicked, q, [this] { toggleMinimized(); });
}

void ClosableListWidgetPrivate::createLayouts()
{
    // Made without a parent and handed to the widget at the end of the method. preferredSize()
    // repeats the top margin, the two spacings of 3 and the toggle button's height, so change both
    // places together.
    mainLayout = new QVBoxLayout();
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(dpiScaledMargins(QMargins(0, type == Owned ? 13 : 14, 0, 0)));
    headerLayout = new QHBoxLayout();
    headerLayout->addWidget(toggleButton, 0, Qt::AlignLeft);
    // The toggle button is item 0 and this stretch is item 1. A control inserted at index 2
    // therefore lands right after the stretch, ahead of the controls already there.
    headerLayout->addStretch();
    headerLayout->setContentsMargins(dpiScaledMargins(QMargins(7, 0, 7, 0)));
    headerLayout->setSpacing(0);
    toggleButton->setContentAlignment(Qt::AlignLeft | Qt::AlignHCenter);
    mainLayout->addLayout(headerLayout);
    mainLayout->addSpacing(dpiScaledY(3));
    mainLayout->addSpacing(dpiScaledY(3));
    q->setLayout(mainLayout);
}

// Runs in the constructor too, when none of the optional controls exist, hence the checks. Running
// it again in the same language sets the same texts, so createFilter() can call it just to fill in
// its labels.
void ClosableListWidgetPrivate::retranslate()
{
    if (filterButton) {
        filterButton->setTexts(QCoreApplication::translate("RoomsBrowser", "ALL").toUpper(),
            QCoreApplication::translate("RoomsBrowser", "Public").toUpper(),
            QCoreApplication::translate("RoomsBrowser", "Private").toUpper());
        filterButton->setToolTips(QCoreApplication::translate("General", "Show all chat rooms"),
            QCoreApplication::translate("General", "Only show public chat rooms"),
            QCoreApplication::translate("General", "Only show private chat rooms"));
    }
    if (clearAllButton)
        clearAllButton->setText(QCoreApplication::translate("RoomsBrowser", "Clear All").toUpper());
    setTitle(closableListTitle(type));
    if (emptyItem && type >= Owned && type <= RecentlyVisited)
        emptyItem->setText(closableListEmptyText(type));
    if (createPublicButton)
        createPublicButton->setText(QCoreApplication::translate("General", "+ CREATE PUBLIC ROOM"));
    if (createPrivateButton)
        createPrivateButton->setText(QCoreApplication::translate("General", "+ CREATE PRIVATE ROOM"));
}

void ClosableListWidgetPrivate::setTitle(const QString& title)
{
    toggleButton->setText(title);
    const QMargins margins = toggleButton->contentsMargins();
    // The width is the sum of the margins, the button's spacing, a fixed 25 and the title's own
    // width. With no margins, a spacing of 4 and a title 100 wide this gives 129 at a scale of 1.
    // The font must be set before this runs, as createToggle() does, because the title is measured
    // in it.
    toggleButton->setFixedWidth(margins.left() + margins.right() + toggleButton->spacing() + dpiScaledX(25)
        + QFontMetrics(toggleButton->font()).horizontalAdvance(title));
}

void ClosableListWidgetPrivate::toggleMinimized()
{
    // The flag still holds the state before the click: true means this click opens the group, so
    // the open icon appears and the maximize signal goes out. Showing or hiding the rooms is left
    // to whoever receives the signal.
    if (minimized) {
        toggleButton->setIcon(openIcon);
        emit q->maximizeClosableListClicked(type);
    } else {
        toggleButton->setIcon(closedIcon);
        emit q->minimizeClosableListClicked(type);
    }
    minimized = !minimized;
}

void ClosableListWidgetPrivate::createPublicRoomButton()
{
    createPublicButton = makeCreateRoomButton(q);
    createPublicButton->setAccessibleName(QStringLiteral("Create Public Room"));
    createPublicButton->setAccessibleDescription(QStringLiteral("Create Public Room"));
    createPublicButton->setText(QCoreApplication::translate("General", "+ CREATE PUBLIC ROOM"));
    // Index 2 puts this button to the left of the private one, even if that one was made earlier.
    headerLayout->insertWidget(2, createPublicButton);
    QObject::connect(createPublicButton, &diduda::FlatButton::clicked, q, &ClosableListWidget::createPublicRoomClicked);
}

void ClosableListWidgetPrivate::createPrivateRoomButton()
{
    createPrivateButton = makeCreateRoomButton(q);
    createPrivateButton->setAccessibleName(QStringLiteral("Create Private Room"));
    createPrivateButton->setAccessibleDescription(QStringLiteral("Create Private Room"));
    // The layout below moves the button from q into this holder, whose left margin of 12 keeps it
    // apart from the public button.
    createPrivateHolder = new QWidget(q);
    auto* layout = new QHBoxLayout(createPrivateHolder);
    layout->setContentsMargins(dpiScaledMargins(QMargins(12, 0, 0, 0)));
    layout->addWidget(createPrivateButton);
    createPrivateButton->setText(QCoreApplication::translate("General", "+ CREATE PRIVATE ROOM"));
    headerLayout->addWidget(createPrivateHolder);
    QObject::connect(
        createPrivateButton, &diduda::FlatButton::clicked, q, &ClosableListWidget::createPrivateRoomClicked);
}

void ClosableListWidgetPrivate::createClearAll()
{
    clearAllButton = new diduda::FlatButton(q);
    clearAllButton->setFixedHeight(dpiScaledX(18));
    clearAllButton->setBorderVisible(true);
    clearAllButton->setBackgroundVisible(true);
    clearAllButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    clearAllButton->setAnimationDuration(0);
    clearAllButton->setBorderRadius(dpiScaledX(9));
    clearAllButton->setTextContentsMargins(dpiScaledMargins(QMargins(7, 0, 7, 0)));
    clearAllButton->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    clearAllButton->setAccessibleName(QStringLiteral("Clear All"));
    clearAllButton->setAccessibleDescription(QStringLiteral("Clear All"));
    clearAllButton->setBackgroundColors(style::secondaryButtonBackgroundColors());
    diduda::StateColors border = style::secondaryButtonBorderColors();
    border.setColor(diduda::ButtonState(0, diduda::base::VisualState::Normal), QColor(QStringLiteral("#D4D4D4")));
    clearAllButton->setBorderColors(border);
    diduda::StateColors text = style::secondaryButtonTextColors();
    text.setColor(diduda::ButtonState(0, diduda::base::VisualState::Normal), QColor(QStringLiteral("#808080")));
    clearAllButton->setTextColors(text);
    clearAllButton->setFont(robotoNormalFontPt(8));

    separator = new QFrame(q);
    separator->setFrameShape(QFrame::VLine);
    separator->setLineWidth(dpiScaledX(1));
    separator->setFixedHeight(dpiScaledY(18));
    QPalette palette = separator->palette();
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("#E7E7E7")));
    separator->setPalette(palette);

    // Holds the button, the gap and the separator as one item, so a single insert places them. At
    // index 2 it comes before the filter whichever is made first, since the filter is added at the
    // end.
    clearAllHolder = new QWidget(q);
    auto* layout = new QHBoxLayout(clearAllHolder);
    layout->setSpacing(0);
    layout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 14, 0)));
    layout->addWidget(clearAllButton);
    layout->addSpacing(dpiScaledX(14));
    layout->addWidget(separator);
    headerLayout->insertWidget(2, clearAllHolder);
    QObject::connect(clearAllButton, &diduda::FlatButton::clicked, q, [this] { emit q->clearAllClicked(type); });
}

void ClosableListWidgetPrivate::createFilter()
{
    filterButton = new ThreeStateFilterButton(q);
    const QString suffix = closableListFilterSuffix(type);
    filterButton->setAccessibleTexts(QStringLiteral("Show All") + suffix, QStringLiteral("Show Public") + suffix,
        QStringLiteral("Show Private") + suffix);
    retranslate();
    headerLayout->addWidget(filterButton);
    QObject::connect(filterButton, &ThreeStateFilterButton::stateChanged, q,
        [this](ThreeStateFilterButton::State state) {
            // State and FilterState are converted by plain casts here and in setFilterState(), so
            // the two enums have to keep the same order, with Left for All and Right for Private.
            // A click that matches the stored state isn't reported.
            if (int(state) == filterState)
                return;
            filterState = int(state);
            emit q->filterStateChanged(type, FilterState(filterState));
        });
}

ClosableListWidget::ClosableListWidget(MyRoomsGroupType type, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ClosableListWidgetPrivate>())
{
    // The back pointer and the type come first: createToggle() needs q as the parent, and
    // createLayouts() and retranslate() read the type. retranslate() comes last because it sets
    // the title on the button.
    d->q = this;
    d->type = type;
    d->createToggle();
    d->createLayouts();
    d->retranslate();
    setFixedHeight(preferredSize(type, false).height());
}

ClosableListWidget::~ClosableListWidget() = default;

QSize ClosableListWidget::preferredSize(int type, bool emptyItemShown)
{
    // Top margin, toggle button, the two gaps and 1 more. At a scale of 1 that is 13 + 24 + 3 + 3
    // + 1 = 44 for Owned and 45 for the other groups. The card adds its own height and the 2 and 6
    // of its holder's margins.
    int height = dpiScaledY(type == Owned ? 13 : 14) + dpiScaledY(24) + dpiScaledY(3) + dpiScaledY(3) + dpiScaledY(1);
    if (emptyItemShown)
        height += ClosableListWidgetEmptyItem::itemHeight() + dpiScaledY(2) + dpiScaledY(6);
    return QSize(dpiScaledX(250), height);
}

void ClosableListWidget::setCreateButtonsVisible(bool publicButton, bool privateButton)
{
    if (publicButton && !d->createPublicButton)
        d->createPublicRoomButton();
    else if (!publicButton)
        dropLater(d->createPublicButton);
    if (privateButton && !d->createPrivateButton) {
        d->createPrivateRoomButton();
    } else if (!privateButton) {
        // The button is the holder's child by now, yet both go through dropLater(), so that both
        // pointers are empty at once and the test above holds for the next call.
        dropLater(d->createPrivateButton);
        dropLater(d->createPrivateHolder);
    }
}

void ClosableListWidget::setClearAllVisible(bool visible)
{
    if (visible && !d->clearAllButton) {
        d->createClearAll();
        d->clearAllButton->setText(QCoreApplication::translate("RoomsBrowser", "Clear All").toUpper());
    } else if (!visible && d->clearAllButton) {
        dropLater(d->clearAllHolder);
        dropLater(d->clearAllButton);
        dropLater(d->separator);
    }
}

void ClosableListWidget::setFilterVisible(bool visible)
{
    if (visible && !d->filterButton)
        d->createFilter();
    else if (!visible)
        dropLater(d->filterButton);
}

void ClosableListWidget::setEmptyItemVisible(bool visible)
{
    if (visible && !d->emptyItem) {
        d->emptyItem = new ClosableListWidgetEmptyItem(this);
        d->emptyItem->setText(closableListEmptyText(d->type));
        d->emptyItemHolder = new QWidget(this);
        auto* layout = new QHBoxLayout(d->emptyItemHolder);
        layout->setContentsMargins(dpiScaledMargins(QMargins(0, 2, 0, 6)));
        layout->addWidget(d->emptyItem);
        d->mainLayout->addWidget(d->emptyItemHolder);
    } else if (!visible && d->emptyItem) {
        dropLater(d->emptyItem);
        dropLater(d->emptyItemHolder);
    }
    // Set on each call, even if the card was there already. The height follows the request and not
    // the card's pointer, so a dropped card that still waits for deletion no longer counts.
    setFixedHeight(preferredSize(d->type, visible).height());
}

void ClosableListWidget::setFilterState(int state)
{
    if (state == d->filterState)
        return;
    // Stored even without a filter button or with a value out of range; the check below guards
    // just the button. No signal follows, since setState() is silent, so a caller can apply a
    // state without hearing it back.
    d->filterState = state;
    if (d->filterButton && state >= All && state <= Private)
        d->filterButton->setState(ThreeStateFilterButton::State(state));
}

void ClosableListWidget::setMinimized(bool minimized)
{
    // Icon and flag change together, without a signal. toggleMinimized() reads the flag to choose
    // its direction, so the two must agree.
    d->toggleButton->setIcon(minimized ? d->closedIcon : d->openIcon);
    d->minimized = minimized;
}

MyRoomsGroupType ClosableListWidget::type() const
{
    return d->type;
}

void ClosableListWidget::changeEvent(QEvent* event)
{
    // Texts set by hand don't follow a new translator on their own. The title's fixed width is
    // worked out again on the way.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
