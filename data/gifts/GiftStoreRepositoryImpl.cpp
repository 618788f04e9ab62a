/*
 * Keeps the gift store's JSON documents as files and refreshes them from the web services when
 * their version moves. A check handles categories first and gifts second; for each it fetches a
 * small status document, compares versions, and downloads the full list if they differ. Checks
 * start on sign-in, on a change of achievement value or service tier, or on request. A generation
 * counter ties each answer to its check, so an outdated one cannot announce readiness. The text
 * getters read the files directly and do not wait for a check.
 */
#include "data/gifts/GiftStoreRepositoryImpl.h"

#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "duzi/base/Reply.h"
#include "duzi/utils/SaveFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <functional>

namespace brevont::data {

namespace {

const QString categoriesFile = QStringLiteral("gift_categories.json");
const QString categoriesStatusFile = QStringLiteral("gift_categories_sel_sts.json");
const QString giftsFile = QStringLiteral("gifts_data.json");
const QString giftsStatusFile = QStringLiteral("gifts_data_sel_sts.json");
const QString giftsAssetsFile = QStringLiteral("gifts_assets_data.json");

} // namespace

class GiftStoreRepositoryImplPrivate : public QObject
{
public:
    using Check = std::function<core::web::WebServices::JsonReply*()>;

    QString path(const QString& name) const { return QDir(folder).filePath(name); }
    static QString readFileText(const QString& path);
    // "result"."version" as text; anything else (a number too) is the empty text.
    static QString versionOf(const QJsonDocument& document);
    QString readCachedVersion(const QString& name) const;
    bool writeFile(const QString& name, const QJsonDocument& document) const;
    duzi::base::Reply<bool>* checkDocument(
        const Check& status, const Check& full, const QString& statusFile, const QString& fullFile);
    void check();

    GiftStoreRepositoryImpl* owner = nullptr;
    // These two hold the values last seen in the user's information; a changed signal that differs
    // from either starts a new check.
    int achievementValue = 0;
    int serviceTier = 0;
    bool dataReady = false;
    // Number of the latest check. Sign-out advances it too, which leaves a running check without a
    // match.
    quint64 generation = 0;
    // Signed in before the user's information brought the login key: the calls need it.
    bool checkAwaitsLoginKey = false;
    std::shared_ptr<core::MyUserInfo> myUserInfo;
    std::shared_ptr<core::web::WebServices> webServices;
    QString folder;
};

// A file that cannot be opened gives the empty text, the same as an empty file.
QString GiftStoreRepositoryImplPrivate::readFileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString GiftStoreRepositoryImplPrivate::versionOf(const QJsonDocument& document)
{
    return document.object().value(QLatin1String("result")).toObject().value(QLatin1String("version")).toString();
}

// Reads the version inside the stored document itself. A missing or unparsable file gives the
// empty text, which differs from any version the server names and so leads to a download.
QString GiftStoreRepositoryImplPrivate::readCachedVersion(const QString& name) const
{
    return versionOf(QJsonDocument::fromJson(readFileText(path(name)).toUtf8()));
}

bool GiftStoreRepositoryImplPrivate::writeFile(const QString& name, const QJsonDocument& document) const
{
    QDir().mkpath(folder);
    QSaveFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = document.toJson();
    // Only a whole file replaces the old one: readers see either.
    return file.write(bytes) == bytes.size() && duzi::utils::commitWhole(file);
}

// Brings one stored document up to date. With status version "8" and a cached list at "7" the full
// list is fetched and written, and the answer holds the result of that write; with "8" on both
// sides it is true without a download. The answer ends without a value when there are no web
// services or when the status or the list does not arrive.
duzi::base::Reply<bool>* GiftStoreRepositoryImplPrivate::checkDocument(
    const Check& status, const Check& full, const QString& statusFile, const QString& fullFile)
{
    auto* answer = new duzi::base::Reply<bool>();
    // Its steps answer only while the store is there: an answer still waiting goes with the store.
    answer->setParent(this);
    auto* statusReply = webServices ? status() : nullptr;
    if (!statusReply) {
        answer->finishLater();
        return answer;
    }
    statusReply->subscribe(this, [this, answer, full, statusFile, fullFile](core::web::WebServices::JsonReply* got) {
        if (!got->hasValue()) {
            answer->finishLater();
            return;
        }
        // The status is stored before the list is known to arrive, so it can be ahead of it. The
        // comparison therefore uses the version inside the full list: after a failed download the
        // next check still sees a difference and tries again.
        writeFile(statusFile, got->value());
        const QString current = versionOf(got->value());
        const QString cached = readCachedVersion(fullFile);
        if (current == cached) {
            answer->setValue(true);
            answer->finishLater();
            return;
        }
        full()->subscribe(this, [this, answer, fullFile](core::web::WebServices::JsonReply* list) {
            if (list->hasValue())
                answer->setValue(writeFile(fullFile, list->value()));
            answer->finishLater();
        });
    });
    return answer;
}

// Starts a new check and supersedes a running one. If check 4 begins while 3 waits, 3 finds
// generation at 4 on its next answer and stops without a signal, though files it has written stay.
// Gifts are not asked for when categories end without a value.
void GiftStoreRepositoryImplPrivate::check()
{
    dataReady = false;
    const quint64 mine = ++generation;
    qDebug() << "GiftStoreRepositoryImpl checkCachedData begin";
    // The raw pointer holds because this object owns a share of the services and the subscriptions
    // are bound to it. If it is null, checkDocument returns before calling either function.
    auto* web = webServices.get();
    checkDocument([web] { return web->getVGCatgSelSts(); }, [web] { return web->getVGCatgList(); },
        categoriesStatusFile, categoriesFile)
        ->subscribe(this, [this, mine, web](duzi::base::Reply<bool>* categories) {
            if (mine != generation)
                return;
            if (!categories->hasValue()) {
                qDebug() << "GiftStoreRepositoryImpl checkCachedCategoriesData failed";
                return;
            }
            checkDocument([web] { return web->getVGSelSts(); }, [web] { return web->getVGList(); },
                giftsStatusFile, giftsFile)
                ->subscribe(this, [this, mine](duzi::base::Reply<bool>* gifts) {
                    if (mine != generation)
                        return;
                    if (!gifts->hasValue()) {
                        qDebug() << "GiftStoreRepositoryImpl checkCachedGiftsData failed";
                        return;
                    }
                    qDebug() << "GiftStoreRepositoryImpl checkCachedData ready";
                    // Set before the signal, so a slot that asks isDataReady gets true.
                    dataReady = true;
                    emit owner->dataReady();
                });
        });
}

GiftStoreRepositoryImpl::GiftStoreRepositoryImpl(std::shared_ptr<core::MyUserInfo> myUserInfo,
    std::shared_ptr<core::SessionState> sessionState, std::shared_ptr<core::web::WebServices> webServices,
    const QString& folder)
    : d(std::make_unique<GiftStoreRepositoryImplPrivate>())
{
    d->owner = this;
    d->myUserInfo = std::move(myUserInfo);
    d->webServices = std::move(webServices);
    d->folder = folder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/manifests/")
        : folder;
    QDir().mkpath(d->folder);
    if (sessionState) {
        connect(sessionState.get(), &core::SessionState::loggedIn, d.get(), [this](bool afterReconnect) {
            // A reconnect starts no check and leaves dataReady as it stands.
            if (afterReconnect)
                return;
            // Without a key the check is put off until the changed handler below sees one. Without
            // a user information object there is nothing to wait for, and the check runs at once.
            if (d->myUserInfo && d->myUserInfo->loginKey().isEmpty()) {
                d->checkAwaitsLoginKey = true;
                return;
            }
            d->check();
        });
        connect(sessionState.get(), &core::SessionState::loggedOut, d.get(), [this] {
            d->dataReady = false;
            d->checkAwaitsLoginKey = false;
            // A check still on its way belongs to the session that ended.
            ++d->generation;
        });
    }
    if (d->myUserInfo) {
        core::MyUserInfo* me = d->myUserInfo.get();
        // Made after the user's information came: those values are the ones seen, not zeros that
        // the next unrelated change would seem to differ from.
        if (me->isLoaded()) {
            d->achievementValue = me->achievementValue();
            d->serviceTier = me->serviceTier();
        }
        // Takes the loaded values as the baseline without starting a check.
        connect(me, &core::MyUserInfo::loaded, d.get(), [this, me] {
            d->achievementValue = me->achievementValue();
            d->serviceTier = me->serviceTier();
        });
        connect(me, &core::MyUserInfo::changed, d.get(), [this, me] {
            if (d->checkAwaitsLoginKey) {
                if (me->loginKey().isEmpty())
                    return;
                d->checkAwaitsLoginKey = false;
                // The baseline is taken along with the postponed check; otherwise the next
                // unrelated change would differ from the old values and start a second one.
                d->achievementValue = me->achievementValue();
                d->serviceTier = me->serviceTier();
                d->check();
                return;
            }
            // An emptied record (the session ended) is no new level: nothing can be asked without a key.
            if (me->loginKey().isEmpty())
                return;
            // With 100 and tier 1 stored, a change that still reports 100 and 1 ends here, while
            // 100 and 2 goes on to a new check.
            if (me->achievementValue() == d->achievementValue && me->serviceTier() == d->serviceTier)
                return;
            d->check();
            d->achievementValue = me->achievementValue();
            d->serviceTier = me->serviceTier();
        });
    }
}

GiftStoreRepositoryImpl::~GiftStoreRepositoryImpl() = default;

// Runs at once, without the login key test that the sign-in handler makes.
void GiftStoreRepositoryImpl::checkCachedData()
{
    d->check();
}

bool GiftStoreRepositoryImpl::isDataReady() const
{
    return d->dataReady;
}

// Like the other text getters, this reads the file anew at each call. Files from an earlier run
// stay readable, so text can be there while isDataReady is false.
std::string GiftStoreRepositoryImpl::categoriesSelStsJson() const
{
    return GiftStoreRepositoryImplPrivate::readFileText(d->path(categoriesStatusFile)).toStdString();
}

std::string GiftStoreRepositoryImpl::giftsSelStsJson() const
{
    return GiftStoreRepositoryImplPrivate::readFileText(d->path(giftsStatusFile)).toStdString();
}

std::string GiftStoreRepositoryImpl::categoriesJson() const
{
    return GiftStoreRepositoryImplPrivate::readFileText(d->path(categoriesFile)).toStdString();
}

std::string GiftStoreRepositoryImpl::giftsJson() const
{
    return GiftStoreRepositoryImplPrivate::readFileText(d->path(giftsFile)).toStdString();
}

// The check does not write this file; the text is empty while the file is absent.
std::string GiftStoreRepositoryImpl::giftsAssetsJson() const
{
    return GiftStoreRepositoryImplPrivate::readFileText(d->path(giftsAssetsFile)).toStdString();
}

} // namespace brevont::data
