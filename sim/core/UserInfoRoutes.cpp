/*
 * Answers a lookup of several users over HTTP from the simulated world and tells the recorder what
 * was asked. install() registers one GET handler, which first uses up a failure ordered with
 * failNext(), then hands the id words to noteLookup(), then builds one record per known user. Ids
 * that cannot belong to a user are left out of the answer and reported together. Handlers may
 * overlap, so the failure count is atomic and the set of earlier lookups has its own mutex.
 */
#include "sim/core/UserInfoRoutes.h"

#include "sim/core/Recorder.h"
#include "sim/core/World.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

namespace sim {

namespace {

bool isServiceAccountId(int uid)
{
    return uid <= 0 || uid == 1 || uid == 2 || uid == 10 || uid == 11 || uid == 28;
}

// The service names colours by their legend code (the chat service's colour legend).
QString legendCodeOf(const QString& nameColor)
{
    if (nameColor.compare(QLatin1String("#d81b60"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1");
    if (nameColor.compare(QLatin1String("#1e88e5"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("2");
    if (nameColor.compare(QLatin1String("#43a047"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("3");
    // A colour outside the legend goes out unchanged, in the spelling the world holds.
    return nameColor;
}

QJsonObject userInfoRecord(const WorldUser& user, std::optional<int> statusCode)
{
    QJsonObject record { { QStringLiteral("uid"), user.uid }, { QStringLiteral("nickname"), user.nickname },
        // As the chat service last announced the user; bots are always there, people are offline
        // until they sign in.
        { QStringLiteral("status"), statusCode.value_or(user.isBot ? 30 : 0) },
        { QStringLiteral("crown_level"), user.achievementLevel },
        { QStringLiteral("rgb"), legendCodeOf(user.nameColor) },
        { QStringLiteral("primary_image"), user.pictureName },
        { QStringLiteral("profile_banned"), 0 }, { QStringLiteral("big_spender_level"), user.bigSpenderTier },
        { QStringLiteral("always_accept_messages_from"), user.isBot || user.alwaysAccept } };
    QJsonArray icons;
    if (!user.flair.isEmpty())
        icons.append(QStringLiteral("/assets/flairs/icon_%1_32.png").arg(user.flair));
    // The list is sent even without a flair, as an empty array inside "icons".
    record.insert(QStringLiteral("icons"), QJsonObject { { QStringLiteral("list"), icons } });
    return record;
}

} // namespace

UserInfoRoutes::UserInfoRoutes(World& world, Recorder& recorder)
    : world_(world)
    , recorder_(recorder)
{
}

void UserInfoRoutes::noteLookup(const QStringList& words)
{
    QVector<int> ids;
    for (const QString& word : words) {
        // A word that is no number becomes 0 here, so such words share one entry; the handler
        // reports them itself.
        const int uid = word.toInt();
        if (!ids.contains(uid))
            ids.push_back(uid);
    }
    // Sorted and without repeats, "7,3,7" and "3,7" both give the key "3,7" and count as the same
    // lookup.
    std::sort(ids.begin(), ids.end());
    QStringList sorted;
    for (int uid : qAsConst(ids))
        sorted << QString::number(uid);
    const QString key = sorted.join(QLatin1Char(','));
    bool again = false;
    {
        // Test and insert share one lock, so of two equal lookups at the same time exactly one is
        // marked "again".
        std::lock_guard<std::mutex> lock(askedMutex_);
        again = asked_.contains(key);
        asked_.insert(key);
    }
    recorder_.record(
        { 0, -1, 0, QStringLiteral("user info lookup"), again ? key + QStringLiteral(" again") : key });
}

void UserInfoRoutes::install(httplib::Server& server)
{
    server.Get(R"(/ws/mobile/UserWS\.getMultiUserInfoByUids/([0-9,\-]+))",
        [this](const httplib::Request& req, httplib::Response& res) {
            // After failNext(2) the counter is seen as 2, then 1, and both requests get 500; the
            // third sees 0 and is answered. A failed request is not noted as a lookup.
            if (failures_.fetch_sub(1) > 0) {
                res.status = 500;
                return;
            }
            // The subtraction above also ran for this answered request and left -1, so the counter
            // is put back to 0.
            failures_ = std::max(0, failures_.load());
            QJsonArray list;
            QStringList refused;
            const QStringList words = QString::fromStdString(req.matches[1].str()).split(QLatin1Char(','));
            noteLookup(words);
            for (const QString& word : words) {
                bool numeric = false;
                const int uid = word.toInt(&numeric);
                // An empty word, as in "5,,6", or one like "1-2" is not numeric and is refused
                // too. The other ids still get their records with status 200.
                if (!numeric || isServiceAccountId(uid)) {
                    refused << word;
                    continue;
                }
                WorldUser user;
                if (world_.user(uid, &user))
                    list.append(userInfoRecord(user, world_.statusCode(uid)));
            }
            if (!refused.isEmpty()) {
                recorder_.addViolation({ ViolationKind::BadRestRequest, 0, 0,
                    QStringLiteral("getMultiUserInfoByUids asked for service accounts or non-users: %1")
                        .arg(refused.join(QLatin1Char(','))) });
            }
            const QJsonObject body { { QStringLiteral("status"), QStringLiteral("OK") },
                { QStringLiteral("result"),
                    QJsonObject { { QStringLiteral("retCode"), 0 }, { QStringLiteral("retMsg"), QString() },
                        { QStringLiteral("list"), list } } } };
            res.status = 200;
            res.set_content(
                QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
        });
}

} // namespace sim
