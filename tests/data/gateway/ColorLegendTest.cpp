// Colour legend lookups: the nine-digit key from a colour's components, the first matching entry,
// the display colour text, and the fallback of each form.

#include "data/gateway/ColorLegend.h"

#include <QLoggingCategory>
#include <QStringList>

#include <gtest/gtest.h>

using brevont::data::ColorLegend;

namespace {

QStringList colorLegendLog;

void captureColorLegendLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    colorLegendLog << message;
}

// Collects the gateway's debug lines while alive.
class ColorLegendLogGuard
{
public:
    ColorLegendLogGuard()
        : previous_(qInstallMessageHandler(captureColorLegendLog))
    {
        colorLegendLog.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("data.gateway.debug=true"));
    }
    ~ColorLegendLogGuard()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous_);
    }

private:
    QtMessageHandler previous_;
};

TEST(ColorLegend, KeysAreThreeDigitsPerComponent)
{
    EXPECT_EQ(ColorLegend::keyOf(255, 0, 8), QStringLiteral("255000008"));
    EXPECT_EQ(ColorLegend::keyOf(0, 0, 0), QStringLiteral("000000000"));
    EXPECT_EQ(ColorLegend::keyOf(7, 70, 170), QStringLiteral("007070170"));
}

TEST(ColorLegend, ComponentsAndNumbersFindTheirEntry)
{
    ColorLegend legend;
    legend.replace({ { QStringLiteral("255000008"), QString(), QStringLiteral("(10,20,30,255)") },
        { QStringLiteral("x"), QStringLiteral("001002003"), QStringLiteral("(4,5,6,7)") } });
    const QColor shown(10, 20, 30, 255);

    EXPECT_EQ(legend.colorOf(QColor(255, 0, 8)), shown);
    EXPECT_EQ(legend.colorOf(QColor(255, 0, 8, 40)), shown); // alpha is no part of the key
    // Red in the lowest byte, then green, then blue; the top byte is no part of the key.
    EXPECT_EQ(legend.colorOfNumber(0x000800ffu), shown);
    EXPECT_EQ(legend.colorOfNumber(0x7f0800ffu), shown);
    // The second key holds as well.
    EXPECT_EQ(legend.colorOf(QColor(1, 2, 3)), QColor(4, 5, 6, 7));
    EXPECT_EQ(legend.colorOfNumber(0x030201u), QColor(4, 5, 6, 7));
    // A key given as text is used as it is.
    EXPECT_EQ(legend.color(QStringLiteral("255000008"), Qt::black), shown);
    EXPECT_EQ(legend.color(QStringLiteral("x"), Qt::black), QColor(4, 5, 6, 7));
}

TEST(ColorLegend, EachFormFallsBackToItsOwnColour)
{
    ColorLegend legend;
    legend.replace({ { QStringLiteral("001002003"), QString(), QStringLiteral("(10,20,30)") } });

    // Unknown: the colour itself; from a number, that colour made opaque; from a name, the fallback.
    EXPECT_EQ(legend.colorOf(QColor(9, 8, 7, 40)), QColor(9, 8, 7, 40));
    EXPECT_EQ(legend.colorOfNumber(0x40070809u), QColor(9, 8, 7, 255));
    EXPECT_EQ(legend.color(QStringLiteral("mauve"), Qt::black), QColor(Qt::black));
    EXPECT_EQ(legend.color(QStringLiteral("mauve"), QColor(1, 1, 1, 1)), QColor(1, 1, 1, 1));
    // Known, but three numbers are no colour.
    EXPECT_EQ(legend.colorOf(QColor(1, 2, 3, 50)), QColor(1, 2, 3, 50));
    EXPECT_EQ(legend.colorOfNumber(0xff030201u), QColor(1, 2, 3, 255));
    EXPECT_EQ(legend.color(QStringLiteral("001002003"), Qt::black), QColor(Qt::black));
}

TEST(ColorLegend, TheEarlierEntryWinsWhicheverKeyMatched)
{
    ColorLegend legend;
    legend.replace({ { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("(1,1,1,255)") },
        { QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("(2,2,2,255)") },
        { QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("(3,3,3,255)") },
        { QStringLiteral("e"), QStringLiteral("c"), QStringLiteral("(4,4,4,255)") } });
    EXPECT_EQ(legend.color(QStringLiteral("a"), Qt::black), QColor(1, 1, 1));
    EXPECT_EQ(legend.color(QStringLiteral("b"), Qt::black), QColor(1, 1, 1));
    EXPECT_EQ(legend.color(QStringLiteral("c"), Qt::black), QColor(3, 3, 3));
}

TEST(ColorLegend, AnEmptyLegendReplacesTheOldOne)
{
    ColorLegend legend;
    legend.replace({ { QStringLiteral("001002003"), QString(), QStringLiteral("(10,20,30,255)") } });
    legend.replace({});
    EXPECT_TRUE(legend.entries().isEmpty());
    EXPECT_EQ(legend.colorOf(QColor(1, 2, 3)), QColor(1, 2, 3));
}

TEST(ColorLegend, OnlyAnUnknownKeyIsLogged)
{
    ColorLegend legend;
    legend.replace({ { QStringLiteral("001002003"), QString(), QStringLiteral("(10,20)") } });
    ColorLegendLogGuard guard;
    legend.colorOfNumber(0x060504u);
    legend.colorOf(QColor(1, 2, 3)); // known, malformed: the fallback without a line
    legend.color(QStringLiteral("mauve"), Qt::black);
    EXPECT_EQ(colorLegendLog,
        QStringList({ QStringLiteral("colorLegend not found for color: 004005006"),
            QStringLiteral("colorLegend not found for color: mauve") }));
}

} // namespace
