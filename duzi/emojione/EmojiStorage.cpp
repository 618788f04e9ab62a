/*
 * Builds the emoji catalogue from two JSON files and answers lookups by tab, text, code points and
 * ASCII alias. The public methods reach load() before they touch the data, so reading happens at
 * the first question and not in the constructor. Tabs and emojis are loaded independently and
 * joined by category name when a tab is asked for. The returned pointers belong to the storage and
 * must not be deleted or outlive it.
 */
#include "duzi/emojione/EmojiStorage.h"

#include "duzi/emojione/EmojiStorage_p.h"

#include "duzi/emojione/CodePoints.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/FileManager.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>

namespace duzi::emojione {

namespace {

const QString defaultRoot = QStringLiteral(":/emoji/");

// Yields an empty object when the file cannot be opened, does not parse or holds no object at the
// top, so loading ends with an empty list and no error.
QJsonObject readObject(const FileManager& files, const QString& name)
{
    const std::unique_ptr<QFile> file = files.file(name);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray bytes = file->readAll();
    file->close();
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    return doc.object();
}

// A value that is not an array gives an empty list, and elements that are not strings are skipped.
QStringList strings(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& v : value.toArray())
        if (v.isString())
            out << v.toString();
    return out;
}

// The stable sort keeps emojis of equal order in the sequence they arrived in.
void sortByOrder(QList<Emoji*>& list)
{
    std::stable_sort(
        list.begin(), list.end(), [](const Emoji* a, const Emoji* b) { return a->order() < b->order(); });
}

} // namespace

EmojiStoragePrivate::EmojiStoragePrivate(EmojiStorage* q, const QString& root)
    : q(q)
    , root(root)
{
}

// The category lists own the emojis, each being appended exactly once. The text and alias indexes
// hold the same pointers, so deleting through them as well would free an emoji twice.
EmojiStoragePrivate::~EmojiStoragePrivate()
{
    for (const QList<Emoji*>& list : byCategory)
        qDeleteAll(list);
}

void EmojiStoragePrivate::loadTabs()
{
    const QJsonObject mapping = readObject(FileManager(root), QStringLiteral("mapping.json"));
    for (auto it = mapping.begin(); it != mapping.end(); ++it) {
        if (!it.value().isObject())
            continue;
        // The member's key becomes the tab's name. The order has to be a JSON number; anything
        // else counts as 0.
        const QJsonObject tab = it.value().toObject();
        tabs.append({ it.key(), strings(tab.value(QLatin1String("emojione_categories"))),
            tab.value(QLatin1String("tab_order")).toInt() });
    }
    // QJsonObject iterates in key order, so tabs with the same order end up sorted by name.
    std::stable_sort(tabs.begin(), tabs.end(),
        [](const EmojiTab& a, const EmojiTab& b) { return a.tabOrder < b.tabOrder; });
}

void EmojiStoragePrivate::loadEmojis()
{
    const QJsonObject list = readObject(FileManager(root), QStringLiteral("emoji.json"));
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!it.value().isObject())
            continue;
        std::unique_ptr<Emoji> built = buildEmoji(it.value().toObject());
        if (!built)
            continue;
        // Ownership moves to the category list on the next line; an entry rejected by buildEmoji()
        // reaches none of the containers. If two entries share a text or alias, a lookup finds the
        // one read later.
        Emoji* emoji = built.release();
        byCategory[emoji->category()].append(emoji);
        // An entry whose code cannot be turned into characters stays in its category but is
        // never matched by text: the empty text is no emoji.
        if (!emoji->text().isEmpty())
            byText.insert(emoji->text(), emoji);
        for (const QString& alias : emoji->aliasesAscii())
            byAsciiAlias.insert(alias, emoji);
    }
}

void EmojiStoragePrivate::load()
{
    if (loaded)
        return;
    // Set before reading and never cleared, so a failed load is not retried and the catalogue
    // stays empty.
    loaded = true;
    loadTabs();
    loadEmojis();
}

// Returns null for an empty object or when the picture does not exist, which leaves the emoji out
// of the catalogue altogether.
std::unique_ptr<Emoji> EmojiStoragePrivate::buildEmoji(const QJsonObject& object) const
{
    if (object.isEmpty())
        return nullptr;
    Emoji::Fields f;
    f.unicode = object.value(QLatin1String("unicode")).toString();
    f.text = codePointsToText(f.unicode);
    f.name = object.value(QLatin1String("name")).toString();
    f.category = object.value(QLatin1String("category")).toString();
    // Expects a string such as "12"; a JSON number would turn into an empty string here and give
    // order 0.
    f.order = object.value(QLatin1String("emoji_order")).toString().toInt(nullptr, 10);
    // The picture's name comes from the lower-cased code: "1F600" looks for "1f600.svg", while the
    // unicode field keeps its spelling.
    f.fileName = f.unicode.toLower() + QLatin1String(".svg");
    f.aliasesAscii = strings(object.value(QLatin1String("aliases_ascii")));
    f.keywords = strings(object.value(QLatin1String("keywords")));
    f.imageFolder = FileManager(root).fullPath(QStringLiteral("assets/svg")) + QLatin1Char('/');
    if (!QFile::exists(f.imageFolder + f.fileName)) {
        qDebug().noquote() << "Emoji picture missing:" << f.fileName;
        return nullptr;
    }
    return std::make_unique<Emoji>(std::move(f));
}

EmojiStorage::EmojiStorage()
    : EmojiStorage(defaultRoot)
{
}

EmojiStorage::EmojiStorage(const QString& root)
    : d(std::make_unique<EmojiStoragePrivate>(this, root))
{
}

EmojiStorage::~EmojiStorage() = default;

int EmojiStorage::tabCount() const
{
    d->load();
    return d->tabs.size();
}

QString EmojiStorage::tabName(int tabIndex) const
{
    d->load();
    if (tabIndex < 0 || tabIndex >= d->tabs.size())
        return {};
    return d->tabs.at(tabIndex).name;
}

// Joins the tab's categories and then sorts across them: orders 3 and 9 from one category and 5
// from another come out as 3, 5, 9. A category without emojis adds nothing, and an index out of
// range gives an empty list.
QList<Emoji*> EmojiStorage::emojisOfTab(int tabIndex) const
{
    d->load();
    QList<Emoji*> result;
    if (tabIndex < 0 || tabIndex >= d->tabs.size())
        return result;
    for (const QString& category : d->tabs.at(tabIndex).categories) {
        const auto it = d->byCategory.constFind(category);
        if (it != d->byCategory.constEnd())
            result += it.value();
    }
    sortByOrder(result);
    return result;
}

Emoji* EmojiStorage::emojiByText(const QString& text) const
{
    d->load();
    if (text.isEmpty())
        return nullptr;
    return d->byText.value(text, nullptr);
}

Emoji* EmojiStorage::emojiByUnicode(const QString& codePoints) const
{
    // A malformed code converts to an empty text, for which emojiByText() returns null.
    return emojiByText(codePointsToText(codePoints));
}

Emoji* EmojiStorage::emojiByAsciiAlias(const QString& alias) const
{
    d->load();
    return d->byAsciiAlias.value(alias, nullptr);
}

// Unknown texts are dropped and repeated ones kept, so positions in the result need not match
// those in texts. Without the flag, the emojis follow the order of texts.
QList<Emoji*> EmojiStorage::emojisByTexts(const QVector<QString>& texts, bool sortByOrderFlag) const
{
    QList<Emoji*> result;
    for (const QString& text : texts)
        if (Emoji* emoji = emojiByText(text))
            result.append(emoji);
    if (sortByOrderFlag)
        sortByOrder(result);
    return result;
}

// Leaves out emojis whose code gave no text, though emojisOfTab() can still return them.
QStringList EmojiStorage::allTexts() const
{
    d->load();
    return d->byText.keys();
}

QStringList EmojiStorage::allAsciiAliases() const
{
    d->load();
    return d->byAsciiAlias.keys();
}

} // namespace duzi::emojione
