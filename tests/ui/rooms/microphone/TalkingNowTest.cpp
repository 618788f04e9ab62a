// The talking-now strip: which row shows when, the microphone time, the talker rows' highlight and
// clicks, and the title's cut-text tool tip.

#include "ui/rooms/microphone/TalkerWidget.h"
#include "ui/rooms/microphone/TalkingNowParts.h"
#include "ui/rooms/microphone/TalkingNowWidget.h"

#include "diduda/PlainText.h"
#include "support/Shots.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/member_list/MemberContentWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

namespace {

using ui::rooms::TalkerWidget;
using ui::rooms::TalkingNowWidget;

// Filled by position in stripRows(), so the order of the two fields has to match the order there.
struct StripVisibility
{
    bool reconnect;
    bool nobody;
};

// Asks for visibility relative to the strip, that is, whether a row would be seen if the strip
// were shown. The tests can therefore check strips that are never put on the screen, where
// isVisible() would be false for every row.
StripVisibility stripRows(const TalkingNowWidget& strip)
{
    return { strip.reconnectWidget()->isVisibleTo(&strip), strip.nobodyTalksWidget()->isVisibleTo(&strip) };
}

// A strip starts without audio, so the reconnect row is there before any setter is called.
// setReconnecting() is a separate matter and changes the title. The static_cast is not checked at
// run time, so titleWidget() has to go on returning a TalkingNowTitleWidget.
TEST(TalkingNowWidget, NewStripShowsTitleAndReconnectRowOnly)
{
    TalkingNowWidget strip;
    EXPECT_EQ(static_cast<ui::rooms::TalkingNowTitleWidget*>(strip.titleWidget())->text(),
        QStringLiteral("Talking Now"));
    EXPECT_TRUE(stripRows(strip).reconnect);
    EXPECT_FALSE(stripRows(strip).nobody);
    EXPECT_FALSE(strip.micTimeLabel()->isVisibleTo(&strip));
    strip.setReconnecting(true);
    EXPECT_EQ(static_cast<ui::rooms::TalkingNowTitleWidget*>(strip.titleWidget())->text(),
        QStringLiteral("Reconnecting..."));
}

// The hint row needs both connected audio and an empty talker list. The test changes one condition
// at a time: a talker added, the talker removed, then the audio lost, where the reconnect row
// takes its place.
TEST(TalkingNowWidget, NobodyTalksRowFollowsRowsAndConnection)
{
    TalkingNowWidget strip;
    // Never added to the strip. Removing it, or a null pointer, has to leave the list alone, so
    // its size stays 1.
    TalkerWidget never;
    strip.setAudioConnected(true);
    EXPECT_TRUE(stripRows(strip).nobody);
    EXPECT_FALSE(stripRows(strip).reconnect);

    auto* row = new TalkerWidget();
    strip.addTalker(row);
    EXPECT_FALSE(stripRows(strip).nobody);
    strip.removeTalker(&never);
    strip.removeTalker(nullptr);
    EXPECT_EQ(strip.talkers().size(), 1);
    // Adding a row makes the strip its parent, so a row still listed at the end goes with the
    // strip.
    EXPECT_EQ(row->parentWidget(), &strip);
    strip.removeTalker(row);
    EXPECT_TRUE(stripRows(strip).nobody);
    EXPECT_TRUE(strip.talkers().isEmpty());
    // removeTalker() takes the row off the list without deleting it; whoever removes a row still
    // has to free it.
    delete row;

    strip.setAudioConnected(false);
    EXPECT_FALSE(stripRows(strip).nobody);
    EXPECT_TRUE(stripRows(strip).reconnect);

    auto* hint = static_cast<ui::rooms::NobodyTalksWidget*>(strip.nobodyTalksWidget());
    EXPECT_EQ(hint->hint(), QStringLiteral("Click Mic to talk"));
    // Changes only the wording of the hint. It is set while the row is hidden, and the text is
    // updated all the same.
    strip.setWaitingListNotEmpty(true);
    EXPECT_EQ(hint->hint(), QStringLiteral("Join Queue to talk"));
}

// The seconds are shown as minutes and two-digit seconds: 75 is 1 * 60 + 15, so "1:15", and 9
// becomes "0:09". The colour changes between 10 and 9. At 0 the text is still set but the label is
// hidden.
TEST(TalkingNowWidget, MicTimeTextAndColour)
{
    struct Row
    {
        int seconds;
        const char* text;
        const char* color;
        bool visible;
    };
    const Row rows[] = { { 75, "1:15", "#1895D2", true }, { 10, "0:10", "#1895D2", true },
        { 9, "0:09", "#EB5757", true }, { 0, "0:00", "#EB5757", false } };
    TalkingNowWidget strip;
    auto* label = static_cast<diduda::PlainText*>(strip.micTimeLabel());
    // One strip takes all the rows in turn, so the last one shows that a label already visible is
    // hidden again at 0.
    for (const Row& row : rows) {
        strip.setRemainingMicTime(row.seconds);
        EXPECT_EQ(label->text(), QLatin1String(row.text)) << row.seconds;
        EXPECT_EQ(label->textColor(), QColor(QLatin1String(row.color))) << row.seconds;
        EXPECT_EQ(label->isVisibleTo(&strip), row.visible) << row.seconds;
    }
}

// A click needs the left button both pressed and released inside the row. The highlight has two
// independent causes, the pointer over the row and an open context menu.
TEST(TalkerWidget, HighlightAndClicks)
{
    TalkerWidget row;
    row.resize(250, 22);
    row.setName(QStringLiteral("bob"));
    row.show();
    QSignalSpy clicked(&row, &TalkerWidget::clicked);
    QSignalSpy context(&row, &QWidget::customContextMenuRequested);

    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(5, 5));
    // The row is 250 wide, so x = 400 lies outside it. The widget still gets the release, and must
    // not take it for a click.
    QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(400, 5));
    EXPECT_EQ(clicked.count(), 0) << "released outside";
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&row, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);

    const QColor highlight(QStringLiteral("#EDF9FF"));
    // The pixel at (2, 2) lies near the corner, where the row's background can be read. This first
    // look shows that the highlight is not there from the start.
    EXPECT_NE(row.grab().toImage().pixelColor(2, 2), highlight);
    QEvent enter(QEvent::Enter);
    // The enter event is sent directly, so the test does not depend on where the real pointer is,
    // and it has been handled by the time sendEvent() returns.
    QApplication::sendEvent(&row, &enter);
    EXPECT_EQ(row.grab().toImage().pixelColor(2, 2), highlight);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&row, &leave);
    // The pointer has just left, so the highlight seen next comes from the open menu alone.
    row.setContextMenuShown(true);
    EXPECT_EQ(row.grab().toImage().pixelColor(2, 2), highlight);
}

// setRestrictButtonVisible(true) only allows the button; it shows once the row is hovered too.
// Taking the permission back hides it at once, even with the pointer still on the row.
TEST(TalkerWidget, AdminButtonsOnlyWhileHoveredAndAllowed)
{
    TalkerWidget row;
    row.resize(300, 22);
    row.show();
    QSignalSpy restrict(&row, &TalkerWidget::restrictButtonClicked);
    row.setRestrictButtonVisible(true);
    QWidget* button = row.content()->restrictButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&row, &enter);
    EXPECT_TRUE(button->isVisible());
    // Only the restrict button was allowed, and the other one does not exist at all, so callers of
    // unrestrictButton() have to reckon with null.
    EXPECT_EQ(row.content()->unrestrictButton(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(restrict.count(), 1);
    row.setRestrictButtonVisible(false);
    EXPECT_FALSE(button->isVisible());
}

TEST(TalkerWidget, CameraStatesOutsideTheKnownOnesHideTheIndicator)
{
    TalkerWidget row;
    // Pairs of the state given and the state shown. 0 to 3 pass unchanged; anything else, above or
    // below, ends as 3: 7 becomes 3 and so does -1.
    const std::pair<int, int> rows[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 7, 3 }, { -1, 3 } };
    for (const auto& [given, shown] : rows) {
        row.setCameraState(given);
        EXPECT_EQ(row.content()->camState(), shown) << given;
    }
    QSignalSpy right(&row, &TalkerWidget::rightButtonClicked);
    // The loop ended on -1, which left state 3 with its indicator hidden, so a visible state is
    // set before the button is clicked.
    row.setCameraState(0);
    row.show();
    // A left click on the camera button raises rightButtonClicked: the signal's name does not
    // refer to the mouse button used.
    QTest::mouseClick(row.content()->camButton(), Qt::LeftButton);
    EXPECT_EQ(right.count(), 1);
}

// The tool tip exists only while the title does not fit. At 30 pixels "Talking Now" is cut and the
// tool tip carries the full text; at 300 it fits and the tool tip is empty again.
TEST(TalkingNowTitleWidget, CutTitleGetsItsToolTip)
{
    ui::rooms::TalkingNowTitleWidget title;
    title.resize(30, 15);
    title.show();
    EXPECT_EQ(title.labelToolTip(), QStringLiteral("Talking Now"));
    title.resize(300, 15);
    // Lets the events left by the resize run, so that the tool tip is read for the new width.
    QApplication::processEvents();
    EXPECT_TRUE(title.labelToolTip().isEmpty());
}

// Marks every "General" text, so a retranslation shows.
class TalkingMarkTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // The null string means "no translation here", so texts of other contexts keep their
        // source text.
        return qstrcmp(context, "General") == 0 ? QStringLiteral("~") + QString::fromUtf8(sourceText)
                                                : QString();
    }
    // No file is loaded, so the base class would call this translator empty, and installing an
    // empty one sends no language change event. Nothing would be retranslated then.
    bool isEmpty() const override { return false; }
};

// Both texts are moved off their defaults first. A retranslation that simply reset the labels
// would bring back "~Talking Now" and "~Click Mic to talk" and fail here.
TEST(TalkingNowWidget, LanguageChangeRetranslatesAndKeepsTheChosenTexts)
{
    TalkingNowWidget strip;
    strip.setReconnecting(true);
    strip.setWaitingListNotEmpty(true);
    TalkingMarkTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The language change is posted to the top-level widgets and not delivered at once, so events
    // have to run before the texts are read, here and again after the removal.
    QApplication::processEvents();
    auto* title = static_cast<ui::rooms::TalkingNowTitleWidget*>(strip.titleWidget());
    auto* nobody = static_cast<ui::rooms::NobodyTalksWidget*>(strip.nobodyTalksWidget());
    auto* reconnect = static_cast<ui::rooms::TalkingReconnectWidget*>(strip.reconnectWidget());
    EXPECT_EQ(title->text(), QStringLiteral("~Reconnecting..."));
    EXPECT_EQ(nobody->title(), QStringLiteral("~Want to say something?"));
    EXPECT_EQ(nobody->hint(), QStringLiteral("~Join Queue to talk"));
    EXPECT_EQ(reconnect->text(), QStringLiteral("~Connecting audio service..."));
    QCoreApplication::removeTranslator(&translator);
    QApplication::processEvents();
    EXPECT_EQ(title->text(), QStringLiteral("Reconnecting..."));
}

// A strip narrower than the reconnect text: the text goes onto two lines beside the disc, all of it
// shown, rather than fading out in the middle of a word.
TEST(TalkingReconnectWidget, NarrowStripShowsTheWholeText)
{
    // The row is tried at 260 pixels and at a much narrower 170, with the same height of 45.
    for (const int width : { 260, 170 }) {
        SCOPED_TRACE(width);
        ui::rooms::TalkingReconnectWidget row;
        row.resize(width, 45);
        row.show();
        QApplication::processEvents();
        // Found by object name, so renaming the label in the widget makes the assertion below
        // fail.
        auto* text = row.findChild<diduda::PlainText*>(QStringLiteral("TalkingReconnect_Text"));
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->isTruncated());
        // The size the text takes once laid out, compared with the label around it. It is
        // fractional while the label's size is in whole pixels, hence the allowance of 1.
        const QSizeF laidOut = text->document()->size();
        EXPECT_LE(laidOut.width(), text->width() + 1);
        EXPECT_LE(laidOut.height(), text->height() + 1) << "every line inside the label";
        EXPECT_LE(text->height(), row.height());
    }
}

// The German prompt and hint, longer than a member column at its least width holds on one line.
class TalkingGermanTranslator : public QTranslator
{
public:
    // Translates exactly the two texts of the nobody-talks row. The null string leaves everything
    // else in the strip in its source language.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "General") != 0)
            return QString();
        if (qstrcmp(sourceText, "Want to say something?") == 0)
            return QStringLiteral("M\u00f6chtest du etwas sagen?");
        if (qstrcmp(sourceText, "Click Mic to talk") == 0)
            return QStringLiteral("Zum Sprechen aufs Mikrofon klicken");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// A strip in a member column at its least width, with the members below: the prompt and its hint
// go onto more lines, each line with its room, the row growing and the members keeping theirs.
TEST(NobodyTalksWidget, InANarrowColumnThePromptWrapsAndTheRowGrows)
{
    // Installed before the strip is built, so the row has its long German texts from the first
    // layout on.
    TalkingGermanTranslator german;
    QCoreApplication::installTranslator(&german);
    QWidget column;
    auto* box = new QVBoxLayout(&column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* strip = new TalkingNowWidget;
    auto* members = new QWidget;
    // Expanding makes this widget take the spare height of the column, so the strip's share
    // depends on what its own rows ask for.
    members->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    box->addWidget(strip);
    box->addWidget(members);
    strip->setAudioConnected(true);
    column.resize(ui::helpers::dpiScaledX(190), ui::helpers::dpiScaledY(500));
    column.show();
    // Sizes are measured below, so the column has to be really on the screen and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    auto* row = strip->nobodyTalksWidget();
    const auto lines = row->findChildren<diduda::PlainText*>();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->text(), QStringLiteral("M\u00f6chtest du etwas sagen?"));
    // True when the label wraps and is at least as tall as its text needs at the label's present
    // width. The wait that follows drops its result on purpose: after a timeout the checks in the
    // loop fail with the text and both heights in the message.
    const auto roomFor = [](diduda::PlainText* text) {
        return text->wordWrap() && text->height() >= text->heightForWidth(text->width());
    };
    (void)QTest::qWaitFor([&] { return roomFor(lines[0]) && roomFor(lines[1]); }, 5000);
    // Moves the widget's rectangle into the coordinates of the other one and asks whether it fits
    // there entirely. It works over several levels, as long as the second widget is an ancestor of
    // the first.
    const auto inside = [](QWidget* w, QWidget* in) {
        return in->rect().contains(QRect(w->mapTo(in, QPoint()), w->size()));
    };
    for (diduda::PlainText* text : lines) {
        EXPECT_FALSE(text->isTruncated()) << qPrintable(text->text());
        EXPECT_TRUE(roomFor(text)) << qPrintable(text->text()) << ": " << text->height() << " px for "
                                   << text->heightForWidth(text->width());
        EXPECT_TRUE(inside(text, row)) << qPrintable(text->text());
    }
    EXPECT_TRUE(inside(row, strip));
    // 39 scaled pixels is the least height the row returns to with one-line texts at the end of
    // this test, so anything above it is room gained for wrapped lines.
    EXPECT_GT(row->height(), ui::helpers::dpiScaledY(39)) << "the row grew";
    EXPECT_GT(members->height(), strip->height());

    // Back in English each text takes one line again, and the row shrinks back to them.
    const int germanHeight = row->height();
    QCoreApplication::removeTranslator(&german);
    // The new texts and the new layout arrive through events, so the state is polled for up to 5
    // seconds. Shrinking is not enough: the row has to come down to 40 scaled pixels while both
    // labels keep the room they need.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return row->height() < germanHeight && row->height() <= ui::helpers::dpiScaledY(40) && roomFor(lines[0])
                && roomFor(lines[1]);
        },
        5000))
        << row->height();
    EXPECT_GE(row->height(), ui::helpers::dpiScaledY(39));
}

// Renders three strips on one sheet, without audio, with nobody talking and with three talkers,
// and checks the texts shown and the colour of the time in the saved picture. The strips are 260
// wide and start at 0, 270 and 540, so the last one ends at 800, the width of the sheet.
TEST(TalkingNowWidgetShots, States)
{
    QWidget sheet;
    // The selector names the sheet's object name, so the white background is not passed on to the
    // strips inside it.
    sheet.setStyleSheet(QStringLiteral("QWidget#sheet { background: white }"));
    sheet.setObjectName(QStringLiteral("sheet"));
    auto* reconnecting = new TalkingNowWidget(&sheet);
    reconnecting->setGeometry(0, 0, 260, 110);
    auto* nobody = new TalkingNowWidget(&sheet);
    nobody->setAudioConnected(true);
    nobody->setGeometry(270, 0, 260, 110);
    auto* talking = new TalkingNowWidget(&sheet);
    talking->setAudioConnected(true);
    talking->setRemainingMicTime(9);
    talking->setGeometry(540, 0, 260, 150);
    const char* names[] = { "alice", "bob the builder", "carol" };
    // Remembers the row of "alice", the only one allowed a restrict button. It is hovered later,
    // so that the button is in the picture.
    TalkerWidget* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* row = new TalkerWidget();
        row->setName(QLatin1String(names[i]));
        row->setNameColor(i == 1 ? QColor(QStringLiteral("#1895D2")) : QColor(0, 0, 0, 180));
        row->setAdminLevel(i == 0 ? 1 : 0);
        // Only the last row gets a visible camera state; 3 hides the indicator in the other two.
        row->setCameraState(i == 2 ? 0 : 3);
        row->setRestrictButtonVisible(i == 0);
        talking->addTalker(row);
        first = first ? first : row;
    }
    sheet.resize(800, 150);
    sheet.show();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(first, &enter);
    // The picture is taken only once the sheet has stopped changing, since the hover and the first
    // layout may still be at work.
    EXPECT_TRUE(testsupport::waitUntilStill(&sheet));
    // Saved and read back, so the pixel checks below run on the same picture that is kept as a
    // file.
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, QStringLiteral("talking_now")));
    ASSERT_FALSE(shot.isNull());

    // Without audio the reconnect row; connected and nobody talking the hint to click the
    // microphone; with talkers their names in order, "Restrict" on the hovered one and the
    // remaining 0:09 in red (below 10 seconds).
    const auto texts = [](QWidget* w) { return testsupport::shownTexts(w).join(QLatin1Char('|')); };
    for (QWidget* strip : { static_cast<QWidget*>(reconnecting), static_cast<QWidget*>(nobody), static_cast<QWidget*>(talking) })
        EXPECT_TRUE(texts(strip).contains(QStringLiteral("Talking Now"))) << texts(strip).toStdString();
    EXPECT_TRUE(texts(reconnecting).contains(QStringLiteral("Connecting audio service..."))) << texts(reconnecting).toStdString();
    EXPECT_TRUE(texts(nobody).contains(QStringLiteral("Want to say something?")));
    EXPECT_TRUE(texts(nobody).contains(QStringLiteral("Click Mic to talk")));
    EXPECT_FALSE(texts(nobody).contains(QStringLiteral("Join Queue to talk")));
    const QString talkingTexts = texts(talking);
    EXPECT_LT(talkingTexts.indexOf(QStringLiteral("alice")), talkingTexts.indexOf(QStringLiteral("bob the builder")));
    EXPECT_LT(talkingTexts.indexOf(QStringLiteral("bob the builder")), talkingTexts.indexOf(QStringLiteral("carol")));
    EXPECT_TRUE(talkingTexts.contains(QStringLiteral("Restrict"))) << talkingTexts.toStdString();
    EXPECT_TRUE(talkingTexts.contains(QStringLiteral("0:09"))) << talkingTexts.toStdString();
    // "0:" is how a remaining time under a minute begins, so its absence shows that this strip
    // displays no such time.
    EXPECT_FALSE(texts(nobody).contains(QStringLiteral("0:")));
    diduda::PlainText* time = nullptr;
    for (auto* label : talking->findChildren<diduda::PlainText*>())
        if (label->text() == QLatin1String("0:09"))
            time = label;
    ASSERT_NE(time, nullptr);
    // Counts the pixels of the label's area close to the warning colour, each match adding 1.
    // Smoothed letter edges blend with the background, so a tolerance of 30 is allowed and more
    // than 5 matches are enough.
    int red = 0;
    for (int y = 0; y < time->height(); ++y)
        for (int x = 0; x < time->width(); ++x)
            red += testsupport::sameColour(testsupport::shotPixel(shot, &sheet, time, { x, y }), QColor("#EB5757"), 30);
    EXPECT_GT(red, 5) << "the time in red";
}

} // namespace
