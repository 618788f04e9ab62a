#include "tests/support/QtPrinters.h"

#include "core/web/WebServices.h"
#include "core/web/WsResult.h"

#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

namespace {

brevont::domain::UserGeneralInfo parsedInfo(
    const QJsonObject& user, const std::function<QColor(const QString&)>& colorOf)
{
    std::vector<brevont::domain::UserGeneralInfo> list;
    core::web::parseUserGeneralInfo(colorOf, user, list);
    return list.at(0);
}

QJsonObject generalInfoJson(int status, const QString& icon, int banned)
{
    QJsonObject user { { "uid", 1002 }, { "nickname", "bob" }, { "status", status }, { "crown_level", 3 },
        { "rgb", "blue" }, { "primary_image", "bob.png" }, { "profile_banned", banned },
        { "big_spender_level", 2 }, { "always_accept_messages_from", true } };
    QJsonArray icons;
    if (!icon.isEmpty())
        icons.append(icon);
    user.insert("icons", QJsonObject { { "list", icons } });
    return user;
}

TEST(UserGeneralInfoJson, StatusCodesIconNamesAndHiddenPictures)
{
    using brevont::domain::UserOnlineStatus;
    const struct
    {
        int status;
        UserOnlineStatus expected;
    } statuses[] = { { 30, UserOnlineStatus::Online }, { 50, UserOnlineStatus::Busy },
        { 90, UserOnlineStatus::Busy }, { 70, UserOnlineStatus::Away }, { 80, UserOnlineStatus::Away },
        { 120, UserOnlineStatus::Away }, { 110, UserOnlineStatus::Invisible },
        { 40, UserOnlineStatus::Offline }, { 0, UserOnlineStatus::Offline } };
    const auto colour = [](const QString& name) { return name == "blue" ? QColor(Qt::blue) : QColor(); };
    for (const auto& row : statuses) {
        const auto info = parsedInfo(
            generalInfoJson(row.status, QString(), 0), colour);
        EXPECT_EQ(info.onlineStatus, row.expected) << row.status;
    }

    const struct
    {
        const char* url;
        const char* name;
    } icons[]
        = { { "BASE/assets/flairs/icon_vip_32.png", "icon_vip" }, { "https://h/x/gold_20.png", "icon_gold" },
              { "https://h/x/plain.png", "icon_plain.png" }, { "", "" } };
    for (const auto& row : icons) {
        const auto info = parsedInfo(
            generalInfoJson(30, QString::fromUtf8(row.url), 0), colour);
        EXPECT_EQ(info.iconName, QString::fromUtf8(row.name)) << row.url;
    }

    const auto shown
        = parsedInfo(generalInfoJson(30, QString(), 0), colour);
    EXPECT_EQ(shown.userId, 1002);
    EXPECT_EQ(shown.nickname, QStringLiteral("bob"));
    EXPECT_EQ(shown.value3, 3);
    EXPECT_EQ(shown.color, QColor(Qt::blue));
    EXPECT_EQ(shown.detailText, QStringLiteral("bob.png"));
    EXPECT_EQ(shown.value12, 2);
    EXPECT_TRUE(shown.alwaysAcceptMessages);
    const auto banned
        = parsedInfo(generalInfoJson(30, QString(), 1), colour);
    EXPECT_TRUE(banned.detailText.isEmpty());
}

TEST(UserGeneralInfoJson, OnlyServiceAccountsAskNothingAndFail)
{
    core::web::WebServices web { nullptr, nullptr, nullptr };
    bool done = false;
    bool withValue = true;
    QObject context;
    web.getMultiUserInfoByUids({ 10, 0, -4, 28 })
        ->subscribe(&context, [&](duzi::base::Reply<std::vector<brevont::domain::UserGeneralInfo>>* r) {
            done = true;
            withValue = r->hasValue();
        });
    EXPECT_FALSE(done) << "replies complete on a later turn";
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 1000));
    EXPECT_FALSE(withValue);
}

} // namespace
