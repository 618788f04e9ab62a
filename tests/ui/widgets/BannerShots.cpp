// Pictures of the message-cast and update banners (strip and card) and of the daily check-in card
// over a window and alone, to compare with their design (./dev shots lists them).

#include "domain/gateway/NoticeRecords.h"
#include "support/FakePageViews.h"
#include "support/Shots.h"
#include "ui/update/UpdateNotificationWidget.h"
#include "ui/widgets/DailyCheckinStreakWidget.h"
#include "ui/widgets/MessageCastWidget.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace {

std::shared_ptr<brevont::domain::MessageCastData> shotCast(const QString& text, int buttons)
{
    auto cast = std::make_shared<brevont::domain::MessageCastData>();
    cast->primaryText = text;
    const char* const captions[] = { "Get Credits", "Learn More", "Later", "Fourth" };
    for (int i = 0; i < buttons; ++i) {
        brevont::domain::MessageCastButton button;
        button.caption = QString::fromLatin1(captions[i]);
        button.url = QUrl(QStringLiteral("https://service.test/p?ref=home"));
        cast->buttons << button;
    }
    return cast;
}

TEST(BannerShots, StripsAndCards)
{
    const QString castText = QStringLiteral("Double credits this weekend <b>only</b>!");
    ui::widgets::MessageCastWidget castStrip(shotCast(castText, 4));
    castStrip.resize(1000, 39);
    ui::widgets::MessageCastMultiwindowWidget castCard(
        shotCast(castText + QStringLiteral(" Buy any pack and get the same again."), 3));
    castCard.resize(300, 230);
    ui::widgets::UpdateNotificationWidget updateStrip;
    updateStrip.resize(1000, 39);
    ui::widgets::UpdateNotificationMultiWindowWidget updateCard;
    updateCard.resize(300, 160);
    struct
    {
        QWidget* widget;
        const char* file;
    } const shots[] = { { &castStrip, "message_cast_strip" }, { &castCard, "message_cast_card" },
        { &updateStrip, "update_strip" }, { &updateCard, "update_card" } };
    for (const auto& shot : shots) {
        shot.widget->show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(testsupport::saveShot(shot.widget, QString::fromLatin1(shot.file)).isEmpty());
    }
}

TEST(BannerShots, CheckinCardOverWindowAndAlone)
{
    testsupport::FakePageViews views;
    struct
    {
        QSize host;
        const char* file;
    } const shots[] = { { QSize(1000, 700), "checkin_overlay" }, { QSize(300, 300), "checkin_window" } };
    for (const auto& shot : shots) {
        QWidget host;
        host.resize(shot.host);
        host.show();
        auto* card = new ui::widgets::DailyCheckinStreakWidget(true);
        card->load(QUrl(QStringLiteral("https://service.test/pages/checkin")));
        card->showOver(&host);
        QTest::qWait(20);
        EXPECT_FALSE(testsupport::saveShot(card, QString::fromLatin1(shot.file)).isEmpty());
        card->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
