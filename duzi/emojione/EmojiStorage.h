#pragma once

#include "duzi/emojione/EmojiTab.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace duzi::emojione {

class Emoji;
class EmojiStoragePrivate;

// The emoji catalogue: loaded once from the compiled-in resources at the first question, read-only
// afterwards.
// Not thread-safe; build and use it on the GUI thread.
class EmojiStorage
{
public:
    // Loads ":/emoji/mapping.json", ":/emoji/emoji.json" and checks the pictures under
    // ":/emoji/assets/svg/".
    EmojiStorage();
    // The same layout under another root folder (ending in "/").
    explicit EmojiStorage(const QString& root);
    ~EmojiStorage();
    EmojiStorage(const EmojiStorage&) = delete;
    EmojiStorage& operator=(const EmojiStorage&) = delete;

    int tabCount() const;
    QString tabName(int tabIndex) const;
    QList<Emoji*> emojisOfTab(int tabIndex) const;

    Emoji* emojiByText(const QString& text) const;
    Emoji* emojiByUnicode(const QString& codePoints) const;
    Emoji* emojiByAsciiAlias(const QString& alias) const;
    QList<Emoji*> emojisByTexts(const QVector<QString>& texts, bool sortByOrder) const;

    QStringList allTexts() const;
    QStringList allAsciiAliases() const;

private:
    std::unique_ptr<EmojiStoragePrivate> d;
};

} // namespace duzi::emojione
