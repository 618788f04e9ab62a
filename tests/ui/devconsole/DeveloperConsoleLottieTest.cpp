// The console's animation tab: cards four a row in the order given, the numbers of a good file,
// the refusals (unreadable, not an animation, too big, too long), file names as card titles as they
// stand, drops and a cancelled dialog.

#include "ui/devconsole/DeveloperConsoleLottieWidget.h"

#include "diduda/animation/AnimationPlayer.h"
#include "tests/support/Files.h"
#include "tests/support/MnemonicText.h"
#include "ui/devconsole/KeyValueText.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ui::widgets::DeveloperConsoleLottieWidget;
using ui::widgets::StickerItem;

// A blue square, w x h, `frames` frames at `rate` fps.
QByteArray consoleLottieSquare(int w, int h, int rate, int frames)
{
    // Each arg() call fills the lowest-numbered marker left, in all its places, so the order below
    // must stay width, height, rate, frames. The frame count lands in both "op" entries; with "ip"
    // at 0 the end frame equals the count. The square stays 40 x 40 around (25, 25) whatever the
    // canvas: it spans 5 to 45 on a 50 x 50 one and sits in the top left corner of a 512 x 512
    // one.
    return QStringLiteral(R"({"v":"5.7.4","fr":%3,"ip":0,"op":%4,"w":%1,"h":%2,"ddd":0,"assets":[],"layers":[
{"ddd":0,"ind":1,"ty":4,"nm":"sq","sr":1,"ao":0,"ip":0,"op":%4,"st":0,"bm":0,"ks":{"o":{"a":0,"k":100},
"r":{"a":0,"k":0},"p":{"a":0,"k":[25,25,0]},"a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]}},
"shapes":[{"ty":"gr","it":[{"ty":"rc","d":1,"s":{"a":0,"k":[40,40]},"p":{"a":0,"k":[0,0]},"r":{"a":0,"k":0}},
{"ty":"fl","c":{"a":0,"k":[0,0,1,1]},"o":{"a":0,"k":100},"r":1},{"ty":"tr","p":{"a":0,"k":[0,0]},
"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},"o":{"a":0,"k":100}}]}]}]})")
        .arg(w)
        .arg(h)
        .arg(rate)
        .arg(frames)
        .toUtf8();
}

// Finds the info line by its word wrap, the trait that tells it from the card's other labels. A
// card without such a label gives an empty string, which fails the comparisons in the tests.
QString lottieCardInfo(StickerItem* card)
{
    for (QLabel* label : card->findChildren<QLabel*>()) {
        if (label->wordWrap())
            return label->text();
    }
    return {};
}

// Looks the button up by its visible text, so a changed caption gives null here and stops the drop
// test at its assertion.
QPushButton* lottieChooseButton(DeveloperConsoleLottieWidget& tab)
{
    for (QPushButton* button : tab.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("Choose files or drag it here"))
            return button;
    }
    return nullptr;
}

// Live cards with their grid places, in load order.
struct LottieCardPlace
{
    StickerItem* card;
    int row;
    int column;
};

// Reads the places back from the grid itself, so the tests check the real layout. A tab without a
// grid counts as one without cards.
QVector<LottieCardPlace> lottieCardPlaces(DeveloperConsoleLottieWidget& tab)
{
    QVector<LottieCardPlace> places;
    auto* grid = tab.findChild<QGridLayout*>();
    if (!grid)
        return places;
    for (int i = 0; i < grid->count(); ++i) {
        // The widget is null for a spacer or nested layout, and the cast then gives null too.
        // Being hidden is not enough to skip a card: one just added to a layout stays hidden until
        // the event loop shows it. The explicit show/hide attribute singles out those that were
        // closed.
        auto* card = qobject_cast<StickerItem*>(grid->itemAt(i)->widget());
        // Replaced cards are closed at once and deleted on a later turn.
        if (!card || (card->isHidden() && card->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // The call fills all four values; the spans are not used.
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        places.append({ card, row, column });
    }
    return places;
}

class DeveloperConsoleLottieTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each has an empty folder of its own,
    // removed with the fixture.
    QTemporaryDir dir_;

    QString lottieFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        testsupport::writeFile(path, bytes);
        return path;
    }
};

TEST_F(DeveloperConsoleLottieTest, CardsFourARowInTheOrderGivenAndTheNumbersOfTheFile)
{
    DeveloperConsoleLottieWidget tab(nullptr);
    tab.show();
    const QString big = lottieFile("big.json", consoleLottieSquare(512, 512, 60, 120));
    const QString small = lottieFile("small.json", consoleLottieSquare(50, 50, 30, 30));

    // The cards are read straight after the call, with no event loop turn between, so loadFiles()
    // has to create them before it returns.
    tab.loadFiles({ big, small, big });
    QVector<LottieCardPlace> places = lottieCardPlaces(tab);
    ASSERT_EQ(places.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(places[i].row, 0);
        EXPECT_EQ(places[i].column, i);
    }
    EXPECT_EQ(lottieCardInfo(places[0].card), "Default size: 512x512. Frame rate: 60. Frame count: 120.");
    EXPECT_EQ(lottieCardInfo(places[1].card), "Default size: 50x50. Frame rate: 30. Frame count: 30.");
    EXPECT_EQ(places[0].card->findChild<QGroupBox*>()->title(), "big.json");
    auto* pathRow = places[0].card->findChild<ui::widgets::KeyValueText*>();
    EXPECT_EQ(pathRow->valueEdit()->text(), big);
    EXPECT_TRUE(pathRow->valueEdit()->isReadOnly());
    // The same file twice: two cards, two players.
    EXPECT_NE(places[0].card->player(), places[2].card->player());
    EXPECT_TRUE(places[0].card->player()->hasValidAnimation());

    // A guarded pointer turns null when the card is deleted, which the last check of this test
    // waits for.
    QPointer<StickerItem> old = places[0].card;
    // A second load replaces the first: five cards, not eight. Index 3 is the last of row 0 (3 / 4
    // = 0, 3 % 4 = 3) and index 4 opens row 1 (4 / 4 = 1, 4 % 4 = 0).
    tab.loadFiles({ small, small, small, small, big });
    places = lottieCardPlaces(tab);
    ASSERT_EQ(places.size(), 5);
    EXPECT_EQ(places[3].row, 0);
    EXPECT_EQ(places[3].column, 3);
    EXPECT_EQ(places[4].row, 1);
    EXPECT_EQ(places[4].column, 0);
    EXPECT_EQ(lottieCardInfo(places[4].card), "Default size: 512x512. Frame rate: 60. Frame count: 120.");
    // Deletion needs the event loop, so this waits, whereas the new cards were checked at once.
    QTRY_VERIFY(old.isNull());
}

// The card's group takes no keys (nothing in it takes the focus): only the title shows the fault.
TEST_F(DeveloperConsoleLottieTest, FileNamesTitleTheCardsAsTheyStand)
{
    DeveloperConsoleLottieWidget tab(nullptr);
    tab.show();
    // In a group box title a single "&" marks a shortcut and is not drawn, and "&&" is drawn as
    // one. Unescaped, "a&b.json" would read "ab.json" and "Tom && Jerry.json" would lose an
    // ampersand.
    for (const char* name : { "a&b.json", "&x.json", "Tom && Jerry.json" }) {
        SCOPED_TRACE(name);
        tab.loadFiles({ lottieFile(QString::fromUtf8(name), consoleLottieSquare(50, 50, 30, 30)) });
        const QVector<LottieCardPlace> places = lottieCardPlaces(tab);
        ASSERT_EQ(places.size(), 1);
        EXPECT_EQ(
            testsupport::drawnMnemonicText(places[0].card->findChild<QGroupBox*>()->title()).toStdString(),
            name);
    }
}

struct LottieRefusalCase
{
    const char* name;
    // Written when not null; a path left missing otherwise.
    const char* what;
};

class DeveloperConsoleLottieRefusals
    : public DeveloperConsoleLottieTest
    , public ::testing::WithParamInterface<LottieRefusalCase>
{
};

TEST_P(DeveloperConsoleLottieRefusals, ACardThatSaysSo)
{
    const QString what = QString::fromLatin1(GetParam().what);
    QString path = dir_.filePath(QString::fromLatin1(GetParam().name));
    // No branch takes "missing", so that row's path names a file that was never written.
    if (what == "text")
        lottieFile(GetParam().name, "not an animation");
    else if (what == "long")
        lottieFile(GetParam().name, consoleLottieSquare(50, 50, 60, 100000));
    else if (what == "huge") {
        // A good animation, padded past the bound with white space the JSON reader skips.
        QByteArray bytes = consoleLottieSquare(50, 50, 30, 30);
        // The padding brings the file to exactly one byte over the bound: size + (max + 1 - size)
        // = max + 1. Taking the bound from StickerItem keeps the row right when the limit changes.
        bytes.append(QByteArray(int(StickerItem::maxFileSize()) + 1 - bytes.size(), ' '));
        lottieFile(GetParam().name, bytes);
    } else if (what == "empty-path")
        path.clear();

    DeveloperConsoleLottieWidget tab(nullptr);
    tab.show();
    tab.loadFiles({ path });
    const QVector<LottieCardPlace> places = lottieCardPlaces(tab);
    // A refused file still gets its card, with the message in place of the numbers and the file
    // name as title, so the user can see which one failed.
    ASSERT_EQ(places.size(), 1);
    EXPECT_EQ(lottieCardInfo(places[0].card), "Unable to load animation");
    EXPECT_FALSE(places[0].card->player()->hasValidAnimation());
    EXPECT_EQ(places[0].card->findChild<QGroupBox*>()->title(), QFileInfo(path).fileName());
}

INSTANTIATE_TEST_SUITE_P(Table, DeveloperConsoleLottieRefusals,
    ::testing::Values(LottieRefusalCase { "missing.json", "missing" }, LottieRefusalCase { "text.json", "text" },
        LottieRefusalCase { "long.json", "long" }, LottieRefusalCase { "huge.json", "huge" },
        LottieRefusalCase { "", "empty-path" }));

TEST_F(DeveloperConsoleLottieTest, DropsTakeFileUrlsOnlyAndACancelledDialogClears)
{
    DeveloperConsoleLottieWidget tab(nullptr);
    tab.show();
    QPushButton* button = lottieChooseButton(tab);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->acceptDrops());
    EXPECT_EQ(button->size(), QSize(180, 40));
    const QString file = lottieFile("a.json", consoleLottieSquare(50, 50, 30, 30));

    QMimeData text;
    text.setText(QStringLiteral("just text"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The event starts out refused, so an accepted state after sending must come from its delivery
    // to the button.
    enter.setAccepted(false);
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The entry is accepted even for plain text; the sorting out happens at the drop, which must
    // add no card when there are no URLs.
    QDropEvent textDrop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &textDrop);
    EXPECT_TRUE(lottieCardPlaces(tab).isEmpty());

    QMimeData urls;
    // The web address is not left out silently: it takes the second place, in the order of the
    // URLs, with the card of a file that could not be loaded.
    urls.setUrls({ QUrl::fromLocalFile(file), QUrl(QStringLiteral("https://elsewhere.test/b.json")) });
    // A drop reaches the widget that took the drag's entry.
    QDragEnterEvent urlEnter(QPoint(5, 5), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &urlEnter);
    QDropEvent urlDrop(QPointF(5, 5), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &urlDrop);
    QVector<LottieCardPlace> places = lottieCardPlaces(tab);
    ASSERT_EQ(places.size(), 2);
    EXPECT_TRUE(places[0].card->player()->hasValidAnimation());
    EXPECT_EQ(lottieCardInfo(places[1].card), "Unable to load animation");

    button->click();
    QFileDialog* dialog = nullptr;
    // The dialog may appear on a later turn, so the lookup is repeated in the condition until it
    // is found and visible; the assignment keeps the last result for the lines below.
    QTRY_VERIFY((dialog = tab.findChild<QFileDialog*>(QStringLiteral("KvFileDialog"))) && dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Choose lottie files");
    // A cancel counts as an empty choice: the two cards from the drop go and none replace them.
    // The developer panel's file choice differs, where a cancel changes nothing.
    dialog->reject();
    QTRY_VERIFY(lottieCardPlaces(tab).isEmpty());
}

} // namespace
