/*
 * Drives the appearance settings from their smallest parts up to the stored values. The first
 * tests cover the colour names, the clickable colour row, the point slider and the picture tile
 * alone; the page tests then check that user actions emit signals while setters stay silent. The
 * controller tests put the page over a real settings store, so an action travels from control to
 * page signal to controller to store, and a stored change travels back. The colour card's web
 * content is faked, and its answers are emitted as method calls. Object names and English button
 * texts serve to find the controls.
 */
#include "tests/ui/settings/SettingsFixture.h"

#include "diduda/CheckBox.h"
#include "duzi/display/DisplayScale.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "support/FakeWebEngine.h"
#include "support/PseudoTranslator.h"
#include "ui/chatlog/TextMessageWidget.h"
#include "ui/settings/AppearanceControls.h"
#include "ui/settings/AppearancePage.h"
#include "ui/settings/AppearancePageController.h"
#include "ui/settings/ChatlogPreview.h"
#include "ui/web/FlutterWidget.h"
#include "ui/widgets/ChatTextColors.h"
#include "ui/widgets/FixedPointsSlider.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/ZezWidgetWrapper.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using ui::settings::AppearancePage;
using ui::widgets::FixedPointsSlider;

TEST(ChatTextColors, NamesTheStoredColour)
{
    struct Case
    {
        std::optional<QColor> color;
        const char* name;
    };
    // The first row shows that no colour at all is what counts as the black default, while a
    // stored pure black has no name. The second has an alpha of 10 and is still Sky Blue, so only
    // red, green and blue are compared.
    const Case cases[] = {
        { std::nullopt, "Black (Default)" },
        { QColor(47, 163, 222, 10), "Sky Blue" },
        { QColor(QStringLiteral("#ff6f61")), "Coral" },
        { QColor(0, 0, 0), "Unknown color" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::textColorDisplayName(c.color), QString::fromLatin1(c.name)) << c.name;
    const auto& names = ui::textColorNames();
    // The count and both ends pin the table: an added, dropped or reordered entry at either end
    // shows up here.
    ASSERT_EQ(names.size(), 19u);
    EXPECT_EQ(names.begin()->first, QStringLiteral("#008080"));
    EXPECT_EQ(names.begin()->second, QStringLiteral("Teal"));
    EXPECT_EQ(names.rbegin()->first, QStringLiteral("#FFC107"));
    EXPECT_EQ(names.rbegin()->second, QStringLiteral("Golden Yellow"));
}

// A click needs the left button, pressed and released over the row. The row is 20 px high, so the
// release at y = 60 is outside it, although it is still sent to the row, as Qt does for the widget
// where the press began.
TEST(MyTextColorClickableWidget, OnlyALeftClickReleasedInsideCounts)
{
    QWidget host;
    host.resize(400, 100);
    auto* row = new ui::settings::MyTextColorClickableWidget(&host);
    row->setGeometry(0, 0, 300, 20);
    host.show();
    QSignalSpy clicks(row, &ui::settings::MyTextColorClickableWidget::clicked);
    QTest::mouseClick(row, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(10, 60));
    EXPECT_EQ(clicks.count(), 0) << "released outside";
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(row->height(), 20);
    EXPECT_EQ(row->accessibleName(), QStringLiteral("Select My Text Color"));
}

// The font-size slider's points on a 400 px slider.
class FixedPointsSliderTest : public ::testing::Test
{
protected:
    // The points are added before the value is set, because a value without a point puts the
    // handle at 0. The fixed width is needed as the points are stored as fractions and turned into
    // pixels by it.
    FixedPointsSliderTest()
    {
        slider.setSuffix(QStringLiteral("px"));
        for (const auto& p : kPoints)
            slider.addPoint(p.first, p.second);
        slider.highlightPoint(15);
        slider.setFixedWidth(400);
        slider.show();
        slider.setValue(15);
    }

    // Pixel position of a point by its index in kPoints, 0 to 6, asked of the slider itself so
    // that the tests don't repeat its arithmetic.
    int x(int index) const { return slider.pointX(kPoints[index].first); }
    // A move with the left button held, as a drag delivers it.
    void dragTo(int toX)
    {
        // The first button is the one that caused the event, which for a move is none; the second
        // is the set held down. Only the latter makes this a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(toX, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
    }

    // Pairs of a position along the track, as a fraction, and the font size it stands for. The
    // gaps are uneven in both, so neither can be worked out from the index.
    static constexpr std::pair<float, int> kPoints[] = { { 0.006f, 12 }, { 0.219f, 14 }, { 0.2855f, 15 },
        { 0.3585f, 16 }, { 0.507f, 18 }, { 0.6325f, 20 }, { 0.993f, 24 } };
    FixedPointsSlider slider;
};

TEST_F(FixedPointsSliderTest, TheMouseAndTheKeysPickPoints)
{
    // The handle is centred on its point, so its left edge is half its width before it.
    EXPECT_EQ(slider.handle()->x(), x(2) - slider.handle()->width() / 2);
    QSignalSpy changes(&slider, &FixedPointsSlider::valueChanged);
    struct Step
    {
        std::function<void()> act;
        int value;
        int emitted;
    };
    // Each step starts where the one before ended, and emitted is the running total, not the
    // step's own count. From 15, a press 2 px beside the fourth point picks 16 and emits once;
    // dragging to its other side keeps 16 and emits nothing. Left from 24 gives 20, Down 18, Up 20
    // again.
    const Step steps[] = {
        { [&] { QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(x(3) + 2, 30)); }, 16, 1 },
        { [&] { dragTo(x(3) - 1); }, 16, 1 },
        // Beyond the last point: the last one.
        { [&] { dragTo(399); }, 24, 2 },
        { [&] { QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(399, 30)); }, 24, 2 },
        { [&] { QTest::keyClick(&slider, Qt::Key_Right); }, 24, 2 },
        { [&] { QTest::keyClick(&slider, Qt::Key_Left); }, 20, 3 },
        { [&] { QTest::keyClick(&slider, Qt::Key_Down); }, 18, 4 },
        { [&] { QTest::keyClick(&slider, Qt::Key_Up); }, 20, 5 },
        { [&] { QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(0, 30)); }, 12, 6 },
        { [&] { QTest::keyClick(&slider, Qt::Key_Left); }, 12, 6 },
        { [&] { QTest::keyClick(&slider, Qt::Key_A); }, 12, 6 },
    };
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(index++);
        s.act();
        EXPECT_EQ(slider.value(), s.value);
        EXPECT_EQ(changes.count(), s.emitted);
        if (changes.count()) {
            EXPECT_EQ(changes.last().at(0).toInt(), slider.value());
        }
    }
    EXPECT_EQ(slider.focusWidget(), &slider) << "a press takes the focus";
    slider.setValue(16);
    // The count stays at the six from the table although the value went from 12 to 16. A slider
    // that emitted here would report the program's own changes as the user's.
    EXPECT_EQ(changes.count(), 6) << "setValue emits nothing";
    // The handle still has to follow a silent change.
    EXPECT_EQ(slider.handle()->x(), x(3) - slider.handle()->width() / 2);
}

TEST_F(FixedPointsSliderTest, LabelsTrackAndFillAreDrawn)
{
    const QList<diduda::PlainText*> labels = slider.findChildren<diduda::PlainText*>();
    ASSERT_EQ(labels.size(), 7);
    EXPECT_EQ(labels.at(2)->text(), QStringLiteral("15px"));
    // No point has the value 13. The slider does not pick the nearest one, as it does for the
    // mouse, but puts the handle at its start.
    slider.setValue(13);
    EXPECT_EQ(slider.handle()->x(), 0) << "a value without a point";
    slider.setValue(20);
    const QImage image = slider.grab().toImage();
    const QColor fill(QStringLiteral("#1795D2"));
    const QColor groove(QStringLiteral("#D2D2D2"));
    // The value is 20, so the stretch just after the 14 point lies left of the handle and is
    // filled, while the one just before the 24 point lies right of it and shows the bare groove.
    // The 10 px keep both samples away from the points.
    EXPECT_EQ(image.pixelColor(x(1) + 10, 28), fill);
    EXPECT_EQ(image.pixelColor(x(6) - 10, 28), groove);
    EXPECT_EQ(image.pixelColor(x(4), 20), QColor(QStringLiteral("#D7D8D9"))) << "a tick";

    // A slider without points has nothing to pick: mouse, keys and setValue must all pass without
    // a signal and without reaching into an empty list.
    FixedPointsSlider empty;
    empty.resize(200, 45);
    QSignalSpy changes(&empty, &FixedPointsSlider::valueChanged);
    QTest::mouseClick(&empty, Qt::LeftButton, {}, QPoint(100, 30));
    QTest::keyClick(&empty, Qt::Key_Right);
    empty.setValue(5);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(empty.handle()->x(), 0);
}

// Samples the tile along its middle lines, x = 128 and y = 74 for 257 x 148. Going in from the
// left edge there is the ring at x = 1, white at x = 4 and the picture in the centre.
TEST(PictureRadioButton, ACheckedTileHasABlueRing)
{
    QPixmap picture(50, 30);
    picture.fill(Qt::red);
    ui::settings::PictureRadioButton tile(nullptr, picture);
    EXPECT_EQ(tile.size(), QSize(257, 148));
    tile.show();
    const QColor ring(QStringLiteral("#1795D2"));
    // Checked before the tile is selected, so that the later match proves the ring comes from the
    // checked state.
    EXPECT_NE(tile.grab().toImage().pixelColor(1, 74), ring);
    tile.setChecked(true);
    const QImage checked = tile.grab().toImage();
    EXPECT_EQ(checked.pixelColor(1, 74), ring);
    EXPECT_EQ(checked.pixelColor(128, 1), ring);
    EXPECT_EQ(checked.pixelColor(4, 74), QColor(Qt::white));
    EXPECT_EQ(checked.pixelColor(128, 74), QColor(Qt::red)) << "the picture inside";
    tile.setChecked(false);
    EXPECT_NE(tile.grab().toImage().pixelColor(1, 74), ring);
}

// A page without a controller, so what the tests see is the page's own work and nothing is stored.
class AppearancePageTest : public ::testing::Test
{
protected:
    AppearancePageTest()
    {
        page.resize(876, 1500);
        page.show();
    }

    // Finds a control by object name and type. It gives null if either doesn't match, and some
    // callers use the result unchecked.
    template <typename T>
    T* child(const char* name)
    {
        return page.findChild<T*>(QString::fromLatin1(name));
    }
    // Searches by the English text, so it finds nothing while another language is installed. The
    // language test therefore takes its pointers before it switches.
    diduda::CheckBox* blackBox()
    {
        for (auto* box : page.findChildren<diduda::CheckBox*>())
            if (box->text() == QStringLiteral("Show incoming messages in black"))
                return box;
        return nullptr;
    }
    diduda::FlatButton* defaultsButton()
    {
        for (auto* button : page.findChildren<diduda::FlatButton*>())
            if (button->text() == QStringLiteral("Use default settings"))
                return button;
        return nullptr;
    }

    // The defaults the page compares with: avatars visible, font size 15 and spacing 8. The
    // defaults button is disabled exactly when all three are shown.
    AppearancePage page { true, 15, 8 };
};

TEST_F(AppearancePageTest, UserActionsAreReportedWithTheirValue)
{
    // Known starting values, each different from what the user's first action on it will produce;
    // otherwise a click on the current value might emit nothing.
    page.setChatlogFontSize(15);
    page.setChatlogSpacing(8);
    page.setCompactMode(false);
    page.setMultiWindowMode(false);
    auto* font = child<FixedPointsSlider>("Settings_Appearance_FontSizeSlider");
    auto* spacing = child<FixedPointsSlider>("Settings_Appearance_SpacingSlider");
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
    struct Case
    {
        // A function rather than a pointer, so each control is looked up when its row is reached,
        // and a missing one fails in that row.
        std::function<QWidget*()> target;
        std::function<void(QWidget*)> act;
        const char* signal;
        QVariant argument;
    };
    // The rows run in order on one page. The first click on the avatars box hides them and reports
    // false, the second shows them and reports true. The slider rows start from 15 and 8, and a
    // step to the right from spacing 8 gives 16.
    const Case cases[] = {
        { [&] { return child<QWidget>("Settings_Appearance_HideAvatarsCheckBox"); }, click,
            SIGNAL(chatlogAvatarsVisibleChanged(bool)), false },
        { [&] { return child<QWidget>("Settings_Appearance_HideAvatarsCheckBox"); }, click,
            SIGNAL(chatlogAvatarsVisibleChanged(bool)), true },
        { [&] { return font; },
            [&](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(font->pointX(0.3585f), 30)); },
            SIGNAL(chatlogFontSizeChanged(int)), 16 },
        { [&] { return spacing; }, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Right); },
            SIGNAL(chatlogSpacingChanged(int)), 16 },
        { [&] { return child<QWidget>("Settings_Appearance_CompactTile"); }, click, SIGNAL(compactModeChanged(bool)),
            true },
        { [&] { return child<QWidget>("Settings_Appearance_DefaultTile"); }, click, SIGNAL(compactModeChanged(bool)),
            false },
        { [&] { return child<QWidget>("Settings_Appearance_MultiWindowTile"); }, click,
            SIGNAL(multiWindowModeChanged(bool)), true },
        { [&] { return page.findChild<ui::settings::MyTextColorClickableWidget*>(); }, click,
            SIGNAL(myTextColorButtonClicked()), QVariant() },
        { [&] { return blackBox(); }, click, SIGNAL(showIncomingMessagesInBlackChanged(bool)), true },
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        QWidget* target = c.target();
        ASSERT_NE(target, nullptr);
        QSignalSpy spy(&page, c.signal);
        // The signals are named by text, which the compiler doesn't check. A wrong signature would
        // show only here, as a spy that isn't connected.
        ASSERT_TRUE(spy.isValid()) << c.signal;
        c.act(target);
        ASSERT_EQ(spy.count(), 1) << c.signal;
        // An empty QVariant marks a signal without an argument, where reading at(0) would go out
        // of range.
        if (c.argument.isValid()) {
            if (c.argument.type() == QVariant::Bool)
                EXPECT_EQ(spy.at(0).at(0).toBool(), c.argument.toBool());
            else
                EXPECT_EQ(spy.at(0).at(0).toInt(), c.argument.toInt());
        }
    }
    // The user's step is not shown as the defaults' change until the controller answers.
    defaultsButton()->setEnabled(false);
    QSignalSpy defaults(&page, &AppearancePage::useDefaultSettingsButtonClicked);
    // The button was switched off by hand just above. Showing 16 instead of the default 15 has to
    // bring it back, which makes the click below count.
    page.setChatlogFontSize(16);
    ASSERT_TRUE(defaultsButton()->isEnabled());
    click(defaultsButton());
    EXPECT_EQ(defaults.count(), 1);
}

TEST_F(AppearancePageTest, SettersShowValuesSilentlyAndTheDefaultsButtonFollowsThem)
{
    // These spies listen through the whole run of setters, and their sum must be zero at the end.
    // If a setter emitted, a controller that shows a stored value would be told to store it again.
    QSignalSpy any(&page, SIGNAL(chatlogAvatarsVisibleChanged(bool)));
    QSignalSpy fonts(&page, &AppearancePage::chatlogFontSizeChanged);
    QSignalSpy modes(&page, &AppearancePage::multiWindowModeChanged);
    EXPECT_FALSE(defaultsButton()->isEnabled()) << "disabled at first";
    struct Case
    {
        bool avatars;
        int font;
        int spacing;
        bool enabled;
    };
    // One value at a time leaves the defaults and each alone enables the button. The last row goes
    // back to the start to show that it is disabled again, not just enabled once.
    const Case cases[] = {
        { true, 15, 8, false },
        { false, 15, 8, true },
        { true, 16, 8, true },
        { true, 15, 0, true },
        { true, 15, 8, false },
    };
    for (const Case& c : cases) {
        page.setChatlogAvatarsVisible(c.avatars);
        page.setChatlogFontSize(c.font);
        page.setChatlogSpacing(c.spacing);
        EXPECT_EQ(defaultsButton()->isEnabled(), c.enabled) << c.avatars << " " << c.font << " " << c.spacing;
        EXPECT_EQ(page.chatlogFontSize(), c.font);
        EXPECT_EQ(page.chatlogSpacing(), c.spacing);
        // The box says \"Hide avatars\", so it is checked when avatars are not visible.
        EXPECT_EQ(child<diduda::CheckBox>("Settings_Appearance_HideAvatarsCheckBox")->isChecked(), !c.avatars);
    }
    page.setMultiWindowMode(true);
    EXPECT_TRUE(child<ui::settings::PictureRadioButton>("Settings_Appearance_MultiWindowTile")->isChecked());
    EXPECT_FALSE(child<ui::settings::PictureRadioButton>("Settings_Appearance_SingleWindowTile")->isChecked());
    page.setCompactMode(true);
    EXPECT_TRUE(child<ui::settings::PictureRadioButton>("Settings_Appearance_CompactTile")->isChecked());
    page.setShowIncomingMessagesInBlack(true);
    EXPECT_TRUE(blackBox()->isChecked());
    EXPECT_EQ(any.count() + fonts.count() + modes.count(), 0);

    // A language change puts the page's own texts in the new language and keeps the colour's name
    // (the controller names it).
    page.setMyTextColorName(QStringLiteral("Teal"));
    // Kept as pointers because both helpers search by the English text, which is about to change.
    diduda::FlatButton* defaults = defaultsButton();
    diduda::CheckBox* black = blackBox();
    ASSERT_TRUE(defaults && black);
    {
        testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
        QCoreApplication::installTranslator(&translator);
        // Installing a translator makes Qt queue a language change for the top-level widgets.
        // Delivering it here makes the page rewrite its texts before they are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const auto translated = [](const char* source) {
            return testsupport::PseudoTranslator::pseudo(
                testsupport::PseudoTranslator::Long, QString::fromUtf8(source));
        };
        EXPECT_EQ(defaults->text(), translated("Use default settings"));
        EXPECT_EQ(black->text(), translated("Show incoming messages in black"));
        EXPECT_EQ(child<diduda::CheckBox>("Settings_Appearance_HideAvatarsCheckBox")->text(),
            translated("Hide avatars"));
        QStringList labels;
        for (const diduda::PlainText* label : page.findChildren<diduda::PlainText*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(translated("APPEARANCE")));
        EXPECT_TRUE(labels.contains(translated("My text color")));
        EXPECT_EQ(page.findChild<ui::settings::MyTextColorClickableWidget*>()->colorName(), QStringLiteral("Teal"));
        // Removed while it still exists, followed by a second delivery, so that the page is back
        // in English for the checks after this block.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    EXPECT_EQ(defaults->text(), QStringLiteral("Use default settings"));

    // The chat text section goes whole, its two lines with it.
    auto* row = page.findChild<ui::settings::MyTextColorClickableWidget*>();
    QWidget* section = row->parentWidget();
    // findChildren goes down all levels and also takes subclasses of QFrame, QLabel among them, so
    // the number covers more than plain separator lines.
    const int lines = section->findChildren<QFrame*>().size();
    EXPECT_EQ(lines, 3);
    page.setChatTextCustomizationVisible(false);
    // isHidden() asks about the section itself, whereas isVisible() on the box turns false because
    // a parent is hidden. Together they show that the box went with its section and was not hidden
    // alone.
    EXPECT_TRUE(section->isHidden());
    EXPECT_FALSE(blackBox()->isVisible());
    page.setChatTextCustomizationVisible(true);
    EXPECT_TRUE(blackBox()->isVisible());
}

TEST(ChatlogPreview, TenRowsInFourGroupsThatTakeNoClicks)
{
    QWidget page;
    page.resize(800, 400);
    auto* preview = new ui::settings::ChatlogPreview(&page);
    preview->setGeometry(0, 0, 796, 178);
    page.show();
    const auto rows = preview->rows();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_GE(preview->height(), 178) << "at least the usual height, grown to whole messages";
    EXPECT_TRUE(preview->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(rows.at(0)->width(), 796);

    preview->setSpacing(24);
    // The new spacing takes effect through the layout, so pending events have to run before
    // positions are read.
    QApplication::processEvents();
    // Rows 0 and 1 form the first group and row 2 starts the second. The gap is row 2's top minus
    // row 1's bottom, both mapped to the preview since a row's own position counts from its direct
    // parent.
    EXPECT_EQ(rows.at(2)->mapTo(preview, QPoint()).y() - (rows.at(1)->mapTo(preview, QPoint()).y() + rows.at(1)->height()), 24)
        << "24 px between two groups";
    EXPECT_EQ(rows.at(1)->mapTo(preview, QPoint()).y(), rows.at(0)->mapTo(preview, QPoint()).y() + rows.at(0)->height())
        << "none inside a group";
    preview->setSpacing(0);
    QApplication::processEvents();
    EXPECT_EQ(rows.at(2)->mapTo(preview, QPoint()).y(), rows.at(1)->mapTo(preview, QPoint()).y() + rows.at(1)->height());

    // Measured before any font size was set, so it is the height at the preview's starting size.
    // Asking for 13 must bring back exactly this height.
    const int tall = rows.at(0)->height();
    preview->setFontSize(24);
    EXPECT_GT(rows.at(0)->height(), tall);
    preview->setFontSize(13);
    EXPECT_EQ(rows.at(0)->height(), tall) << "13 px is shown as 15 px";
}

// The controller over a real store.
class AppearanceControllerTest : public ::testing::Test
{
protected:
    // The page belongs to the controller, so it is sized and shown through it. reload() then fills
    // the page from the store, which each test starts with fresh.
    AppearanceControllerTest()
    {
        page()->resize(876, 1500);
        page()->show();
        controller.reload();
    }

    AppearancePage* page() const { return controller.appearancePage(); }
    brevont::domain::SettingsRepository* s() const { return store.store.get(); }
    // Emits the row's signal instead of clicking it, since the section holding the row is hidden
    // in these tests. A card that has finished may still be listed until it is deleted, so only an
    // unfinished one is returned, or null if none opened.
    ui::zez::ZezWidgetWrapper* openCard()
    {
        auto* row = page()->findChild<ui::settings::MyTextColorClickableWidget*>();
        emit row->clicked();
        for (auto* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            auto* card = qobject_cast<ui::zez::ZezWidgetWrapper*>(w);
            if (card && !card->isFinished())
                return card;
        }
        return nullptr;
    }
    // Plays the card's web content by emitting the method call it would send. It returns void
    // because ASSERT needs that, so a missing web widget fails the test but does not stop the
    // caller.
    static void answer(ui::zez::ZezWidgetWrapper* card, const QString& method, const QVariantMap& args = {})
    {
        auto* web = card->findChild<ui::widgets::FlutterWidgetBase*>();
        ASSERT_NE(web, nullptr);
        emit web->methodCalled(method, args);
    }

    // The store and the web engine stand above the controller so that they exist before it is
    // built and outlive it.
    settingsuitest::RealSettingsStore store;
    testsupport::FakeWebEngine engine;
    ui::settings::AppearancePageController controller;
};

TEST_F(AppearanceControllerTest, ReloadShowsTheStoredValues)
{
    // Written after the fixture's reload. The spacing is not touched and has to show its default
    // of 8, beside the font size of 20 just stored.
    s()->setChatlogFontSizePx(20);
    s()->setCompactMode(true);
    // The same colour as QColor(47, 163, 222), whose name is Sky Blue.
    s()->setMyTextColor(QColor(QStringLiteral("#2fa3de")));
    controller.reload();
    EXPECT_EQ(page()->chatlogFontSize(), 20);
    EXPECT_EQ(page()->chatlogSpacing(), 8);
    EXPECT_TRUE(page()->findChild<ui::settings::PictureRadioButton*>(QStringLiteral("Settings_Appearance_CompactTile"))
                    ->isChecked());
    EXPECT_EQ(page()->findChild<ui::settings::MyTextColorClickableWidget*>()->colorName(), QStringLiteral("Sky Blue"));
    // No router here: the flag is off and the section hidden.
    EXPECT_TRUE(page()->findChild<ui::settings::MyTextColorClickableWidget*>()->parentWidget()->isHidden());

    s()->setCompactMode(false);
    EXPECT_TRUE(page()->findChild<ui::settings::PictureRadioButton*>(QStringLiteral("Settings_Appearance_DefaultTile"))
                    ->isChecked())
        << "a change made elsewhere shows at once";
}

TEST_F(AppearanceControllerTest, ABurstOfSliderStepsIsStoredOnceWithTheLastValue)
{
    QSignalSpy stored(s(), &brevont::domain::SettingsRepository::chatlogFontSizeInPixelsChanged);
    auto* slider = page()->findChild<FixedPointsSlider*>(QStringLiteral("Settings_Appearance_FontSizeSlider"));
    slider->setFocus();
    // Four steps from 15 pass 16, 18 and 20 and end at 24. The page shows each at once, while the
    // store still has 15.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(page()->chatlogFontSize(), 24);
    EXPECT_EQ(s()->chatlogFontSizePx(), 15) << "not yet";
    // A fifth step back to 20 before the delay ends. One write must come out of all five, and it
    // must be 20, not the 24 the burst had reached.
    QTest::keyClick(slider, Qt::Key_Left);
    QTRY_COMPARE(stored.count(), 1);
    EXPECT_EQ(s()->chatlogFontSizePx(), 20) << "the value when the delay ends";
    // A new step after the write starts its own delay: from 20 to 18.
    QTest::keyClick(slider, Qt::Key_Left);
    QTRY_COMPARE(s()->chatlogFontSizePx(), 18);

    QSignalSpy spacings(s(), &brevont::domain::SettingsRepository::chatlogMessageGroupsSpacingChanged);
    auto* spacing = page()->findChild<FixedPointsSlider*>(QStringLiteral("Settings_Appearance_SpacingSlider"));
    QTest::keyClick(spacing, Qt::Key_Right);
    // The page goes before the store: the late store is skipped.
    delete page();
    // Leaves time for a write that is still pending to go through, so the zero below means that it
    // was dropped and not just late.
    QTest::qWait(600);
    EXPECT_EQ(spacings.count(), 0);
    EXPECT_EQ(s()->chatlogMessageGroupsSpacing(), 8);
}

TEST_F(AppearanceControllerTest, WindowModeCompactModeAvatarsAndDefaults)
{
    QSignalSpy emitted(&controller, &ui::settings::AppearancePageController::multiWindowModeChanged);
    auto* single = page()->findChild<QWidget*>(QStringLiteral("Settings_Appearance_SingleWindowTile"));
    auto* multi = page()->findChild<QWidget*>(QStringLiteral("Settings_Appearance_MultiWindowTile"));
    // Single window is already the mode. The click must not write it, or the setting would count
    // as chosen by the user and no longer as a default.
    QTest::mouseClick(single, Qt::LeftButton, {}, single->rect().center());
    EXPECT_EQ(emitted.count(), 0) << "the current mode again";
    EXPECT_TRUE(s()->multiWindowModeDefaultUsed());
    QTest::mouseClick(multi, Qt::LeftButton, {}, multi->rect().center());
    EXPECT_EQ(emitted.count(), 1);
    EXPECT_TRUE(s()->multiWindowMode());
    EXPECT_FALSE(s()->multiWindowModeDefaultUsed());

    auto* compact = page()->findChild<QWidget*>(QStringLiteral("Settings_Appearance_CompactTile"));
    QTest::mouseClick(compact, Qt::LeftButton, {}, compact->rect().center());
    EXPECT_TRUE(s()->compactMode());
    EXPECT_FALSE(s()->compactModeDefaultUsed());

    auto* avatars = page()->findChild<QWidget*>(QStringLiteral("Settings_Appearance_HideAvatarsCheckBox"));
    QTest::mouseClick(avatars, Qt::LeftButton, {}, avatars->rect().center());
    EXPECT_FALSE(s()->chatlogAvatarsVisible());
    // Written to the store directly, so the reload is needed to bring the page and its defaults
    // button in line.
    s()->setChatlogMessageGroupsSpacing(24);
    controller.reload();

    QWidget* defaults = nullptr;
    for (auto* button : page()->findChildren<diduda::FlatButton*>())
        if (button->text() == QStringLiteral("Use default settings"))
            defaults = button;
    ASSERT_TRUE(defaults->isEnabled());
    // Resets avatars, font size and spacing only. The compact and multi-window choices made above
    // survive, and the button is disabled although those two are not at their defaults.
    QTest::mouseClick(defaults, Qt::LeftButton, {}, defaults->rect().center());
    EXPECT_TRUE(s()->chatlogAvatarsVisible());
    EXPECT_EQ(s()->chatlogFontSizePx(), 15);
    EXPECT_EQ(s()->chatlogMessageGroupsSpacing(), 8);
    EXPECT_TRUE(s()->compactMode()) << "layouts stay";
    EXPECT_TRUE(s()->multiWindowMode());
    EXPECT_FALSE(defaults->isEnabled());
}

TEST_F(AppearanceControllerTest, TheColourCardStoresOnlyRealColours)
{
    struct Case
    {
        const char* method;
        const char* color;
        std::optional<QColor> stored;
        bool accepted;
        bool touchesStore;
    };
    const QColor teal(QStringLiteral("#008080"));
    // The rows share one store, and stored is what it holds after each. Once teal is in, a back
    // press and four unusable texts leave it there; \"red\" and \"#0f0\" are refused although
    // QColor could read them, and so is a trailing space. The last two rows differ in letter case
    // alone, and the lower-case one empties the setting.
    const Case cases[] = {
        { "on_color_selected", "#008080", teal, true, true },
        { "on_back_pressed", nullptr, teal, false, false },
        { "on_color_selected", "nonsense", teal, false, false },
        { "on_color_selected", "red", teal, false, false },
        { "on_color_selected", "#0f0", teal, false, false },
        { "on_color_selected", "#00ff00 ", teal, false, false },
        { "on_color_selected", "#FF1A1D1F", QColor(QStringLiteral("#FF1A1D1F")), true, true },
        { "on_color_selected", "#ff1a1d1f", std::nullopt, true, true },
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        ui::zez::ZezWidgetWrapper* card = openCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->size(), QSize(420, 590));
        QPointer<ui::zez::ZezWidgetWrapper> guard = card;
        bool result = false;
        // The result is read at the moment the card finishes, because the card may be deleted
        // before the test looks again. With the card as context the connection ends with it.
        QObject::connect(card, &ui::zez::LayeredWidget::finished, card, [&] { result = card->result(); });
        QVariantMap args;
        // A null colour sends the method without the argument, as for the back press.
        if (c.color)
            args.insert(QStringLiteral("color"), QString::fromLatin1(c.color));
        answer(card, QString::fromLatin1(c.method), args);
        QTRY_VERIFY(guard.isNull() || guard->isFinished());
        EXPECT_EQ(result, c.accepted);
        EXPECT_EQ(s()->myTextColor(), c.stored);
        // The row's name follows the store after a refusal as well: it has to go on showing the
        // colour that is kept.
        EXPECT_EQ(page()->findChild<ui::settings::MyTextColorClickableWidget*>()->colorName(),
            ui::textColorDisplayName(c.stored));
        QTRY_VERIFY(guard.isNull());
    }

    // A card closed by the user, answered afterwards: nothing happens.
    ui::zez::ZezWidgetWrapper* card = openCard();
    ASSERT_NE(card, nullptr);
    auto* web = card->findChild<ui::widgets::FlutterWidgetBase*>();
    card->reject();
    // The web widget was fetched before the card was rejected and no events have run since, so it
    // can still send. The store was left empty by the last row and must stay so.
    emit web->methodCalled(QStringLiteral("on_color_selected"), { { QStringLiteral("color"), QStringLiteral("#CA374C") } });
    QApplication::processEvents();
    EXPECT_EQ(s()->myTextColor(), std::nullopt);
}

// Sizes at 96 and 144 dpi: the page's controls and the colour card grow by half.
TEST(AppearancePageDpi, SizesFollowTheScreensDpi)
{
    struct Case
    {
        int dpi;
        QSize tile;
        int colorRowHeight;
        int defaultsButtonHeight;
        QSize card;
    };
    // At 144 dpi sizes are multiplied by 1.5 and the fraction dropped: 257 becomes 385, 148
    // becomes 222, and the button's 23 becomes 34. The card's 420 x 590 scales evenly to 630 x
    // 885.
    for (const Case& c : { Case { 96, QSize(257, 148), 20, 23, QSize(420, 590) },
             Case { 144, QSize(385, 222), 30, 34, QSize(630, 885) } }) {
        SCOPED_TRACE(c.dpi);
        // Set before any widget is built, since the sizes are taken from the display metrics in
        // force. The inner block ends before the metrics are reset, so no widget of one round
        // lives on into the next scale.
        overrideDisplayMetrics(c.dpi, c.dpi, 1.0);
        {
            settingsuitest::RealSettingsStore store;
            testsupport::FakeWebEngine engine;
            ui::settings::AppearancePageController controller;
            AppearancePage* page = controller.appearancePage();
            page->show();
            controller.reload();
            for (const char* tile : { "Settings_Appearance_DefaultTile", "Settings_Appearance_CompactTile",
                     "Settings_Appearance_SingleWindowTile", "Settings_Appearance_MultiWindowTile" })
                EXPECT_EQ(page->findChild<ui::settings::PictureRadioButton*>(QLatin1String(tile))->size(), c.tile)
                    << tile;
            auto* row = page->findChild<ui::settings::MyTextColorClickableWidget*>();
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->height(), c.colorRowHeight);
            diduda::FlatButton* defaults = nullptr;
            for (auto* b : page->findChildren<diduda::FlatButton*>())
                if (b->text() == QStringLiteral("Use default settings"))
                    defaults = b;
            ASSERT_NE(defaults, nullptr);
            EXPECT_EQ(defaults->height(), c.defaultsButtonHeight);

            // Emitted directly, as the row's section is hidden here and can't be clicked.
            emit row->clicked();
            ui::zez::ZezWidgetWrapper* card = nullptr;
            for (auto* w : ui::zez::LayeredWidget::allLayeredWidgets())
                if (auto* open = qobject_cast<ui::zez::ZezWidgetWrapper*>(w); open && !open->isFinished())
                    card = open;
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->size(), c.card);
            QPointer<ui::zez::ZezWidgetWrapper> guard = card;
            card->reject();
            // Waits until the card is really deleted, while the engine and the controller it was
            // opened with still exist.
            QTRY_VERIFY(guard.isNull());
        }
        resetDisplayMetrics();
    }
}

} // namespace
