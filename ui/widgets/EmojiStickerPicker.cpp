#include "ui/widgets/EmojiStickerPicker.h"

#include "core/Core.h"
#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "core/emote/StickersStorage.h"
#include "core/models/EmojiPackModel.h"
#include "core/models/EmojiStickerTypes.h"
#include "core/models/StickerPackModel.h"
#include "core/models/StickerSortFilterModel.h"
#include "diduda/ButtonGroup.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/EmojiItemDelegate.h"
#include "ui/widgets/EmojiStickerPicker_p.h"
#include "ui/widgets/ImageGroupView.h"
#include "ui/widgets/ListViewDelegatable.h"
#include "ui/widgets/PickerTabButton.h"
#include "ui/widgets/ResultsNotFoundWidget.h"
#include "ui/widgets/SliderItemDelegate.h"
#include "ui/widgets/StickerItemDelegate.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLoggingCategory>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::widgets {

namespace {

Q_LOGGING_CATEGORY(lcPicker, "brevont.ui.picker")

// The picker's search field: a grey rounded field with a search icon and a clear button.
class SearchEdit : public diduda::LineEdit
{
public:
    explicit SearchEdit(QWidget* parent)
        : diduda::LineEdit(parent)
        , icon(new QLabel(this))
        , clearButton(new diduda::IconedButton(QStringLiteral(":/resources/images/common/picker_search_cancel"), this))
    {
        const diduda::StateColors background(QColor(QStringLiteral("#EFEFEF")));
        setBackgroundColors(background);
        setFocusedBackgroundColors(background);
        setPlaceholderColors(diduda::StateColors(QColor(26, 29, 31, 128)));
        setTextColors(diduda::StateColors(QColor(QStringLiteral("#1A1D1F"))));
        setTextMargins(helpers::dpiScaledMargins(QMargins(46, 6, 50, 7)));
        setBorderVisible(false);
        setBorderRadius(helpers::dpiScaledY(6));
        setFont(robotoNormalFontPx(helpers::dpiScaledY(15)));
        setFixedHeight(helpers::dpiScaledY(40));

        const QSize iconSize = helpers::dpiScaledSize(QSize(24, 24));
        icon->setPixmap(cachedSvgPixmap(QStringLiteral(":/resources/images/common/picker_search_icon.svg"), iconSize,
            Qt::transparent));
        icon->setFixedSize(iconSize);
        clearButton->setFixedSize(iconSize);
        clearButton->setIconSize(iconSize);
        clearButton->setCursor(Qt::ArrowCursor);
        clearButton->hide();
        connect(this, &QLineEdit::textChanged, clearButton, [this](const QString& text) { clearButton->setVisible(!text.isEmpty()); });
        connect(clearButton, &diduda::BaseButton::clicked, this, &QLineEdit::clear);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        diduda::LineEdit::resizeEvent(event);
        clearButton->move(width() - helpers::dpiScaledX(36), helpers::dpiScaledY(8));
        icon->move(helpers::dpiScaledX(12), helpers::dpiScaledY(8));
    }

private:
    QLabel* icon;
    diduda::IconedButton* clearButton;
};

// A page with nothing to search yet (no category or pack, the store entry aside) never says
// "no results".
bool pickerSourceHasGroups(const core::models::StickerSortFilterModel* filter)
{
    const QAbstractItemModel* source = filter->sourceModel();
    if (!source)
        return false;
    for (int row = 0; row < source->rowCount(); ++row) {
        if (source->index(row, 0).data(core::models::ItemTypeRole).toInt() != core::models::ShopItem)
            return true;
    }
    return false;
}

QWidget* pickerPageOf(QWidget* searchEdit, int searchSpacing, QWidget* noResults, QWidget* grid, QWidget* bar,
    QWidget* empty = nullptr)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 8, 8, 12)));
    searchRow->setSpacing(searchSpacing);
    searchRow->addWidget(searchEdit);
    layout->addLayout(searchRow);
    layout->addWidget(noResults);
    if (empty)
        layout->addWidget(empty);
    layout->addWidget(grid);
    auto* separator = new diduda::Separator(page);
    separator->setFixedHeight(helpers::dpiScaledY(1));
    layout->addWidget(separator);
    layout->addWidget(bar);
    return page;
}

} // namespace

void EmojiStickerPickerPrivate::buildEmojiPage()
{
    emojiSearch = new SearchEdit(q);
    emojiSearch->setObjectName(QStringLiteral("EmojiStickerPicker_EmojiSearchEdit"));
    emojiBar = new ListViewDelegatable(q);
    emojiBar->setFixedHeight(helpers::dpiScaledY(50));
    emojiGrid = new ImageGroupView(q);
    emojiGrid->setColumnCount(8);
    emojiGrid->setLeftMargin(helpers::dpiScaledX(11));
    connect(emojiGrid, &QAbstractItemView::clicked, this, &EmojiStickerPickerPrivate::onEmojiChosen);
    connect(emojiSearch, &QLineEdit::textChanged, this, &EmojiStickerPickerPrivate::onEmojiSearch);
    connect(emojiNoResults, &ResultsNotFoundWidget::browseAllRequested, emojiSearch, &QLineEdit::clear);
    emojiPage = pickerPageOf(emojiSearch, 0, emojiNoResults, emojiGrid, emojiBar);
    stack->addWidget(emojiPage);
}

void EmojiStickerPickerPrivate::buildStickerPage()
{
    stickerSearch = new SearchEdit(q);
    stickerSearch->setObjectName(QStringLiteral("EmojiStickerPicker_StickerSearchEdit"));
    stickerBar = new ListViewDelegatable(q);
    stickerBar->setFixedHeight(helpers::dpiScaledY(50));
    stickerGrid = new ImageGroupView(q);
    stickerGrid->setColumnCount(5);
    stickerGrid->setLeftMargin(helpers::dpiScaledX(11));
    connect(stickerGrid, &QAbstractItemView::clicked, this, &EmojiStickerPickerPrivate::onStickerChosen);
    connect(stickerSearch, &QLineEdit::textChanged, this, &EmojiStickerPickerPrivate::onStickerSearch);
    connect(stickerNoResults, &ResultsNotFoundWidget::browseAllRequested, stickerSearch, &QLineEdit::clear);
    buildNoStickers();
    stickerPage = pickerPageOf(
        stickerSearch, helpers::dpiScaledX(8), stickerNoResults, stickerGrid, stickerBar, noStickers);
    stickerPage->installEventFilter(this);
    stack->addWidget(stickerPage);
}

void EmojiStickerPickerPrivate::buildNoStickers()
{
    noStickers = new QWidget(q);
    noStickers->setObjectName(QStringLiteral("EmojiStickerPicker_NoStickers"));
    noStickers->hide();
    auto* image = new SvgImage(QStringLiteral(":/resources/images/common/results_not_found_sticker.svg"),
        helpers::dpiScaledSize(QSize(73, 73)), noStickers);
    noStickersText = new diduda::PlainText(noStickers);
    noStickersText->setObjectName(QStringLiteral("EmojiStickerPicker_NoStickersText"));
    noStickersText->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    noStickersText->setFont(robotoNormalFontPx(helpers::dpiScaledY(14)));
    noStickersText->setTextColor(QColor(26, 29, 31, 153));
    noStickersButton = new diduda::FlatButton(noStickers);
    noStickersButton->setObjectName(QStringLiteral("EmojiStickerPicker_NoStickersStoreButton"));
    noStickersButton->setFont(robotoMediumFontPx(helpers::dpiScaledY(14)));
    noStickersButton->setFixedHeight(helpers::dpiScaledY(32));
    noStickersButton->setBorderRadius(helpers::dpiScaledY(16));
    noStickersButton->setBorderVisible(false);
    noStickersButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(18, 0, 18, 0)));
    noStickersButton->setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#1895D2")), QColor(QStringLiteral("#51b0f2")),
            QColor(QStringLiteral("#1380b5")), QColor(QStringLiteral("#1895D2"))));
    noStickersButton->setTextColors(diduda::StateColors(Qt::white));
    noStickersButton->setCursor(Qt::PointingHandCursor);
    connect(noStickersButton, &diduda::BaseButton::clicked, q, &EmojiStickerPicker::storeButtonClicked);

    auto* layout = new QVBoxLayout(noStickers);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 12, 40)));
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignVCenter);
    layout->addWidget(image, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(15));
    layout->addWidget(noStickersText);
    layout->addSpacing(helpers::dpiScaledY(14));
    layout->addWidget(noStickersButton, 0, Qt::AlignHCenter);
}

void EmojiStickerPickerPrivate::updateNoStickers()
{
    const bool none = !pickerSourceHasGroups(stickerFilter);
    noStickers->setVisible(none);
    stickerGrid->setVisible(!none && !stickerNoResults->isVisibleTo(stickerPage));
}

void EmojiStickerPickerPrivate::buildTabs()
{
    emojiTab = new PickerTabButton(false, q);
    emojiTab->setObjectName(QStringLiteral("EmojiStickerPicker_EmojisTabButton"));
    stickerTab = new PickerTabButton(true, q);
    stickerTab->setObjectName(QStringLiteral("EmojiStickerPicker_StickersTabButton"));
    emojiTab->setChecked(true);
    tabs = new diduda::ButtonGroup(this);
    tabs->setExclusive(true);
    tabs->addButton(emojiTab, 0);
    tabs->addButton(stickerTab, 1);
    connect(tabs, &diduda::ButtonGroup::buttonClicked, this, [this](int id) {
        stack->setCurrentIndex(id);
        emit q->currentTabChanged();
    });
}

void EmojiStickerPickerPrivate::setUpModels()
{
    const core::Core* core = core::Core::instance();
    core::models::EmojiPackModel* emojiModel = core ? core->emojiPackModel() : nullptr;
    core::models::StickerPackModel* stickerModel = core ? core->stickerPackModel() : nullptr;
    if (emojiModel && emojiModel->rowCount() == 0)
        emojiModel->reset(helpers::dpiScaledSize(QSize(26, 26)));

    stickerDelegate = new StickerItemDelegate(this);
    emojiDelegate = new EmojiItemDelegate(this);
    sliderDelegate = new SliderItemDelegate(this);
    emojiFilter = new core::models::StickerSortFilterModel(emojiModel, this);
    stickerFilter = new core::models::StickerSortFilterModel(stickerModel, this);

    emojiGrid->setModel(emojiFilter);
    emojiBar->setModel(emojiFilter);
    emojiGrid->setDelegate(emojiDelegate);
    emojiBar->setDelegate(sliderDelegate);
    auto* emojiSelection = new QItemSelectionModel(emojiFilter, this);
    emojiBar->setSelectionModel(emojiSelection);
    emojiGrid->setSelectionModel(emojiSelection);

    stickerGrid->setModel(stickerFilter);
    stickerBar->setModel(stickerFilter);
    stickerGrid->setDelegate(stickerDelegate);
    stickerBar->setDelegate(sliderDelegate);
    auto* stickerSelection = new QItemSelectionModel(stickerFilter, this);
    stickerBar->setSelectionModel(stickerSelection);
    stickerGrid->setSelectionModel(stickerSelection);

    connect(sliderDelegate, &SliderItemDelegate::storeRequested, q, &EmojiStickerPicker::storeButtonClicked);

    if (stickerModel) {
        for (const auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
            connect(stickerModel, signal, this, &EmojiStickerPickerPrivate::updateNoStickers);
        connect(stickerModel, &QAbstractItemModel::modelReset, this,
            &EmojiStickerPickerPrivate::updateNoStickers);
    }
    updateNoStickers();
}

void EmojiStickerPickerPrivate::retranslate()
{
    emojiSearch->setPlaceholderText(QCoreApplication::translate("EmojiCategory", "Search emoji"));
    stickerSearch->setPlaceholderText(QCoreApplication::translate("EmojiCategory", "Search stickers"));
    emojiTab->setToolTip(QCoreApplication::translate("EmojiCategory", "EMOJIS"));
    stickerTab->setToolTip(QCoreApplication::translate("EmojiCategory", "STICKERS"));
    noStickersText->setText(
        QCoreApplication::translate("EmojiCategory", "No stickers yet: get some in the store."));
    noStickersButton->setText(QCoreApplication::translate("EmojiCategory", "Open sticker store"));
}

void EmojiStickerPickerPrivate::onEmojiChosen(const QModelIndex& index)
{
    if (!index.parent().isValid())
        return;
    const QString text = index.data(core::models::EmojiTextRole).toString();
    const core::Core* core = core::Core::instance();
    const duzi::emojione::EmojiStorage* catalogue = core ? core->emojiFileManager() : nullptr;
    const duzi::emojione::Emoji* emoji = catalogue ? catalogue->emojiByText(text) : nullptr;
    if (core && core->emojiPackModel())
        core->emojiPackModel()->addRecentEmoji(text);
    emit q->emojiClicked(emoji);
}

void EmojiStickerPickerPrivate::onStickerChosen(const QModelIndex& index)
{
    if (index.data(core::models::ItemTypeRole).toInt() != core::models::StickerItem)
        return;
    const QString name = index.data(core::models::ItemNameRole).toString();
    const core::Core* core = core::Core::instance();
    core::emote::StickerManager* manager = core ? core->stickerManager() : nullptr;
    // The manager hands over a new record; only its names are needed.
    const std::unique_ptr<core::emote::Sticker> sticker(manager ? manager->stickerByName(name) : nullptr);
    if (!sticker) {
        qCWarning(lcPicker) << "No sticker found with name" << name;
        return;
    }
    const QString packName = sticker->packName();
    const QString stickerName = sticker->name();
    if (core->stickerPackModel())
        core->stickerPackModel()->addRecentSticker(stickerName);
    emit q->stickerClicked(packName, stickerName);
}

void EmojiStickerPickerPrivate::onEmojiSearch(const QString& text)
{
    emojiGrid->scrollToTop();
    emojiBar->setVisible(text.isEmpty());
    emojiFilter->setFilterText(text);
    emojiGrid->setGrouped(text.isEmpty());
    const bool noResults = emojiFilter->hasNoResults() && !text.isEmpty() && pickerSourceHasGroups(emojiFilter);
    if (noResults)
        emojiNoResults->setSearchText(text);
    emojiNoResults->setVisible(noResults);
    emojiGrid->setVisible(!noResults);
}

void EmojiStickerPickerPrivate::onStickerSearch(const QString& text)
{
    stickerGrid->scrollToTop();
    stickerBar->setVisible(text.isEmpty());
    stickerFilter->setFilterText(text);
    stickerFilter->sort(text.isEmpty() ? -1 : 0, Qt::AscendingOrder);
    const bool noResults = stickerFilter->hasNoResults() && !text.isEmpty() && pickerSourceHasGroups(stickerFilter);
    if (noResults)
        stickerNoResults->setSearchText(text);
    stickerNoResults->setVisible(noResults);
    updateNoStickers();
}

bool EmojiStickerPickerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == stickerPage && event->type() == QEvent::Show) {
        const core::Core* core = core::Core::instance();
        if (core && core->stickersStorage())
            core->stickersStorage()->markPacksRead();
    }
    return QObject::eventFilter(watched, event);
}

EmojiStickerPicker::EmojiStickerPicker(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<EmojiStickerPickerPrivate>(this))
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    d->stack = new QStackedWidget(this);
    d->emojiNoResults = new ResultsNotFoundWidget(ResultsNotFoundWidget::EmojiSearch, this);
    d->stickerNoResults = new ResultsNotFoundWidget(ResultsNotFoundWidget::StickerSearch, this);
    for (ResultsNotFoundWidget* placeholder : { d->emojiNoResults, d->stickerNoResults }) {
        placeholder->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 0, 70)));
        placeholder->hide();
    }
    d->buildEmojiPage();
    d->buildStickerPage();
    d->buildTabs();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 8, 8, 0)));
    tabRow->setSpacing(0);
    tabRow->addWidget(d->emojiTab);
    tabRow->addStretch();
    tabRow->addWidget(d->stickerTab);
    layout->addLayout(tabRow);
    layout->addWidget(d->stack);

    d->setUpModels();
    d->retranslate();
}

EmojiStickerPicker::~EmojiStickerPicker() = default;

int EmojiStickerPicker::currentTab() const
{
    return d->stack->currentIndex();
}

void EmojiStickerPicker::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets
