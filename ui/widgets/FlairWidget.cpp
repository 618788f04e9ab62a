/*
 * Shows the picture that the flair manager supplies for a flair name. Changing the name or the
 * size starts a reload, which requests the icon and passes the answer, scaled for the screen, to
 * show for the next paint. Name and size are kept in the private object, and an answer is checked
 * against them when it arrives.
 */
#include "ui/widgets/FlairWidget.h"

#include "core/Core.h"
#include "core/gifts/FlairManager.h"
#include "diduda/CustomToolTipPainter.h"
#include "duzi/base/Reply.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>

namespace ui::widgets {

class FlairWidgetPrivate : public QObject
{
public:
    explicit FlairWidgetPrivate(FlairWidget* q)
        : q(q)
    {
    }

    // While a request is pending the previous picture stays; it is cleared at once only when the
    // name is empty or there is no flair manager.
    void reload()
    {
        if (name.isEmpty()) {
            show(QPixmap());
            return;
        }
        core::gifts::FlairManager* flairs = core::Core::instance() ? core::Core::instance()->flairManager() : nullptr;
        if (!flairs) {
            show(QPixmap());
            return;
        }
        // Copies for the callback, since the members may have changed by the time the answer
        // comes.
        const QString requested = name;
        const QSize requestedSize = size;
        flairs->requestIcon(requested, core::gifts::FlairManager::iconSizeFor(size))
            ->subscribe(this, [this, requested, requestedSize](duzi::base::Reply<QPixmap>* reply) {
                // A late answer for an earlier flair or size never replaces a newer one.
                if (requested != name || requestedSize != size)
                    return;
                const QPixmap answer = reply->hasValue() ? reply->value() : QPixmap();
                if (answer.isNull()) {
                    show(QPixmap());
                    return;
                }
                // Scaled to device pixels and then tagged with the ratio, so it stays sharp: at a
                // ratio of 2, a 20 x 20 widget gets 40 x 40 pixels drawn over 20 x 20.
                QPixmap scaled = answer.scaled(
                    helpers::toDevicePixels(size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                scaled.setDevicePixelRatio(helpers::devicePixelRatio());
                q->setFixedSize(size);
                show(scaled);
            });
    }

    void show(const QPixmap& shown)
    {
        picture = shown;
        q->update();
    }

    FlairWidget* q;
    QPixmap picture;
    QString name;
    QSize size = helpers::dpiScaledSize(QSize(20, 20));
};

FlairWidget::FlairWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<FlairWidgetPrivate>(this))
{
    setFixedSize(d->size);
    diduda::CustomToolTipPainter::install(this);
}

FlairWidget::~FlairWidget() = default;

void FlairWidget::setFlair(const QString& name)
{
    // Setting the same name again sends no new request, even if the last one brought no picture.
    if (name == d->name)
        return;
    d->name = name;
    d->reload();
}

QString FlairWidget::flair() const
{
    return d->name;
}

void FlairWidget::setFlairSize(const QSize& size)
{
    if (size == d->size)
        return;
    d->size = size;
    // The owner's layout sees the new size at once, not only when a picture arrives.
    setFixedSize(size);
    d->reload();
}

QPixmap FlairWidget::picture() const
{
    return d->picture;
}

void FlairWidget::paintEvent(QPaintEvent* event)
{
    if (!d->picture.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, d->picture);
    }
    QWidget::paintEvent(event);
}

} // namespace ui::widgets
