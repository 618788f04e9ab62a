/*
 * Builds a menu row from an icon label, a text label and an optional pixmap on the right. The
 * frame listens to its action's changed signal and copies text, icon, check mark and enabled state
 * into the labels in updateFromAction(). The menu lights a row through hoverEnter() and
 * hoverLeave(), which the action hands to its frame. When the mouse leaves, the frame emits the
 * action's unhovered signal, and the menu answers with hoverLeave(). The frame may be deleted
 * before the action, so the action checks its pointer before each use.
 */
#include "diduda/menu/TextAction.h"

#include "diduda/PlainText.h"
#include "diduda/base/MultiStateImage.h"
#include "diduda/base/Presets.h"
#include "diduda/menu/TextAction_p.h"
#include "duzi/display/DisplayScale.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>

namespace diduda::menu {

namespace {

// An icon-state image at its own DPI-scaled size, drawn at the screens' pixel ratio so that it
// stays sharp on a scaled screen.
QPixmap renderedImage(const base::MultiStateImage& image)
{
    const QSize size = image.size();
    QPixmap pixmap(devicePixelSize(size));
    // A painter cannot work on a null pixmap, so it is returned as it is.
    if (pixmap.isNull())
        return pixmap;
    pixmap.setDevicePixelRatio(appDevicePixelRatio());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    image.paint(&painter, QRect(QPoint(0, 0), size));
    return pixmap;
}

QPixmap transparentSquare(int side)
{
    // A negative side counts as 0, and the size is scaled to device pixels as for the icons.
    QPixmap pixmap(devicePixelSize(QSize(qMax(side, 0), qMax(side, 0))));
    pixmap.setDevicePixelRatio(appDevicePixelRatio());
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The toolkit's menu reads "&&" as a literal "&"; the row shows it the same way.
QString shownMenuText(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

} // namespace

TextAction::Frame::Frame(
    TextAction* owner, const QString& iconPath, int columnWidth, const QPixmap& rightPixmap)
    : action(owner)
    , hoverBackgroundColor(menuItemHoverBackgroundColor())
    , textColor(menuItemTextColor())
    , hoveredTextColor(menuItemHoveredTextColor())
    , iconLabel(new QLabel())
    , arrowIndent(dpiScaledX(28))
    , noIconPath(iconPath.isEmpty())
    , iconColumnWidth(columnWidth)
    , layout(new QHBoxLayout(this))
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setMinimumHeight(dpiScaledY(24));
    // At scale 1 an empty column of 14 puts the text at 6 + 14 + 6 = 26; with neither column nor
    // icon it starts at 20.
    layout->setContentsMargins(dpiScaledMargins(QMargins(iconColumnWidth != 0 ? 6 : 20, 4, 0, 4)));
    layout->setSpacing(0);

    // The constructors set the action's text after building the frame, so this is empty at first
    // and filled in through the changed signal.
    textLabel = new PlainText(shownMenuText(owner->text()));
    textLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    textLabel->setFont(menuItemFont());
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textLabel->setTextColor(textColor);

    iconLabel->setContentsMargins(0, 0, 0, 0);
    if (!noIconPath) {
        iconImage = std::make_unique<base::MultiStateImage>(iconPath);
        const QPixmap icon = renderedImage(*iconImage);
        iconLabel->setPixmap(icon);
        // The pixmap's size is in device pixels: an icon 32 pixels wide at a ratio of 2 needs a
        // label 16 wide.
        iconLabel->setFixedSize(deviceIndependentSize(icon.size()));
        // From here on the image's own width is the column's, and updateFromAction() sizes the
        // blank of an unchecked row by it.
        iconColumnWidth = iconLabel->width();
    } else {
        iconLabel->setFixedWidth(iconColumnWidth);
    }

    layout->addWidget(iconLabel);
    if (iconColumnWidth != 0 || !noIconPath)
        layout->addSpacing(dpiScaledX(6));
    layout->addWidget(textLabel);
    layout->addStretch();

    setRightPixmap(rightPixmap);
    // With the frame as context the connection ends with it, so a later change of the action does
    // not reach a deleted frame.
    connect(owner, &QAction::changed, this, [this] { updateFromAction(); });
}

// Defined here, where MultiStateImage is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
TextAction::Frame::~Frame() = default;

void TextAction::Frame::showIconImage()
{
    const QPixmap icon = renderedImage(*iconImage);
    iconLabel->setPixmap(icon);
}

void TextAction::Frame::updateFromAction()
{
    textLabel->setText(shownMenuText(action->text()));
    // An icon set on the action counts only for a row built without an icon path.
    if (!action->icon().isNull() && noIconPath) {
        const QPixmap icon = action->icon().pixmap(iconColumnWidth, QIcon::Normal, QIcon::Off);
        iconLabel->setPixmap(icon);
        iconLabel->setFixedSize(icon.size());
    }
    // Comes after the icon, so a mark takes its place in the column. An unchecked row gets a blank
    // as wide as the column, which keeps the text's indent.
    if (action->isCheckable()) {
        QPixmap mark = transparentSquare(iconColumnWidth);
        if (action->isChecked()) {
            const base::MultiStateImage check(QStringLiteral(":/assets/menu_checked_checkmark"));
            mark = renderedImage(check);
        }
        iconLabel->setPixmap(mark);
        iconLabel->setFixedSize(deviceIndependentSize(mark.size()));
    }
    const bool enabled = action->isEnabled();
    if (iconImage) {
        // The image is drawn into a pixmap, so a new state shows only after it is rendered again.
        iconImage->setState(
            ButtonState(0, enabled ? base::VisualState::Normal : base::VisualState::Disabled));
        showIconImage();
    }
    if (enabled)
        textLabel->setTextColor(hovered ? hoveredTextColor : textColor);
    else
        textLabel->setTextColor(menuItemDisabledTextColor());
    textLabel->setVisible(action->isVisible());
    iconLabel->setVisible(action->isVisible());
    update();
}

void TextAction::Frame::setRightPixmap(const QPixmap& pixmap)
{
    // Starts from the present margins, since only the right one changes: 10 with a pixmap and 22
    // without, before scaling.
    QMargins margins = layout->contentsMargins();
    if (!pixmap.isNull()) {
        // The label and its layout are made for the first pixmap and reused for later ones.
        if (!arrowLabel) {
            arrowLayout = new QHBoxLayout();
            arrowLayout->setSpacing(0);
            arrowLayout->setContentsMargins(arrowIndent, 0, 0, 0);
            arrowLabel = new QLabel();
            arrowLabel->setContentsMargins(0, 0, 0, 0);
            arrowLayout->addWidget(arrowLabel);
            layout->addLayout(arrowLayout);
        }
        arrowLabel->setPixmap(pixmap);
        arrowLabel->setFixedSize(deviceIndependentSize(pixmap.size()));
        margins.setRight(dpiScaledX(10));
    } else {
        if (arrowLabel) {
            // Both pointers are reset after deletion, so that a later pixmap builds the pair anew
            // and setArrowIndent() skips the layout.
            delete arrowLabel;
            arrowLabel = nullptr;
            delete arrowLayout;
            arrowLayout = nullptr;
        }
        margins.setRight(dpiScaledX(22));
    }
    layout->setContentsMargins(margins);
}

void TextAction::Frame::setArrowIndent(int indent)
{
    // Kept even when there is no arrow yet; setRightPixmap() applies it when it creates one.
    arrowIndent = indent;
    if (arrowLayout)
        arrowLayout->setContentsMargins(indent, 0, 0, 0);
}

void TextAction::Frame::hoverEnter()
{
    // The menu calls this again for repeated hovers on the same row, and those need no repaint.
    if (hovered)
        return;
    if (action->isEnabled())
        textLabel->setTextColor(hoveredTextColor);
    // Set for a disabled row too, though its text keeps the disabled colour. If it is enabled
    // meanwhile, updateFromAction() picks the hovered colour.
    hovered = true;
    hoverOpacity = 1.0;
    update();
}

void TextAction::Frame::hoverLeave()
{
    if (!hovered)
        return;
    if (action->isEnabled())
        textLabel->setTextColor(textColor);
    hovered = false;
    hoverOpacity = 0.0;
    update();
}

void TextAction::Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The opacity is either 0 or 1, so the background is drawn in full or not at all.
    painter.setOpacity(hoverOpacity);
    painter.fillRect(rect(), hoverBackgroundColor);
}

void TextAction::Frame::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    // A leave event can come while the cursor is still over the row. Only a cursor outside it
    // counts, or the highlight would go out under the mouse.
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        emit static_cast<TextAction*>(action)->unhovered(static_cast<TextAction*>(action));
}

TextAction::TextAction(const QString& text, QObject* parent)
    : TextAction(text, 0, QPixmap(), parent)
{
}

TextAction::TextAction(const QString& text, int iconColumnWidth, QObject* parent)
    : TextAction(text, iconColumnWidth, QPixmap(), parent)
{
}

TextAction::TextAction(const QString& text, const QString& iconPath, QObject* parent)
    : TextAction(text, iconPath, QPixmap(), parent)
{
}

TextAction::TextAction(const QString& text, int iconColumnWidth, const QPixmap& rightPixmap, QObject* parent)
    : IItemMenu(parent)
{
    // The frame must exist before setText(): its slot then hears the changed signal and fills the
    // label. setDefaultWidget() gives the action ownership of it.
    frame_ = new Frame(this, QString(), iconColumnWidth, rightPixmap);
    setDefaultWidget(frame_);
    setText(text);
}

TextAction::TextAction(
    const QString& text, const QString& iconPath, const QPixmap& rightPixmap, QObject* parent)
    : IItemMenu(parent)
{
    frame_ = new Frame(this, iconPath, 0, rightPixmap);
    setDefaultWidget(frame_);
    setText(text);
}

TextAction::~TextAction() = default;

void TextAction::hoverEnter()
{
    if (frame_)
        frame_->hoverEnter();
}

void TextAction::hoverLeave()
{
    if (frame_)
        frame_->hoverLeave();
}

void TextAction::setContentsMargins(const QMargins& margins)
{
    // Replaces all four margins; a later setRightPixmap() sets the right one again.
    if (frame_)
        frame_->layout->setContentsMargins(margins);
}

void TextAction::setTextColors(const QColor& normal, const QColor& hovered)
{
    if (!frame_)
        return;
    frame_->textColor = normal;
    frame_->hoveredTextColor = hovered;
    // Applies the new colours at once, according to whether the row is enabled and hovered.
    frame_->updateFromAction();
}

void TextAction::setAccessibleText(const QString& text)
{
    if (!frame_)
        return;
    // A later change of the action's text does not update these.
    frame_->setAccessibleName(text);
    frame_->setAccessibleDescription(text);
}

void TextAction::setRightPixmap(const QPixmap& pixmap)
{
    if (frame_)
        frame_->setRightPixmap(pixmap);
}

void TextAction::setArrowIndent(int indent)
{
    if (frame_)
        frame_->setArrowIndent(indent);
}

TextAction::Frame* TextAction::frame() const
{
    return frame_;
}

QString TextAction::literalText(const QString& text)
{
    QString escaped = text;
    // "R&D" becomes "R&&D", which the row shows as "R&D". Apply it once only: a second pass gives
    // "R&&&&D", shown as "R&&D".
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace diduda::menu
