#include "duzi/emojione/Emoji.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace duzi::emojione {

namespace {

// Read once, on the first rendering; later screen changes do not affect emoji pictures.
qreal applicationRatio()
{
    static const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return ratio;
}

}  // namespace

Emoji::Emoji(Fields fields) : d(std::make_unique<Fields>(std::move(fields))) {}

Emoji::~Emoji() = default;

QString Emoji::name() const { return d->name; }
QString Emoji::unicode() const { return d->unicode; }
QString Emoji::text() const { return d->text; }
QString Emoji::category() const { return d->category; }
QString Emoji::fileName() const { return d->fileName; }
QStringList Emoji::aliasesAscii() const { return d->aliasesAscii; }
QStringList Emoji::keywords() const { return d->keywords; }
qint32 Emoji::order() const { return d->order; }
QString Emoji::imagePath() const { return d->imageFolder + d->fileName; }

QPixmap Emoji::pixmap(const QSize& size) const
{
    return pixmap(size, applicationRatio());
}

QPixmap Emoji::pixmap(const QSize& size, qreal ratio) const
{
    QPixmap result(qRound(size.width() * ratio), qRound(size.height() * ratio));
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QSvgRenderer renderer(imagePath());
    if (renderer.isValid() && !result.isNull()) {
        QPainter painter(&result);
        renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    }
    return result;
}

}  // namespace duzi::emojione
