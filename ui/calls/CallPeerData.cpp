/*
 * Gathers what the call pages show about the other party into maps of plain values. Both public
 * map builders start from callPeerCommonData and add the entries of their own direction. The URL
 * helpers and bigSpenderData go through the core singleton and accept a missing core or service,
 * answering with an empty text or object, so a map can be built at any time and a later call may
 * return more.
 */
#include "ui/calls/CallPeerData.h"

#include "core/Core.h"
#include "core/achvs/Manager.h"
#include "core/gifts/FlairManager.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"

#include <QJsonArray>

namespace ui::calls {

namespace {

// name() gives the #rrggbb form, so an alpha value in the colour is dropped. An invalid colour, as
// in a default CallPeerInfo, takes the fallback.
QString callPeerColourName(const QColor& colour, const QColor& fallback)
{
    return (colour.isValid() ? colour : fallback).name();
}

QVariantMap callPeerCommonData(const CallPeerInfo& peer)
{
    QVariantMap data;
    data.insert(QStringLiteral("avatar_url"), avatarUrl(peer.userId));
    data.insert(QStringLiteral("flair_url"), flairUrl(peer.flair));
    data.insert(QStringLiteral("achievement_url"), achievementUrl(peer.achievementLevel));
    data.insert(QStringLiteral("nickname"), peer.nickname);
    const QJsonObject royal = bigSpenderData(peer.bigSpenderTier, peer.nickname);
    // The key is left out instead of being inserted empty, so its presence alone says that there
    // is something to draw.
    if (!royal.isEmpty())
        data.insert(QStringLiteral("royal"), royal);
    return data;
}

} // namespace

QVariantMap incomingCallPeerData(const CallPeerInfo& peer)
{
    QVariantMap data = callPeerCommonData(peer);
    // A peer without a colour is black here and white in the outgoing map.
    data.insert(QStringLiteral("nick_color"), callPeerColourName(peer.nickColor, QColor(Qt::black)));
    return data;
}

QVariantMap outgoingCallPeerData(const CallPeerInfo& peer, bool unavailable, const QString& errorText)
{
    QVariantMap data = callPeerCommonData(peer);
    data.insert(QStringLiteral("is_user_unavailable"), unavailable);
    data.insert(QStringLiteral("nick_color"), callPeerColourName(peer.nickColor, QColor(Qt::white)));
    // As with the royal entry, the key exists just when there is an error to show.
    if (!errorText.isEmpty())
        data.insert(QStringLiteral("error_text"), errorText);
    return data;
}

QJsonObject bigSpenderData(int tier, const QString& nickname)
{
    core::Core* core = core::Core::instance();
    brevont::domain::BigSpenderAssetsRepository* repository = core ? core->bigSpenderAssetsRepository() : nullptr;
    // The null test must come before isLoaded. Callers see the same empty object for tier 0, a
    // missing repository and assets still loading.
    if (tier == 0 || !repository || !repository->isLoaded())
        return {};
    const brevont::domain::BigSpenderTier level(tier);
    const std::optional<brevont::domain::BigSpenderAssets> assets = repository->assets(level);
    QJsonArray backgrounds;
    QJsonArray borders;
    // Without assets for this tier the object is still returned, with its level, name and icon
    // entries but with both colour arrays empty.
    if (assets) {
        for (const QString& colour : assets->backgroundColors)
            backgrounds.append(colour);
        for (const QString& colour : assets->frameColors)
            borders.append(colour);
    }
    return QJsonObject { { QStringLiteral("level"), tier }, { QStringLiteral("name"), nickname },
        { QStringLiteral("start_icon_url"), repository->leftAdornmentImageUrl(level).value_or(QString()) },
        { QStringLiteral("end_icon_url"), repository->rightAdornmentImageUrl(level).value_or(QString()) },
        { QStringLiteral("background_colors"), backgrounds }, { QStringLiteral("border_colors"), borders } };
}

QString avatarUrl(int userId)
{
    core::Core* core = core::Core::instance();
    const auto repository = core ? core->userProfilePictureRepository() : nullptr;
    // Two things can fail here, a missing repository and a picture without a known URL; both end
    // as nullopt and then as an empty text.
    const std::optional<QUrl> url = repository ? repository->profilePictureUrl(userId) : std::nullopt;
    return url ? url->toString() : QString();
}

QString flairUrl(const QString& flair)
{
    core::Core* core = core::Core::instance();
    core::gifts::FlairManager* manager = core ? core->flairManager() : nullptr;
    return manager ? manager->iconUrl(flair).value_or(QString()) : QString();
}

QString achievementUrl(int level)
{
    core::Core* core = core::Core::instance();
    core::achvs::Manager* manager = core ? core->achievementsManager() : nullptr;
    // value_or folds a level without an icon into the same empty text as a missing manager.
    return manager ? manager->iconUrl(level).value_or(QString()) : QString();
}

} // namespace ui::calls
