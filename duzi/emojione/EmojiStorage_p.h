#pragma once

#include "duzi/emojione/EmojiTab.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

namespace duzi::emojione {

class Emoji;
class EmojiStorage;

class EmojiStoragePrivate
{
public:
    EmojiStoragePrivate(EmojiStorage* q, const QString& root);
    ~EmojiStoragePrivate();

    // The catalogue is read at the first question: nothing before sign-in asks.
    void load();
    void loadTabs();
    void loadEmojis();
    std::unique_ptr<Emoji> buildEmoji(const QJsonObject& object) const;

    EmojiStorage* q;
    QString root;
    bool loaded = false;
    QVector<EmojiTab> tabs;
    QMap<QString, QList<Emoji*>> byCategory; // owns the emoji
    QMap<QString, Emoji*> byText;
    QMap<QString, Emoji*> byAsciiAlias;
};

} // namespace duzi::emojione
