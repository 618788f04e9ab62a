/*
 * Shows a user name through an inner widget that is either plain text or a tier's name plate. The
 * outer widget keeps the text, height, font, colour, flags and tier in its private part, so that
 * an inner widget can be thrown away and built again. Setters store the value first and then pass
 * it on to the inner widget that can use it. A new tier or a change in the assets repository leads
 * to replaceInnerWidget, which chooses the variant afresh.
 */
#include "ui/widgets/UsernameWidget.h"

#include "core/Core.h"
#include "diduda/CustomToolTipPainter.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/BigSpenderUsernameWidget.h"
#include "ui/widgets/ClickNotifier.h"
#include "ui/widgets/StandardUsernameWidget.h"
#include "ui/widgets/UsernameWidget_p.h"

#include <QHBoxLayout>

namespace ui::widgets {

namespace {

brevont::domain::BigSpenderAssetsRepository* bigSpenderRepository()
{
    const core::Core* core = core::Core::instance();
    return core ? core->bigSpenderAssetsRepository() : nullptr;
}

} // namespace

UsernameWidgetPrivate::UsernameWidgetPrivate(UsernameWidget* q)
    : QObject(q)
    , textHeight(helpers::dpiScaledY(20))
    , q(q)
{
}

// Only adds a widget: an earlier one must already be out of the layout, as replaceInnerWidget sees
// to. The layout must exist by now.
void UsernameWidgetPrivate::rebuildInnerWidget()
{
    auto* layout = q->layout();
    brevont::domain::BigSpenderAssetsRepository* repository = bigSpenderRepository();
    // A default tier means no plate. With a real tier the plain variant stands in until the
    // repository is loaded and has assets for that tier.
    if (bigSpenderTier != brevont::domain::BigSpenderTier() && repository && repository->isLoaded()
        && repository->assets(bigSpenderTier)) {
        innerWidget = new BigSpenderUsernameWidget(bigSpenderTier, textHeight, q);
        layout->addWidget(innerWidget);
        showingBigSpenderVariant = true;
    } else {
        auto* standard = new StandardUsernameWidget(q);
        innerWidget = standard;
        layout->addWidget(standard);
        standard->applyFontAndColor(font, color);
        showingBigSpenderVariant = false;
    }
    innerWidget->show();
    q->updateGeometry();
}

void UsernameWidgetPrivate::replaceInnerWidget()
{
    if (innerWidget) {
        q->layout()->removeWidget(innerWidget);
        innerWidget->hide();
        // Deletion waits for the event loop, so the old widget is taken out of the layout and
        // hidden first; otherwise both names would show for a moment.
        innerWidget->deleteLater();
    }
    rebuildInnerWidget();
    innerWidget->setUsername(text);
    innerWidget->setTextInteractionFlags(textInteractionFlags);
}

void UsernameWidgetPrivate::onAssetsChanged()
{
    // A plain name without a tier does not depend on the assets, so it keeps its widget.
    if (bigSpenderTier == brevont::domain::BigSpenderTier())
        return;
    replaceInnerWidget();
}

UsernameWidget::UsernameWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<UsernameWidgetPrivate>(this))
{
    if (brevont::domain::BigSpenderAssetsRepository* repository = bigSpenderRepository()) {
        // The private object is the receiver, so the connection ends with it.
        connect(repository, &brevont::domain::BigSpenderAssetsRepository::changed, d.get(),
            &UsernameWidgetPrivate::onAssetsChanged);
    }
    auto* clicks = new ClickNotifier(this);
    connect(clicks, &ClickNotifier::clicked, this, &UsernameWidget::clicked);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Needs the layout made just above, since the rebuild adds to q->layout().
    d->rebuildInnerWidget();
    diduda::CustomToolTipPainter::install(this);
}

UsernameWidget::~UsernameWidget()
{
    // The private part is a child QObject as well: release it before QObject deletes children.
    d.reset();
}

QString UsernameWidget::username() const
{
    return d->text;
}

void UsernameWidget::setUsername(const QString& text)
{
    d->text = text;
    if (d->innerWidget)
        d->innerWidget->setUsername(text);
    updateGeometry();
}

int UsernameWidget::textHeight() const
{
    return d->textHeight;
}

void UsernameWidget::setTextHeight(int height)
{
    d->textHeight = height;
    if (d->innerWidget)
        d->innerWidget->setTextHeight(height);
    updateGeometry();
}

void UsernameWidget::setFontAndColor(const QFont& font, const QColor& color)
{
    d->font = font;
    d->color = color;
    // The cast gives null while a plate shows; the stored pair is then applied when a plain widget
    // is next built.
    if (auto* standard = qobject_cast<StandardUsernameWidget*>(d->innerWidget.data()))
        standard->applyFontAndColor(font, color);
    updateGeometry();
}

std::pair<QFont, QColor> UsernameWidget::font() const
{
    return { d->font, d->color };
}

Qt::TextInteractionFlags UsernameWidget::textInteractionFlags() const
{
    return d->textInteractionFlags;
}

void UsernameWidget::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    d->textInteractionFlags = flags;
    if (d->innerWidget)
        d->innerWidget->setTextInteractionFlags(flags);
}

void UsernameWidget::setSelectable(bool selectable)
{
    Qt::TextInteractionFlags flags = d->textInteractionFlags;
    // Changes just the mouse selection bit: link flags, for example, stay as they were.
    flags.setFlag(Qt::TextSelectableByMouse, selectable);
    setTextInteractionFlags(flags);
}

brevont::domain::BigSpenderTier UsernameWidget::bigSpenderTier() const
{
    return d->bigSpenderTier;
}

void UsernameWidget::setBigSpenderTier(brevont::domain::BigSpenderTier tier)
{
    d->bigSpenderTier = tier;
    d->replaceInnerWidget();
}

bool UsernameWidget::isBigSpender() const
{
    // Tells which variant is on screen, not whether a tier is set: a tier whose assets are not
    // loaded gives false.
    return d->showingBigSpenderVariant;
}

void UsernameWidget::clearSelection()
{
    if (d->innerWidget)
        d->innerWidget->clearSelection();
}

BaseUsernameWidget* UsernameWidget::innerWidget() const
{
    // The pointer is good only until the next tier or asset change, which replaces the widget.
    return d->innerWidget;
}

QSize UsernameWidget::sizeHint() const
{
    return d->innerWidget ? d->innerWidget->sizeHint() : QSize();
}

QSize UsernameWidget::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace ui::widgets
