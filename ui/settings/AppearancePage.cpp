/*
 * Lays out the appearance settings as one scrolling column and turns clicks and slider steps into
 * the page's signals. Nothing is stored here: a listener receives a signal, saves the value and
 * calls the matching setter. For avatars, font size and spacing that setter is also what moves the
 * preview and refreshes the defaults button, so without the call back both would stay behind the
 * control. The constructor creates the widgets, arranges them, fills in the texts and connects the
 * signals last. Texts are set in one place, which runs again when the language changes.
 */
#include "ui/settings/AppearancePage.h"

#include "diduda/AccessibleNames.h"
#include "diduda/ButtonGroup.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/ScrollArea.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/AppearanceControls.h"
#include "ui/settings/ChatlogPreview.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsPageKit.h"
#include "ui/style/Presets.h"
#include "ui/widgets/FixedPointsSlider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

// The values index kAppearanceTiles, tiles and tileCaptions, so a new tile goes before
// AppearanceTileCount and needs a table row at the same position.
enum AppearanceTile { DefaultTile, CompactTile, SingleWindowTile, MultiWindowTile, AppearanceTileCount };

// Holds the caption as untranslated source text; retranslate() looks it up in the current language
// each time.
struct AppearanceTileRow
{
    const char* picture;
    const char* caption;
    const char* objectName;
};

// Rows stand in the order of AppearanceTile. QT_TRANSLATE_NOOP only marks the text for the
// translation tools and returns it unchanged, which is why it can be used in a static table.
const AppearanceTileRow kAppearanceTiles[AppearanceTileCount] = {
    { ":/resources/images/common/settings_appearance_default.png", QT_TRANSLATE_NOOP("Settings", "Default"),
        "Settings_Appearance_DefaultTile" },
    { ":/resources/images/common/settings_appearance_compact.png", QT_TRANSLATE_NOOP("Settings", "Compact"),
        "Settings_Appearance_CompactTile" },
    { ":/resources/images/common/settings_appearance_single_window.png",
        QT_TRANSLATE_NOOP("Settings", "Single Window"), "Settings_Appearance_SingleWindowTile" },
    { ":/resources/images/common/settings_appearance_multi_window.png",
        QT_TRANSLATE_NOOP("Settings", "Multi-Window"), "Settings_Appearance_MultiWindowTile" },
};

// Shares its index with sectionLabels: entry 1 heads the font size slider and entry 2 the spacing
// slider. The constructor places the labels by these numbers, so reordering the texts would put
// headings over the wrong controls. The length, 6, is repeated in the array member and in the loop
// of retranslate().
const char* const kAppearanceSectionLabels[] = {
    QT_TRANSLATE_NOOP("Settings", "CHAT LOG"),
    QT_TRANSLATE_NOOP("Settings", "CHAT FONT SCALING"),
    QT_TRANSLATE_NOOP("Settings", "SPACE BETWEEN MESSAGE GROUPS"),
    QT_TRANSLATE_NOOP("Settings", "ZUL LIST LAYOUT"),
    QT_TRANSLATE_NOOP("Settings", "WINDOW LAYOUT"),
    QT_TRANSLATE_NOOP("Settings", "CHAT TEXT CUSTOMIZATION"),
};

// Ties a place on the slider to the setting's value there. The places are listed one by one
// because they are not proportional to the values.
struct SliderPoint
{
    float position;
    int value;
};

// From 12 to 14 the position moves by 0.213, but from 14 to 15 by only 0.0665. The default passed
// to the page should be one of these values, since the defaults button compares the slider's value
// with it for equality.
const SliderPoint kFontSizePoints[] = { { 0.006f, 12 }, { 0.219f, 14 }, { 0.2855f, 15 }, { 0.3585f, 16 },
    { 0.507f, 18 }, { 0.6325f, 20 }, { 0.993f, 24 } };
// These five positions also occur in the font size table, so the stops of the two sliders line up
// when both have the same width.
const SliderPoint kSpacingPoints[]
    = { { 0.006f, 0 }, { 0.219f, 4 }, { 0.3585f, 8 }, { 0.6325f, 16 }, { 0.993f, 24 } };

// Taking the array by reference lets the compiler deduce N, so the loop covers the 7 font sizes or
// the 5 spacings without a count being passed.
template <size_t N>
widgets::FixedPointsSlider* createPointsSlider(
    QWidget* parent, const SliderPoint (&points)[N], int highlighted)
{
    auto* slider = new widgets::FixedPointsSlider(parent);
    slider->setSuffix(QCoreApplication::translate("Settings", "px"));
    for (const SliderPoint& point : points)
        slider->addPoint(point.position, point.value);
    // Marks the default the page was built with. The setters later change the slider's value and
    // leave this mark alone.
    slider->highlightPoint(highlighted);
    // Left and Right move it between its points once Tab brought the focus there.
    slider->setFocusPolicy(Qt::TabFocus);
    showFocusRingFromKeys(slider);
    return slider;
}

} // namespace

// Holds the page's widgets and the defaults they are compared with. The pointers are null until
// the page's constructor fills them, and the methods use most of them unchecked, so retranslate()
// and updateDefaultsButton() may run only after that.
class AppearancePagePrivate : public QObject
{
public:
    void retranslate();
    void updateDefaultsButton();
    QWidget* createTile(AppearanceTile tile);
    QHBoxLayout* createTileRow(AppearanceTile first, AppearanceTile second);

    AppearancePage* owner = nullptr;
    // The three defaults are overwritten by the constructor's arguments before anything reads
    // them.
    bool defaultAvatarsVisible = true;
    int defaultFontSize = 15;
    int defaultSpacing = 8;
    diduda::PlainText* title = nullptr;
    ChatlogPreview* preview = nullptr;
    diduda::PlainText* sectionLabels[6] = {};
    diduda::CheckBox* hideAvatarsCheckBox = nullptr;
    widgets::FixedPointsSlider* fontSizeSlider = nullptr;
    widgets::FixedPointsSlider* spacingSlider = nullptr;
    diduda::FlatButton* defaultsButton = nullptr;
    PictureRadioButton* tiles[AppearanceTileCount] = {};
    diduda::PlainText* tileCaptions[AppearanceTileCount] = {};
    diduda::ButtonGroup* listLayoutGroup = nullptr;
    diduda::ButtonGroup* windowLayoutGroup = nullptr;
    // Parent of the colour row, the black text check box, their heading and their lines, so that
    // one call shows or hides them together.
    QWidget* chatTextSection = nullptr;
    MyTextColorClickableWidget* myTextColor = nullptr;
    diduda::CheckBox* blackCheckBox = nullptr;
};

// Sets every translated text that the page shows through its own labels and controls. It runs once
// at the end of construction and again on each language change, so a text added to the page
// belongs here and not in the constructor.
void AppearancePagePrivate::retranslate()
{
    // The lambda gets its text at run time, where the translation tools cannot see it; hence the
    // literals below carry QT_TRANSLATE_NOOP.
    const auto settingsText = [](const char* text) { return QCoreApplication::translate("Settings", text); };
    title->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "APPEARANCE")));
    for (int i = 0; i < 6; ++i)
        sectionLabels[i]->setText(settingsText(kAppearanceSectionLabels[i]));
    hideAvatarsCheckBox->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "Hide avatars")));
    defaultsButton->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "Use default settings")));
    for (int i = 0; i < AppearanceTileCount; ++i)
        tileCaptions[i]->setText(settingsText(kAppearanceTiles[i].caption));
    myTextColor->setTitle(settingsText(QT_TRANSLATE_NOOP("Settings", "My text color")));
    blackCheckBox->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "Show incoming messages in black")));
    // The sliders' numbers carry the unit and the digits of the language.
    for (widgets::FixedPointsSlider* slider : { fontSizeSlider, spacingSlider }) {
        if (slider)
            slider->setSuffix(settingsText(QT_TRANSLATE_NOOP("Settings", "px")));
    }
}

void AppearancePagePrivate::updateDefaultsButton()
{
    // The check box says "hidden" while the default says "visible", hence the negation. With the
    // defaults true, 15 and 8, an unchecked box with 15 and 8 on the sliders disables the button;
    // moving the size to 16 enables it.
    const bool atDefaults = !hideAvatarsCheckBox->isChecked() == defaultAvatarsVisible
        && fontSizeSlider->value() == defaultFontSize && spacingSlider->value() == defaultSpacing;
    defaultsButton->setEnabled(!atDefaults);
}

// Builds a picture with its caption below and records both under the tile's index, where the
// groups, setters and retranslate() find them. Of the height of 185 the picture takes 148 and the
// spacing 12, which leaves 25 for the caption. The container has no parent yet; it gets one when
// its row joins the page's layout.
QWidget* AppearancePagePrivate::createTile(AppearanceTile tile)
{
    auto* container = new QWidget();
    container->setFixedSize(helpers::dpiScaledSize(QSize(257, 185)));
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(helpers::dpiScaledY(12));
    tiles[tile]
        = new PictureRadioButton(container, QPixmap(QString::fromLatin1(kAppearanceTiles[tile].picture)));
    tiles[tile]->setObjectName(QString::fromLatin1(kAppearanceTiles[tile].objectName));
    tileCaptions[tile] = new diduda::PlainText(container);
    QFont font = robotoNormalFontPx(helpers::dpiScaledY(13));
    font.setWeight(57);
    tileCaptions[tile]->setFont(font);
    tileCaptions[tile]->setTextColor(QColor(QStringLiteral("#333333")));
    // Mouse events pass through the caption to the container beneath, so the caption itself takes
    // no click.
    tileCaptions[tile]->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(tiles[tile], 0, Qt::AlignHCenter);
    layout->addWidget(tileCaptions[tile], 0, Qt::AlignHCenter);
    // The caption is still empty at this point; retranslate() gives it its text.
    diduda::setAccessibleLabel(tiles[tile], tileCaptions[tile]);
    return container;
}

// The stretch at the end takes the spare width and keeps both tiles at the left. The row has no
// parent until the caller adds it to a layout.
QHBoxLayout* AppearancePagePrivate::createTileRow(AppearanceTile first, AppearanceTile second)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(helpers::dpiScaledX(32));
    row->addWidget(createTile(first));
    row->addWidget(createTile(second));
    row->addStretch();
    return row;
}

// Leaves the page without any stored values: the caller has to push them in through the setters
// before showing it.
AppearancePage::AppearancePage(bool defaultAvatarsVisible, int defaultFontSize, int defaultSpacing)
    : d(std::make_unique<AppearancePagePrivate>())
{
    d->owner = this;
    d->defaultAvatarsVisible = defaultAvatarsVisible;
    d->defaultFontSize = defaultFontSize;
    d->defaultSpacing = defaultSpacing;

    d->title = createPageTitle();
    d->preview = new ChatlogPreview(this);
    // The reference to the pointer makes the loop fill the array itself and not a copy of each
    // element.
    for (auto*& label : d->sectionLabels)
        label = createSectionLabel();
    d->hideAvatarsCheckBox = createSettingsCheckBox();
    d->hideAvatarsCheckBox->setObjectName(QStringLiteral("Settings_Appearance_HideAvatarsCheckBox"));
    d->hideAvatarsCheckBox->setLayoutDirection(Qt::LeftToRight);
    d->fontSizeSlider = createPointsSlider(this, kFontSizePoints, defaultFontSize);
    d->fontSizeSlider->setObjectName(QStringLiteral("Settings_Appearance_FontSizeSlider"));
    d->spacingSlider = createPointsSlider(this, kSpacingPoints, defaultSpacing);
    d->spacingSlider->setObjectName(QStringLiteral("Settings_Appearance_SpacingSlider"));
    diduda::setAccessibleLabel(d->fontSizeSlider, d->sectionLabels[1]);
    diduda::setAccessibleLabel(d->spacingSlider, d->sectionLabels[2]);

    d->defaultsButton = new diduda::FlatButton(this);
    d->defaultsButton->setAnimationDuration(100);
    d->defaultsButton->setBackgroundColors(style::secondaryButtonBackgroundColors());
    d->defaultsButton->setBackgroundVisible(true);
    d->defaultsButton->setBorderColors(style::secondaryButtonBorderColors());
    d->defaultsButton->setBorderVisible(true);
    d->defaultsButton->setTextColors(style::secondaryButtonTextColors());
    d->defaultsButton->setFont(robotoNormalFontPx(helpers::dpiScaledY(13)));
    d->defaultsButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(9, 0, 9, 0)));
    d->defaultsButton->setFixedHeight(helpers::dpiScaledY(23));
    // Half the height rounds the ends fully. The division is between integers, so an unscaled 23
    // gives 11.
    d->defaultsButton->setBorderRadius(helpers::dpiScaledY(23) / 2);
    // Starts disabled; the setters for avatars, font size and spacing enable it once a value
    // differs from its default.
    d->defaultsButton->setEnabled(false);
    d->defaultsButton->setFocusPolicy(Qt::TabFocus);

    auto* body = new QWidget();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Takes the layout as an argument because the page column and the chat text section both use
    // it, and scales the distance for the display.
    const auto gap = [](QVBoxLayout* box, int pixels) { box->addSpacing(helpers::dpiScaledY(pixels)); };
    layout->addWidget(d->title);
    gap(layout, 35);
    layout->addWidget(d->sectionLabels[0]);
    gap(layout, 23);
    layout->addWidget(d->preview);
    gap(layout, 16);
    layout->addWidget(d->hideAvatarsCheckBox, 0, Qt::AlignRight);
    gap(layout, 40);
    layout->addWidget(d->sectionLabels[1]);
    gap(layout, 25);
    layout->addWidget(d->fontSizeSlider);
    gap(layout, 35);
    layout->addWidget(d->sectionLabels[2]);
    gap(layout, 25);
    layout->addWidget(d->spacingSlider);
    gap(layout, 19);
    layout->addWidget(d->defaultsButton, 0, Qt::AlignRight);
    gap(layout, 47);
    layout->addWidget(createSeparatorLine());
    gap(layout, 47);
    layout->addWidget(d->sectionLabels[3]);
    gap(layout, 24);
    layout->addLayout(d->createTileRow(DefaultTile, CompactTile));
    gap(layout, 30);
    layout->addWidget(d->sectionLabels[4]);
    gap(layout, 24);
    layout->addLayout(d->createTileRow(SingleWindowTile, MultiWindowTile));

    // The leading space and the separators sit inside this widget too. A hidden widget takes no
    // room in a layout, so hiding the section leaves neither a gap nor a stray line.
    d->chatTextSection = new QWidget(this);
    auto* section = new QVBoxLayout(d->chatTextSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(0);
    d->myTextColor = new MyTextColorClickableWidget();
    d->blackCheckBox = createSettingsCheckBox();
    d->blackCheckBox->setAccessibleName(QStringLiteral("Show Incoming Messages In Black"));
    d->blackCheckBox->setAccessibleDescription(QStringLiteral("Show Incoming Messages In Black"));
    gap(section, 36);
    section->addWidget(createSeparatorLine());
    gap(section, 48);
    section->addWidget(d->sectionLabels[5]);
    gap(section, 42);
    section->addWidget(d->myTextColor);
    gap(section, 24);
    section->addWidget(createLightSeparatorLine());
    gap(section, 24);
    section->addWidget(d->blackCheckBox);
    gap(section, 24);
    section->addWidget(createLightSeparatorLine());
    layout->addWidget(d->chatTextSection);
    // Takes up spare height, so on a tall page the content stays at the top and is not spread out.
    layout->addStretch();
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(createPageScrollArea(body));

    // The groups come after the rows because createTileRow() is what creates the tiles. Two groups
    // keep the list choice apart from the window choice.
    d->listLayoutGroup = new diduda::ButtonGroup(this);
    d->listLayoutGroup->addButton(d->tiles[DefaultTile]);
    d->listLayoutGroup->addButton(d->tiles[CompactTile]);
    d->windowLayoutGroup = new diduda::ButtonGroup(this);
    d->windowLayoutGroup->addButton(d->tiles[SingleWindowTile]);
    d->windowLayoutGroup->addButton(d->tiles[MultiWindowTile]);

    d->retranslate();

    connect(d->defaultsButton, &diduda::BaseButton::clicked, this,
        &AppearancePage::useDefaultSettingsButtonClicked);
    // The box means "hide" and the signal means "visible", so checking it emits false.
    connect(d->hideAvatarsCheckBox, &diduda::BaseButton::clicked, this,
        [this](bool hidden) { emit chatlogAvatarsVisibleChanged(!hidden); });
    connect(d->fontSizeSlider, &widgets::FixedPointsSlider::valueChanged, this,
        &AppearancePage::chatlogFontSizeChanged);
    connect(d->spacingSlider, &widgets::FixedPointsSlider::valueChanged, this,
        &AppearancePage::chatlogSpacingChanged);
    // One tile's state answers for the pair: Compact checked means true, Default checked means
    // false.
    connect(d->listLayoutGroup, &diduda::ButtonGroup::buttonClicked, this,
        [this] { emit compactModeChanged(d->tiles[CompactTile]->isChecked()); });
    connect(d->windowLayoutGroup, &diduda::ButtonGroup::buttonClicked, this,
        [this] { emit multiWindowModeChanged(d->tiles[MultiWindowTile]->isChecked()); });
    connect(d->myTextColor, &MyTextColorClickableWidget::clicked, this,
        &AppearancePage::myTextColorButtonClicked);
    connect(d->blackCheckBox, &diduda::BaseButton::clicked, this,
        &AppearancePage::showIncomingMessagesInBlackChanged);
}

AppearancePage::~AppearancePage() = default;

// Shows the value in the box, inverted, and in the preview. The button update comes last because
// it reads the box and not the argument.
void AppearancePage::setChatlogAvatarsVisible(bool visible)
{
    setCheckedAtOnce(d->hideAvatarsCheckBox, !visible);
    d->preview->setAvatarsVisible(visible);
    d->updateDefaultsButton();
}

// The slider must be set before updateDefaultsButton(), which compares the slider's own value:
// with a default of 15, passing 18 enables the button.
void AppearancePage::setChatlogFontSize(int fontSize)
{
    d->fontSizeSlider->setValue(fontSize);
    d->preview->setFontSize(fontSize);
    d->updateDefaultsButton();
}

void AppearancePage::setChatlogSpacing(int spacing)
{
    d->spacingSlider->setValue(spacing);
    d->preview->setSpacing(spacing);
    d->updateDefaultsButton();
}

// Both tiles are set, so that false marks the Default tile and does not merely clear the Compact
// one. The defaults button is not updated because it does not cover the layouts.
void AppearancePage::setCompactMode(bool compact)
{
    d->tiles[CompactTile]->setChecked(compact);
    d->tiles[DefaultTile]->setChecked(!compact);
}

void AppearancePage::setMultiWindowMode(bool multiWindow)
{
    d->tiles[MultiWindowTile]->setChecked(multiWindow);
    d->tiles[SingleWindowTile]->setChecked(!multiWindow);
}

void AppearancePage::setMyTextColorName(const QString& name)
{
    d->myTextColor->setColorName(name);
}

void AppearancePage::setShowIncomingMessagesInBlack(bool black)
{
    d->blackCheckBox->setChecked(black);
}

void AppearancePage::setChatTextCustomizationVisible(bool visible)
{
    d->chatTextSection->setVisible(visible);
}

// Reads the slider directly, so a caller that saves with a delay gets the latest step.
int AppearancePage::chatlogFontSize() const
{
    return d->fontSizeSlider->value();
}

int AppearancePage::chatlogSpacing() const
{
    return d->spacingSlider->value();
}

// Qt sends LanguageChange when a translator is installed or removed. Texts set from code do not
// follow by themselves, so they are looked up again here.
void AppearancePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::settings
