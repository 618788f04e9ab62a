// The talk button kinds and the microphone button widget: looks per state, icons, the signals a
// user's mouse produces and the silent operations the room uses.

#include "ui/rooms/microphone/MicButtonKinds.h"
#include "ui/rooms/microphone/MicButtonWidget.h"

#include "diduda/IconedButton.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

using brevont::domain::RoomMicButtonMode;
using ui::rooms::BaseMicButton;
using ui::rooms::LockMicButton;
using ui::rooms::MicButtonWidget;
using ui::rooms::PushToTalkButton;
using ui::rooms::VoiceActivatedButton;

QString micPicture(const char* name)
{
    return QStringLiteral(":/resources/images/common/") + QLatin1String(name);
}

const QColor micTestGreen(QStringLiteral("#69d240"));

// Gives a button of the same size as the whole MicButtonWidget, already shown, since the hide test
// and the pixel checks need a visible one. The unique_ptr lets a test destroy it midway.
template <typename Kind> std::unique_ptr<Kind> shownMicKind()
{
    auto button = std::make_unique<Kind>();
    button->resize(72, 40);
    button->show();
    return button;
}

TEST(MicButtonKinds, LevelPictureThresholds)
{
    struct Row
    {
        double level;
        const char* picture;
    };
    // Both limits belong to the lower step: 0.4 still gives picture 1 and 0.75 still picture 2,
    // while 0.41 and 0.76 move up. Level 0 is not among the rows; the lock test below shows it has
    // the active picture instead.
    const Row rows[] = { { 0.01, "mic_button_icon_speaking_1.svg" },
        { 0.4, "mic_button_icon_speaking_1.svg" }, { 0.41, "mic_button_icon_speaking_2.svg" },
        { 0.75, "mic_button_icon_speaking_2.svg" }, { 0.76, "mic_button_icon_speaking_3.svg" } };
    for (const Row& row : rows)
        EXPECT_EQ(ui::rooms::iconForVoiceLevel(row.level), micPicture(row.picture)) << row.level;
}

TEST(MicButtonKinds, PushToTalkPressAndReleaseTalkOnceEach)
{
    auto button = shownMicKind<PushToTalkButton>();
    QSignalSpy activated(button.get(), &PushToTalkButton::activated);
    QSignalSpy deactivated(button.get(), &PushToTalkButton::deactivated);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Click and hold button to use the microphone"));

    // Only the left button talks. A right press must change neither the look nor the count, and
    // its release must not end a talk that never started.
    QTest::mousePress(button.get(), Qt::RightButton);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(button->variant(), 0);
    QTest::mouseRelease(button.get(), Qt::RightButton);
    EXPECT_EQ(deactivated.count(), 0);

    QTest::mousePress(button.get(), Qt::LeftButton);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(button->variant(), 1);
    // Released away from the button: the talk still ends, once.
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(500, 500));
    EXPECT_EQ(deactivated.count(), 1);
    EXPECT_EQ(button->variant(), 0);
}

TEST(MicButtonKinds, PushToTalkHeldPressEndsOnceWhenDisabledHiddenOrDestroyed)
{
    enum class Ending { Disabled, Hidden, Destroyed };
    for (Ending ending : { Ending::Disabled, Ending::Hidden, Ending::Destroyed }) {
        auto button = shownMicKind<PushToTalkButton>();
        int deactivations = 0;
        QObject::connect(button.get(), &PushToTalkButton::deactivated, [&] { ++deactivations; });
        QTest::mousePress(button.get(), Qt::LeftButton);
        // Each ending arrives while the button is still held, with no release event. In the
        // destroyed case the signal has to be emitted during destruction, while the connection
        // still exists; otherwise the talk would stay open with nobody left to end it.
        if (ending == Ending::Disabled)
            button->setEnabled(false);
        else if (ending == Ending::Hidden)
            button->hide();
        else
            button.reset();
        EXPECT_EQ(deactivations, 1) << static_cast<int>(ending);
        // Null in the destroyed case. The other two go on to destroy a button whose talk has
        // already ended, which must not be reported again. The explicit reset() also keeps that
        // destruction within the counter's lifetime.
        if (button) {
            EXPECT_EQ(button->variant(), 0);
            button.reset();
            EXPECT_EQ(deactivations, 1) << "no second end on destruction";
        }
    }
}

TEST(MicButtonKinds, LockClicksToggleWithToolTipsAndSignals)
{
    auto button = shownMicKind<LockMicButton>();
    QStringList events;
    QObject::connect(button.get(), &LockMicButton::activated, [&] { events << "on"; });
    QObject::connect(button.get(), &LockMicButton::deactivated, [&] { events << "off"; });
    EXPECT_EQ(button->toolTip(), QStringLiteral("Unmute"));
    EXPECT_EQ(button->iconPath(), micPicture("mic_button_icon_muted.svg"));

    QTest::mouseClick(button.get(), Qt::LeftButton);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Mute"));
    EXPECT_EQ(button->variant(), 1);
    // With the microphone on, level 0 means silence and gives the active picture rather than the
    // first speaking one.
    button->setVoiceLevel(0);
    EXPECT_EQ(button->iconPath(), micPicture("mic_button_icon_active.svg"));
    QTest::mouseClick(button.get(), Qt::LeftButton);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Unmute"));
    EXPECT_EQ(events, QStringList({ "on", "off" }));
}

TEST(MicButtonKinds, SilentOperationsNeverSignal)
{
    auto ptt = shownMicKind<PushToTalkButton>();
    auto lock = shownMicKind<LockMicButton>();
    auto voice = shownMicKind<VoiceActivatedButton>();
    int emitted = 0;
    QObject::connect(ptt.get(), &PushToTalkButton::activated, [&] { ++emitted; });
    QObject::connect(ptt.get(), &PushToTalkButton::deactivated, [&] { ++emitted; });
    QObject::connect(lock.get(), &LockMicButton::activated, [&] { ++emitted; });
    QObject::connect(lock.get(), &LockMicButton::deactivated, [&] { ++emitted; });
    QObject::connect(voice.get(), &VoiceActivatedButton::activated, [&] { ++emitted; });
    QObject::connect(voice.get(), &VoiceActivatedButton::deactivated, [&] { ++emitted; });

    ptt->activate();
    EXPECT_EQ(ptt->variant(), 1);
    // 0.9 is above 0.75, hence picture 3. After deactivate() the level no longer shows, and push
    // to talk returns to its active picture, not to a muted one.
    ptt->setVoiceLevel(0.9);
    EXPECT_EQ(ptt->iconPath(), micPicture("mic_button_icon_speaking_3.svg"));
    ptt->deactivate();
    EXPECT_EQ(ptt->iconPath(), micPicture("mic_button_icon_active.svg"));
    lock->activate();
    EXPECT_EQ(lock->toolTip(), QStringLiteral("Mute"));
    lock->deactivate();
    // For this kind, being switched on and looking active are separate things: the highlighted
    // variant waits for a voice level.
    voice->activate();
    EXPECT_EQ(voice->variant(), 0) << "switching voice activation on keeps the idle look";
    voice->deactivate();
    EXPECT_EQ(emitted, 0);
}

TEST(MicButtonKinds, VoiceActivatedLooksFollowTheLevel)
{
    auto button = shownMicKind<VoiceActivatedButton>();
    QTest::mouseClick(button.get(), Qt::LeftButton);
    EXPECT_EQ(button->variant(), 0);
    EXPECT_EQ(button->iconPath(), micPicture("mic_button_icon_active.svg"));
    button->deactivate();

    // Off with a level: green border, muted picture.
    button->setVoiceLevel(0.5);
    // The two looks have different sources: the variant, and with it the border, follows the level
    // even while the button is switched off, but the picture follows the switch.
    EXPECT_EQ(button->variant(), 1);
    EXPECT_EQ(button->iconPath(), micPicture("mic_button_icon_muted.svg"));
    // The border colour is animated, so the test waits for its final value. Grabbing the image
    // earlier could catch a colour in between.
    QTRY_COMPARE(button->currentBorderColor(), micTestGreen);
    const QImage image = button->grab().toImage();
    EXPECT_EQ(image.pixelColor(1, image.height() / 2), micTestGreen);
}

TEST(MicButtonKinds, DisabledKindsShowTheirDisabledPictureAndColours)
{
    struct Row
    {
        std::function<std::unique_ptr<BaseMicButton>()> make;
        const char* picture;
    };
    const Row rows[] = { { [] { return std::unique_ptr<BaseMicButton>(shownMicKind<PushToTalkButton>()); },
                             "mic_button_icon_disabled.svg" },
        { [] { return std::unique_ptr<BaseMicButton>(shownMicKind<LockMicButton>()); },
            "mic_button_icon_muted_disabled.svg" },
        { [] { return std::unique_ptr<BaseMicButton>(shownMicKind<VoiceActivatedButton>()); },
            "mic_button_icon_muted_disabled.svg" } };
    for (const Row& row : rows) {
        auto button = row.make();
        // With no animation the disabled colours are in place at once and can be compared without
        // waiting.
        button->setAnimationDuration(0);
        button->setEnabled(false);
        EXPECT_EQ(button->iconPath(), micPicture(row.picture));
        EXPECT_EQ(button->currentBorderColor(), QColor(QStringLiteral("#ebebeb")));
        EXPECT_EQ(button->currentFillColor(), QColor(Qt::white));
    }
}

TEST(MicButtonWidget, StartsConnectingWithAHiddenDisabledPushToTalkButton)
{
    MicButtonWidget widget;
    widget.show();
    EXPECT_EQ(widget.size(), QSize(72, 40));
    // The button exists from the start, in push-to-talk mode, but hidden and disabled. Other tests
    // therefore call setConnecting(false) and setMicEnabled(true) before they press it.
    auto* ptt = qobject_cast<PushToTalkButton*>(widget.currentButton());
    ASSERT_NE(ptt, nullptr);
    EXPECT_FALSE(ptt->isVisible());
    EXPECT_FALSE(ptt->isEnabled());
    EXPECT_TRUE(widget.connectingWidget()->isVisible());
    EXPECT_EQ(ptt->accessibleName(), QStringLiteral("Push To Talk"));
    EXPECT_EQ(widget.menuButton()->accessibleName(), QStringLiteral("Show Mic Menu"));
    EXPECT_EQ(widget.menuButton()->geometry(), QRect(54, 2, 16, 16));
}

TEST(MicButtonWidget, ModeChangesReplaceTheKindAndKeepTheMenuOnTop)
{
    MicButtonWidget widget;
    widget.show();
    QWidget* first = widget.currentButton();
    widget.setMode(RoomMicButtonMode::PushToTalk);
    EXPECT_EQ(widget.currentButton(), first) << "the same mode keeps the button";

    QPointer<QWidget> old = first;
    widget.setMode(RoomMicButtonMode::VoiceActivated);
    EXPECT_NE(widget.currentButton(), first);
    // The replaced button goes through a deferred delete, so it can outlive setMode() for a while.
    // `old` turns null only once that delete is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    auto* voice = qobject_cast<VoiceActivatedButton*>(widget.currentButton());
    ASSERT_NE(voice, nullptr);
    EXPECT_FALSE(voice->isVisible()) << "hidden while connecting";
    widget.setConnecting(false);
    EXPECT_TRUE(voice->isVisible());
    EXPECT_FALSE(widget.connectingWidget()->isVisible());
    // childAt() returns the topmost visible child, and (62, 8) lies inside the menu button's
    // rectangle. Qt stacks a newly created child above its older siblings, so setMode() has to
    // keep the menu button in front, or the new kind would cover it and take its clicks.
    EXPECT_EQ(widget.childAt(62, 8), widget.menuButton());

    widget.setMode(RoomMicButtonMode::Lock);
    EXPECT_EQ(widget.currentButton()->accessibleName(), QStringLiteral("Lock Mic"));
    EXPECT_EQ(widget.childAt(62, 8), widget.menuButton());
    // A value that matches no kind removes the old button and puts none in its place, so users of
    // currentButton() must be ready for null.
    widget.setMode(static_cast<RoomMicButtonMode>(7));
    EXPECT_EQ(widget.currentButton(), nullptr);
}

TEST(MicButtonWidget, ForwardsUserActionsButNotSilentUpdates)
{
    MicButtonWidget widget;
    widget.show();
    widget.setConnecting(false);
    widget.setMicEnabled(true);
    QStringList events;
    QObject::connect(&widget, &MicButtonWidget::micButtonActivated, [&] { events << "on"; });
    QObject::connect(&widget, &MicButtonWidget::micButtonDeactivated, [&] { events << "off"; });
    QObject::connect(&widget, &MicButtonWidget::menuButtonClicked, [&] { events << "menu"; });

    widget.activateMicButton();
    widget.setVoiceLevel(0.3);
    widget.deactivateMicButton();
    EXPECT_TRUE(events.isEmpty());

    QTest::mousePress(widget.currentButton(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(widget.currentButton(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(widget.menuButton(), Qt::LeftButton);
    EXPECT_EQ(events, QStringList({ "on", "off", "menu" }));

    // Held, then the room takes the microphone away, or another mode replaces the button.
    QTest::mousePress(widget.currentButton(), Qt::LeftButton, {}, QPoint(20, 20));
    // Disabling ends the held talk through the same signal a release would send, so the open "on"
    // gets its "off".
    widget.setMicEnabled(false);
    EXPECT_EQ(events, QStringList({ "on", "off", "menu", "on", "off" }));
    widget.setMicEnabled(true);
    QTest::mousePress(widget.currentButton(), Qt::LeftButton, {}, QPoint(20, 20));
    widget.setMode(RoomMicButtonMode::Lock);
    // Carries out the old button's deletion before the check, so that a second "off" from its
    // destruction would show up in the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(events, QStringList({ "on", "off", "menu", "on", "off", "on", "off" }));
}

TEST(MicButtonWidget, EnablingSwitchesColoursAtOnce)
{
    MicButtonWidget widget;
    widget.show();
    widget.setConnecting(false);
    auto* button = static_cast<BaseMicButton*>(widget.currentButton());
    // The colours are compared right after each call, with no events processed, although the
    // duration is 100 ms. setMicEnabled() therefore has to get past the animation and still leave
    // the duration as it was.
    widget.setMicEnabled(true);
    EXPECT_EQ(button->currentBorderColor(), QColor(0, 0, 0, 127));
    EXPECT_EQ(button->animationDuration(), 100);
    widget.setMicEnabled(false);
    EXPECT_EQ(button->currentBorderColor(), QColor(QStringLiteral("#ebebeb")));
}

class MicMarkTranslator : public QTranslator
{
public:
    // Marks only texts of the "General" context, so "Mute" becomes "~Mute". The null string for
    // any other context makes Qt go on to the next translator or to the source text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return qstrcmp(context, "General") == 0 ? QStringLiteral("~") + QString::fromUtf8(sourceText)
                                                : QString();
    }
    // A QTranslator with nothing loaded counts as empty, and installing an empty one sends no
    // LanguageChange event, so the tool tips would not be rebuilt.
    bool isEmpty() const override { return false; }
};

TEST(MicButtonKinds, LanguageChangeRetranslatesToolTipsByState)
{
    auto lock = shownMicKind<LockMicButton>();
    // Switched on first, so the retranslated tip must be "~Mute". A button that fell back to its
    // starting text would show "~Unmute".
    lock->activate();
    auto ptt = shownMicKind<PushToTalkButton>();
    MicButtonWidget widget;
    MicMarkTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The language change reaches the widgets as posted events, which have to be processed before
    // the tool tips are read.
    QApplication::processEvents();
    EXPECT_EQ(lock->toolTip(), QStringLiteral("~Mute"));
    EXPECT_EQ(ptt->toolTip(), QStringLiteral("~Click and hold button to use the microphone"));
    EXPECT_EQ(widget.connectingWidget()->toolTip(), QStringLiteral("~Connecting audio service..."));
    QCoreApplication::removeTranslator(&translator);
}

TEST(MicButtonWidgetShots, States)
{
    QWidget sheet;
    sheet.setStyleSheet(QStringLiteral("background: #f3f5f6"));
    auto* row = new QHBoxLayout(&sheet);
    row->setSpacing(12);
    // The order of the calls matters: the mode comes first, because changing it replaces the
    // button the later calls work on, and the level comes after activation, so that it meets a
    // button already switched on.
    auto add = [&](RoomMicButtonMode mode, bool connecting, bool enabled, double level, bool on) {
        auto* widget = new MicButtonWidget(&sheet);
        widget->setMode(mode);
        widget->setConnecting(connecting);
        widget->setMicEnabled(enabled);
        if (on)
            widget->activateMicButton();
        widget->setVoiceLevel(level);
        row->addWidget(widget);
        return widget;
    };
    // The checks below go by index: 0 connecting, 1 idle, 2 talking, 3 lock off, 4 lock on, 5
    // voice activated with a level, 6 disabled.
    std::vector<MicButtonWidget*> buttons;
    buttons.push_back(add(RoomMicButtonMode::PushToTalk, true, false, 0, false));
    buttons.push_back(add(RoomMicButtonMode::PushToTalk, false, true, 0, false));
    buttons.push_back(add(RoomMicButtonMode::PushToTalk, false, true, 0.6, true));
    buttons.push_back(add(RoomMicButtonMode::Lock, false, true, 0, false));
    buttons.push_back(add(RoomMicButtonMode::Lock, false, true, 0.9, true));
    buttons.push_back(add(RoomMicButtonMode::VoiceActivated, false, true, 0.2, true));
    buttons.push_back(add(RoomMicButtonMode::PushToTalk, false, false, 0, false));
    sheet.show();
    // Pending layout requests are delivered now, so that the buttons sit at their final places
    // before pixels are looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The connecting dots turn: shoot once the other buttons' transitions have ended.
    QTRY_VERIFY(testsupport::waitUntilStill(buttons[6]) && testsupport::waitUntilStill(buttons[4]));
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, QStringLiteral("mic_buttons")));
    ASSERT_FALSE(shot.isNull());

    // Connecting: the dots instead of the button. On (talking): green; the locked-off microphone:
    // red; disabled: nothing dark.
    const auto count = [&](const QWidget* w, const std::function<bool(const QColor&)>& match) {
        int n = 0;
        for (int y = 0; y < w->height(); ++y)
            for (int x = 0; x < w->width(); ++x)
                n += match(testsupport::shotPixel(shot, &sheet, w, { x, y }));
        return n;
    };
    // The saturation limit keeps greys out. The border colour #69d240 has hue 103 and saturation
    // 177, well inside both limits.
    const auto green = [](const QColor& c) { return c.hsvSaturation() > 90 && c.hsvHue() > 80 && c.hsvHue() < 150; };
    // Red lies on both sides of hue 0, hence the two ranges. A grey has hue -1 in Qt and would
    // pass the first one if saturation were not tested.
    const auto red = [](const QColor& c) { return c.hsvSaturation() > 90 && (c.hsvHue() < 15 || c.hsvHue() > 340); };
    // The green border has a grey value of 151 and the disabled border #ebebeb has 235, so neither
    // counts as dark.
    const auto dark = [](const QColor& c) { return qGray(c.rgb()) < 120; };
    EXPECT_TRUE(buttons[0]->connectingWidget()->isVisible());
    EXPECT_FALSE(buttons[0]->currentButton() && buttons[0]->currentButton()->isVisible());
    const bool talking[] = { false, false, true, false, true, true, false };
    // Index 0 shows the connecting dots and was checked above. The comparison works both ways: a
    // talking button needs more than 20 green pixels, and a quiet one may have at most 20, which
    // leaves room for a few strays.
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        EXPECT_FALSE(buttons[i]->connectingWidget()->isVisible()) << i;
        EXPECT_EQ(count(buttons[i], green) > 20, talking[i]) << i;
    }
    EXPECT_GT(count(buttons[3], red), 10) << "the locked microphone is off";
    // The microphone glyph, left of the menu arrow.
    const auto glyphDark = [&](const QWidget* w) {
        // Leaves out the right 24 columns so that the menu arrow is not counted as glyph: of 72
        // columns, 0 to 47 are read, and the menu button starts at 54.
        int n = 0;
        for (int y = 0; y < w->height(); ++y)
            for (int x = 0; x < w->width() - 24; ++x)
                n += dark(testsupport::shotPixel(shot, &sheet, w, { x, y }));
        return n;
    };
    EXPECT_EQ(glyphDark(buttons[6]), 0) << "disabled";
    EXPECT_GT(glyphDark(buttons[1]), 10) << "enabled, not talking";
}

} // namespace
