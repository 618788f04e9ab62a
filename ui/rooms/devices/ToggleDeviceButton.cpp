/*
 * Draws split buttons out of two flat halves that look like one rounded shape, and wires them
 * together. A state setter picks the left half's variant; when the left half's mode changes, a
 * callback gives the right half the same mode, and the right half swaps its arrow picture to suit.
 * Clicks on the halves come out as clicked and menuClicked without changing any state here, so the
 * owner has to call a setter afterwards. The factories at the end differ in icons, arrows and
 * palette, and return widgets without a parent.
 */
#include "ui/rooms/devices/ToggleDeviceButton.h"
#include "ui/rooms/devices/ToggleDeviceButton_p.h"

#include "diduda/CustomToolTipPainter.h"
#include "diduda/FlatButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QHBoxLayout>
#include <QPainter>

#include <functional>

namespace ui::rooms {

// The square left half: the device's icon, rounded on the left.
class LeftPartButton : public diduda::FlatButton
{
public:
    LeftPartButton(const QString& iconPath, const diduda::StateColors& stateColors, QWidget* parent)
        : diduda::FlatButton(parent)
        , colors(stateColors)
        , icon(new diduda::MultiStateImageWidget(iconPath, this))
    {
        setBackgroundColors(colors);
        setFixedSize(helpers::dpiScaledSize(QSize(36, 36)));
        setAnimationDuration(0);
        icon->setFixedSize(icon->sizeHint());
    }

    // The mode is reported when it differs from the last one seen, so a change of variant alone
    // does not disturb the right half. As lastMode starts at 0, a first update in mode 0 is not
    // reported either.
    void updateState(const diduda::ButtonState& state) override
    {
        icon->setState(state);
        const int mode = static_cast<int>(state.mode());
        if (mode != lastMode) {
            lastMode = mode;
            if (visualStateCallback)
                visualStateCallback(state.mode());
        }
        diduda::FlatButton::updateState(state);
    }

    diduda::StateColors colors;
    diduda::MultiStateImageWidget* icon;
    int lastMode = 0;
    // Empty until buildToggle sets it, and emptied again by the toggle's destructor, hence the
    // test before the call.
    std::function<void(const diduda::base::VisualState&)> visualStateCallback;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.color(state()));
        // The rectangle runs 8 units past the right edge, where the widget clips it, so the right
        // corners look square and meet the other half. At a scale of 1 the shape is 44 wide in a
        // 36 wide widget, and its right rounding falls in the hidden 8.
        painter.drawRoundedRect(
            rect().adjusted(0, 0, helpers::dpiScaledX(8), 0), helpers::dpiScaledX(8), helpers::dpiScaledY(8));
    }

    void resizeEvent(QResizeEvent* event) override
    {
        // The icon is not in a layout, so it is centred by hand on each resize: a 20 wide icon in
        // a 36 wide half goes to x = 8.
        icon->move((width() - icon->width()) / 2, (height() - icon->height()) / 2);
        diduda::FlatButton::resizeEvent(event);
    }
};

// The narrow right half: a small arrow, rounded on the right.
class RightPartButton : public diduda::FlatButton
{
public:
    RightPartButton(const QString& arrowPath, const QString& disabledPath,
        const diduda::StateColors& stateColors, QWidget* parent)
        : diduda::FlatButton(parent)
        , colors(stateColors)
        , normalArrowPath(arrowPath)
        , disabledArrowPath(disabledPath)
    {
        setBackgroundColors(colors);
        setFixedSize(helpers::dpiScaledSize(QSize(17, 36)));
        setAnimationDuration(0);
        renderArrow(normalArrowPath);
    }

    // Mode 3 is the one that takes the disabled arrow. The picture is rendered again on entering
    // or leaving that mode and at no other change: for modes 0, 1, 3, 3, 0 the first 3 loads the
    // disabled arrow, the second does nothing and the last 0 brings the normal one back.
    void updateState(const diduda::ButtonState& state) override
    {
        const int mode = static_cast<int>(state.mode());
        if (mode == 3 && lastMode != 3)
            renderArrow(disabledArrowPath);
        else if (mode != 3 && lastMode == 3)
            renderArrow(normalArrowPath);
        // Stored after the comparisons above, which need the previous mode.
        lastMode = mode;
        diduda::FlatButton::updateState(state);
        update();
    }

    diduda::StateColors colors;
    QPixmap arrow;
    QString normalArrowPath;
    QString disabledArrowPath;
    // The path of the picture now in arrow; toggleArrowKind compares it with disabledArrowPath.
    QString arrowPath;
    int lastMode = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.color(state()));
        // Mirror image of the left half: the shape starts 8 units before the left edge, so its
        // left corners are clipped away and the joint stays straight.
        painter.drawRoundedRect(rect().adjusted(-helpers::dpiScaledX(8), 0, 0, 0), helpers::dpiScaledX(8),
            helpers::dpiScaledY(8));
        // A pixmap reports its size in device pixels while width() and height() are logical, so
        // convert before centring or the arrow sits off centre on scaled screens.
        const QSize size = helpers::fromDevicePixels(arrow.size());
        painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, arrow);
    }

private:
    // Sets the path and the picture together, so that the two cannot disagree. Calling it does not
    // repaint; updateState does that.
    void renderArrow(const QString& path)
    {
        arrowPath = path;
        arrow = cachedSvgPixmap(path, helpers::dpiScaledSize(QSize(9, 6)), Qt::transparent);
    }
};

namespace {

// Common construction of both toggles: the halves side by side, the left half's mode mirrored on
// the right half.
template <typename Private>
void buildToggle(QWidget* toggle, Private* d, const QString& iconPath, const QString& arrowPath,
    const QString& disabledArrowPath, const diduda::StateColors& colors)
{
    // The width is the sum of the halves, 36 + 17 = 53, so a change to either half's size has to
    // be made here too.
    toggle->setFixedSize(helpers::dpiScaledSize(QSize(53, 36)));
    toggle->setContextMenuPolicy(Qt::CustomContextMenu);
    toggle->setCursor(Qt::PointingHandCursor);
    diduda::CustomToolTipPainter::install(toggle);
    d->leftPart = new LeftPartButton(iconPath, colors, toggle);
    // The callback looks up d->rightPart when it runs, since the right half does not exist yet at
    // this point and the pointer is still null. It passes the mode with a fixed 0, not the left
    // half's variant, so switching the device on or off does not reach the right half. The
    // mirroring goes one way: the right half's own mode is not sent back.
    d->leftPart->visualStateCallback = [d](const diduda::base::VisualState& mode) {
        if (RightPartButton* right = d->rightPart)
            right->setState(diduda::ButtonState(0, mode));
    };
    d->rightPart = new RightPartButton(arrowPath, disabledArrowPath, colors, toggle);
    // Right clicks reach the toggle's own context-menu request.
    d->leftPart->setContextMenuPolicy(Qt::NoContextMenu);
    d->rightPart->setContextMenuPolicy(Qt::NoContextMenu);
    // Both halves are reached by Tab as by the pointer, ringed when reached so.
    d->leftPart->setFocusPolicy(Qt::TabFocus);
    d->rightPart->setFocusPolicy(Qt::TabFocus);
    // No margins and no spacing, as a gap would show between the two straight edges.
    auto* layout = new QHBoxLayout(toggle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->leftPart);
    layout->addWidget(d->rightPart);
}

void setPartAccessibleName(QWidget* part, const QString& name)
{
    part->setAccessibleName(name);
    part->setAccessibleDescription(name);
}

const QString topArrow = QStringLiteral(":/resources/images/common/top_button_device_menu_icon_normal.svg");
const QString topArrowDisabled
    = QStringLiteral(":/resources/images/common/top_button_device_menu_icon_disabled.svg");
const QString bottomArrow
    = QStringLiteral(":/resources/images/common/bottom_button_device_menu_icon_normal.svg");
const QString bottomArrowDisabled
    = QStringLiteral(":/resources/images/common/bottom_button_device_menu_icon_disabled.svg");

// The same four colours go to variants 0 up to variants - 1, so a change of variant leaves the
// background as it was. The white has alpha 25, 51, 76 and 10 of 255, about 10, 20, 30 and 4
// percent, which lets the panel show through.
diduda::StateColors topPanelColors(int variants)
{
    diduda::StateColors colors;
    for (int variant = 0; variant < variants; ++variant)
        colors.setColors(variant, QColor(255, 255, 255, 25), QColor(255, 255, 255, 51),
            QColor(255, 255, 255, 76), QColor(255, 255, 255, 10));
    return colors;
}

// Two variants cover the 0 and 1 that setDeviceState can choose. The tint is dark and translucent,
// in contrast to the white one of the top panel.
diduda::StateColors privatePanelColors()
{
    diduda::StateColors colors;
    for (int variant = 0; variant < 2; ++variant)
        colors.setColors(variant, QColor(26, 29, 31, 17), QColor(26, 29, 31, 38), QColor(26, 29, 31, 51),
            QColor(26, 29, 31, 7));
    return colors;
}

// Returns the path without an extension, unlike the arrow constants above, which include .svg. The
// name must be Latin-1.
QString commonIcon(const char* name)
{
    return QStringLiteral(":/resources/images/common/") + QLatin1String(name);
}

} // namespace

// The private object has to exist before buildToggle, which stores the halves in it; the
// connections come last because they need both halves.
ToggleDeviceButton::ToggleDeviceButton(const QString& iconPath, const QString& arrowSvgPath,
    const QString& disabledArrowSvgPath, const diduda::StateColors& colors, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ToggleDeviceButtonPrivate>(this))
{
    buildToggle(this, d.get(), iconPath, arrowSvgPath, disabledArrowSvgPath, colors);
    connect(d->leftPart, &diduda::BaseButton::clicked, this, [this] { emit clicked(); });
    connect(d->rightPart, &diduda::BaseButton::clicked, this, [this] { emit menuClicked(); });
}

// The private object is freed when this body ends, but the halves are children and live until the
// QWidget base destructor deletes them. A mode change in between would run the callback on a freed
// object.
ToggleDeviceButton::~ToggleDeviceButton()
{
    // The left half's callback reads the right half: stop it before the halves go.
    d->leftPart->visualStateCallback = nullptr;
}

// Keeps the number as given but folds it to two variants: state 2 shows variant 1, and
// deviceState() still returns 2.
void ToggleDeviceButton::setDeviceState(int state)
{
    d->deviceState = state;
    d->leftPart->setVariant(state != 0 ? 1 : 0);
}

int ToggleDeviceButton::deviceState() const
{
    return d->deviceState;
}

void ToggleDeviceButton::setToggleAccessibleName(const QString& name)
{
    setPartAccessibleName(d->leftPart, name);
}

void ToggleDeviceButton::setMenuAccessibleName(const QString& name)
{
    setPartAccessibleName(d->rightPart, name);
}

QWidget* ToggleDeviceButton::leftPart() const
{
    return d->leftPart;
}

QWidget* ToggleDeviceButton::rightPart() const
{
    return d->rightPart;
}

// Needs six variants: 0 for off and 1 to 5 for the steps of setMicLevel.
ToggleMicButton::ToggleMicButton(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ToggleMicButtonPrivate>(this))
{
    buildToggle(
        this, d.get(), commonIcon("top_button_mic_icon"), topArrow, topArrowDisabled, topPanelColors(6));
    connect(d->leftPart, &diduda::BaseButton::clicked, this, [this] { emit clicked(); });
    connect(d->rightPart, &diduda::BaseButton::clicked, this, [this] { emit menuClicked(); });
}

ToggleMicButton::~ToggleMicButton()
{
    // As in ToggleDeviceButton, the callback's captured private object goes before the child
    // halves do.
    d->leftPart->visualStateCallback = nullptr;
}

// Switching on selects variant 1, the one for level 0, so a call while a higher level is showing
// drops the icon back until the next setMicLevel.
void ToggleMicButton::setMicOn(bool on)
{
    d->leftPart->setVariant(on ? 1 : 0);
}

void ToggleMicButton::setMicLevel(double level)
{
    int variant = 5;
    if (level == 0)
        variant = 1;
    else if (level <= 0.3)
        variant = 2;
    else if (level <= 0.7)
        variant = 3;
    else if (level <= 0.9)
        variant = 4;
    d->leftPart->setVariant(variant);
}

// Off is read from the variant itself; there is no separate flag to keep in step.
bool ToggleMicButton::isMicOff() const
{
    return d->leftPart->variant() == 0;
}

void ToggleMicButton::setToggleAccessibleName(const QString& name)
{
    setPartAccessibleName(d->leftPart, name);
}

void ToggleMicButton::setMenuAccessibleName(const QString& name)
{
    setPartAccessibleName(d->rightPart, name);
}

QWidget* ToggleMicButton::leftPart() const
{
    return d->leftPart;
}

QWidget* ToggleMicButton::rightPart() const
{
    return d->rightPart;
}

// The result has no parent, so the caller owns it until it is placed in a widget tree.
ToggleDeviceButton* createTopCameraToggleButton()
{
    return new ToggleDeviceButton(
        commonIcon("top_button_camera_icon"), topArrow, topArrowDisabled, topPanelColors(2));
}

ToggleDeviceButton* createTopSpeakerToggleButton()
{
    return new ToggleDeviceButton(
        commonIcon("top_button_speaker_icon"), topArrow, topArrowDisabled, topPanelColors(2));
}

ToggleMicButton* createTopMicToggleButton()
{
    return new ToggleMicButton();
}

ToggleDeviceButton* createBottomCameraToggleButton()
{
    return new ToggleDeviceButton(
        commonIcon("bottom_button_camera_icon"), bottomArrow, bottomArrowDisabled, privatePanelColors());
}

// A plain two-state button, not a ToggleMicButton, so this one has no level display.
ToggleDeviceButton* createBottomMicToggleButton()
{
    return new ToggleDeviceButton(
        commonIcon("bottom_button_mic_icon"), bottomArrow, bottomArrowDisabled, privatePanelColors());
}

ToggleDeviceButton* createBottomSpeakerToggleButton()
{
    return new ToggleDeviceButton(
        commonIcon("bottom_button_speaker_icon"), bottomArrow, bottomArrowDisabled, privatePanelColors());
}

// Null or a widget of another class gives an empty string. RightPartButton has no Q_OBJECT of its
// own, so dynamic_cast is used to recognise it.
QString toggleArrowKind(const QWidget* rightPart)
{
    auto* right = dynamic_cast<const RightPartButton*>(rightPart);
    if (!right)
        return QString();
    return right->arrowPath == right->disabledArrowPath ? QStringLiteral("disabled")
                                                        : QStringLiteral("normal");
}

} // namespace ui::rooms
