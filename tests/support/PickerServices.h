/*
 * Stands up the application's Core with real emoji and sticker models over in-memory settings and
 * a sticker manager that makes up its pictures. Constructing the fixture initialises Core, builds
 * the models on the fixture's own settings, catalogue, manager and storage, and publishes them;
 * destroying it takes Core down again. Sticker packs then reach the page through signals emitted
 * on the storage, while the manager's list of known packs decides which sticker names resolve. A
 * catalogue written to a folder has to be there before the fixture is given its root. Core is
 * reached through static calls, so keep one fixture alive at a time.
 */
#pragma once

// The emoji and sticker picker's services published in the locator for a test or benchmark: an
// emoji catalogue with its page model, and a sticker page fed by hand through the stickers storage.

#include "core/Core.h"
#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "core/emote/StickerManifest.h"
#include "core/emote/StickersStorage.h"
#include "core/models/EmojiPackModel.h"
#include "core/models/StickerPackModel.h"
#include "core/session/MyUserInfo.h"
#include "duzi/base/Reply.h"
#include "diduda/animation/StaticAnimation.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "tests/support/NullSettingsRepository.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <vector>

namespace testsupport {

// Keeps in memory what is set, so a test can plant recent emotes or a read count in the public
// fields beforehand and look at them afterwards.
class PickerSettings : public NullSettingsRepository
{
public:
    QVector<brevont::domain::RecentEmote> recentEmojis() const override { return emojis; }
    void setRecentEmojis(const QVector<brevont::domain::RecentEmote>& list) override { emojis = list; }
    QVector<brevont::domain::RecentEmote> recentStickers() const override { return stickers; }
    void setRecentStickers(const QVector<brevont::domain::RecentEmote>& list) override { stickers = list; }
    int readStickerPacksCount() const override { return readPacks; }
    void setReadStickerPacksCount(int count) override
    {
        readPacks = count;
        // Counts calls, not changes: setting the same count twice adds two.
        ++readPackWrites;
    }
    QVector<brevont::domain::RecentEmote> emojis;
    QVector<brevont::domain::RecentEmote> stickers;
    int readPacks = 0;
    int readPackWrites = 0;
};

// Writes a catalogue of `perTab` plain round faces in each of the five picker tabs under `folder`
// (emoji.json, mapping.json, assets/svg), named "face <n>" with the keyword "kw<n>"; returns the
// root to give EmojiStorage.
inline QString writePickerEmojiCatalogue(const QString& folder, int perTab)
{
    const QString root = folder + QStringLiteral("/");
    QDir().mkpath(root + QStringLiteral("assets/svg"));
    // Parallel to the fills below: the tab index picks the name and the face colour together.
    const char* tabs[] = { "smile", "nature", "symbols", "travel", "objects" };
    const char* fills[] = { "#FFCC4D", "#77B255", "#DD2E44", "#55ACEE", "#AA8DD8" };
    QJsonObject emoji;
    QJsonObject mapping;
    // Runs on across the tabs instead of restarting, which keeps keys, codes and file names
    // unique. With two faces per tab, the second tab starts at n = 2: key "e2", code "1f602",
    // order "3".
    int n = 0;
    for (int tab = 0; tab < 5; ++tab) {
        mapping.insert(QLatin1String(tabs[tab]),
            QJsonObject { { "tab_order", tab + 1 }, { "emojione_categories", QJsonArray { QLatin1String(tabs[tab]) } } });
        for (int i = 0; i < perTab; ++i, ++n) {
            // The code in hexadecimal is both the "unicode" value and the name of the svg file, so
            // the two have to stay the same.
            const QString code = QString::number(0x1f600 + n, 16);
            emoji.insert(QStringLiteral("e%1").arg(n),
                QJsonObject { { "unicode", code }, { "name", QStringLiteral("face %1").arg(n) },
                    { "category", QLatin1String(tabs[tab]) }, { "emoji_order", QString::number(n + 1) },
                    { "aliases_ascii", QJsonArray() }, { "keywords", QJsonArray { QStringLiteral("kw%1").arg(n) } } });
            QFile svg(root + QStringLiteral("assets/svg/%1.svg").arg(code));
            if (svg.open(QIODevice::WriteOnly)) {
                // %2 is the depth of the mouth's curve, from 2 to 6, so neighbouring faces of one
                // colour differ; n = 7 gives 4.
                svg.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 36 36\">"
                                         "<circle cx=\"18\" cy=\"18\" r=\"17\" fill=\"%1\"/>"
                                         "<circle cx=\"12\" cy=\"14\" r=\"2.5\" fill=\"#664500\"/>"
                                         "<circle cx=\"24\" cy=\"14\" r=\"2.5\" fill=\"#664500\"/>"
                                         "<path d=\"M10 22c4 %2 12 %2 16 0\" stroke=\"#664500\" stroke-width=\"2\" fill=\"none\"/>"
                                         "</svg>")
                              .arg(QLatin1String(fills[tab]), QString::number(2 + n % 5))
                              .toUtf8());
            }
        }
    }
    QFile emojiFile(root + QStringLiteral("emoji.json"));
    if (emojiFile.open(QIODevice::WriteOnly))
        emojiFile.write(QJsonDocument(emoji).toJson());
    QFile mappingFile(root + QStringLiteral("mapping.json"));
    if (mappingFile.open(QIODevice::WriteOnly))
        mappingFile.write(QJsonDocument(mapping).toJson());
    // The two QFile objects close as the function returns, which flushes them before the caller
    // can load the catalogue.
    return root;
}

// A round coloured still standing in for a sticker's picture.
inline std::shared_ptr<core::emote::ImageData> pickerStickerPicture(const QColor& colour)
{
    QPixmap picture(54, 54);
    // A new pixmap's contents are undefined, so the corners outside the circle must be cleared
    // first.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(picture.rect().adjusted(2, 2, -2, -2));
    // Painting ends before the pixmap is copied into the animation, so the copy is not taken from
    // a pixmap still being painted on.
    painter.end();
    return std::make_shared<core::emote::ImageData>(std::make_shared<diduda::animation::StaticAnimation>(picture));
}

// Knows the stickers of the packs the test added ("<pack>-<n>.png"); nothing is downloaded.
class PickerStickerManager : public core::emote::StickerManager
{
public:
    PickerStickerManager()
        : StickerManager(nullptr, nullptr, nullptr)
    {
    }
    core::emote::Sticker* stickerByName(const QString& name) const override
    {
        // The pack is whatever precedes the first dash: "cats-3.png" gives "cats". Pack names must
        // therefore hold no dash themselves, or their stickers are not found. The number after the
        // dash is not checked.
        const QString pack = name.section(QLatin1Char('-'), 0, 0);
        if (!known.contains(pack))
            return nullptr;
        return new core::emote::Sticker(pack, name, pickerStickerPicture(Qt::red));
    }
    // An owned pack is built at once with two stickers.
    PackReply* requestStickerPack(const QString& packName) override
    {
        auto* reply = new PackReply;
        QList<core::emote::Sticker*> stickers;
        for (int i = 0; i < 2; ++i) {
            stickers << new core::emote::Sticker(
                packName, QStringLiteral("%1-%2.png").arg(packName).arg(i), pickerStickerPicture(Qt::darkCyan));
        }
        // From here on stickerByName() resolves this pack's stickers.
        known << packName;
        auto* pack = new core::emote::StickerPack(packName, packName.toUpper(), stickers, {}, reply);
        reply->setValue(pack);
        reply->finishLater();
        return reply;
    }
    QStringList known;
};

// Owns everything the published services point to, so it must outlive whatever uses them.
class PickerServices
{
public:
    // The compiled-in catalogue unless a root is given.
    explicit PickerServices(const QString& emojiRoot = QString())
        : catalogue(emojiRoot.isEmpty() ? std::make_unique<duzi::emojione::EmojiStorage>()
                                        : std::make_unique<duzi::emojione::EmojiStorage>(emojiRoot))
    {
        // Core has to exist before instance() can publish; the members are all built by now, so
        // their addresses can be handed out.
        core::Core::init();
        core::Core::Services services;
        services.emojiFileManager = catalogue.get();
        services.stickerManager = manager;
        services.stickersStorage = storage;
        services.emojiPackModel = std::make_shared<core::models::EmojiPackModel>(catalogue.get(), &settings,
            [](const duzi::emojione::Emoji& emoji, const QSize& size) { return emoji.pixmap(size); });
        services.stickerPackModel
            = std::make_shared<core::models::StickerPackModel>(storage.get(), manager.get(), &settings);
        core::Core::instance()->publish(services);
    }
    // This body runs before any member is destroyed, so Core goes while the settings, catalogue
    // and storage its models were given still exist.
    ~PickerServices() { core::Core::destroy(); }
    // The models hold the addresses of this object's members, so it can be neither copied nor
    // moved.
    PickerServices(const PickerServices&) = delete;
    PickerServices& operator=(const PickerServices&) = delete;

    // A pack still downloading: its title with a spinner, its stickers shimmering.
    void addLoadingPack(const QString& name, const QString& title, int count)
    {
        // The name is not added to the manager's known packs, so stickerByName() returns null for
        // these stickers until addPack() is called with the same name.
        auto info = std::make_unique<core::emote::StickerPackInfo>(name, title, QString());
        for (int i = 0; i < count; ++i)
            info->addSticker(QStringLiteral("%1-%2.png").arg(name).arg(i), QStringLiteral("s/%1.png").arg(i));
        emit storage->stickerPackDownloadStarted(info.get());
        // Moving the pointer leaves the info where it is, so the address just sent with the signal
        // stays valid as long as the fixture.
        downloading.push_back(std::move(info));
    }

    // A pack of `count` stickers named "<name>-<n>.png" with their pictures.
    void addPack(const QString& name, const QString& title, int count, const QStringList& tags = {})
    {
        QList<core::emote::Sticker*> stickers;
        const QColor colours[] = { QColor("#F4B400"), QColor("#4285F4"), QColor("#DB4437"), QColor("#0F9D58") };
        for (int i = 0; i < count; ++i) {
            // The four colours repeat: sticker 5 gets the second one.
            stickers << new core::emote::Sticker(name, QStringLiteral("%1-%2.png").arg(name).arg(i),
                pickerStickerPicture(colours[i % 4]));
        }
        // Comes before the signal, so a slot that looks up one of the stickers by name already
        // finds it.
        manager->known << name;
        // Freed when this call returns, unlike a loading pack's info: listeners must take what
        // they need while the signal runs.
        std::unique_ptr<core::emote::StickerPack> pack(new core::emote::StickerPack(name, title, stickers, tags));
        emit storage->stickerPacksAdded({ pack.get() });
    }

    core::models::EmojiPackModel* emojiModel() const { return core::Core::instance()->emojiPackModel(); }
    core::models::StickerPackModel* stickerModel() const { return core::Core::instance()->stickerPackModel(); }

    PickerSettings settings;
    std::unique_ptr<duzi::emojione::EmojiStorage> catalogue;
    std::shared_ptr<PickerStickerManager> manager = std::make_shared<PickerStickerManager>();
    core::MyUserInfo user { nullptr, nullptr };
    // Declared after the settings, manager and user because its initialiser takes their addresses;
    // members are built in the order of declaration.
    std::shared_ptr<core::emote::StickersStorage> storage
        = std::make_shared<core::emote::StickersStorage>(manager.get(), &user, nullptr, &settings);
    std::vector<std::unique_ptr<core::emote::StickerPackInfo>> downloading;
};

} // namespace testsupport
