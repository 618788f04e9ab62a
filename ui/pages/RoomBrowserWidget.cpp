/*
 * Builds the room directory page: a header with three checkable tabs and a search box above a
 * stack whose first page holds a web view. A tab click runs selectSection, which closes the web
 * view, records the section, moves the checks and the stack, and loads the web view again if
 * Featured was chosen. Nothing is loaded during construction; the first load comes with a later
 * selectSection or reloadFeatured. A search leaves the page as the searchRequested signal, and no
 * rooms are filtered here.
 */
#include "ui/pages/RoomBrowserWidget.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "diduda/TabScroller.h"
#include "diduda/TabScrollerButton.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/pages/PageTopBar.h"
#include "ui/pages/web/PageWebViewController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::widgets {

class RoomBrowserWidgetPrivate
{
public:
    // Needs all four widgets to exist, so the constructor calls it after building them. The tabs
    // are created with empty texts and get their captions here, both at the start and after a
    // language change.
    void retranslate()
    {
        featuredTab->setText(QCoreApplication::translate("General", "Featured"));
        allRoomsTab->setText(QCoreApplication::translate("General", "All Rooms"));
        myRoomsTab->setText(QCoreApplication::translate("General", "My Rooms"));
        search->setPlaceholderText(QCoreApplication::translate("General", "Search Rooms"));
    }

    pages::PageTopBar* header = nullptr;
    diduda::TabScroller* tabScroller = nullptr;
    diduda::TabScrollerButton* featuredTab = nullptr;
    diduda::TabScrollerButton* allRoomsTab = nullptr;
    diduda::TabScrollerButton* myRoomsTab = nullptr;
    QLineEdit* search = nullptr;
    web::PageWebViewController* featured = nullptr;
    QStackedWidget* stack = nullptr;
    // Doubles as the index into the stack. It starts as Featured to match the tab checked in the
    // constructor, although the web page is not loaded at that point.
    int current = RoomBrowserWidget::Featured;
};

namespace {

// The id given to the scroller is the Section value. The caption stays empty until retranslate()
// runs.
diduda::TabScrollerButton* makeDirectoryTab(diduda::TabScroller* scroller, int id, const char* objectName)
{
    auto* tab = new diduda::TabScrollerButton(QString(), scroller);
    tab->setObjectName(QLatin1String(objectName));
    tab->setCheckable(true);
    tab->setMinimumHeight(ui::helpers::dpiScaledY(40));
    tab->setFont(robotoNormalFontPt(12));
    tab->setContentAlignment(Qt::AlignLeft | Qt::AlignBottom);
    tab->setTextContentsMargins(ui::helpers::dpiScaledMargins(QMargins(0, 0, 0, 11)));
    diduda::StateColors colors;
    // The first argument matches the variant set by the toggled handler below: 0 while unchecked,
    // 1 while checked. The two sets differ just in their first colour, pale blue against white.
    colors.setColors(0, QColor(QStringLiteral("#c0e2f3")), QColor(QStringLiteral("#ffffff")),
        QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#b5d5e6")));
    colors.setColors(1, QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#ffffff")),
        QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#b5d5e6")));
    tab->setTextColors(colors);
    tab->setBackgroundVisible(false);
    tab->setBorderVisible(false);
    // Uses toggled rather than clicked because selectSection also moves the checks with
    // setChecked, without a click.
    QObject::connect(
        tab, &diduda::BaseButton::toggled, tab, [tab](bool checked) { tab->setVariant(checked ? 1 : 0); });
    scroller->addButton(tab, id);
    return tab;
}

// Handed to the web view controller as a function, not as a result, so the address is looked up at
// load time. Without a core or a router it yields an empty URL.
QUrl directoryDiscoverUrl()
{
    core::Core* locator = core::Core::instance();
    return locator && locator->router() ? locator->router()->discoverUrl() : QUrl();
}

} // namespace

RoomBrowserWidget::RoomBrowserWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomBrowserWidgetPrivate>())
{
    setObjectName(QStringLiteral("RoomBrowserWidget"));
    d->header = new pages::PageTopBar(this);
    d->tabScroller = new diduda::TabScroller(d->header->color(), d->header);
    d->tabScroller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    d->tabScroller->setMinimumHeight(ui::helpers::dpiScaledY(40));
    d->tabScroller->setSpacing(ui::helpers::dpiScaledX(20));
    d->tabScroller->setIndicatorColor(QColor(QStringLiteral("#0ae5fe")));
    d->tabScroller->setIndicatorHeight(ui::helpers::dpiScaledY(2));
    d->tabScroller->setIndicatorOffset(ui::helpers::dpiScaledY(10));
    d->featuredTab = makeDirectoryTab(d->tabScroller, Featured, "RoomsBrowser_DiscoverTab");
    d->allRoomsTab = makeDirectoryTab(d->tabScroller, AllRooms, "RoomsBrowser_AllRoomsTab");
    d->myRoomsTab = makeDirectoryTab(d->tabScroller, MyRooms, "RoomsBrowser_FollowedTab");
    // The scroller received the header colour once, when it was made. This keeps its fade in step
    // when the header changes colour later.
    connect(d->header, &pages::PageTopBar::colorChanged, d->tabScroller, &diduda::TabScroller::setFadeColor);
    d->search = new QLineEdit(d->header);
    d->search->setObjectName(QStringLiteral("RoomsBrowser_SearchEdit"));
    d->search->setFixedSize(ui::helpers::dpiScaledSize(QSize(220, 30)));
    d->search->setMaxLength(50);
    d->search->setFont(robotoNormalFontPt(10));
    d->search->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 0; border-radius: 4px; padding: 0 8px; background: #ffffff; color: #333333; }"));

    auto* headerLayout = new QHBoxLayout(d->header);
    headerLayout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(15, 0, 15, 8)));
    headerLayout->setSpacing(ui::helpers::dpiScaledX(10));
    // The stretch of 1 gives the spare width to the tabs, while the search box keeps its fixed
    // size.
    headerLayout->addWidget(d->tabScroller, 1, Qt::AlignBottom);
    headerLayout->addWidget(d->search, 0, Qt::AlignBottom);

    d->featured = new web::PageWebViewController(
        directoryDiscoverUrl, QStringLiteral("Featured rooms web view"), this);
    d->stack = new QStackedWidget(this);
    // The pages must be added in the order of the Section values, since selectSection uses the
    // section as the stack index: Featured is 0, AllRooms is 1 and MyRooms is 2.
    d->stack->addWidget(d->featured->containerWidget(d->stack));
    d->stack->addWidget(new QWidget(d->stack));
    d->stack->addWidget(new QWidget(d->stack));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->header);
    layout->addWidget(d->stack);

    d->retranslate();
    // Sets the check mark without loading the web page, as the click handlers are connected
    // afterwards.
    d->featuredTab->setChecked(true);
    connect(d->featuredTab, &diduda::BaseButton::clicked, this, [this] { selectSection(Featured); });
    connect(d->allRoomsTab, &diduda::BaseButton::clicked, this, [this] { selectSection(AllRooms); });
    connect(d->myRoomsTab, &diduda::BaseButton::clicked, this, [this] { selectSection(MyRooms); });
    connect(d->search, &QLineEdit::returnPressed, this, [this] { emit searchRequested(d->search->text()); });
}

// Defined here because the unique_ptr needs the complete RoomBrowserWidgetPrivate to delete it.
RoomBrowserWidget::~RoomBrowserWidget() = default;

void RoomBrowserWidget::selectSection(int section)
{
    // Keeps the value usable as a stack index: selectSection(7), for example, continues as 0.
    if (section != AllRooms && section != MyRooms)
        section = Featured;
    // Featured is released on every change and loaded again when chosen.
    d->featured->closeWidget();
    d->current = section;
    // All three checks are set, whatever the click itself did to the tabs, so the chosen tab alone
    // ends up checked, also when the call comes from code.
    d->featuredTab->setChecked(section == Featured);
    d->allRoomsTab->setChecked(section == AllRooms);
    d->myRoomsTab->setChecked(section == MyRooms);
    d->stack->setCurrentIndex(section);
    // The view was closed above, so choosing Featured while it is already current builds a fresh
    // view.
    if (section == Featured)
        d->featured->load();
}

int RoomBrowserWidget::currentSection() const
{
    return d->current;
}

void RoomBrowserWidget::reloadFeatured()
{
    // Going through selectSection closes the old view before the new load. In another section
    // there is nothing to reload, because choosing Featured later loads it anyway.
    if (d->current == Featured)
        selectSection(Featured);
}

// The current section stays Featured, which lets a later reloadFeatured() bring the content back.
void RoomBrowserWidget::closeFeaturedContent()
{
    if (d->current == Featured)
        d->featured->closeWidget();
}

void RoomBrowserWidget::searchFor(const QString& text)
{
    d->search->setText(text);
    // Emitted by hand, since setText() does not raise returnPressed.
    emit searchRequested(text);
}

// Empties the box without emitting searchRequested, so no new search starts.
void RoomBrowserWidget::clearSearch()
{
    d->search->clear();
}

QString RoomBrowserWidget::searchText() const
{
    return d->search->text();
}

diduda::TabScrollerButton* RoomBrowserWidget::allRoomsTab() const
{
    return d->allRoomsTab;
}

QLineEdit* RoomBrowserWidget::searchBox() const
{
    return d->search;
}

void RoomBrowserWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
        // Sent after the page's own texts have changed; the controller uses it to retitle a
        // detached window.
        emit languageChanged();
    }
}

} // namespace ui::widgets
