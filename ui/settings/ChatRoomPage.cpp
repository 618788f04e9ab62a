/*
 * Builds the chat room settings page and turns user input into signals; it stores nothing itself.
 * The constructor creates the controls, lays them out, fills in the texts and connects the signals
 * last. The setters bring stored values into the controls, and a language change only replaces
 * texts. Video sizes and counts pass through as numbers: the size as a button id, the count as the
 * data of a combo box item.
 */
#include "ui/settings/ChatRoomPage.h"

#include "core/languages/Languages.h"
#include "diduda/AccessibleNames.h"
#include "diduda/ButtonGroup.h"
#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"
#include "diduda/ScrollArea.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsPageKit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and returns it unchanged; the
// lookup happens here. The context must be "Settings" in both places or the translation is not
// found.
QString chatRoomText(const char* text)
{
    return QCoreApplication::translate("Settings", text);
}

} // namespace

// Holds plain pointers to the controls for the setters and retranslate(), and does not delete
// them.
class ChatRoomPagePrivate : public QObject
{
public:
    void retranslate();
    diduda::CheckBox* box(const char* objectName);
    // A box followed by a gap of 24 and a light line, as every switch row of the page.

    diduda::PlainText* title = nullptr;
    diduda::PlainText* sizeLabel = nullptr;
    // The position is also the button's id in sizeGroup and the number behind DetachedVideoSize.
    diduda::RadioButton* sizes[4] = {};
    diduda::ButtonGroup* sizeGroup = nullptr;
    diduda::CheckBox* autoPublish = nullptr;
    diduda::CheckBox* autoOpen = nullptr;
    diduda::CheckBox* notifyWhenMuted = nullptr;
    diduda::CheckBox* speakerMuted = nullptr;
    diduda::CheckBox* zulPriority = nullptr;
    diduda::PlainText* countLabel = nullptr;
    diduda::ComboBox* count = nullptr;
    diduda::PlainText* feedLabel = nullptr;
    diduda::CheckBox* viewsMyWebcam = nullptr;
    diduda::CheckBox* startsWebcam = nullptr;
    diduda::CheckBox* entersRoom = nullptr;
    diduda::CheckBox* exitsRoom = nullptr;
    diduda::CheckBox* followsRoom = nullptr;
    diduda::PlainText* highlightLabel = nullptr;
    diduda::PlainText* highlightDescription = nullptr;
    diduda::LineEdit* highlightField = nullptr;
};

// Needs the controls to exist, so the constructor calls it after building the page. It sets labels
// and the placeholder but leaves the highlight field's text alone, so a language change does not
// report new highlight words.
void ChatRoomPagePrivate::retranslate()
{
    title->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "CHAT ROOM")));
    sizeLabel->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "DETACHED VIDEO WINDOW SIZE")));
    // Same order as the size names in the constructor: Small, Medium, Large, Huge for ids 0 to 3.
    const char* const sizeTexts[]
        = { QT_TRANSLATE_NOOP("Settings", "Small"), QT_TRANSLATE_NOOP("Settings", "Medium"),
              QT_TRANSLATE_NOOP("Settings", "Large"), QT_TRANSLATE_NOOP("Settings", "Huge") };
    for (int i = 0; i < 4; ++i)
        sizes[i]->setText(chatRoomText(sizeTexts[i]));
    autoPublish->setText(
        chatRoomText(QT_TRANSLATE_NOOP("Settings", "Auto start my video when I enter chat rooms")));
    autoOpen->setText(
        chatRoomText(QT_TRANSLATE_NOOP("Settings", "Automatically show videos when I join a chat room")));
    notifyWhenMuted->setText(
        chatRoomText(QT_TRANSLATE_NOOP("Settings", "Notify me if I am talking while muted")));
    speakerMuted->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "Room audio muted by default")));
    zulPriority->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "Auto view Zuls where possible")));
    countLabel->setText(
        chatRoomText(QT_TRANSLATE_NOOP("Settings", "NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM")));
    feedLabel->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "FEED FILTER")));
    viewsMyWebcam->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "Someone views my webcam")));
    startsWebcam->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "Someone starts their webcam")));
    entersRoom->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "Someone enters the chat room")));
    exitsRoom->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "Someone exits the chat room")));
    followsRoom->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "Someone follows the room")));
    highlightLabel->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "HIGHLIGHT WORDS")));
    highlightDescription->setText(chatRoomText(QT_TRANSLATE_NOOP("Settings",
        "Words you enter below will be highlighted in the chat room text. "
        "Separate words with commas, words are not case sensitive.")));
    highlightField->setPlaceholderText(chatRoomText(QT_TRANSLATE_NOOP("Settings", "Enter words here...")));
}

// The box is made without a parent and gets one when it is put into the page's layout.
diduda::CheckBox* ChatRoomPagePrivate::box(const char* objectName)
{
    diduda::CheckBox* made = createSettingsCheckBox();
    made->setObjectName(QLatin1String(objectName));
    return made;
}

ChatRoomPage::ChatRoomPage()
    : d(std::make_unique<ChatRoomPagePrivate>())
{
    d->title = createPageTitle();
    d->sizeLabel = createSectionLabel();
    d->sizeGroup = new diduda::ButtonGroup(this);
    d->sizeGroup->setExclusive(true);
    const char* const sizeNames[] = { "Settings_ChatRoom_VideoSizeSmall", "Settings_ChatRoom_VideoSizeMedium",
        "Settings_ChatRoom_VideoSizeLarge", "Settings_ChatRoom_VideoSizeHuge" };
    // The id given here is cast to DetachedVideoSize on a click and back in setVideoWindowSize().
    // The third button, Large, has id 2, so the enum must number its sizes from 0 in this same
    // order.
    for (int i = 0; i < 4; ++i) {
        d->sizes[i] = createSettingsRadioButton();
        d->sizes[i]->setObjectName(QLatin1String(sizeNames[i]));
        d->sizeGroup->addButton(d->sizes[i], i);
    }
    d->autoPublish = d->box("Settings_ChatRoom_AutoPublishWebcam");
    d->autoOpen = d->box("Settings_ChatRoom_AutoVideoCheckBox");
    d->notifyWhenMuted = d->box("Settings_ChatRoom_NotifyWhenMutedCheckBox");
    d->speakerMuted = d->box("Settings_ChatRoom_SpeakerAudioMuted");
    d->zulPriority = d->box("Settings_ChatRoom_ZulPriorityForAutoOpenedVideo");
    d->countLabel = createSectionLabel();
    d->count = createComboBox();
    d->count->setObjectName(QStringLiteral("Settings_ChatRoom_AutoOpenedVideosCountComboBox"));
    diduda::setAccessibleLabel(d->count, d->countLabel);
    d->count->setItemPadding(helpers::dpiScaledY(4));
    // The visible text is the number in the user's language, while the item's data keeps the plain
    // int. Data and index differ by one: the item at index 0 stands for one video, the one at
    // index 9 for ten.
    for (int i = 1; i <= 10; ++i)
        d->count->addItem(core::localNumberText(i), i);
    d->feedLabel = createSectionLabel();
    d->viewsMyWebcam = d->box("Settings_ChatRoom_SomeoneViewsMyWebcam");
    d->startsWebcam = d->box("Settings_ChatRoom_SomeoneStartsWebcam");
    d->entersRoom = d->box("Settings_ChatRoom_SomeoneEntersRoom");
    d->exitsRoom = d->box("Settings_ChatRoom_SomeoneExitsRoom");
    d->followsRoom = d->box("Settings_ChatRoom_SomeoneFollowsRoom");
    d->highlightLabel = createSectionLabel();
    d->highlightDescription = createDescriptionText();
    d->highlightField = createLineEdit();
    d->highlightField->setObjectName(QStringLiteral("Settings_ChatRoom_HighlightTextInput"));

    // The layout's own spacing is 0, so the distances between rows come from these calls, scaled
    // for the screen.
    auto gap = [](QVBoxLayout* layout, int pixels) { layout->addSpacing(helpers::dpiScaledY(pixels)); };
    auto* body = new QWidget();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->title);
    gap(layout, 32);
    layout->addWidget(d->sizeLabel);
    gap(layout, 16);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            gap(layout, 8);
        layout->addWidget(d->sizes[i]);
    }
    // The two gaps add up to 72 unscaled pixels between the size buttons and the switches.
    gap(layout, 48);
    gap(layout, 24);
    // This list sets the order on the page, which differs from the order of creation: autoOpen
    // comes last so that it stands directly above the Zul switch and the video count that depend
    // on it.
    for (diduda::CheckBox* row : { d->autoPublish, d->notifyWhenMuted, d->speakerMuted, d->autoOpen }) {
        addSwitchRow(layout, row);
        gap(layout, 24);
    }
    addSwitchRow(layout, d->zulPriority);
    gap(layout, 32);
    layout->addLayout(createLabelBox(d->countLabel));
    gap(layout, 8);
    layout->addLayout(createHalfWidthLine(d->count));
    gap(layout, 56);
    layout->addWidget(d->feedLabel);
    bool first = true;
    for (diduda::CheckBox* row : { d->viewsMyWebcam, d->startsWebcam, d->entersRoom, d->exitsRoom }) {
        // The first switch stands 42 below the section label, the following ones 24 below each
        // other.
        gap(layout, first ? 42 : 24);
        first = false;
        addSwitchRow(layout, row);
    }
    gap(layout, 24);
    addSwitchRow(layout, d->followsRoom);
    gap(layout, 56);
    layout->addWidget(d->highlightLabel);
    gap(layout, 16);
    layout->addWidget(d->highlightDescription);
    gap(layout, 24);
    layout->addWidget(d->highlightField);
    layout->addStretch();
    // Until here body has no parent; this call hands it to the page with the controls in it.
    setScrolledPageBody(this, body);
    d->retranslate();

    // The group reports the id of the clicked button, which is the size's number.
    connect(d->sizeGroup, &diduda::ButtonGroup::buttonClicked, this,
        [this](int id) { emit videoWindowSizeChanged(static_cast<brevont::domain::DetachedVideoSize>(id)); });
    // Pairs each box with the page signal that passes on its new state. A new switch needs an
    // entry here, or its clicks go unreported.
    const std::pair<diduda::CheckBox*, void (ChatRoomPage::*)(bool)> boxes[] = {
        { d->autoPublish, &ChatRoomPage::automaticallyPublishVideoChanged },
        { d->autoOpen, &ChatRoomPage::autoOpenVideosChanged },
        { d->notifyWhenMuted, &ChatRoomPage::notifyWhenMutedChanged },
        { d->speakerMuted, &ChatRoomPage::muteSpeakerOnRoomJoinChanged },
        { d->zulPriority, &ChatRoomPage::zulPriorityForAutoOpenedVideosChanged },
        { d->viewsMyWebcam, &ChatRoomPage::someoneViewsMyWebcamFilterChanged },
        { d->startsWebcam, &ChatRoomPage::someoneStartsWebcamFilterChanged },
        { d->entersRoom, &ChatRoomPage::someoneEntersRoomFilterChanged },
        { d->exitsRoom, &ChatRoomPage::someoneExitsRoomFilterChanged },
        { d->followsRoom, &ChatRoomPage::someoneFollowsRoomFilterChanged },
    };
    for (const auto& [box, signal] : boxes)
        connect(box, &diduda::BaseButton::clicked, this, signal);
    // Sends the number of videos and not the position: choosing index 2 reports 3.
    connect(d->count, &diduda::ComboBox::activated, this,
        [this](int index) { emit autoOpenedVideosCountChanged(d->count->itemData(index).toInt()); });
    // Fires for typing and for setText() alike, so listeners also hear about words put in by
    // setHighlightWords() when they change the text.
    connect(d->highlightField, &QLineEdit::textChanged, this, &ChatRoomPage::highlightWordsChanged);
}

ChatRoomPage::~ChatRoomPage() = default;

// A negative number is not looked up, and one without a button finds nothing. In both cases the
// current selection stays as it was.
void ChatRoomPage::setVideoWindowSize(brevont::domain::DetachedVideoSize size)
{
    const int id = static_cast<int>(size);
    if (diduda::BaseButton* button = id >= 0 ? d->sizeGroup->button(id) : nullptr)
        button->setChecked(true);
}

void ChatRoomPage::setAutomaticallyPublishVideo(bool enabled)
{
    setCheckedAtOnce(d->autoPublish, enabled);
}

// Only the availability of the count and the Zul switch changes, not their values, so their
// earlier choice is still there when videos are switched on again. The label has its colour set by
// hand to look disabled along with them.
void ChatRoomPage::setAutoOpenVideos(bool enabled)
{
    setCheckedAtOnce(d->autoOpen, enabled);
    d->countLabel->setTextColor(enabled ? sectionLabelColor() : faintTextColor());
    d->count->setEnabled(enabled);
    setEnabledAtOnce(d->zulPriority, enabled);
}

// Looks the item up by its data: a count of 4 selects index 3. Numbers outside 1 to 10 match no
// item.
void ChatRoomPage::setAutoOpenedVideosCount(int count)
{
    d->count->setCurrentIndex(d->count->findData(count));
}

void ChatRoomPage::setNotifyWhenMuted(bool enabled)
{
    setCheckedAtOnce(d->notifyWhenMuted, enabled);
}

void ChatRoomPage::setMuteSpeakerOnRoomJoin(bool enabled)
{
    setCheckedAtOnce(d->speakerMuted, enabled);
}

void ChatRoomPage::setZulPriorityForAutoOpenedVideos(bool enabled)
{
    setCheckedAtOnce(d->zulPriority, enabled);
}

void ChatRoomPage::setSomeoneViewsMyWebcamFilter(bool enabled)
{
    setCheckedAtOnce(d->viewsMyWebcam, enabled);
}

void ChatRoomPage::setSomeoneStartsWebcamFilter(bool enabled)
{
    setCheckedAtOnce(d->startsWebcam, enabled);
}

void ChatRoomPage::setSomeoneEntersRoomFilter(bool enabled)
{
    setCheckedAtOnce(d->entersRoom, enabled);
}

void ChatRoomPage::setSomeoneExitsRoomFilter(bool enabled)
{
    setCheckedAtOnce(d->exitsRoom, enabled);
}

void ChatRoomPage::setSomeoneFollowsRoomFilter(bool enabled)
{
    setCheckedAtOnce(d->followsRoom, enabled);
}

// The inverse of highlightWords(): the words "red" and "blue" become "red,blue". A word that
// itself contains a comma would come back as two.
void ChatRoomPage::setHighlightWords(const QStringList& words)
{
    d->highlightField->setText(words.join(QLatin1Char(',')));
}

// "red,,blue" gives two words, and an empty field gives an empty list instead of one empty word.
QStringList ChatRoomPage::highlightWords() const
{
    return d->highlightField->text().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Qt sends LanguageChange when a translator is installed or removed. The base class gets this
// event too, like the other changes.
void ChatRoomPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::settings
