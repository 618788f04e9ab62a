#include "ui/rooms/menus/BaseMenuWidget.h"

#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/base/DropShadow.h"
#include "diduda/base/Translucency.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/devices/DevicesMenuButton.h"
#include "ui/style/MenuMetrics.h"

#include <QPainter>
#include <QVBoxLayout>

namespace ui::rooms {

namespace {

// The fixed-size mode sets the window to the layout's wish, which a long entry (a device's name)
// would widen past the menu's cap: the wish is capped instead, and the rows share the capped width.
class WidthCappedLayout : public QVBoxLayout
{
public:
    using QVBoxLayout::QVBoxLayout;

    QSize sizeHint() const override { return capped(QVBoxLayout::sizeHint()); }
    QSize minimumSize() const override { return capped(QVBoxLayout::minimumSize()); }

private:
    static QSize capped(QSize size)
    {
        size.setWidth(qMin(size.width(), ui::style::menuMaximumWidth()));
        return size;
    }
};

} // namespace

class BaseMenuWidgetPrivate
{
public:
    QVBoxLayout* layout = nullptr;
    diduda::base::DropShadow shadow;
    bool translucent = true;
};

BaseMenuWidget::BaseMenuWidget(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , d(std::make_unique<BaseMenuWidgetPrivate>())
{
    diduda::base::applyWindowTranslucency(this);
    d->translucent = diduda::base::windowsDrawOwnShadows();
    setAttribute(Qt::WA_DeleteOnClose);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setMaximumWidth(ui::style::menuMaximumWidth());
    d->shadow.setSize(helpers::dpiScaledX(2));
    d->shadow.setColor(QColor(0, 0, 0, 80));
    d->layout = new WidthCappedLayout(this);
    d->layout->setSpacing(0);
    // The shadow's room; an opaque window keeps one pixel for a border line instead.
    auto margins = [](bool seeThrough) {
        return seeThrough ? helpers::dpiScaledMargins(QMargins(5, 4, 5, 6)) : QMargins(1, 1, 1, 1);
    };
    d->layout->setContentsMargins(margins(d->translucent));
    // The menu follows its content's size, as rows come and go, up to the width cap.
    d->layout->setSizeConstraint(QLayout::SetFixedSize);
    diduda::base::followWindowTranslucency(this, [this, margins](bool) {
        d->translucent = diduda::base::windowsDrawOwnShadows();
        d->layout->setContentsMargins(margins(d->translucent));
        update();
    });
}

BaseMenuWidget::~BaseMenuWidget() = default;

QVBoxLayout* BaseMenuWidget::menuLayout() const
{
    return d->layout;
}

void BaseMenuWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!d->translucent) {
        // Square: rounded corners would leave black ones behind.
        painter.fillRect(rect(), diduda::base::opaqueWindowEdgeColor());
        painter.fillRect(rect().marginsRemoved(d->layout->contentsMargins()), Qt::white);
        return;
    }
    const QRect panel = rect().marginsRemoved(d->layout->contentsMargins());
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(rect(), Qt::black);
    painter.setCompositionMode(mode);
    // Over the whole window: the margins around the panel are what is left of it to see.
    d->shadow.paint(&painter, rect());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(panel, helpers::dpiScaledXF(4), helpers::dpiScaledYF(4), Qt::AbsoluteSize);
}

DevicesMenuButton* createDevicesMenuButton()
{
    return new DevicesMenuButton();
}

DevicesMenuButton* createCheckableDevicesMenuButton()
{
    auto* button = new DevicesMenuButton();
    button->setCheckable(true);
    return button;
}

diduda::Separator* createMenuSeparator()
{
    auto* separator = new diduda::Separator();
    separator->setFixedHeight(helpers::dpiScaledY(1));
    separator->setColor(QColor(0, 0, 0, 17));
    return separator;
}

diduda::PlainText* createMenuSectionTitle()
{
    auto* title = new diduda::PlainText();
    title->setFixedHeight(helpers::dpiScaledY(33));
    title->setTextColor(QColor(0, 0, 0, 140));
    title->setAlignment(Qt::AlignVCenter);
    title->setFont(robotoMediumFontPx(helpers::dpiScaledY(14)));
    return title;
}

} // namespace ui::rooms
