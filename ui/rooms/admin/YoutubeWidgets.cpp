/*
 * Builds the widgets of a room's YouTube page: a three-column grid of video tiles, a search row
 * with recent terms, a now-playing strip, and the panel that stacks them under two tabs. None of
 * them plays or fetches anything; user input leaves as signals, and the owner pushes titles,
 * pictures and positions back through setters. The widgets don't know each other: the panel takes
 * the rest as plain QWidget pointers through its insert, set and add methods. The tabs rely on a
 * fixed page order, with results at index 0 and recent videos at index 1.
 */
#include "ui/rooms/admin/YoutubeWidgets.h"

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/base/Presets.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::rooms::ac {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// The context here has to match the one in QT_TRANSLATE_NOOP at the call sites: that macro only
// marks the literal for extraction, and the lookup happens here at run time. Text without a
// translation comes back unchanged.
QString youtubeText(const char* text)
{
    return QCoreApplication::translate("AdminConsole", text);
}

// The parent owns the button. The corner radius of 12 is half the fixed height of 24, which makes
// the ends fully round, so the two numbers have to change together.
diduda::FlatButton* youtubeButton(const QString& text, QWidget* parent)
{
    auto* button = new diduda::FlatButton(text, parent);
    button->setFixedHeight(dpiScaledY(24));
    button->setContentsMargins(dpiScaledMargins(QMargins(10, 0, 10, 0)));
    button->setFont(robotoNormalFontPt(9));
    button->setBackgroundColors(ui::style::secondaryButtonBackgroundColors());
    button->setTextColors(ui::style::secondaryButtonTextColors());
    button->setBorderColors(ui::style::secondaryButtonBorderColors());
    button->setBorderRadius(dpiScaledY(12));
    return button;
}

// One tile: the thumbnail over two lines of title; a click reports it.
class YoutubeVideoTile : public QWidget
{
public:
    // The thumbnail may be null: the label then shows its dark background until setThumbnail()
    // brings a picture. The label has to exist before that call, because the picture is scaled to
    // the label's size.
    YoutubeVideoTile(const QString& id, const QString& title, const QPixmap& thumbnail, QWidget* parent)
        : QWidget(parent)
        , id_(id)
        , title_(title)
        , thumbnail_(thumbnail)
    {
        setCursor(Qt::PointingHandCursor);
        // Before scaling, the height of 120 holds 84 of picture and 3 of spacing, which leaves 33
        // for the title.
        setFixedSize(dpiScaledSize(QSize(150, 120)));
        picture_ = new QLabel(this);
        picture_->setFixedSize(dpiScaledSize(QSize(150, 84)));
        picture_->setStyleSheet(QStringLiteral("background: #1a1a1a;"));
        setThumbnail(thumbnail);
        auto* text = new diduda::PlainText(title, this);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setFont(robotoNormalFontPt(8));
        text->setTextColor(blackAlpha180());
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(dpiScaledY(3));
        layout->addWidget(picture_);
        layout->addWidget(text, 1);
    }

    // A null picture is ignored, so an earlier one stays in place. The unscaled pixmap is kept for
    // click() to hand on, and only the label gets the scaled copy. Expanding fills the label
    // without distortion and lets the excess be cut off: a 120x90 picture in a 150x84 label grows
    // by 1.25 to 150x112, and 28 rows fall outside.
    void setThumbnail(const QPixmap& thumbnail)
    {
        if (thumbnail.isNull())
            return;
        thumbnail_ = thumbnail;
        picture_->setPixmap(thumbnail.scaled(picture_->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    }

    // Has to be set before the first click, since calling an empty std::function throws. The
    // grid's addItem() sets it right after construction.
    std::function<void(const QString&, const QString&, const QPixmap&)> onClick;
    void click() { onClick(id_, title_, thumbnail_); }
    QString id() const { return id_; }
    QString title() const { return title_; }

protected:
    // Qt sends the release to the widget that was pressed even when the cursor has left it. The
    // rect() test therefore lets a user cancel by dragging off the tile before letting go.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
            click();
    }

private:
    QString id_;
    QString title_;
    QPixmap thumbnail_;
    QLabel* picture_ = nullptr;
};

} // namespace

YoutubeVideoGrid::YoutubeVideoGrid(QWidget* parent)
    : QWidget(parent)
    , layout_(new QGridLayout(this))
{
    layout_->setContentsMargins(dpiScaledMargins(QMargins(15, 10, 15, 10)));
    layout_->setHorizontalSpacing(dpiScaledX(15));
    layout_->setVerticalSpacing(dpiScaledY(10));
    layout_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

// Deleting a tile also takes it out of the grid layout. The vector has to be emptied as well,
// because addItem() derives the next cell from its size and the other methods dereference its
// entries.
void YoutubeVideoGrid::clear()
{
    for (QWidget* tile : qAsConst(tiles_))
        delete tile;
    tiles_.clear();
}

// Only YoutubeVideoTile objects enter tiles_, and only here; the static_casts in the other methods
// depend on that. Ids are not checked for duplicates, so the same video can fill several tiles.
void YoutubeVideoGrid::addItem(const QString& id, const QString& title, const QPixmap& thumbnail)
{
    auto* tile = new YoutubeVideoTile(id, title, thumbnail, this);
    tile->onClick = [this](const QString& i, const QString& t, const QPixmap& p) { emit itemClicked(i, t, p); };
    // Taken before the append, so it is the new tile's own index: the fifth tile has index 4 and
    // goes to row 1, column 1.
    const int index = tiles_.size();
    layout_->addWidget(tile, index / 3, index % 3);
    tiles_.append(tile);
}

// The loop doesn't stop at the first match because an id may occur more than once. An id that is
// no longer in the grid, such as one whose picture arrives after clear(), changes nothing.
void YoutubeVideoGrid::setThumbnail(const QString& id, const QPixmap& thumbnail)
{
    for (QWidget* tile : qAsConst(tiles_)) {
        auto* video = static_cast<YoutubeVideoTile*>(tile);
        if (video->id() == id)
            video->setThumbnail(thumbnail);
    }
}

int YoutubeVideoGrid::count() const
{
    return tiles_.size();
}

QStringList YoutubeVideoGrid::ids() const
{
    QStringList out;
    for (QWidget* tile : tiles_)
        out << static_cast<YoutubeVideoTile*>(tile)->id();
    return out;
}

QStringList YoutubeVideoGrid::titles() const
{
    QStringList out;
    for (QWidget* tile : tiles_)
        out << static_cast<YoutubeVideoTile*>(tile)->title();
    return out;
}

// An index outside the grid is ignored. A valid one runs the same click() as the mouse does, so
// itemClicked carries the same values.
void YoutubeVideoGrid::clickItem(int index)
{
    if (index >= 0 && index < tiles_.size())
        static_cast<YoutubeVideoTile*>(tiles_.at(index))->click();
}

YoutubeSearchBar::YoutubeSearchBar(QWidget* parent)
    : QWidget(parent)
    , edit_(new diduda::LineEdit(this))
    , searchButton_(youtubeButton(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Search")), this))
    , clearButton_(youtubeButton(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Clear")), this))
    , history_(new QComboBox(this))
{
    edit_->setObjectName(QStringLiteral("YoutubeSearch_Edit"));
    edit_->setFixedHeight(dpiScaledY(30));
    edit_->setFont(robotoNormalFontPx(dpiScaledY(13)));
    edit_->setPlaceholderText(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Search YouTube")));
    edit_->setTextColors(diduda::translucentBlackColors());
    edit_->setPlaceholderColors(diduda::inputPlaceholderColors());
    edit_->setBorderColors(diduda::inputBorderColors());
    edit_->setFocusedBorderColors(diduda::inputFocusedBorderColors());
    edit_->setAccessibleName(QStringLiteral("Search YouTube"));
    history_->setObjectName(QStringLiteral("YoutubeSearch_History"));
    // The combo is hardly wider than its arrow; a chosen term is shown in the edit field instead.
    history_->setFixedWidth(dpiScaledX(24));
    history_->setToolTip(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Recent searches")));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(15, 8, 15, 8)));
    layout->setSpacing(dpiScaledX(6));
    layout->addWidget(edit_, 1);
    layout->addWidget(history_);
    layout->addWidget(searchButton_);
    layout->addWidget(clearButton_);
    // Shared by the Return key and the Search button. Outer spaces are dropped, so "  jazz " is
    // sent as "jazz". An empty field still emits, with an empty term, which the receiver has to
    // handle.
    const auto request = [this] { emit searchRequested(edit_->text().trimmed()); };
    connect(edit_, &QLineEdit::returnPressed, this, request);
    connect(searchButton_, &diduda::BaseButton::clicked, this, request);
    // Field and history are emptied before the signal goes out, so a receiver that calls
    // searchHistory() already gets an empty list.
    connect(clearButton_, &diduda::BaseButton::clicked, this, [this] {
        edit_->clear();
        history_->clear();
        emit clearRequested();
    });
    // activated fires only on a user's choice. currentIndexChanged would also fire when the first
    // term is added to an empty combo, and so start a search nobody asked for.
    connect(history_, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        edit_->setText(history_->itemText(index));
        emit searchRequested(history_->itemText(index));
    });
}

// New terms go to the end, and a known term keeps its old place. MatchFixedString alone ignores
// case; with the second flag "Jazz" and "jazz" are two entries, while a second "jazz" is skipped.
void YoutubeSearchBar::addSearchHistory(const QStringList& terms)
{
    for (const QString& term : terms)
        if (history_->findText(term, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
            history_->addItem(term);
}

QStringList YoutubeSearchBar::searchHistory() const
{
    QStringList out;
    for (int i = 0; i < history_->count(); ++i)
        out << history_->itemText(i);
    return out;
}

YoutubeNowPlaying::YoutubeNowPlaying(QWidget* parent)
    : QWidget(parent)
    , thumbnail_(new QLabel(this))
    , title_(new diduda::PlainText(this))
    , playPause_(youtubeButton(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Play")), this))
    , stop_(youtubeButton(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Stop")), this))
    , slider_(new QSlider(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("YoutubeNowPlaying"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(QStringLiteral("#EDF6FB")));
    setPalette(p);
    thumbnail_->setFixedSize(dpiScaledSize(QSize(78, 44)));
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(robotoNormalFontPt(10));
    title_->setTextColor(blackAlpha180());
    playPause_->setObjectName(QStringLiteral("YoutubeNowPlaying_PlayPause"));
    stop_->setObjectName(QStringLiteral("YoutubeNowPlaying_Stop"));
    slider_->setObjectName(QStringLiteral("YoutubeNowPlaying_Slider"));
    auto* caption = new diduda::PlainText(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Now Playing")), this);
    caption->setFont(robotoLightFontPt(9));
    caption->setTextColor(blackAlpha127());
    auto* right = new QVBoxLayout;
    right->setSpacing(dpiScaledY(4));
    right->addWidget(caption);
    right->addWidget(title_);
    auto* controls = new QHBoxLayout;
    controls->addWidget(playPause_);
    controls->addWidget(stop_);
    controls->addWidget(slider_, 1);
    right->addLayout(controls);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(15, 8, 15, 8)));
    layout->setSpacing(dpiScaledX(10));
    layout->addWidget(thumbnail_, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
    // Gives the button its text and variant before the first click. The slider still has Qt's
    // default range of 0 to 99, so duration() returns 99 until setDuration() is called.
    setPaused();

    // The variant decides what a click asks for; there is no separate playing flag. The handler
    // leaves the button's look alone, which changes when the owner calls a state setter. The
    // duration sent with a play request is the slider's maximum.
    connect(playPause_, &diduda::BaseButton::clicked, this, [this] {
        if (playPause_->variant() == 1)
            emit playRequested(videoId_, title_->text(), slider_->maximum());
        else
            emit pauseRequested(videoId_);
    });
    connect(stop_, &diduda::BaseButton::clicked, this, [this] { emit stopRequested(videoId_); });
    // Emitted once, when the handle is let go, so a drag doesn't send a seek for each step on the
    // way.
    connect(slider_, &QSlider::sliderReleased, this, [this] { emit seekRequested(videoId_, slider_->value()); });
}

// Text and variant have to change together: the click handler reads only the variant, so a button
// with the wrong text would do the opposite of what it says.
void YoutubeNowPlaying::setPlaying()
{
    playPause_->setVariant(0);
    playPause_->setText(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Pause")));
}

void YoutubeNowPlaying::setStopped()
{
    setPlaying();
}

void YoutubeNowPlaying::setPaused()
{
    playPause_->setVariant(1);
    playPause_->setText(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Play")));
}

void YoutubeNowPlaying::setVideoId(const QString& id)
{
    videoId_ = id;
}

// Call this before setPosition(), because the slider clamps its value to the range: with the
// default maximum of 99, position 150 would end up as 99. Shortening the range also pulls the
// current position down to the new maximum.
void YoutubeNowPlaying::setDuration(int seconds)
{
    slider_->setRange(0, seconds);
}

// Updates are dropped while the user holds the handle, as they would pull it out of the hand. The
// first update after the release moves it again.
void YoutubeNowPlaying::setPosition(int seconds)
{
    if (!slider_->isSliderDown())
        slider_->setValue(seconds);
}

// Unlike a tile in the grid, a null picture clears the label here, so the previous video's image
// doesn't stay. The picture is stretched to exactly 78x44 before scaling, whatever its
// proportions.
void YoutubeNowPlaying::setThumbnail(const QPixmap& thumbnail)
{
    thumbnail_->setPixmap(thumbnail.isNull()
            ? QPixmap()
            : thumbnail.scaled(dpiScaledSize(QSize(78, 44)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void YoutubeNowPlaying::setTitle(const QString& title)
{
    title_->setText(title);
}

QString YoutubeNowPlaying::title() const
{
    return title_->text();
}

int YoutubeNowPlaying::position() const
{
    return slider_->value();
}

int YoutubeNowPlaying::duration() const
{
    return slider_->maximum();
}

int YoutubeNowPlaying::playButtonVariant() const
{
    return playPause_->variant();
}

// Returns the scaled copy held by the label, not the picture passed to setThumbnail().
QPixmap YoutubeNowPlaying::thumbnail() const
{
    return thumbnail_->pixmap(Qt::ReturnByValue);
}

YoutubePlaylistWidget::YoutubePlaylistWidget(QWidget* parent)
    : QWidget(parent)
    , layout_(new QVBoxLayout(this))
    , searchSlot_(new QVBoxLayout)
    , modeBox_(new diduda::CheckBox(this))
    , resultsTab_(new diduda::FlatButton(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Most Popular Today")), this))
    , recentTab_(new diduda::FlatButton(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Recently Played")), this))
    , pages_(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("YoutubePlaylistWidget"));
    setFixedSize(dpiScaledSize(QSize(530, 670)));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(QStringLiteral("#FFFFFF")));
    setPalette(p);
    auto* title = new diduda::PlainText(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Video Selection")), this);
    title->setFont(robotoNormalFontPt(12));
    title->setTextColor(blackAlpha180());
    modeBox_->setObjectName(QStringLiteral("YoutubePlaylist_Mode"));
    modeBox_->setText(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "YouTube Mode")));
    modeBox_->setFont(robotoLightFontPt(10));
    modeBox_->setTextColor(blackAlpha180());
    diduda::StateColors tabText;
    // Set 0 colours the tab in the background and set 1 the selected one; the tab handlers choose
    // between them with setVariant().
    tabText.setColors(0, blackAlpha127(), blackAlpha180(), blackAlpha180(), blackAlpha127());
    tabText.setColors(1, QColor(QStringLiteral("#1795D2")), QColor(QStringLiteral("#1795D2")),
        QColor(QStringLiteral("#1795D2")), QColor(QStringLiteral("#1795D2")));
    for (diduda::FlatButton* tab : { resultsTab_, recentTab_ }) {
        tab->setFixedHeight(dpiScaledY(28));
        tab->setFont(robotoNormalFontPt(10));
        tab->setTextColors(tabText);
        tab->setBackgroundVisible(false);
        tab->setBorderVisible(false);
    }
    resultsTab_->setObjectName(QStringLiteral("YoutubePlaylist_ResultsTab"));
    recentTab_->setObjectName(QStringLiteral("YoutubePlaylist_RecentTab"));
    // Matches the page shown first, index 0, since no click has run the tab handler yet.
    resultsTab_->setVariant(1);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(dpiScaledMargins(QMargins(15, 10, 15, 0)));
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    titleRow->addWidget(modeBox_);
    auto* tabs = new QHBoxLayout;
    tabs->setContentsMargins(dpiScaledMargins(QMargins(15, 0, 15, 0)));
    tabs->setSpacing(dpiScaledX(12));
    tabs->addWidget(resultsTab_);
    tabs->addWidget(recentTab_);
    tabs->addStretch(1);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addLayout(titleRow);
    // An empty layout that keeps the place between title row and tabs, so setSearchBar() can fill
    // it later without counting positions.
    layout_->addLayout(searchSlot_);
    layout_->addLayout(tabs);
    layout_->addWidget(pages_, 1);

    connect(modeBox_, &diduda::BaseButton::clicked, this, [this] { emit youtubeModeToggled(modeBox_->isChecked()); });
    // Each tab handler sets both variants and the page, which keeps the highlight and the visible
    // page in step. The indices are fixed numbers and rely on the order kept by addResultsPage()
    // and addRecentPage().
    connect(resultsTab_, &diduda::BaseButton::clicked, this, [this] {
        resultsTab_->setVariant(1);
        recentTab_->setVariant(0);
        pages_->setCurrentIndex(0);
    });
    connect(recentTab_, &diduda::BaseButton::clicked, this, [this] {
        resultsTab_->setVariant(0);
        recentTab_->setVariant(1);
        pages_->setCurrentIndex(1);
    });
}

// Index 0 puts the strip above the title row, and the layout makes this panel its parent. The
// other rows move down, which is harmless as no code addresses them by index.
void YoutubePlaylistWidget::insertNowPlaying(QWidget* nowPlaying)
{
    layout_->insertWidget(0, nowPlaying);
}

void YoutubePlaylistWidget::setSearchBar(QWidget* searchBar)
{
    searchSlot_->addWidget(searchBar);
}

namespace {

// The scroll area takes ownership of the grid, and the page stack takes ownership of the area once
// it is added. Being resizable, the area lets the grid fill the available width.
QScrollArea* youtubeScrolled(QWidget* grid)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(grid);
    return area;
}

} // namespace

// Inserting at 0 keeps the results in front even if the recent page was added first. Meant for one
// call: a second grid would push the first to index 1, where the recent tab looks.
void YoutubePlaylistWidget::addResultsPage(QWidget* grid)
{
    pages_->insertWidget(0, youtubeScrolled(grid));
    pages_->setCurrentIndex(0);
}

void YoutubePlaylistWidget::addRecentPage(QWidget* grid)
{
    pages_->addWidget(youtubeScrolled(grid));
}

// Popular videos and search results share one page, and only the tab's text tells them apart.
// click() runs the tab's handler, so the results also come to the front when the recent page was
// showing.
void YoutubePlaylistWidget::showMostPopularHeader()
{
    resultsTab_->setText(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Most Popular Today")));
    resultsTab_->click();
}

void YoutubePlaylistWidget::showSearchResultsHeader()
{
    resultsTab_->setText(youtubeText(QT_TRANSLATE_NOOP("AdminConsole", "Search Result")));
    resultsTab_->click();
}

void YoutubePlaylistWidget::setModeEnabled(bool enabled)
{
    modeBox_->setChecked(enabled);
}

// This is the translated text, so comparing it with the English literal works only where no
// translation applies.
QString YoutubePlaylistWidget::resultsTitle() const
{
    return resultsTab_->text();
}

bool YoutubePlaylistWidget::isModeEnabled() const
{
    return modeBox_->isChecked();
}

} // namespace ui::rooms::ac
