/*
 * Builds two controls: a text row that can be clicked or triggered from the keyboard, and a
 * checkable picture tile. The row sends its notifier and its key handler into one clicked signal,
 * so a listener need not know which input was used. The tile scales its picture once, at
 * construction; from then on its checked state decides whether a ring is painted.
 */
#include "ui/settings/AppearanceControls.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsPageKit.h"
#include "ui/widgets/ClickNotifier.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::settings {

class MyTextColorClickableWidgetPrivate : public QObject
{
public:
    MyTextColorClickableWidget* q = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* colorName = nullptr;
};

MyTextColorClickableWidget::MyTextColorClickableWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MyTextColorClickableWidgetPrivate>())
{
    d->q = this;
    const QString accessible = QCoreApplication::translate("General", "Select My Text Color");
    setAccessibleName(accessible);
    setAccessibleDescription(accessible);
    setFixedHeight(helpers::dpiScaledY(20));
    setCursor(Qt::PointingHandCursor);
    const QFont font = robotoNormalFontPx(helpers::dpiScaledY(16));
    d->title = new diduda::PlainText(this);
    d->title->setFont(font);
    d->title->setTextColor(QColor(0x1A, 0x1D, 0x1F));
    d->title->setAlignment(Qt::AlignVCenter);
    d->colorName = new diduda::PlainText(this);
    d->colorName->setFont(font);
    d->colorName->setTextColor(QColor(26, 29, 31, 165));
    d->colorName->setAlignment(Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->title);
    layout->addStretch();
    layout->addWidget(d->colorName);
    auto* notifier = new widgets::ClickNotifier(this);
    connect(notifier, &widgets::ClickNotifier::clicked, this, &MyTextColorClickableWidget::clicked);
    // Opened from the keys as well: Tab to it, then Space or Return.
    setFocusPolicy(Qt::TabFocus);
    showFocusRingFromKeys(this);
}

// The activation keys return before the base call, so the event stays accepted and goes no
// further. Other keys reach QWidget, which by default ignores them and so lets the parent handle
// them.
void MyTextColorClickableWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Defined here because unique_ptr needs the complete private type to delete it, and the header
// only declares that type.
MyTextColorClickableWidget::~MyTextColorClickableWidget() = default;

void MyTextColorClickableWidget::setTitle(const QString& title)
{
    d->title->setText(title);
}

void MyTextColorClickableWidget::setColorName(const QString& name)
{
    d->colorName->setText(name);
}

QString MyTextColorClickableWidget::colorName() const
{
    return d->colorName->text();
}

// Made a QObject child of the button, so Qt deletes it with the button and the raw pointer in the
// header needs no delete.
class PictureRadioButtonPrivate : public QObject
{
public:
    explicit PictureRadioButtonPrivate(PictureRadioButton* owner)
        : QObject(owner)
        , owner(owner)
    {
    }

    QPixmap picture;
    widgets::PixmapWidget* pictureWidget = nullptr;
    PictureRadioButton* owner;
};

PictureRadioButton::PictureRadioButton(QWidget* parent, const QPixmap& picture)
    : diduda::BaseButton(parent)
    , d(new PictureRadioButtonPrivate(this))
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(helpers::dpiScaledSize(QSize(257, 148)));
    d->picture = picture;
    // The picture fills the tile less a margin of 6 on each side: 257 - 12 = 245 and 148 - 12 =
    // 136. It is scaled in device pixels and then tagged with the ratio, so at ratio 2 a pixmap of
    // 490 by 272 pixels still takes up 245 by 136.
    QPixmap scaled = d->picture.scaled(helpers::toDevicePixels(helpers::dpiScaledSize(QSize(245, 136))),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(helpers::devicePixelRatio());
    d->pictureWidget = new widgets::PixmapWidget(scaled, this);
    d->pictureWidget->setCursor(Qt::PointingHandCursor);
    d->picture = QPixmap();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(6, 6, 6, 6)));
    layout->setSpacing(0);
    layout->addWidget(d->pictureWidget, 0, Qt::AlignHCenter);
    // paintEvent reads the checked state, so a toggle has to ask for a repaint.
    connect(this, &diduda::BaseButton::toggled, this, qOverload<>(&QWidget::update));
}

PictureRadioButton::~PictureRadioButton() = default;

void PictureRadioButton::paintEvent(QPaintEvent* event)
{
    // The ring is what remains of a blue rounded rectangle once a white one, inset by 3, is drawn
    // over it. Unscaled, the white one starts at 3,3 and measures 251 by 142. The picture starts
    // at 6, which leaves a white gap of 3 inside the ring.
    if (isCheckable() && isChecked()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const int w = helpers::dpiScaledX(257);
        const int h = helpers::dpiScaledY(148);
        const int ring = helpers::dpiScaledX(3);
        painter.setBrush(QColor(QStringLiteral("#1795D2")));
        painter.drawRoundedRect(QRect(0, 0, w, h), helpers::dpiScaledX(7), helpers::dpiScaledY(7));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(
            QRect(ring, helpers::dpiScaledY(3), w - 2 * ring, h - 2 * helpers::dpiScaledY(3)),
            helpers::dpiScaledX(5), helpers::dpiScaledY(5));
    }
    diduda::BaseButton::paintEvent(event);
}

} // namespace ui::settings
