#pragma once

#include "duzi/parser/ParserFactory.h"

#include <QHash>
#include <QMap>
#include <QSize>
#include <QString>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace duzi::emojione {
class Emoji;
class EmojiStorage;
} // namespace duzi::emojione

namespace duzi::parser {

class Parser;
struct Sequence;

class ParserFactoryPrivate
{
public:
    QMap<int, std::shared_ptr<Sequence>> sequences;
    QMap<std::set<int>, std::shared_ptr<Parser>> parsers;
    duzi::emojione::EmojiStorage* catalogue = nullptr;
    EmojiRenderer renderer;
    mutable QHash<QString, duzi::emojione::Emoji*> emojiIndex;
    mutable bool emojiIndexed = false;
    struct HtmlKey
    {
        QString text;
        int width;
        int height;
        bool inlineImage;
        bool operator==(const HtmlKey& o) const
        {
            return width == o.width && height == o.height && inlineImage == o.inlineImage && text == o.text;
        }
    };
    friend uint qHash(const HtmlKey& key, uint seed = 0)
    {
        return qHash(key.text, seed) ^ uint(key.width * 31 + key.height * 7 + int(key.inlineImage));
    }
    QHash<HtmlKey, QString> emojiHtml;
    qsizetype emojiHtmlUnits = 0; // UTF-16 units held by emojiHtml

    // The emoji kind's keywords, in the order its parsers numbered them, in one buffer: a lookup
    // by position touches one cache line instead of a string header and its data.
    QString emojiChars;
    std::vector<int> emojiOffsets; // keyword i is emojiChars[emojiOffsets[i], emojiOffsets[i + 1])
    // HTML by keyword position, one table per picture form, likewise in one buffer.
    struct HtmlForm
    {
        QSize size;
        bool inlineImage = false;
        std::vector<std::pair<int, int>> spans; // (start, length) in chars; length -1: not rendered
        QString chars;
    };
    std::vector<HtmlForm> forms;
    qsizetype formUnits = 0; // UTF-16 units held by forms

    std::shared_ptr<Sequence> build(int kind) const;
};

} // namespace duzi::parser
