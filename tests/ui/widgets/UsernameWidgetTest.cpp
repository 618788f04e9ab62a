// The user name widget: which variant shows for a tier, the big-spender plate's fit, fading and
// re-rendering, plain-text names and clicks.

#include "ui/widgets/UsernameWidget.h"

#include "diduda/PlainText.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"
#include "duzi/display/Fonts.h"
#include "support/FakeAchievementsManager.h"
#include "support/Shots.h"
#include "ui/widgets/BigSpenderUsernameWidget.h"
#include "ui/widgets/StandardUsernameWidget.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

using brevont::domain::BigSpenderAssets;
using brevont::domain::BigSpenderTier;
using ui::widgets::BigSpenderUsernameWidget;
using ui::widgets::StandardUsernameWidget;
using ui::widgets::UsernameWidget;

// Checks the name widget against an in-memory asset table whose loaded flag and rows the tests set
// by hand. The fixture publishes a core holding that table before a widget is built; a test then
// sets the flag and picks a tier, or emits the repository's change signal, to move the widget
// between its standard variant and the plate. Results are read from the inner widget, which
// setting a tier can replace, so it is fetched again after such a step. Size checks rebuild the
// expected pixels from font metrics, while fading and re-rendering are checked after painting with
// grab().
class TableBigSpenderRepository : public brevont::domain::BigSpenderAssetsRepository
{
public:
    bool isLoaded() const override { return ready; }
    // Answers from the table whether or not ready is set, so it is the widget that has to hold
    // back while isLoaded() is false. A tier without a row gives nullopt.
    std::optional<BigSpenderAssets> assets(BigSpenderTier tier) const override
    {
        const auto it = table.constFind(tier.value());
        if (it == table.constEnd())
            return std::nullopt;
        return *it;
    }
    std::optional<QString> leftAdornmentImageUrl(BigSpenderTier) const override { return std::nullopt; }
    std::optional<QString> rightAdornmentImageUrl(BigSpenderTier) const override { return std::nullopt; }

    // Starts false: a test that wants a plate sets it before the tier, or emits changed()
    // afterwards.
    bool ready = false;
    // Keyed by the tier's number. The fixture fills 3 and 5, so 9, for example, is a tier without
    // assets.
    QHash<int, BigSpenderAssets> table;
};

// The 14 x 20 size is part of the test data: the badge width expected in
// BadgesWidenThePlateAndShiftTheName is scaled from it.
QByteArray usernameBadgeSvg(const char* colour)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"14\" height=\"20\" "
                          "viewBox=\"0 0 14 20\"><path d=\"M7 0 L14 10 L7 20 L0 10 Z\" fill=\"%1\"/></svg>")
        .arg(QLatin1String(colour))
        .toUtf8();
}

// Tier 3: a gradient plate with both badges; tier 5: one flat colour, no badges.
BigSpenderAssets gradientTierAssets()
{
    BigSpenderAssets assets;
    assets.backgroundColors = QStringList { "#7F00FF", "#E100FF", "#FF6A00" };
    assets.frameColors = QStringList { "#FFD86F", "#FC6262" };
    assets.leftAdornmentImage = usernameBadgeSvg("#FFD700");
    assets.rightAdornmentImage = usernameBadgeSvg("#00E0FF");
    assets.friendlyName = QStringLiteral("Emperor");
    return assets;
}

// The badge images stay empty, so this plate has no room reserved beside the name and serves as
// the baseline for the badged one.
BigSpenderAssets flatTierAssets()
{
    BigSpenderAssets assets;
    assets.backgroundColors = QStringList { "#2D9CDB" };
    assets.frameColors = QStringList { "#FFFFFF" };
    return assets;
}

class UsernameWidgetTest : public ::testing::Test
{
protected:
    UsernameWidgetTest()
        : repository_(std::make_shared<TableBigSpenderRepository>())
        , core_(servicesWith(repository_))
    {
        // The core and the fixture share one repository object, so rows added here, and ready set
        // later inside a test, reach widgets that look it up through the core.
        repository_->table.insert(3, gradientTierAssets());
        repository_->table.insert(5, flatTierAssets());
    }

    static core::Core::Services servicesWith(const std::shared_ptr<TableBigSpenderRepository>& repository)
    {
        core::Core::Services services;
        services.bigSpenderAssetsRepository = repository;
        return services;
    }

    // Null while the standard variant is shown, which lets a test use it as a check of the
    // variant. Do not keep the pointer over a change of tier: the plate behind it may be replaced.
    static BigSpenderUsernameWidget* plateOf(const UsernameWidget& widget)
    {
        return qobject_cast<BigSpenderUsernameWidget*>(widget.innerWidget());
    }

    // Declared before core_, because members are initialised in declaration order and core_ is
    // built from it.
    std::shared_ptr<TableBigSpenderRepository> repository_;
    testsupport::PublishedCore core_;
};

TEST_F(UsernameWidgetTest, VariantFollowsTierAndAssetTable)
{
    UsernameWidget widget;
    widget.setUsername(QStringLiteral("alice"));
    widget.setBigSpenderTier(BigSpenderTier(3));
    // Tier 3 has a row already, so only the loaded flag keeps the plate away here.
    EXPECT_FALSE(widget.isBigSpender()) << "table not loaded yet";
    EXPECT_NE(qobject_cast<StandardUsernameWidget*>(widget.innerWidget()), nullptr);

    repository_->ready = true;
    // The tier is not set again: the signal alone has to make the widget look its assets up once
    // more.
    emit repository_->changed();
    ASSERT_NE(plateOf(widget), nullptr);
    EXPECT_TRUE(widget.isBigSpender());
    EXPECT_EQ(plateOf(widget)->label()->text(), QStringLiteral("alice"));

    widget.setBigSpenderTier(BigSpenderTier(9));
    EXPECT_FALSE(widget.isBigSpender()) << "a tier the table does not hold";

    // A default-constructed tier stands for no tier; the table is still loaded, so the signal that
    // follows must not bring a plate back.
    widget.setBigSpenderTier(BigSpenderTier());
    emit repository_->changed();
    EXPECT_FALSE(widget.isBigSpender()) << "no tier ignores asset changes";
}

TEST_F(UsernameWidgetTest, SameTierTwiceRebuildsTheInnerWidget)
{
    repository_->ready = true;
    UsernameWidget widget;
    widget.setUsername(QStringLiteral("bob"));
    widget.setBigSpenderTier(BigSpenderTier(5));
    // QPointer turns null when its object is destroyed, so the old widget can be watched without
    // touching freed memory.
    QPointer<QWidget> first = widget.innerWidget();
    widget.setBigSpenderTier(BigSpenderTier(5));
    QPointer<QWidget> second = widget.innerWidget();
    EXPECT_NE(first.data(), second.data());
    // The replaced widget lives on until its deferred deletion, so it has to be hidden at once or
    // it would show together with its successor.
    EXPECT_TRUE(first->isHidden());
    // No event loop runs in this test, so the pending deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The name was set once, before both rebuilds, so the widget must hand it on to each new
    // plate.
    EXPECT_EQ(plateOf(widget)->label()->text(), QStringLiteral("bob"));
}

TEST_F(UsernameWidgetTest, PlateFitsItsHeight)
{
    repository_->ready = true;
    struct Row
    {
        int height;
        bool tall;
        int sideMargin;
    };
    // The heights sit on both sides of the switch: 18 is still tall with side margins of 5, 17 is
    // already short with margins of 4.
    const Row rows[] = { { 20, true, 5 }, { 18, true, 5 }, { 17, false, 4 }, { 14, false, 4 } };
    for (const Row& row : rows) {
        UsernameWidget widget;
        widget.setTextHeight(row.height);
        widget.setBigSpenderTier(BigSpenderTier(5));
        widget.setUsername(QStringLiteral("carol"));
        BigSpenderUsernameWidget* plate = plateOf(widget);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->isTall(), row.tall) << row.height;
        EXPECT_EQ(plate->height(), row.height);
        // The chosen size fits, the next one up would not.
        const double border = row.tall ? 1.0 : double(0.8f);
        const double inset = row.tall ? 1.5 : double(1.2f);
        const int size = plate->fontPixelSize();
        EXPECT_LE(int(2 * border + QFontMetrics(robotoMediumFontPx(size)).ascent() + 2 * inset), row.height);
        // Without this second bound any font that is too small would pass as well.
        EXPECT_GT(
            int(2 * border + QFontMetrics(robotoMediumFontPx(size + 1)).ascent() + 2 * inset), row.height);
        EXPECT_EQ(plate->label()->font().pixelSize(), size);
        // No badges: text, both side margins and 3 more pixels.
        EXPECT_GE(plate->sizeHint().width(), 2 * row.sideMargin + 3);
    }
    // No font fits a negative height, yet the plate must end up with a usable size, as QFont
    // refuses pixel sizes of zero or less.
    UsernameWidget negative;
    negative.setTextHeight(-1);
    negative.setBigSpenderTier(BigSpenderTier(5));
    EXPECT_EQ(plateOf(negative)->fontPixelSize(), 7);
}

TEST_F(UsernameWidgetTest, BadgesWidenThePlateAndShiftTheName)
{
    repository_->ready = true;
    // Neither widget sets a text height, so both plates have the default one, which the badge
    // figures below take as 20.
    UsernameWidget flat;
    flat.setBigSpenderTier(BigSpenderTier(5));
    flat.setUsername(QStringLiteral("dave"));
    UsernameWidget badged;
    badged.setBigSpenderTier(BigSpenderTier(3));
    badged.setUsername(QStringLiteral("dave"));
    // Badges 18 high (20 - 2 x 1) and 13 wide (14 x 18 / 20 rounded); spacing 8 each; no 3-pixel extra.
    EXPECT_EQ(badged.sizeHint().width() - flat.sizeHint().width(), 2 * (13 + 8) - 3);
    // The left badge and its spacing are part of the layout margin: 5 + 13 + 8 = 26 pixels before
    // the name, against 5 on the flat plate.
    EXPECT_EQ(plateOf(badged)->layout()->contentsMargins().left(), 5 + 13 + 8);
    EXPECT_EQ(plateOf(flat)->layout()->contentsMargins().left(), 5);
}

TEST_F(UsernameWidgetTest, OverlongNameFadesAndWideningBringsTheLabelBack)
{
    repository_->ready = true;
    UsernameWidget widget;
    widget.setBigSpenderTier(BigSpenderTier(3));
    widget.setUsername(QStringLiteral("a_very_long_nickname_indeed"));
    // Read before a width is fixed, so that half of it is surely too narrow and 10 pixels more
    // surely enough.
    const int natural = widget.sizeHint().width();
    widget.setFixedWidth(natural / 2);
    widget.show();
    // grab() lays out and paints right away; the label's state is checked only after such a paint.
    widget.grab();
    EXPECT_TRUE(plateOf(widget)->label()->isHidden());
    widget.setFixedWidth(natural + 10);
    widget.grab();
    // The switch must work both ways: a label left hidden after the plate grows would leave the
    // name to the faded image.
    EXPECT_FALSE(plateOf(widget)->label()->isHidden());
}

TEST_F(UsernameWidgetTest, NewNameOfTheSameWidthRendersThePlateAgain)
{
    repository_->ready = true;
    UsernameWidget widget;
    widget.setBigSpenderTier(BigSpenderTier(3));
    // Roboto's digits are all equally wide; the plate is too narrow, so the name comes from the image.
    widget.setUsername(QStringLiteral("111111111111111111"));
    widget.setFixedWidth(widget.sizeHint().width() / 2);
    widget.show();
    const QImage ones = widget.grab().toImage();
    // The width is unchanged and no resize follows, so a rendered image kept by size alone would
    // still show the ones.
    widget.setUsername(QStringLiteral("888888888888888888"));
    const QImage eights = widget.grab().toImage();
    // Images of different sizes compare unequal anyway, so without this check the next one could
    // pass for the wrong reason.
    ASSERT_EQ(ones.size(), eights.size());
    EXPECT_NE(ones, eights);
}

TEST_F(UsernameWidgetTest, FontAndColourWaitForTheStandardVariant)
{
    repository_->ready = true;
    UsernameWidget widget;
    widget.setBigSpenderTier(BigSpenderTier(3));
    const QFont font = robotoBoldFontPx(13);
    // Set while the plate is showing: the widget has to remember both values, report them through
    // font(), and apply them when clearing the tier builds the standard variant.
    widget.setFontAndColor(font, QColor("#123456"));
    EXPECT_EQ(widget.font().second, QColor("#123456"));
    widget.setBigSpenderTier(BigSpenderTier());
    auto* standard = qobject_cast<StandardUsernameWidget*>(widget.innerWidget());
    ASSERT_NE(standard, nullptr);
    auto* text = qobject_cast<diduda::PlainText*>(standard->textWidget());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColor(), QColor("#123456"));
    EXPECT_EQ(text->font().pixelSize(), 13);
}

TEST_F(UsernameWidgetTest, SelectableNameIsALabelWithTheSelectionColours)
{
    UsernameWidget widget;
    widget.setUsername(QStringLiteral("eve"));
    widget.setSelectable(true);
    // This object outlives setSelectable(), which swaps only the text widget inside it. That is
    // why standard is used again at the end, while label is not.
    auto* standard = qobject_cast<StandardUsernameWidget*>(widget.innerWidget());
    auto* label = qobject_cast<QLabel*>(standard->textWidget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("eve"));
    EXPECT_EQ(label->palette().color(QPalette::Highlight), QColor("#2F8EFF"));
    EXPECT_EQ(label->palette().color(QPalette::HighlightedText), QColor(Qt::white));
    // With this policy Qt leaves the context menu to the parent widget, so the label's own copy
    // menu does not appear.
    EXPECT_EQ(label->contextMenuPolicy(), Qt::NoContextMenu);
    widget.setSelectable(false);
    EXPECT_NE(qobject_cast<diduda::PlainText*>(standard->textWidget()), nullptr);
}

TEST_F(UsernameWidgetTest, NamesStayPlainTextInEveryVariant)
{
    repository_->ready = true;
    // A QLabel left on its default automatic format would take this for rich text and show a link,
    // so each variant must set the plain format itself.
    const QString markup = QStringLiteral("<a href=\"brevont://exit\">x</a>");
    UsernameWidget plain;
    plain.setUsername(markup);
    auto* text = qobject_cast<diduda::PlainText*>(
        qobject_cast<StandardUsernameWidget*>(plain.innerWidget())->textWidget());
    EXPECT_EQ(text->textFormat(), Qt::PlainText);

    UsernameWidget selectable;
    // Selectable comes before the name here, the reverse of the previous test, so the new label
    // must also take later names.
    selectable.setSelectable(true);
    selectable.setUsername(markup);
    auto* label = qobject_cast<QLabel*>(
        qobject_cast<StandardUsernameWidget*>(selectable.innerWidget())->textWidget());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    UsernameWidget plate;
    plate.setBigSpenderTier(BigSpenderTier(3));
    plate.setUsername(markup);
    EXPECT_EQ(plateOf(plate)->label()->textFormat(), Qt::PlainText);
}

TEST_F(UsernameWidgetTest, LeftReleaseInsideClicks)
{
    UsernameWidget widget;
    widget.setUsername(QStringLiteral("frank"));
    widget.resize(100, 20);
    widget.show();
    QSignalSpy clicked(&widget, &UsernameWidget::clicked);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(5, 5));
    // The widget is 100 wide, so x = 150 lies outside: a press inside followed by a release out
    // there must not count.
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(150, 5));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(UsernameFontsTest, RobotoMediumResolvesToTheMediumFace)
{
    // This test has no fixture, so the bundled fonts are registered here, before the first lookup.
    testsupport::registerBundledFonts();
    const QFont font = robotoMediumFontPx(14);
    const QFontInfo info(font);
    EXPECT_TRUE(info.family().startsWith(QLatin1String("Roboto"))) << info.family().toStdString();
    EXPECT_EQ(info.styleName(), QStringLiteral("Medium"));
    // fontconfig lists the Medium file under the family "Roboto Medium" with the style "Regular", so
    // QFontInfo reports a normal weight; the font header tells which file was opened.
    const auto headerOf = [](const QFont& f) { return QRawFont::fromFont(f).fontTable("head"); };
    // A reference found by family and weight instead of by name, to be compared with what
    // robotoMediumFontPx() opens.
    QFont mediumByWeight(QStringLiteral("Roboto"));
    mediumByWeight.setWeight(QFont::Medium);
    mediumByWeight.setPixelSize(14);
    // If this lookup fell back to another weight, the header comparison below would prove nothing.
    ASSERT_EQ(QFontInfo(mediumByWeight).weight(), int(QFont::Medium));
    const QByteArray resolvedHeader = headerOf(font);
    // Two failed reads would give equal empty arrays, so the header must hold data before it is
    // compared.
    ASSERT_FALSE(resolvedHeader.isEmpty());
    EXPECT_EQ(resolvedHeader, headerOf(mediumByWeight));
    EXPECT_NE(resolvedHeader, headerOf(robotoNormalFontPx(14)));
}

// Adds nothing to the fixture; the separate name gives the picture tests a suite that can be
// filtered.
class UsernameWidgetShots : public UsernameWidgetTest
{
};

TEST_F(UsernameWidgetShots, NamePlates)
{
    repository_->ready = true;
    // Owns the widgets created below as its children, so they go with it at the end of the test.
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, QColor("#F7F7F7"));
    sheet.setPalette(palette);
    auto* column = new QVBoxLayout(&sheet);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    auto* standard = new UsernameWidget(&sheet);
    standard->setFontAndColor(robotoMediumFontPx(14), QColor("#1A1D1F"));
    standard->setUsername(QStringLiteral("standard_name"));
    column->addWidget(standard, 0, Qt::AlignLeft);
    // Both looks at heights 20 and 17, one on each side of the switch between tall and short
    // plates.
    const struct
    {
        int tier;
        int height;
        const char* name;
    } plates[] = { { 3, 20, "gradient_tall" }, { 3, 17, "gradient_short" }, { 5, 20, "flat_tall" },
        { 5, 17, "flat_short" } };
    for (const auto& p : plates) {
        auto* widget = new UsernameWidget(&sheet);
        widget->setTextHeight(p.height);
        widget->setBigSpenderTier(BigSpenderTier(p.tier));
        widget->setUsername(QLatin1String(p.name));
        column->addWidget(widget, 0, Qt::AlignLeft);
    }
    auto* faded = new UsernameWidget(&sheet);
    faded->setBigSpenderTier(BigSpenderTier(3));
    faded->setUsername(QStringLiteral("an_overlong_nickname_that_fades"));
    faded->setFixedWidth(140);
    column->addWidget(faded, 0, Qt::AlignLeft);
    sheet.resize(260, 190);
    sheet.show();
    sheet.grab();
    // Also guards the picture: at 140 pixels the long name must really be in its faded state.
    EXPECT_TRUE(plateOf(*faded)->label()->isHidden());
    EXPECT_FALSE(testsupport::saveShot(&sheet, QStringLiteral("name_plates")).isEmpty());
}

} // namespace
