// The developer panel's hidden gesture on a clock the test sets: ten left releases on the corner
// spot within two whole seconds switch it, a slower series is dropped whole, other buttons do not count.

#include "ui/devconsole/DeveloperConsoleActivator.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

struct ActivatorRow
{
    const char* name;
    // Milliseconds after the start for each release; a negative entry is a right-button release at
    // that time (made positive).
    QVector<int> releases;
    QList<bool> switched;
};

TEST(DeveloperConsoleActivatorTest, TenQuickLeftReleasesSwitchThePanel)
{
    const QVector<int> quick { 0, 100, 200, 300, 400, 500, 600, 700, 800, 900 };
    const ActivatorRow rows[] = {
        { "ten within a second", quick, { true } },
        { "twenty: on, then off", quick + QVector<int> { 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900 },
            { true, false } },
        { "2999 ms is two whole seconds", { 0, 300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2999 }, { true } },
        { "3000 ms is too slow, and the next ten count afresh",
            QVector<int> { 0, 300, 600, 900, 1200, 1500, 1800, 2100, 2400, 3000 }
                + QVector<int> { 3100, 3200, 3300, 3400, 3500, 3600, 3700, 3800, 3900, 4000 },
            { true } },
        { "nine are not enough", { 0, 100, 200, 300, 400, 500, 600, 700, 800 }, {} },
        { "right releases do not count", { 0, 100, 200, 300, 400, 500, 600, 700, 800, -850 }, {} },
        { "a clock set back counts as within", { 5000, 5100, 5200, 5300, 5400, 5500, 5600, 5700, 5800, 0 }, { true } },
    };
    for (const ActivatorRow& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget target;
        target.resize(200, 100);
        target.show();
        ui::SubsequentMouseClickActivator activator(&target);
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(1700000000000);
        QDateTime now = start;
        activator.setClock([&now] { return now; });
        QSignalSpy activated(&activator, &ui::DeveloperConsoleActivator::activated);
        QWidget* spot = activator.hotSpot();
        ASSERT_TRUE(spot);
        EXPECT_EQ(spot->geometry(), QRect(0, 0, 20, 20));
        for (int at : row.releases) {
            now = start.addMSecs(std::abs(at));
            QTest::mouseClick(spot, at < 0 ? Qt::RightButton : Qt::LeftButton);
        }
        QList<bool> switched;
        for (const auto& arguments : activated)
            switched << arguments.at(0).toBool();
        EXPECT_EQ(switched, row.switched);
    }
}

// A page laid over the spot later (a stacked widget raises its current page) takes the clicks;
// they count all the same, once each, and the page still gets them.
TEST(DeveloperConsoleActivatorTest, ReleasesOnAPageOverTheSpotCount)
{
    QStackedWidget target;
    target.resize(200, 100);
    ui::SubsequentMouseClickActivator activator(&target);
    auto* page = new QWidget;
    auto* plain = new QWidget(page);
    plain->setGeometry(0, 0, 10, 10);
    auto* button = new QPushButton(QStringLiteral("x"), page);
    button->setGeometry(10, 10, 30, 30);
    target.addWidget(page);
    target.setCurrentWidget(page);
    target.show();
    ASSERT_EQ(target.childAt(5, 5), plain);
    ASSERT_EQ(target.childAt(15, 15), button);
    QSignalSpy activated(&activator, &ui::DeveloperConsoleActivator::activated);
    QSignalSpy pressed(button, &QPushButton::clicked);
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5), 30);
    EXPECT_EQ(activated.count(), 0);
    // Outside the spot, then the tenth inside.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(25, 25), 30);
    EXPECT_EQ(activated.count(), 0);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5), 30);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_TRUE(activated.at(0).at(0).toBool());
    EXPECT_EQ(pressed.count(), 11);
    // A release no one takes climbs from the plain widget to the page and the stack: one click each.
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(plain, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5), 30);
    ASSERT_EQ(activated.count(), 2);
    EXPECT_FALSE(activated.at(1).at(0).toBool());
}

} // namespace
