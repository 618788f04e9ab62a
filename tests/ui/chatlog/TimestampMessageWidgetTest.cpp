// The day caption row: caption texts, sizes per scale, recycling and translation.

#include "ui/chatlog/TimestampMessageWidget.h"
#include "ui/chatlog/TimestampMessageWidget_p.h"

#include "core/languages/Languages.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "support/Shots.h"
#include "ui/chatlog/ChatFont.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

using ui::chatlog::FontScale;
using ui::chatlog::TimestampMessageWidget;
using ui::chatlog::TimestampMessageWidgetPrivate;

namespace {

// Answers a single string, "Today" in context "General", so the test can tell the translated
// caption from the source text without loading a translation file.
class TimestampGermanTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "General") == 0 && qstrcmp(source, "Today") == 0)
            return "Heute";
        // A null string sends Qt on to the next translator and at last to the source text.
        return {};
    }
    // No file is loaded here, so the base class would report an empty translator, and installing
    // an empty one sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

TEST(TimestampMessageWidgetTest, CaptionNamesTheDay)
{
    // The reference day is passed in as an argument, so these expectations hold whatever the date
    // of the run.
    const QDate today(2026, 12, 17);
    const QLocale locale = core::localeForLanguage(core::currentLanguage());
    EXPECT_EQ(ui::chatlog::timestampCaptionText(today, today), "Today");
    EXPECT_EQ(ui::chatlog::timestampCaptionText(today.addDays(-1), today), "Yesterday");
    EXPECT_EQ(ui::chatlog::timestampCaptionText(QDate(2025, 12, 16), today),
        locale.toString(QDate(2025, 12, 16), QLocale::LongFormat));
    const QString thisYear = ui::chatlog::timestampCaptionText(QDate(2026, 3, 2), today);
    // Dropping the year from the long format must take the comma before it along: "Monday, March
    // 2, 2026" becomes "Monday, March 2".
    EXPECT_FALSE(thisYear.contains("2026")) << thisYear.toStdString();
    EXPECT_FALSE(thisYear.endsWith(',')) << thisYear.toStdString();
    // The tests run in the English UI, whose locale is the United States one.
    ASSERT_EQ(locale.language(), QLocale::English);
    ASSERT_EQ(locale.country(), QLocale::UnitedStates);
    EXPECT_EQ(thisYear, "Monday, March 2");
    // A null date compares equal to an empty string here, so the check does not tell a null
    // caption from an empty one.
    EXPECT_EQ(ui::chatlog::timestampCaptionText(QDate(), today), QString());
}

TEST(TimestampMessageWidgetTest, RowTakesTheHeightOfItsSizeFunction)
{
    const int heights[] = { 36, 36, 36, 36, 36, 36, 36 };
    for (int level = 0; level < 7; ++level) {
        const FontScale scale = FontScale(level);
        EXPECT_EQ(ui::chatlog::timestampRowSize(scale, 300), QSize(300, heights[level])) << level;
        QWidget list;
        auto* row = new TimestampMessageWidget(&list);
        row->setFontScale(scale);
        row->setTime(QDateTime::currentDateTime());
        row->setGeometry(QRect(QPoint(0, 0), ui::chatlog::timestampRowSize(scale, 300)));
        list.show();
        // Laying out is otherwise left to a posted event; forcing it makes the geometries below
        // current.
        row->layout()->activate();
        auto* d = TimestampMessageWidgetPrivate::get(row);
        // The layout needs exactly the height that the size function promises, so the caption is
        // neither squeezed nor given spare room.
        EXPECT_EQ(row->layout()->minimumSize().height(), heights[level]) << level;
        EXPECT_TRUE(row->rect().contains(d->caption->geometry())) << level;
        EXPECT_EQ(d->caption->font(), ui::chatlog::chatFont(14, scale));
        // The tolerance absorbs integer rounding: a caption at x 130, 40 wide, has its QRect
        // centre at (130 + 169) / 2 = 149.
        EXPECT_NEAR(d->caption->geometry().center().x(), 150, 1) << "centred between the lines";
    }
    // Level 7 lies one past the last scale, 6, and yields no height.
    EXPECT_EQ(ui::chatlog::timestampCaptionHeight(FontScale(7)), 0);
}

TEST(TimestampMessageWidgetTest, RecycledRowAndLanguageChange)
{
    QWidget list;
    auto* row = new TimestampMessageWidget(&list);
    auto* d = TimestampMessageWidgetPrivate::get(row);
    EXPECT_TRUE(d->caption->text().isEmpty());
    row->setTime(QDateTime::currentDateTime());
    EXPECT_EQ(d->caption->text(), "Today");
    row->setTime(QDateTime());
    EXPECT_TRUE(d->caption->text().isEmpty()) << "no earlier day left on a refilled row";

    row->setTime(QDateTime::currentDateTime());
    TimestampGermanTranslator translator;
    // Installing sends LanguageChange to the application, which posts it on to the top-level
    // widgets; the row hears of it as a child of the list, and only once the posted events have
    // run.
    QApplication::installTranslator(&translator);
    QApplication::processEvents();
    EXPECT_EQ(d->caption->text(), "Heute");
    QApplication::removeTranslator(&translator);
    QApplication::processEvents();
    EXPECT_EQ(d->caption->text(), "Today");
}

class TimestampMessageWidgetShots : public ::testing::Test
{
};

TEST_F(TimestampMessageWidgetShots, CaptionsAtScales)
{
    testsupport::registerBundledFonts();
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    // A white sheet gives the unselected rows a known colour behind them for the pixel check at
    // the end.
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    auto* column = new QVBoxLayout(&sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QDateTime days[] = { QDateTime::currentDateTime(), QDateTime::currentDateTime().addDays(-1),
        QDateTime(QDate(2024, 5, 9), QTime(10, 0)) };
    int level = 0;
    std::vector<TimestampMessageWidget*> rows;
    for (const QDateTime& day : days) {
        auto* row = new TimestampMessageWidget;
        row->setFontScale(FontScale(level));
        row->setTime(day);
        row->setSelected(level == 6);
        row->setFixedHeight(ui::chatlog::timestampRowSize(FontScale(level), 480).height());
        // The layout hands the row to the sheet as its child, so the vector below merely borrows
        // the pointers.
        column->addWidget(row);
        rows.push_back(row);
        // Steps through the scales 0, 2 and 6; the third row is thus the selected one.
        level = level == 0 ? 2 : 6;
    }
    // 108 is three rows of 36 without margins or spacing, so the layout has nothing to spread.
    sheet.resize(480, 108);
    sheet.show();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, "timestamp_rows_scales_0_2_6"));
    ASSERT_FALSE(shot.isNull());

    // Heights: top margin + caption + bottom margin of scales 0, 2, 6 (10+16+10, 8+20+8, 3+31+2).
    const int heights[] = { 36, 36, 36 };
    const int captions[] = { 16, 20, 31 };
    const QString texts[] = { QStringLiteral("Today"), QStringLiteral("Yesterday"),
        QStringLiteral("Thursday, May 9, 2024") };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        auto* d = TimestampMessageWidgetPrivate::get(rows[i]);
        EXPECT_EQ(rows[i]->height(), heights[i]);
        EXPECT_EQ(d->caption->height(), captions[i]);
        EXPECT_EQ(d->caption->text(), texts[i]);
        // The caption centred between two #E6E6E6 lines that start 16 px in from each side.
        EXPECT_EQ(d->leftLine->mapTo(rows[i], QPoint()).x(), 16);
        // In a row 480 wide the right line has to end at x 464.
        EXPECT_EQ(rows[i]->width() - (d->rightLine->mapTo(rows[i], QPoint()).x() + d->rightLine->width()), 16);
        EXPECT_NEAR(d->caption->mapTo(rows[i], QPoint()).x() + d->caption->width() / 2, rows[i]->width() / 2, 1);
        for (const diduda::Separator* line : { d->leftLine, d->rightLine })
            EXPECT_TRUE(testsupport::sameColour(
                testsupport::shotPixel(shot, &sheet, line, { line->width() / 2, 0 }), QColor("#E6E6E6")));
        // The point (4, 2) lies left of the lines, which start at x 16, so it shows the bare row
        // background.
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, rows[i], { 4, 2 }),
            i == 2 ? QColor("#9EDEFF") : QColor(Qt::white)));
    }
}

} // namespace
