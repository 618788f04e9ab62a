#include "ui/rooms/webcam/AutoPublishWidget.h"
#include "ui/rooms/webcam/AutoPublishWidget_p.h"

#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/DropShadow.h"
#include "diduda/base/Translucency.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

QString autoStartText(const char* text)
{
    return QCoreApplication::translate("AutoStartWebcamMessage", text);
}

diduda::PlainText* autoStartLabel(const QFont& font, const QColor& color, int maximumWidth, QWidget* parent)
{
    auto* label = new diduda::PlainText(parent);
    label->setFont(font);
    label->setTextColor(color);
    if (maximumWidth > 0) {
        label->setMaximumWidth(dpiScaledX(maximumWidth));
        label->setWordWrap(true);
    }
    return label;
}

// The user's current choice: the stored setting, else the service's default; checked without a session.
bool currentAutoPublishChoice()
{
    core::Core* services = core::Core::instance();
    core::MyUserInfo* me = services ? services->myUserInfo() : nullptr;
    return me ? me->autoPublishWebcamInRoom() : true;
}

} // namespace

AutoPublishWidgetPrivate::AutoPublishWidgetPrivate()
    : shadow(std::make_unique<diduda::base::DropShadow>())
{
}

AutoPublishWidgetPrivate::~AutoPublishWidgetPrivate() = default;

void AutoPublishWidgetPrivate::retranslate()
{
    heading->setText(autoStartText(QT_TRANSLATE_NOOP("AutoStartWebcamMessage", "Smile!")));
    subheading->setText(autoStartText(QT_TRANSLATE_NOOP("AutoStartWebcamMessage", "Members on webcam get many more messages and Virtual Gifts!")));
    body->setText(autoStartText(QT_TRANSLATE_NOOP("AutoStartWebcamMessage", "Your Webcam will automatically turn on when you join a chat room. Our "
                                "members love to see a friendly face, it's more fun!")));
    autoStartOption->setText(autoStartText(QT_TRANSLATE_NOOP("AutoStartWebcamMessage", "Auto start my Webcam")));
    okButton->setText(QCoreApplication::translate("General", "Ok"));
}

AutoPublishWidget::AutoPublishWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AutoPublishWidgetPrivate>())
{
    d->heading = autoStartLabel(robotoNormalFontPt(21), Qt::white, 0, this);
    d->subheading = autoStartLabel(robotoNormalFontPt(10), Qt::white, 198, this);
    d->body = autoStartLabel(robotoLightFontPt(10), Qt::black, 383, this);

    d->autoStartOption = new diduda::CheckBox(this);
    d->autoStartOption->setCheckable(true);
    d->autoStartOption->setChecked(true);
    d->autoStartOption->setFont(robotoLightFontPt(10));
    d->autoStartOption->setTextColor(Qt::black);

    d->okButton = new diduda::FlatButton(this);
    d->okButton->setFixedSize(helpers::dpiScaledSize(QSize(75, 23)));
    d->okButton->setBorderRadius(dpiScaledY(11));
    d->okButton->setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#5AB9FB")), QColor(QStringLiteral("#71C5FF")),
            QColor(QStringLiteral("#51B0F2")), QColor(QStringLiteral("#5AB9FB"))));
    d->okButton->setTextColors(diduda::StateColors(Qt::white));
    d->okButton->setBorderVisible(false);
    d->okButton->setFont(robotoNormalFontPt(10));
    d->okButton->setContentAlignment(Qt::AlignCenter);

    d->headerPicture
        = cachedSvgPixmap(QStringLiteral(":/resources/images/common/room_autostart_webcam_background.svg"),
            helpers::dpiScaledSize(QSize(439, 107)), Qt::transparent);
    d->shadow->setSize(dpiScaledX(3));
    d->shadow->setColor(QColor(0, 0, 0, 150));
    // The card floats in a window of its own: where that window cannot be see-through, or the compositing
    // manager shadows it, it draws no shadow.
    d->translucent = diduda::base::windowsDrawOwnShadows();
    d->shadowMargins = d->translucent ? helpers::dpiScaledMargins(QMargins(6, 4, 6, 8)) : QMargins();
    const QMargins& s = d->shadowMargins;

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->addWidget(d->autoStartOption);
    bottom->addStretch();
    bottom->addWidget(d->okButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(s.left() + dpiScaledX(28), s.top() + dpiScaledY(19),
        s.right() + dpiScaledX(28), s.bottom() + dpiScaledY(19));
    layout->setSpacing(dpiScaledY(3));
    layout->addWidget(d->heading);
    layout->addWidget(d->subheading);
    layout->addSpacing(dpiScaledY(50));
    layout->addWidget(d->body);
    layout->addStretch();
    layout->addLayout(bottom);
    setFixedSize(s.left() + s.right() + dpiScaledX(439), s.top() + s.bottom() + dpiScaledY(240));
    diduda::base::followWindowTranslucency(this, [this, layout](bool) {
        d->translucent = diduda::base::windowsDrawOwnShadows();
        d->shadowMargins = d->translucent ? helpers::dpiScaledMargins(QMargins(6, 4, 6, 8)) : QMargins();
        const QMargins& m = d->shadowMargins;
        layout->setContentsMargins(m.left() + dpiScaledX(28), m.top() + dpiScaledY(19), m.right() + dpiScaledX(28),
            m.bottom() + dpiScaledY(19));
        setFixedSize(m.left() + m.right() + dpiScaledX(439), m.top() + m.bottom() + dpiScaledY(240));
        update();
    });

    d->retranslate();
    d->autoStartOption->setChecked(currentAutoPublishChoice());

    connect(d->okButton, &diduda::BaseButton::clicked, this, &QWidget::close);
    connect(d->okButton, &diduda::BaseButton::clicked, this,
        [this] { emit okButtonClicked(d->autoStartOption->isChecked()); });
}

AutoPublishWidget::~AutoPublishWidget() = default;

void AutoPublishWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const QRect inner = rect().marginsRemoved(d->shadowMargins);
        painter.fillRect(inner, Qt::white);
        QRect header = inner;
        header.setHeight(qMin(inner.height(), dpiScaledY(107)));
        painter.drawPixmap(header, d->headerPicture);
        if (!d->translucent) {
            // No shadow of its own: a line keeps the white body apart from a white room beneath.
            painter.setPen(diduda::base::opaqueWindowEdgeColor());
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(inner.adjusted(0, 0, -1, -1));
        } else {
            QPainterPath band;
            band.setFillRule(Qt::OddEvenFill);
            band.addRect(rect());
            band.addRect(inner);
            painter.setClipPath(band);
            d->shadow->paint(&painter, rect());
        }
    }
    QWidget::paintEvent(event);
}

void AutoPublishWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
