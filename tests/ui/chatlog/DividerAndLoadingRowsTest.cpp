// The new-messages divider and the loading row: sizes per scale, selection fill, translations.

#include "ui/chatlog/DividerAndLoadingRows.h"
#include "ui/chatlog/DividerAndLoadingRows_p.h"

#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "support/Shots.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/controls/SpinnerWithBg.h"

#include <QApplication>
#include <QTranslator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using ui::chatlog::FontScale;
using ui::chatlog::LoadingMessageWidget;
using ui::chatlog::LoadingMessageWidgetPrivate;
using ui::chatlog::NewDividerMessageWidget;
using ui::chatlog::NewDividerMessageWidgetPrivate;

namespace {

// Expected pixel values for one scale. The divider's label and its two margins always add up to
// the fixed row height of 36, for example 16 + 10 + 10 at level 0 and 31 + 3 + 2 at level 6, so a
// change to one of them needs a matching change in another.
struct DividerRowsMeasures
{
    int level;
    int loadingLabel;
    int dividerLabel;
    int top;
    int bottom;
    int loadingRow;
};

// Where the remainder is odd, the top margin gets the extra pixel: a label of 21 leaves 15, split
// into 8 and 7. The loading row cannot be derived from its label alone, since levels 0 and 1 share
// a label of 20 but differ by 4 in row height.
const DividerRowsMeasures dividerRowsMeasures[] = {
    { 0, 20, 16, 10, 10, 86 },
    { 1, 20, 16, 10, 10, 90 },
    { 2, 20, 20, 8, 8, 90 },
    { 3, 20, 20, 8, 8, 90 },
    { 4, 21, 21, 8, 7, 91 },
    { 5, 23, 25, 6, 5, 93 },
    { 6, 28, 31, 3, 2, 106 },
};

// Answers for exactly the two texts of these rows. For others it returns a null string, which
// tells Qt to go on looking and finally use the source text.
class DividerRowsTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "General") != 0)
            return {};
        if (qstrcmp(source, "New") == 0)
            return "Neue Nachrichten";
        if (qstrcmp(source, "Loading messages") == 0)
            return "Nachrichten werden geladen";
        return {};
    }
    // Without loaded data the base class reports itself as empty, and installing an empty
    // translator sends no language change, so the rows would never be told to retranslate.
    bool isEmpty() const override { return false; }
};

TEST(DividerAndLoadingRowsTest, MeasuresFollowTheScale)
{
    for (const DividerRowsMeasures& row : dividerRowsMeasures) {
        SCOPED_TRACE(row.level);
        const FontScale scale = FontScale(row.level);
        EXPECT_EQ(ui::chatlog::loadingLabelHeight(scale), row.loadingLabel);
        EXPECT_EQ(ui::chatlog::newDividerLabelHeight(scale), row.dividerLabel);
        EXPECT_EQ(ui::chatlog::newDividerTopMargin(scale), row.top);
        EXPECT_EQ(ui::chatlog::newDividerBottomMargin(scale), row.bottom);
        EXPECT_EQ(ui::chatlog::newDividerRowSize(scale, 300), QSize(300, 36));
        EXPECT_EQ(ui::chatlog::loadingRowSize(scale, 300), QSize(300, row.loadingRow));

        // Live rows agree with the size functions.
        QWidget list;
        // Both rows belong to the list, which lives on the stack and deletes them at the end of
        // each pass.
        auto* divider = new NewDividerMessageWidget(&list);
        divider->setFontScale(row.level);
        divider->setGeometry(QRect(QPoint(0, 0), ui::chatlog::newDividerRowSize(scale, 300)));
        auto* loading = new LoadingMessageWidget(&list);
        loading->setFontScale(row.level);
        // Starts at 40, below the divider's 36 pixels, so the rows do not overlap.
        loading->setGeometry(QRect(QPoint(0, 40), ui::chatlog::loadingRowSize(scale, 300)));
        list.show();
        divider->layout()->activate();
        loading->layout()->activate();
        // setGeometry is limited by a widget's own minimum and maximum, so this fails if the row
        // insists on another height than the function gave.
        EXPECT_EQ(loading->height(), row.loadingRow);
        auto* dd = NewDividerMessageWidgetPrivate::get(divider);
        EXPECT_EQ(dd->tagLabel->height(), row.dividerLabel);
        EXPECT_EQ(dd->tagLabel->font(), ui::chatlog::chatFont(14, scale));
        EXPECT_EQ(divider->layout()->contentsMargins(), QMargins(16, row.top, 16, row.bottom));
        EXPECT_TRUE(divider->rect().contains(dd->tag->geometry())) << "tag inside the row";
        // QRect::right() is the last column inside: with a margin of 16 the tag ends at 283 in a
        // row of 300.
        EXPECT_EQ(dd->tag->geometry().right(), 300 - 16 - 1);
        auto* ld = LoadingMessageWidgetPrivate::get(loading);
        EXPECT_EQ(ld->label->height(), row.loadingLabel);
        EXPECT_TRUE(loading->rect().contains(ld->label->geometry())) << "label inside the row";
        EXPECT_TRUE(loading->rect().contains(ld->spinner->geometry()));
    }
    // Level 7 is past the last scale and gives 0 instead of the value of a neighbour.
    EXPECT_EQ(ui::chatlog::newDividerLabelHeight(FontScale(7)), 0);
}

TEST(DividerAndLoadingRowsTest, SelectedRowsPaintTheSelectionBehindTheRedTag)
{
    NewDividerMessageWidget divider;
    divider.resize(300, 36);
    divider.setSelected(true);
    const QImage image = divider.grab().toImage();
    // This corner lies in the margin, away from the tag, so it shows the row's own fill.
    EXPECT_EQ(image.pixelColor(2, 2), QColor("#9EDEFF"));
    const QRect tag = NewDividerMessageWidgetPrivate::get(&divider)->tag->geometry();
    // Just inside the tag's left edge, beside the word, so that the sample does not hit a white
    // letter.
    EXPECT_EQ(image.pixelColor(tag.left() + 2, tag.center().y()), QColor(235, 87, 87));

    LoadingMessageWidget loading;
    loading.resize(300, loading.height());
    loading.setSelected(true);
    EXPECT_EQ(loading.grab().toImage().pixelColor(2, 2), QColor("#9EDEFF"));
    loading.setSelected(false);
    EXPECT_NE(loading.grab().toImage().pixelColor(2, 2), QColor("#9EDEFF"));
}

TEST(DividerAndLoadingRowsTest, LanguageChangeRetranslatesAndTheTagGrows)
{
    QWidget list;
    auto* divider = new NewDividerMessageWidget(&list);
    divider->setGeometry(0, 0, 400, 36);
    auto* loading = new LoadingMessageWidget(&list);
    list.show();
    divider->layout()->activate();
    auto* dd = NewDividerMessageWidgetPrivate::get(divider);
    const int tagWidth = dd->tag->width();
    EXPECT_EQ(dd->tagLabel->text(), "New");
    EXPECT_EQ(LoadingMessageWidgetPrivate::get(loading)->label->text(), "Loading messages");

    DividerRowsTranslator translator;
    // The application passes the language change on to the widgets through posted events, and the
    // longer text then needs a layout pass of its own. That is why events are processed more than
    // once before the texts and widths are read.
    QApplication::installTranslator(&translator);
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    EXPECT_EQ(dd->tagLabel->text(), "Neue Nachrichten");
    EXPECT_EQ(LoadingMessageWidgetPrivate::get(loading)->label->text(), "Nachrichten werden geladen");
    EXPECT_GT(dd->tag->width(), tagWidth);
    // Growing is not enough: the tag must also have room for the whole new word.
    EXPECT_GE(dd->tag->width(), dd->tag->minimumSizeHint().width());
    // Removed and processed here, so that tests running later see the source texts again.
    QApplication::removeTranslator(&translator);
    QApplication::processEvents();
}

// Empty on purpose of naming only: it gives the picture test a suite name that can be filtered
// separately.
class DividerAndLoadingRowsShots : public ::testing::Test
{
};

TEST_F(DividerAndLoadingRowsShots, DividerAndLoading)
{
    testsupport::registerBundledFonts();
    QWidget sheet;
    // The white background is set explicitly, because the unselected row is later compared with
    // white.
    sheet.setAutoFillBackground(true);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    auto* column = new QVBoxLayout(&sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    std::vector<NewDividerMessageWidget*> dividers;
    for (int level : { 0, 2, 6 }) {
        auto* divider = new NewDividerMessageWidget;
        divider->setFontScale(level);
        divider->setFixedHeight(36);
        column->addWidget(divider);
        dividers.push_back(divider);
    }
    auto* loading = new LoadingMessageWidget;
    column->addWidget(loading);
    auto* selected = new LoadingMessageWidget;
    selected->setFontScale(6);
    selected->setSelected(true);
    column->addWidget(selected);
    // Exactly the sum of the rows, 108 + 90 + 106 = 304. With no margins or spacing in the column,
    // no row has to stretch or shrink.
    sheet.resize(500, 3 * 36 + 90 + 106);
    sheet.show();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, "divider_and_loading_rows"));
    ASSERT_FALSE(shot.isNull());

    // The divider: a red (235, 87, 87) line across, ending in a red tag with the white "New" whose
    // height follows the scale (16, 20, 31).
    const QColor red(235, 87, 87);
    const int tagTextHeights[] = { 16, 20, 31 };
    // Dividers were added in the order of levels 0, 2 and 6, so the index also picks the expected
    // tag height.
    for (std::size_t i = 0; i < dividers.size(); ++i) {
        auto* d = NewDividerMessageWidgetPrivate::get(dividers[i]);
        SCOPED_TRACE(i);
        EXPECT_EQ(dividers[i]->height(), 36);
        EXPECT_EQ(d->tagLabel->text(), QStringLiteral("New"));
        EXPECT_EQ(d->tagLabel->height(), tagTextHeights[i]);
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, d->line, { d->line->width() / 2, 0 }), red));
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, d->tag, { 2, d->tag->height() / 2 }), red));
        // Counts nearly white pixels, with a tolerance for smoothed letter edges. More than five
        // are enough to show that the word was painted over the red.
        int white = 0;
        for (int y = 0; y < d->tagLabel->height(); ++y)
            for (int x = 0; x < d->tagLabel->width(); ++x)
                white += testsupport::sameColour(testsupport::shotPixel(shot, &sheet, d->tagLabel, { x, y }), Qt::white, 20);
        EXPECT_GT(white, 5) << "the white word";
        EXPECT_GT(d->tag->x(), d->line->x()) << "the tag ends the line";
    }
    // Loading: a spinner over the grey "Loading messages"; the selected row is #9EDEFF behind both.
    for (LoadingMessageWidget* row : { loading, selected }) {
        auto* d = LoadingMessageWidgetPrivate::get(row);
        EXPECT_EQ(d->label->text(), QStringLiteral("Loading messages"));
        // The spinner may touch the label but not overlap it: ending at 50 above a label that
        // starts at 50 passes, while a label at 49 fails.
        EXPECT_LT(d->spinner->y() + d->spinner->height(), d->label->y() + 1) << "the spinner above the text";
        // Keeps the darkest grey found. The white background is 255 and the selected one, #9EDEFF,
        // about 205, so a value below 150 can only come from the text in either row.
        int ink = 255;
        for (int y = 0; y < d->label->height(); ++y)
            for (int x = 0; x < d->label->width(); ++x)
                ink = std::min(ink, qGray(testsupport::shotPixel(shot, &sheet, d->label, { x, y }).rgb()));
        EXPECT_LT(ink, 150) << "the text is drawn";
    }
    // Heights of the loading row at scales 2 (a new row's) and 6.
    EXPECT_EQ(loading->height(), 90);
    EXPECT_EQ(selected->height(), 106);
    EXPECT_EQ(LoadingMessageWidgetPrivate::get(loading)->spinner->size(), QSize(24, 24));
    EXPECT_EQ(LoadingMessageWidgetPrivate::get(selected)->spinner->size(), QSize(32, 32));
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, loading, { 4, 4 }), Qt::white));
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, selected, { 4, 4 }), QColor("#9EDEFF")));
}

} // namespace
