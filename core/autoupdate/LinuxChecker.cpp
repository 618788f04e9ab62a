/*
 * Runs the update check and tells the user interface when a newer version exists. At start
 * installPendingUpdate looks at the stored record; later checkForUpdates asks the feed source for
 * an address, passes it to the fetcher and hands the answer to the verifier. Both paths share the
 * last announced version, so a version found by one is not announced again by the other. The feed
 * source and the fetcher have to be set before a check can read anything.
 */
#include "core/autoupdate/LinuxChecker.h"
#include "core/autoupdate/LinuxChecker_p.h"

#include "core/autoupdate/Log.h"
#include "core/autoupdate/PendingUpdateStore.h"
#include "core/autoupdate/UpdateVerifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace core::autoupdate {

LinuxCheckerPrivate::LinuxCheckerPrivate(UpdateVerifier v, PendingUpdateStore s, InstallFlag f)
    : verifier(std::move(v))
    , store(std::move(s))
    , installFlag(std::move(f))
{
}

LinuxChecker::LinuxChecker(
    UpdateVerifier verifier, PendingUpdateStore store, InstallFlag installFlag, QObject* parent)
    : Checker(parent)
    , d(std::make_unique<LinuxCheckerPrivate>(std::move(verifier), std::move(store), std::move(installFlag)))
{
    if (!d->verifier.hasValidKey())
        qWarning().noquote() << kLogPrefix << "the update key is unusable; every update will be refused";
}

LinuxChecker::~LinuxChecker() = default;

int LinuxChecker::installPendingUpdate()
{
    // The flag is read first and reset at the end, whether or not a record was found.
    const bool requested = d->installFlag.get && d->installFlag.get();
    if (const auto record = d->store.read()) {
        QString error;
        if (!d->verifier.verifyBeforeUse(record->file, *record, &error)) {
            // The file named by a bad record is left alone: the path comes from a writable store.
            qWarning().noquote() << kLogPrefix << "pending update rejected:" << error << "- record cleared";
            // Clearing keeps the same bad record from being verified and refused again at the next
            // start.
            d->store.clear();
        } else {
            qInfo().noquote() << kLogPrefix << "verified installer of version" << record->newVersion
                              << "found; installers are not run on this platform";
            const VersionNumber version = VersionNumber::fromString(record->newVersion);
            // An invalid announced version means nothing was announced yet, so the first verified
            // one passes.
            if (!d->announced.isValid() || version.isNewerThan(d->announced)) {
                // Set before the timer fires, so availableVersion already gives this version when
                // the signal arrives. The timer is bound to this object and does not fire after
                // its destruction.
                d->announced = version;
                // Announced once the event loop runs, when the user interface is connected.
                QTimer::singleShot(0, this, [this] { emit newVersionAvailable(); });
            }
        }
    }
    // Nothing was started, so a restart that asked for an installation must not ask again.
    if (requested && d->installFlag.set)
        d->installFlag.set(false);
    return 0;
}

void LinuxChecker::checkForUpdates()
{
    const QUrl url = d->feedUrlSource ? d->feedUrlSource() : QUrl();
    if (url.isEmpty()) {
        qInfo().noquote() << kLogPrefix << "no update feed configured";
        return;
    }
    // The fetcher leaves the address check to its caller, so plain http or a missing host is
    // stopped here.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qWarning().noquote() << kLogPrefix << "update feed refused, not an https address";
        return;
    }
    if (!d->fetcher) {
        qWarning().noquote() << kLogPrefix << "no way to read the update feed";
        return;
    }
    // If checks 1 and 2 are both under way, the counter is 2 and the answer carrying 1 is ignored.
    // A check refused above does not advance it.
    const quint64 generation = ++d->generation;
    QPointer<LinuxChecker> self(this);
    d->fetcher(url, [self, generation](bool ok, const QByteArray& body) {
        // The checker may be gone when the answer comes, so self is tested before its data is
        // touched.
        if (!self || generation != self->d->generation)
            return;
        if (!ok) {
            qWarning().noquote() << kLogPrefix << "update feed could not be read";
            return;
        }
        QString error;
        const auto offer = self->d->verifier.parseFeed(body, &error);
        if (!offer) {
            qInfo().noquote() << kLogPrefix << "no update:" << error;
            return;
        }
        if (self->d->announced.isValid() && !offer->version.isNewerThan(self->d->announced))
            return; // announced already
        // Stored before the signal, because a slot may call availableVersion at once.
        self->d->announced = offer->version;
        qInfo().noquote() << kLogPrefix << "version" << offer->versionText << "is available";
        emit self->newVersionAvailable();
    });
}

void LinuxChecker::setRouter(core::Router* router)
{
    d->router = router;
}

core::Router* LinuxChecker::router() const
{
    return d->router;
}

void LinuxChecker::setFeedUrlSource(FeedUrlSource source)
{
    d->feedUrlSource = std::move(source);
}

void LinuxChecker::setFeedFetcher(FeedFetcher fetcher)
{
    d->fetcher = std::move(fetcher);
}

void LinuxChecker::shutdown() { }

void LinuxChecker::restartToInstall()
{
    // The flag is set before the loop is told to end, so the next start finds it in
    // installPendingUpdate.
    if (d->installFlag.set)
        d->installFlag.set(true);
    qInfo().noquote() << kLogPrefix << "restarting to install the update";
    QCoreApplication::exit(1);
}

VersionNumber LinuxChecker::availableVersion() const
{
    return d->announced;
}

} // namespace core::autoupdate
