/*
 * Builds the All Rooms page and the sort-and-filter pop-up, and holds no room data or loading
 * logic. Clicks in the page's header, categories column, tiles and empty-result view are passed on
 * signal to signal, while the setters push models, texts and visibility down to those same
 * children. Tiles and empty-result view share one stack, so showRooms and the two error methods
 * decide which is in front. The menu turns a button's group id straight into a sort criteria
 * value, and setSortCriteria goes the other way. Both classes write their translated texts at the
 * end of construction and again on a language change.
 */
#include "ui/rooms/browser/AllRoomsBrowserWidget.h"

#include "diduda/ButtonGroup.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/FocusOrder.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/browser/CategoriesView.h"
#include "ui/rooms/browser/RoomsView.h"
#include "ui/rooms/browser/RoomsViewError.h"
#include "ui/rooms/devices/DevicesMenuButton.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

namespace ui::rooms {

namespace {

// The accessible text serves as both name and description and is not translated here, so a
// language change leaves it as it was passed in. The fixed size set here is what
// wrapAllRoomsHeaderButton measures afterwards.
diduda::FlatButton* makeAllRoomsHeaderButton(const QString& icon, const QString& accessibleText, QWidget* parent)
{
    auto* button = new diduda::FlatButton(icon, 0, QString(), parent);
    button->setBorderRadius(helpers::dpiScaledX(8));
    button->setFixedSize(helpers::dpiScaledX(28), helpers::dpiScaledY(28));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    diduda::StateColors border;
    const QColor line(QStringLiteral("#E4E6E7"));
    border.setColors(0, line, line, line, line);
    button->setBorderColors(border);
    diduda::StateColors background;
    const QColor tint(QStringLiteral("#F3F5F6"));
    background.setColors(0, QColor(QStringLiteral("#FFFFFF")), tint, tint, tint);
    button->setBackgroundColors(background);
    button->setBorderVisible(true);
    button->setMouseTracking(true);
    button->setAccessibleName(accessibleText);
    // Reached by Tab like the list under it, so the keys can refresh and sort the rooms too.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleDescription(accessibleText);
    return button;
}

// Puts the button into a slightly taller widget that draws its shadow. The button must already
// have its final size: radius, width and height are read from it once and do not follow a later
// resize.
WidgetWithShadow* wrapAllRoomsHeaderButton(diduda::FlatButton* button, QWidget* parent)
{
    auto* shadow = new WidgetWithShadow(parent);
    shadow->addWidget(button);
    // A button 28 pixels high gives 28 / 2 + 1 + 1 = 16. The division drops the half pixel of an
    // odd height: 35 gives 17 + 2 = 19.
    shadow->setShadowCornerRadius(button->height() / 2 + 1 + 1);
    shadow->setMouseTracking(true);
    shadow->setFixedWidth(button->width());
    // The extra pixel of height is the room for the shadow and matches the bottom margin of 1 set
    // next: a 28 by 28 button gets a 28 by 29 wrapper. Change the two together. Neither is scaled
    // with the screen, unlike the button itself.
    shadow->setFixedHeight(button->height() + 1);
    shadow->setShadowMargins(QMargins(0, 0, 0, 1));
    shadow->setShadowColor(QColor(0, 0, 0, 18));
    shadow->setShadowSize(1);
    shadow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return shadow;
}

} // namespace

// Child pointers of the page, none of them deleted here: the widgets have the page as their
// parent, directly or through another child, and Qt deletes them with it.
class AllRoomsBrowserWidgetPrivate
{
public:
    CategoriesView* categoriesView = nullptr;
    QStackedWidget* pageStack = nullptr;
    RoomsView* roomsView = nullptr;
    diduda::PlainText* titleLabel = nullptr;
    QWidget* searchBox = nullptr;
    widgets::SvgImage* searchIcon = nullptr;
    diduda::PlainText* searchLabel = nullptr;
    diduda::FlatButton* refreshButton = nullptr;
    WidgetWithShadow* refreshShadow = nullptr;
    diduda::FlatButton* sortButton = nullptr;
    WidgetWithShadow* sortShadow = nullptr;
    QHBoxLayout* headerLayout = nullptr;
    RoomsViewError* errorView = nullptr;
    QString title;

    // Covers the tooltips only. Title and search text come in through setTitle and setSearchText,
    // so they stay in the old language until those are called again.
    void retranslate()
    {
        refreshButton->setToolTip(QCoreApplication::translate("General", "Refresh page"));
        sortButton->setToolTip(QCoreApplication::translate("General", "Sort & Filter Rooms"));
    }
};

AllRoomsBrowserWidget::AllRoomsBrowserWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AllRoomsBrowserWidgetPrivate>())
{
    setObjectName(QStringLiteral("AllRoomsBrowserWidget"));
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor(QStringLiteral("#f2f2f2")));
    setPalette(windowPalette);
    // Without this a plain child widget leaves its Window colour unpainted and the parent's
    // background shows through.
    setAutoFillBackground(true);

    d->pageStack = new QStackedWidget(this);
    d->roomsView = new RoomsView(this);
    d->categoriesView = new CategoriesView(this);
    d->titleLabel = new diduda::PlainText(this);
    d->titleLabel->setObjectName(QStringLiteral("AllRooms_Title"));
    QFont titleFont = robotoBoldFontPx(helpers::dpiScaledX(15));
    titleFont.setBold(true);
    d->titleLabel->setFont(titleFont);
    d->titleLabel->setTextColor(QColor(26, 29, 31, 127));
    d->searchBox = new QWidget(this);
    d->searchLabel = new diduda::PlainText(d->searchBox);
    d->searchLabel->setObjectName(QStringLiteral("AllRooms_SearchText"));
    d->searchLabel->setFont(robotoNormalFontPt(11));
    d->searchLabel->setTextColor(QColor(QStringLiteral("#787878")));
    d->searchIcon = new widgets::SvgImage(QStringLiteral(":/resources/images/common/room_browser_search.svg"),
        helpers::dpiScaledSize(QSize(14, 14)), d->searchBox);
    d->sortButton = makeAllRoomsHeaderButton(QStringLiteral(":/resources/images/common/rooms_filter_menu_button"),
        QStringLiteral("Show Sort/Filter Menu"), this);
    d->sortShadow = wrapAllRoomsHeaderButton(d->sortButton, this);
    d->refreshButton = makeAllRoomsHeaderButton(
        QStringLiteral(":/resources/images/common/refresh_icon"), QStringLiteral("Refresh (Button)"), this);
    d->refreshShadow = wrapAllRoomsHeaderButton(d->refreshButton, this);
    // These connections go from signal to signal: the page neither checks nor changes what the
    // children report, and whoever listens to the page decides what happens.
    connect(d->refreshButton, &diduda::BaseButton::clicked, this, &AllRoomsBrowserWidget::refreshRequested);
    connect(d->sortButton, &diduda::BaseButton::clicked, this, &AllRoomsBrowserWidget::sortMenuRequested);
    connect(d->categoriesView, &CategoriesView::categoryClicked, this, &AllRoomsBrowserWidget::categoryClicked);
    connect(d->roomsView, &RoomsView::roomClicked, this, &AllRoomsBrowserWidget::roomClicked);
    connect(d->roomsView, &RoomsView::contextMenuRequested, this, &AllRoomsBrowserWidget::contextMenuRequested);

    d->errorView = new RoomsViewError(this);
    connect(d->errorView, &RoomsViewError::createRoomClicked, this, &AllRoomsBrowserWidget::createRoomClicked);
    connect(d->errorView, &RoomsViewError::listingPageClicked, this, &AllRoomsBrowserWidget::listingPageClicked);

    d->pageStack->setContentsMargins(0, 0, 0, 0);
    d->roomsView->setContentsMargins(0, 0, 0, 0);
    // The order of these two calls fixes the numbers currentPage returns: 0 for the tiles, 1 for
    // the empty-result view. The first widget added to a QStackedWidget also becomes the current
    // one, so the page opens on the tiles.
    d->pageStack->addWidget(d->roomsView);
    d->pageStack->addWidget(d->errorView);
    auto* searchLayout = new QHBoxLayout(d->searchBox);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->setSpacing(0);
    searchLayout->addWidget(d->searchIcon);
    searchLayout->addSpacing(helpers::dpiScaledX(8));
    searchLayout->addWidget(d->searchLabel);
    d->searchBox->hide();
    d->headerLayout = new QHBoxLayout();
    d->headerLayout->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 0, 21, 0)));
    d->headerLayout->setSpacing(0);
    // Search box and title are neighbours in one row. A hidden widget takes no room in a Qt
    // layout, so whichever of them is shown starts at the same place, and the stretch after them
    // pushes the two buttons to the far end.
    d->headerLayout->addWidget(d->searchBox);
    d->headerLayout->addWidget(d->titleLabel);
    d->headerLayout->addStretch();
    d->headerLayout->addWidget(d->refreshShadow);
    d->headerLayout->addSpacing(helpers::dpiScaledX(10));
    d->headerLayout->addWidget(d->sortShadow);
    auto* right = new QVBoxLayout();
    right->setSpacing(0);
    // Nested margins add up: before scaling, the header begins 8 + 10 = 18 pixels from the
    // categories column, while the list under it begins at 8.
    right->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 19, 0, 0)));
    right->addLayout(d->headerLayout);
    right->addSpacing(helpers::dpiScaledY(9));
    right->addWidget(d->pageStack);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->categoriesView);
    layout->addLayout(right);
    // As the page reads: the title row's buttons over the list, then the categories column beside
    // the list.
    diduda::keepFocusOrder(this, [d = d.get()] {
        return QList<QWidget*> { d->refreshShadow, d->sortShadow, d->categoriesView, d->pageStack };
    });
    // Has to come after both header buttons exist, as retranslate uses them without a null check.
    d->retranslate();
    // The page starts out waiting: no categories, title or search text, and the tiles marked as
    // loading. The rest appears through setCategoriesVisible, setSearchVisible and
    // setLoading(false).
    d->categoriesView->hide();
    d->titleLabel->hide();
    d->roomsView->setLoading(true);
}

AllRoomsBrowserWidget::~AllRoomsBrowserWidget() = default;

// Reaches the tiles only and does not switch the stack, so while the empty-result view is in front
// the change stays out of sight until showRooms.
void AllRoomsBrowserWidget::setLoading(bool loading)
{
    d->roomsView->setLoading(loading);
}

void AllRoomsBrowserWidget::setRoomsModel(QAbstractItemModel* model)
{
    d->roomsView->setModel(model);
}

void AllRoomsBrowserWidget::setCategoriesModel(QAbstractItemModel* model)
{
    d->categoriesView->setModel(model);
}

// Both indexes must belong to the model given to setCategoriesModel, because the view applies them
// to that model directly.
void AllRoomsBrowserWidget::selectCategory(const QModelIndex& category, const QModelIndex& subcategory)
{
    d->categoriesView->selectCategory(category, subcategory);
}

// Column and title go together. The search box is left alone, so changing to search results takes
// this call with false and setSearchVisible with true; with both visible, the searched text and
// the title would stand side by side.
void AllRoomsBrowserWidget::setCategoriesVisible(bool visible)
{
    d->categoriesView->setVisible(visible);
    d->titleLabel->setVisible(visible);
}

void AllRoomsBrowserWidget::setTitle(const QString& title)
{
    d->title = title;
    // The mark U+200E is an invisible left-to-right character. Put first, it gives the line a
    // left-to-right base direction even if the title itself begins with a right-to-left letter.
    d->titleLabel->setText(QChar(0x200E) + title.toUpper());
    // The direction is taken from the bare title. Asked of the label's text, isRightToLeft would
    // meet the mark first and answer false for an Arabic title too.
    d->titleLabel->setLayoutDirection(title.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

// Gives the shown form, not the string handed to setTitle: after setTitle("Music") it is the
// direction mark followed by "MUSIC". A comparison with a subcategory name has to allow for both
// changes.
QString AllRoomsBrowserWidget::title() const
{
    return d->titleLabel->text();
}

void AllRoomsBrowserWidget::setSearchText(const QString& text)
{
    d->searchLabel->setText(text.toUpper());
}

// Returns the upper-case form, so the text as typed cannot be recovered from here. Upper-casing
// may even change the length: "straße" becomes "STRASSE".
QString AllRoomsBrowserWidget::searchText() const
{
    return d->searchLabel->text();
}

void AllRoomsBrowserWidget::setSearchVisible(bool visible)
{
    d->searchBox->setVisible(visible);
}

// isVisibleTo tells whether the box would show if the page did, so the answer holds while the page
// sits in a background tab. isVisible would be false there.
bool AllRoomsBrowserWidget::isSearchVisible() const
{
    return d->searchBox->isVisibleTo(this);
}

void AllRoomsBrowserWidget::scrollToTop()
{
    d->roomsView->scrollToTop();
}

// Loading state and scroll position stay as they were; setLoading and scrollToTop are separate
// calls.
void AllRoomsBrowserWidget::showRooms()
{
    d->pageStack->setCurrentWidget(d->roomsView);
    d->sortShadow->show();
    d->refreshShadow->show();
}

// The error type is set before the switch, so the view does not come to the front with the type of
// an earlier error.
void AllRoomsBrowserWidget::showLoadError()
{
    d->errorView->setErrorType(1);
    d->pageStack->setCurrentWidget(d->errorView);
}

// Differs from showLoadError in the error type alone. Both leave currentPage at 1, so that number
// does not tell the two cases apart.
void AllRoomsBrowserWidget::showSearchError()
{
    d->errorView->setErrorType(0);
    d->pageStack->setCurrentWidget(d->errorView);
}

int AllRoomsBrowserWidget::currentPage() const
{
    return d->pageStack->currentIndex();
}

CategoriesView* AllRoomsBrowserWidget::categoriesView() const
{
    return d->categoriesView;
}

RoomsView* AllRoomsBrowserWidget::roomsView() const
{
    return d->roomsView;
}

RoomsViewError* AllRoomsBrowserWidget::errorView() const
{
    return d->errorView;
}

// The type check matters during construction as well: setPalette sends a palette change through
// here before the buttons exist, and only a language change may reach retranslate.
void AllRoomsBrowserWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// A direct QWidget subclass does not draw style sheet backgrounds and borders by itself; drawing
// PE_Widget with the current style does it.
void AllRoomsBrowserWidget::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

// Child pointers of the menu. The position in sortButtons is also the button's group id and the
// numeric value of its sort criteria, so text, accessible name and criteria must keep the same
// order.
class FilterMenuWidgetPrivate
{
public:
    QWidget* contentWidget = nullptr;
    QWidget* sortSection = nullptr;
    diduda::PlainText* sortTitle = nullptr;
    diduda::ButtonGroup* sortGroup = nullptr;
    DevicesMenuButton* sortButtons[4] = {};
    diduda::PlainText* filterTitle = nullptr;
    diduda::CheckBox* hideEmptyCheckBox = nullptr;

    void retranslate()
    {
        sortTitle->setText(QCoreApplication::translate("General", "SORT ROOMS BY"));
        filterTitle->setText(QCoreApplication::translate("General", "FILTER"));
        // QT_TRANSLATE_NOOP only marks the strings for the translation tools. The table can
        // therefore be static: the lookup happens in the loop below, anew for each call, and
        // follows the current language.
        static const char* const kSortTexts[4] = {
            QT_TRANSLATE_NOOP("General", "Relevance"),
            QT_TRANSLATE_NOOP("General", "Member count"),
            QT_TRANSLATE_NOOP("General", "Achievement level"),
            QT_TRANSLATE_NOOP("General", "Live video count"),
        };
        for (int i = 0; i < 4; ++i)
            sortButtons[i]->setText(QCoreApplication::translate("General", kSortTexts[i]));
        hideEmptyCheckBox->setText(QCoreApplication::translate("General", "Hide empty rooms"));
    }
};

FilterMenuWidget::FilterMenuWidget(QWidget* parent)
    : BaseMenuWidget(parent)
    , d(std::make_unique<FilterMenuWidgetPrivate>())
{
    // Registers the enum with Qt's type system by name, which a queued connection needs in order
    // to store the signal's argument.
    qRegisterMetaType<brevont::domain::RoomSortCriteria>("brevont::domain::RoomSortCriteria");
    setObjectName(QStringLiteral("FilterMenuWidget"));
    // Created without a parent, like the section, buttons and check box below. Adding them to the
    // layouts further down gives them one, and with it an owner.
    d->contentWidget = new QWidget();
    d->sortSection = new QWidget();
    d->sortTitle = createMenuSectionTitle();
    d->sortTitle->setFixedHeight(helpers::dpiScaledY(27));
    d->filterTitle = createMenuSectionTitle();
    d->filterTitle->setFixedHeight(helpers::dpiScaledY(27));
    d->hideEmptyCheckBox = new diduda::CheckBox();
    d->hideEmptyCheckBox->setObjectName(QStringLiteral("FilterMenu_HideEmpty"));
    d->hideEmptyCheckBox->setFixedHeight(helpers::dpiScaledY(28));
    d->hideEmptyCheckBox->setSpacing(helpers::dpiScaledX(4));
    d->hideEmptyCheckBox->setCursor(Qt::PointingHandCursor);
    d->hideEmptyCheckBox->setFont(robotoNormalFontPx(helpers::dpiScaledY(14)));
    d->hideEmptyCheckBox->setTextColor(QColor(0, 0, 0, 140));
    d->hideEmptyCheckBox->setAccessibleName(QStringLiteral("Hide Empty Rooms"));
    d->hideEmptyCheckBox->setAccessibleDescription(QStringLiteral("Hide Empty Rooms"));
    static const char* const kSortNames[4][2] = {
        {"Sort Room by Relevance", "Sort Room by Relevance"},
        {"Sort Room by Members", "Sort Room by Members"},
        {"Sort Room by Achievements", "Sort Room by Achievements"},
        {"Sort Room by Vides", "Sort Room by Videos"},
    };
    d->sortGroup = new diduda::ButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        d->sortButtons[i] = createCheckableDevicesMenuButton();
        d->sortButtons[i]->setObjectName(QStringLiteral("FilterMenu_Sort%1").arg(i));
        d->sortButtons[i]->setAccessibleName(QLatin1String(kSortNames[i][0]));
        d->sortButtons[i]->setAccessibleDescription(QLatin1String(kSortNames[i][1]));
        // The loop index becomes the id: a click on the third button reports 2, which goes out as
        // the criteria with value 2, shown as "Achievement level". A new option needs an enum
        // value equal to its position.
        d->sortGroup->addButton(d->sortButtons[i], i);
    }
    d->sortButtons[0]->setChecked(true);
    // Listens to clicks, not to changes of the checked state, because setSortCriteria checks the
    // same buttons from code.
    connect(d->sortGroup, &diduda::ButtonGroup::buttonClicked, this,
        [this](int id) { emit sortCriteriaChanged(static_cast<brevont::domain::RoomSortCriteria>(id)); });
    connect(d->hideEmptyCheckBox, &diduda::BaseButton::clicked, this,
        [this] { emit filterEmptyRoomsEnabledChanged(d->hideEmptyCheckBox->isChecked()); });

    auto* sectionLayout = new QVBoxLayout(d->sortSection);
    sectionLayout->setContentsMargins(0, 0, 0, 0);
    sectionLayout->setSpacing(0);
    auto* sortTitleRow = new QHBoxLayout();
    sortTitleRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 0, 0)));
    sortTitleRow->addWidget(d->sortTitle);
    sectionLayout->addLayout(sortTitleRow);
    for (auto* button : d->sortButtons)
        sectionLayout->addWidget(button);
    auto* content = new QVBoxLayout(d->contentWidget);
    content->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 9, 0, 2)));
    content->setSpacing(0);
    content->addWidget(d->sortSection);
    auto* separatorRow = new QHBoxLayout();
    separatorRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 6, 12, 0)));
    separatorRow->addWidget(createMenuSeparator());
    content->addLayout(separatorRow);
    auto* filterTitleRow = new QHBoxLayout();
    filterTitleRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 7, 0, 0)));
    filterTitleRow->addWidget(d->filterTitle);
    content->addLayout(filterTitleRow);
    auto* checkRow = new QHBoxLayout();
    checkRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 0, 6)));
    checkRow->addWidget(d->hideEmptyCheckBox);
    content->addLayout(checkRow);
    // Takes up spare height at the bottom, so the rows above stay together if the menu grows.
    content->addStretch();
    menuLayout()->addWidget(d->contentWidget);
    d->retranslate();
    // The least width goes on the content: the base's layout sizes the menu from it.
    const QMargins frame = menuLayout()->contentsMargins();
    // With frame margins of 4 on each side and no scaling, 236 - 4 - 4 = 228 goes on the content,
    // and the menu as a whole comes to 236.
    d->contentWidget->setMinimumWidth(helpers::dpiScaledX(236) - frame.left() - frame.right());
}

FilterMenuWidget::~FilterMenuWidget() = default;

// Uses the value as the button id given in the constructor; button() returns null for an id that
// was not added, and the checked option then stays.
void FilterMenuWidget::setSortCriteria(brevont::domain::RoomSortCriteria criteria)
{
    if (auto* button = d->sortGroup->button(static_cast<int>(criteria)))
        button->setChecked(true);
}

void FilterMenuWidget::setFilterEmptyRoomsEnabled(bool enabled)
{
    d->hideEmptyCheckBox->setChecked(enabled);
}

void FilterMenuWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
