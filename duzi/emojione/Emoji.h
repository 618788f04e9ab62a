#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QPixmap;
class QSize;

namespace duzi::emojione {

class EmojiPrivate;

// One catalogue entry. Owned by the catalogue; pointers to it stay valid for its lifetime.
class Emoji
{
public:
    struct Fields
    {
        QString name;
        QString unicode;
        QString text;
        QString category;
        QString fileName;
        QStringList aliasesAscii;
        QStringList keywords;
        qint32 order = 0;
        QString imageFolder; // resource folder holding fileName, ending in "/"
    };

    explicit Emoji(Fields fields);
    ~Emoji();
    Emoji(const Emoji&) = delete;
    Emoji& operator=(const Emoji&) = delete;

    QString name() const;
    QString unicode() const;
    QString text() const;
    QString category() const;
    QString fileName() const;
    QStringList aliasesAscii() const;
    QStringList keywords() const;
    qint32 order() const;
    QString imagePath() const;

    // The pictures render SVG, so they come with the duzi_gui library (EmojiPixmap.cpp).
    // The picture at a logical size, rendered afresh at the application's device pixel ratio.
    QPixmap pixmap(const QSize& size) const;
    // The same at a given ratio: the pixmap has qRound(size * ratio) pixels and that ratio set.
    QPixmap pixmap(const QSize& size, qreal ratio) const;

private:
    std::unique_ptr<EmojiPrivate> d;
};

} // namespace duzi::emojione
