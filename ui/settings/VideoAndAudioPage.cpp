/*
 * Builds the settings page for camera, microphone, speaker and private rooms, and turns clicks on
 * its controls into signals. The constructor creates the controls, stacks them in one scrolled
 * column, fills in the texts and makes the connections last. Values travel the other way through
 * the setters: a device list has to be filled before a device is chosen in it, because a refill
 * drops the choice. A microphone level passes from the page through the indicator widget to the
 * bar that paints it.
 */
#include "ui/settings/VideoAndAudioPage.h"

#include "diduda/AccessibleNames.h"
#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/PlainText.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsPageKit.h"
#include "ui/video/PreviewBroadcasterViewerWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

// The level meter's track and its blue fill, both rounded.
class IndicatorBar : public QWidget
{
public:
    // The corner radius is scaled once here, so a bar keeps the radius of the scale it was created
    // under.
    explicit IndicatorBar(QWidget* parent)
        : QWidget(parent)
        , radius(double(helpers::dpiScaledX(5)))
    {
    }

    // A fraction of the bar's width, written directly by VolumeIndicatorWidget::setLevel().
    // Writing it repaints nothing, so update() has to follow.
    double value = 0.0;
    QColor backgroundColor = QColor(26, 29, 31, 38);
    QColor fillColor = QColor(24, 149, 210, 255);
    double radius;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a pen no outline is stroked, so the track and the fill cover just their own
        // rectangles.
        painter.setPen(Qt::NoPen);
        painter.setBrush(backgroundColor);
        painter.drawRoundedRect(rect(), radius, radius);
        // The product is cut to whole pixels: 0.256 of a 200 pixel bar gives 51. A value of 1.5
        // would give 300, and Qt clips what lies beyond the widget's edge.
        const QRect filled(0, 0, int(width() * value), height());
        painter.setBrush(fillColor);
        painter.drawRoundedRect(filled, radius, radius);
        // Ended by hand because the base handler runs next on the same widget, and no painter
        // should still be active on it then.
        painter.end();
        QWidget::paintEvent(event);
    }
};

// The name becomes the row's text and the id its data, which findData() and itemData() use later:
// { 7, "USB microphone" } in second place becomes row 1 with data 7. An empty list leaves an empty
// box.
void fillAudioDeviceList(diduda::ComboBox* comboBox, const AudioDeviceEntries& devices)
{
    comboBox->clear();
    for (const auto& device : devices)
        comboBox->addItem(device.second, device.second, device.first);
    // Comes after the rows are in, so a choice made while they were added does not survive. The
    // caller then picks a row by id.
    comboBox->setCurrentIndex(-1);
}

// A row found keeps the list's choice otherwise.
void chooseFoundRow(diduda::ComboBox* comboBox, int row)
{
    // The searches return -1 for a miss, and passing that on would clear the box. With row 2
    // chosen and an unknown device asked for, row 2 stays; right after a refill the box stays
    // without a choice.
    if (row != -1)
        comboBox->setCurrentIndex(row);
}

} // namespace

// Owned by the widget through its unique_ptr; the bar belongs to the widget as a Qt child, so
// nothing here deletes it.
class VolumeIndicatorWidgetPrivate : public QObject
{
public:
    VolumeIndicatorWidget* q = nullptr;
    IndicatorBar* bar = nullptr;
};

// The layout has no margins and holds just the bar, so the bar follows the widget's width while
// its height stays fixed. The fill is therefore computed from the width at each paint.
VolumeIndicatorWidget::VolumeIndicatorWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<VolumeIndicatorWidgetPrivate>())
{
    d->q = this;
    d->bar = new IndicatorBar(this);
    d->bar->setFixedHeight(helpers::dpiScaledY(10));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->bar);
}

// Defined here, where the private class is complete: the unique_ptr in the header sees a forward
// declaration and could not delete it there.
VolumeIndicatorWidget::~VolumeIndicatorWidget() = default;

// Stores the level and asks for a repaint. update() merely schedules it, so several levels
// arriving before the next paint cost one drawing, with the last value.
void VolumeIndicatorWidget::setLevel(double level)
{
    d->bar->value = level;
    d->bar->update();
}

double VolumeIndicatorWidget::level() const
{
    return d->bar->value;
}

// Plain pointers to controls that their Qt parents own. They stay null until the page's
// constructor fills them.
class VideoAndAudioPagePrivate : public QObject
{
public:
    void retranslate();

    VideoAndAudioPage* q = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* cameraLabel = nullptr;
    diduda::ComboBox* cameraComboBox = nullptr;
    diduda::PlainText* previewLabel = nullptr;
    video::PreviewBroadcasterViewerWidget* previewer = nullptr;
    diduda::CheckBox* achievementCheckBox = nullptr;
    diduda::CheckBox* recentGiftsCheckBox = nullptr;
    diduda::PlainText* microphoneLabel = nullptr;
    diduda::ComboBox* microphoneComboBox = nullptr;
    VolumeIndicatorWidget* volumeIndicator = nullptr;
    diduda::CheckBox* optimizeForMusicCheckBox = nullptr;
    diduda::PlainText* speakerLabel = nullptr;
    diduda::ComboBox* speakerComboBox = nullptr;
    diduda::PlainText* privateRoomsTitle = nullptr;
    diduda::PlainText* privateRoomsLabel = nullptr;
    diduda::CheckBox* joinWithVideoCheckBox = nullptr;
    diduda::CheckBox* muteMicCheckBox = nullptr;
    diduda::CheckBox* showPreviewCheckBox = nullptr;
};

// Writes the texts again into the existing controls, so selections and check marks are left alone.
// It dereferences the pointers without a check and may run only once the controls exist. A new
// control with a text needs its line here to follow a language change.
void VideoAndAudioPagePrivate::retranslate()
{
    // QT_TRANSLATE_NOOP marks a literal for Qt's translation tools and yields it unchanged; the
    // lookup happens in this lambda at run time, under the same "Settings" context.
    const auto settingsText = [](const char* text) { return QCoreApplication::translate("Settings", text); };
    title->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "VIDEO & AUDIO")));
    cameraLabel->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "CAMERA")));
    previewLabel->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "PREVIEW")));
    achievementCheckBox->setText(
        settingsText(QT_TRANSLATE_NOOP("Settings", "Display members achievement level over videos")));
    recentGiftsCheckBox->setText(
        settingsText(QT_TRANSLATE_NOOP("Settings", "Display recent gifts over videos")));
    microphoneLabel->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "MICROPHONE")));
    optimizeForMusicCheckBox->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "Optimize for Music")));
    speakerLabel->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "SPEAKER")));
    privateRoomsTitle->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "PRIVATE ROOMS")));
    privateRoomsLabel->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "WHEN JOINING A PRIVATE ROOM")));
    joinWithVideoCheckBox->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "Join with video")));
    muteMicCheckBox->setText(settingsText(QT_TRANSLATE_NOOP("Settings", "Mute my microphone")));
    showPreviewCheckBox->setText(
        settingsText(QT_TRANSLATE_NOOP("Settings", "Always show video preview before joining a room")));
}

// The controls are created without a parent and get one when the layout takes them in.
VideoAndAudioPage::VideoAndAudioPage()
    : d(std::make_unique<VideoAndAudioPagePrivate>())
{
    d->q = this;
    d->title = createPageTitle();
    d->cameraLabel = createSectionLabel();
    d->cameraComboBox = createComboBox();
    d->cameraComboBox->setObjectName(QStringLiteral("Settings_VideoAudio_CameraComboBox"));
    d->previewLabel = createSectionLabel();
    d->previewer = new video::PreviewBroadcasterViewerWidget();
    d->previewer->setObjectName(QStringLiteral("Settings_VideoAudio_Previewer"));
    // 268 by 201 is a 4:3 frame. The fixed size keeps the rows below in place whether or not a
    // viewer is set.
    d->previewer->setFixedSize(helpers::dpiScaledSize(QSize(268, 201)));
    d->achievementCheckBox = createSettingsCheckBox();
    d->recentGiftsCheckBox = createSettingsCheckBox();
    d->microphoneLabel = createSectionLabel();
    d->microphoneComboBox = createComboBox();
    d->microphoneComboBox->setObjectName(QStringLiteral("Settings_VideoAudio_MicComboBox"));
    d->volumeIndicator = new VolumeIndicatorWidget();
    d->volumeIndicator->setObjectName(QStringLiteral("Settings_VideoAudio_VolumeIndicator"));
    d->optimizeForMusicCheckBox = createSettingsCheckBox();
    d->optimizeForMusicCheckBox->setObjectName(QStringLiteral("Settings_VideoAudio_OptimizeCheckBox"));
    d->optimizeForMusicCheckBox->setEnabled(false);
    d->speakerLabel = createSectionLabel();
    d->speakerComboBox = createComboBox();
    d->speakerComboBox->setObjectName(QStringLiteral("Settings_VideoAudio_SpeakerComboBox"));
    // The label objects are passed rather than strings, as their texts are set further down by
    // retranslate().
    diduda::setAccessibleLabel(d->cameraComboBox, d->cameraLabel);
    diduda::setAccessibleLabel(d->microphoneComboBox, d->microphoneLabel);
    diduda::setAccessibleLabel(d->speakerComboBox, d->speakerLabel);
    d->privateRoomsTitle = createPageTitle();
    d->privateRoomsLabel = createSectionLabel();
    d->joinWithVideoCheckBox = createSettingsCheckBox();
    d->muteMicCheckBox = createSettingsCheckBox();
    d->showPreviewCheckBox = createSettingsCheckBox();

    auto* body = new QWidget();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The column's own spacing is 0, so the distance between two rows comes from these scaled
    // gaps.
    const auto gap = [layout](int pixels) { layout->addSpacing(helpers::dpiScaledY(pixels)); };
    layout->addWidget(d->title);
    gap(32);
    layout->addLayout(createLabelBox(d->cameraLabel));
    gap(8);
    layout->addLayout(createHalfWidthLine(d->cameraComboBox));
    gap(24);
    layout->addWidget(d->previewLabel);
    gap(8);
    layout->addWidget(d->previewer);
    gap(48);
    addSwitchRow(layout, d->achievementCheckBox);
    gap(24);
    addSwitchRow(layout, d->recentGiftsCheckBox);
    gap(42);
    layout->addLayout(createLabelBox(d->microphoneLabel));
    gap(8);
    // The microphone list shares its line with the level bar, so it gets a row of its own making
    // instead of createHalfWidthLine().
    auto* microphoneLine = new QHBoxLayout();
    microphoneLine->setContentsMargins(0, 0, 0, 0);
    microphoneLine->setSpacing(helpers::dpiScaledX(24));
    microphoneLine->addWidget(d->microphoneComboBox);
    microphoneLine->addWidget(d->volumeIndicator);
    layout->addLayout(microphoneLine);
    gap(24);
    addSwitchRow(layout, d->optimizeForMusicCheckBox);
    gap(32);
    layout->addLayout(createLabelBox(d->speakerLabel));
    gap(8);
    layout->addLayout(createHalfWidthLine(d->speakerComboBox));
    gap(48);
    layout->addWidget(d->privateRoomsTitle);
    gap(32);
    layout->addWidget(d->privateRoomsLabel);
    gap(32);
    addSwitchRow(layout, d->joinWithVideoCheckBox);
    gap(24);
    addSwitchRow(layout, d->muteMicCheckBox);
    gap(24);
    addSwitchRow(layout, d->showPreviewCheckBox);
    // Takes up the height left over, which keeps the rows together at the top of a tall page.
    layout->addStretch();
    setScrolledPageBody(this, body);

    // Has to follow the creation of the last control, since it touches the checkboxes at the
    // bottom too.
    d->retranslate();

    // A camera is reported by its row text, because setVideoDevices() stores no id with it.
    connect(d->cameraComboBox, &diduda::ComboBox::activated, this,
        [this](int row) { emit videoDeviceChanged(d->cameraComboBox->itemText(row)); });
    // Reads back the id that fillAudioDeviceList() stored with the row, so the signal carries the
    // engine's id and not the row number.
    connect(d->microphoneComboBox, &diduda::ComboBox::activated, this,
        [this](int row) { emit audioInputDeviceChanged(d->microphoneComboBox->itemData(row).toInt()); });
    connect(d->speakerComboBox, &diduda::ComboBox::activated, this,
        [this](int row) { emit audioOutputDeviceChanged(d->speakerComboBox->itemData(row).toInt()); });
    // Signal to signal: the button's checked state goes straight out as the argument, and the page
    // keeps no copy of it.
    connect(d->achievementCheckBox, &diduda::BaseButton::clicked, this,
        &VideoAndAudioPage::showAchievementOnTheVideoChanged);
    connect(d->recentGiftsCheckBox, &diduda::BaseButton::clicked, this,
        &VideoAndAudioPage::showRecentlyGiftedIndicatorOnTheVideoChanged);
    connect(d->joinWithVideoCheckBox, &diduda::BaseButton::clicked, this,
        &VideoAndAudioPage::privateRoomsJoinWithVideoChanged);
    connect(d->muteMicCheckBox, &diduda::BaseButton::clicked, this,
        &VideoAndAudioPage::privateRoomsMuteMicChanged);
    connect(d->showPreviewCheckBox, &diduda::BaseButton::clicked, this,
        &VideoAndAudioPage::privateRoomsShowPreviewChanged);
}

VideoAndAudioPage::~VideoAndAudioPage() = default;

// Cameras have no numeric id here; the name is both what is shown and what setVideoDevice()
// searches for.
void VideoAndAudioPage::setVideoDevices(const QStringList& names)
{
    d->cameraComboBox->clear();
    for (const QString& name : names)
        d->cameraComboBox->addItem(name, name, QVariant());
    d->cameraComboBox->setCurrentIndex(-1);
}

// A name missing from the list changes nothing, so after a refill the box stays without a choice.
void VideoAndAudioPage::setVideoDevice(const QString& name)
{
    chooseFoundRow(d->cameraComboBox, d->cameraComboBox->findText(name));
}

void VideoAndAudioPage::setAudioInputDevices(const AudioDeviceEntries& devices)
{
    fillAudioDeviceList(d->microphoneComboBox, devices);
}

void VideoAndAudioPage::setAudioOutputDevices(const AudioDeviceEntries& devices)
{
    fillAudioDeviceList(d->speakerComboBox, devices);
}

// Searches the row data, not the position: with ids 4 and 7 listed in that order, 7 chooses row 1.
void VideoAndAudioPage::setAudioInputDevice(int id)
{
    chooseFoundRow(d->microphoneComboBox, d->microphoneComboBox->findData(id));
}

void VideoAndAudioPage::setAudioOutputDevice(int id)
{
    chooseFoundRow(d->speakerComboBox, d->speakerComboBox->findData(id));
}

// The page just hands the viewer on; starting and stopping the camera behind it is the caller's
// part.
void VideoAndAudioPage::setPreviewViewer(const std::shared_ptr<core::video::Viewer>& viewer)
{
    d->previewer->setViewer(viewer);
}

void VideoAndAudioPage::clearPreviewViewer()
{
    d->previewer->clearViewer();
}

// Takes the level unchanged and is cheap enough to call for each report, since it ends in a
// scheduled repaint.
void VideoAndAudioPage::setMicrophoneLevel(double level)
{
    d->volumeIndicator->setLevel(level);
}

void VideoAndAudioPage::setShowAchievementOnTheVideo(bool enabled)
{
    setCheckedAtOnce(d->achievementCheckBox, enabled);
}

void VideoAndAudioPage::setShowRecentlyGiftedIndicatorOnTheVideo(bool enabled)
{
    setCheckedAtOnce(d->recentGiftsCheckBox, enabled);
}

void VideoAndAudioPage::setPrivateRoomsJoinWithVideo(bool enabled)
{
    setCheckedAtOnce(d->joinWithVideoCheckBox, enabled);
}

void VideoAndAudioPage::setPrivateRoomsMuteMic(bool enabled)
{
    setCheckedAtOnce(d->muteMicCheckBox, enabled);
}

void VideoAndAudioPage::setPrivateRoomsShowPreview(bool enabled)
{
    setCheckedAtOnce(d->showPreviewCheckBox, enabled);
}

// Qt sends LanguageChange when a translator is installed or removed. Device names are not touched,
// as they come from the caller and not from the translations.
void VideoAndAudioPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::settings
