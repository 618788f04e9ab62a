#include "duzi/cache/DiskCacheStorage.h"

#include "duzi/cache/ExpirationController.h"
#include "duzi/utils/SaveFiles.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <limits>

namespace duzi::cache {

namespace {

const QString indexFileName = QStringLiteral(".cache");
const int saveDelayMs = 20000;
// Every byte stream of the cache uses the Qt 5.6 stream format.
const int streamVersion = QDataStream::Qt_5_6;
static_assert(QDataStream::Qt_5_6 == 17, "the cache files are written in stream version 17");

// Entry files are named by the canonical decimal digits of a number from 1 up.
quint64 entryFileNumber(const QString& name)
{
    if (name.isEmpty() || name.size() > 20 || name.at(0) == QLatin1Char('0'))
        return 0;
    for (QChar c : name) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const quint64 number = name.toULongLong(&ok);
    return ok ? number : 0;
}

// What QSaveFile leaves behind when the process dies between open and commit.
bool isInterruptedWrite(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\.cache|[1-9][0-9]*)\\.[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

bool isSafeDirectory(const QString& directory)
{
    return !directory.isEmpty() && QDir::isAbsolutePath(directory) && !QDir(directory).isRoot();
}

} // namespace

DiskCacheStorage::DiskCacheStorage(
    QSharedPointer<ExpirationController> controller, const QString& directory, int version)
    : directory_(QDir::cleanPath(directory))
    , version_(version)
    , controller_(std::move(controller))
    , usable_(isSafeDirectory(directory_))
{
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(saveDelayMs);
    connect(&saveTimer_, &QTimer::timeout, this, [this] { save(); });
    connect(controller_.data(), &ExpirationController::expired, this, &DiskCacheStorage::onExpired);
    if (!usable_) {
        qWarning().noquote() << "DiskCache: refusing cache directory" << directory;
        return;
    }
    if (!load())
        reset();
}

DiskCacheStorage::~DiskCacheStorage()
{
    saveTimer_.stop();
    if (usable_)
        save();
}

QString DiskCacheStorage::indexFilePath() const
{
    return QDir::cleanPath(directory_ + QDir::separator() + indexFileName);
}

QString DiskCacheStorage::entryFilePath(quint64 fileNumber) const
{
    // The directory is already clean and never a root, so appending "/digits" keeps the path clean.
    return directory_ + QLatin1Char('/') + QString::number(fileNumber);
}

quint64 DiskCacheStorage::fileNumberFromStoredPath(const QString& path) const
{
    const quint64 number = entryFileNumber(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    // Only the exact path this cache would have written for that number is accepted.
    if (number == 0 || path != entryFilePath(number))
        return 0;
    return number;
}

bool DiskCacheStorage::load()
{
    QFile file(indexFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(streamVersion);

    DiskCacheHeader header;
    in >> header.version >> header.lastFileNumber;
    if (in.status() != QDataStream::Ok || header.version != version_)
        return false;
    header_ = header;

    // Records are read one at a time, so a damaged count cannot make us allocate for it up front.
    index_.clear();
    quint32 count = 0;
    in >> count;
    int elsewhere = 0;
    QString elsewhereFolder;
    for (quint32 i = 0; in.status() == QDataStream::Ok && i < count; ++i) {
        QString key;
        QString filePath;
        DiskCacheRecord record;
        in >> key >> filePath >> record.storeTime >> record.lifetime;
        if (in.status() != QDataStream::Ok) {
            index_.clear();
            break;
        }
        record.fileNumber = fileNumberFromStoredPath(filePath);
        if (record.fileNumber == 0) {
            if (elsewhere++ == 0)
                elsewhereFolder = QFileInfo(filePath).path();
            continue;
        }
        index_.insert(key, record);
    }
    file.close();
    // Paths are stored whole, so a data folder moved as a whole loses every value here: safe, as the
    // cache never follows a path out of its folder, but nobody would know why the pictures load again.
    if (elsewhere > 0)
        qInfo().noquote() << QStringLiteral(
            "DiskCache: %1 dropped %2 cached values whose files the index places "
            "outside it (first in %3), as after a move of the data folder")
                                 .arg(directory_)
                                 .arg(elsewhere)
                                 .arg(elsewhereFolder);

    // Two keys sharing one file would delete each other's value; the first key keeps it.
    QSet<quint64> numbers;
    for (auto it = index_.begin(); it != index_.end();) {
        if (numbers.contains(it->fileNumber)) {
            it = index_.erase(it);
            continue;
        }
        numbers.insert(it->fileNumber);
        // New files must never reuse a number that a record still names.
        header_.lastFileNumber = qMax(header_.lastFileNumber, it->fileNumber);
        ++it;
    }

    // Files no record names (a lost or damaged index, a crash before a save) would otherwise stay forever.
    removeFilesNotIn(index_);

    QList<ExpirationEntry> entries;
    entries.reserve(index_.size());
    for (auto it = index_.cbegin(); it != index_.cend(); ++it)
        entries.append(ExpirationEntry { it.key(), ExpirationInfo { it->storeTime, it->lifetime } });
    controller_->addEntries(entries);
    return true;
}

void DiskCacheStorage::removeFilesNotIn(const QMap<QString, DiskCacheRecord>& kept)
{
    QSet<quint64> numbers;
    for (const DiskCacheRecord& record : kept)
        numbers.insert(record.fileNumber);
    const QDir dir(directory_);
    const QStringList names
        = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& name : names) {
        const quint64 number = entryFileNumber(name);
        if (number != 0 ? !numbers.contains(number) : isInterruptedWrite(name))
            QFile::remove(dir.filePath(name));
    }
}

void DiskCacheStorage::reset()
{
    header_.version = version_;
    header_.lastFileNumber = 0;
    index_.clear();
    // Only what the cache made goes: the index and numbered entry files. Anything else in the folder stays.
    QFile::remove(indexFilePath());
    removeFilesNotIn({});
    QDir().mkpath(directory_);
}

quint64 DiskCacheStorage::nextFileNumber()
{
    // Past the end of its range the counter would give file number 0, which no later load
    // accepts: every value stored from then on would be lost. Only a damaged index gets it
    // there; the cache then starts over.
    if (header_.lastFileNumber == std::numeric_limits<quint64>::max())
        reset();
    return ++header_.lastFileNumber;
}

bool DiskCacheStorage::insert(const QString& key, const QByteArray& bytes, quint64 lifetime)
{
    if (!usable_)
        return false;
    const quint64 number = nextFileNumber();
    QSaveFile file(entryFilePath(number));
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && duzi::utils::commitWhole(file);
    if (!written) {
        // The caller replaced the value; answering with the older one later would be wrong.
        remove(key);
        return false;
    }

    const quint64 now = controller_->now();
    if (index_.contains(key))
        remove(key);
    index_.insert(key, DiskCacheRecord { number, now, lifetime });
    controller_->add(key, ExpirationInfo { now, lifetime });
    scheduleSave();
    return true;
}

void DiskCacheStorage::remove(const QString& key)
{
    auto it = index_.find(key);
    if (it == index_.end())
        return;
    QFile::remove(entryFilePath(it->fileNumber));
    index_.erase(it);
    controller_->remove(key);
    scheduleSave();
}

bool DiskCacheStorage::contains(const QString& key) const
{
    return index_.contains(key);
}

std::optional<QByteArray> DiskCacheStorage::read(const QString& key)
{
    auto it = index_.constFind(key);
    if (it == index_.cend())
        return std::nullopt;
    QFile file(entryFilePath(it->fileNumber));
    if (!file.open(QIODevice::ReadOnly)) {
        remove(key);
        return std::nullopt;
    }
    return file.readAll();
}

void DiskCacheStorage::touch(const QString& key)
{
    auto it = index_.find(key);
    if (it == index_.end())
        return;
    // Written with the next save; a read alone does not schedule one.
    const quint64 now = controller_->now();
    it->storeTime = now;
    controller_->touch(key, now);
}

void DiskCacheStorage::onExpired(const QString& key)
{
    auto it = index_.find(key);
    if (it == index_.end())
        return;
    QFile::remove(entryFilePath(it->fileNumber));
    index_.erase(it);
    scheduleSave();
}

void DiskCacheStorage::scheduleSave()
{
    if (!saveTimer_.isActive())
        saveTimer_.start();
}

void DiskCacheStorage::setSaveDelay(int ms)
{
    saveTimer_.setInterval(ms);
}

bool DiskCacheStorage::save()
{
    if (!usable_)
        return false;
    // Written aside and renamed over the old index, so a crash mid-save keeps the previous one.
    QSaveFile file(indexFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(streamVersion);
    out << header_.version << header_.lastFileNumber;
    // The stream form of a QMap: the count, then the records from the last key to the first.
    out << quint32(index_.size());
    auto it = index_.cend();
    while (it != index_.cbegin()) {
        --it;
        out << it.key() << entryFilePath(it->fileNumber) << it->storeTime << it->lifetime;
    }
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return duzi::utils::commitWhole(file);
}

} // namespace duzi::cache
