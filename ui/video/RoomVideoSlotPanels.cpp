/*
 * Builds the small panels laid over a video tile: the offer in an empty slot, the notice that the
 * camera is in use in another room, and the pill on the own tile. The empty panel takes its icon,
 * colours, margins and texts from one lookup by kind and theme, asked again on retranslation and
 * resize instead of being stored. Texts are translated at the moment they are set, so a
 * LanguageChange event only has to set them again. The theme is fixed at construction: 0 picks the
 * light look, any other value the dark one.
 */
#include "ui/video/RoomVideoSlotPanels.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace ui::video {

namespace {

// The context must be the "General" given to QT_TRANSLATE_NOOP where the literals stand. Those
// marks are what lets lupdate find the texts, since only a variable is passed here.
QString slotPanelText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

// Holds pointers to string literals, so a copy stays valid for the whole run. Margins and spacing
// are unscaled; the constructor applies the DPI scale.
struct EmptyPanelLook
{
    const char* icon;
    diduda::StateColors colors;
    QMargins margins;
    int spacing;
    const char* text;
    const char* smallToolTip;
};

// ShareCamera is tested before the theme and so looks the same in both. Any other kind gets the
// same text and margins in both themes, with only the icon and the colours changing.
EmptyPanelLook emptyPanelLook(SlotEmptyStatePanel::Kind kind, int theme)
{
    if (kind == SlotEmptyStatePanel::ShareCamera) {
        return { ":/resources/images/common/self_slot_camera_icon",
            diduda::StateColors(QColor(105, 210, 64, 255), QColor(105, 210, 64, 204), QColor(105, 210, 64, 255),
                QColor(105, 210, 64, 127)),
            QMargins(14, 7, 14, 0), 6, QT_TRANSLATE_NOOP("General", "Click to share your webcam with the room"),
            QT_TRANSLATE_NOOP("General", "Your video is off.\nClick to turn your video on") };
    }
    if (theme == 0) {
        return { ":/resources/images/common/common_slot_add_user_light",
            diduda::StateColors(QColor(131, 159, 165, 204), QColor(131, 159, 165, 204), QColor(119, 150, 157, 255),
                QColor(131, 159, 165, 153)),
            QMargins(14, 0, 14, 0), 12, QT_TRANSLATE_NOOP("General", "View Another Video"),
            QT_TRANSLATE_NOOP("General", "View Another Video") };
    }
    return { ":/resources/images/common/common_slot_add_user_dark",
        diduda::StateColors(
            QColor(82, 82, 82, 204), QColor(82, 82, 82, 204), QColor(75, 75, 75, 255), QColor(82, 82, 82, 153)),
        QMargins(14, 0, 14, 0), 12, QT_TRANSLATE_NOOP("General", "View Another Video"),
            QT_TRANSLATE_NOOP("General", "View Another Video") };
}

diduda::PlainText* slotPanelLabel(int theme, QWidget* parent)
{
    auto* label = new diduda::PlainText(parent);
    label->setFont(robotoLightFontPt(10));
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    label->setTextColor(theme == 0 ? QColor(120, 145, 151, 204) : QColor(255, 255, 255, 153));
    return label;
}

} // namespace

SlotEmptyStatePanel::SlotEmptyStatePanel(Kind kind, int theme, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , theme_(theme)
{
    const EmptyPanelLook look = emptyPanelLook(kind, theme);
    button_ = new diduda::FlatButton(this);
    button_->setIcon(QString::fromLatin1(look.icon));
    button_->setFixedSize(helpers::dpiScaledSize(QSize(33, 33)));
    button_->setBorderRadius(helpers::dpiScaledX(13));
    button_->setBorderVisible(false);
    button_->setAnimationDuration(0);
    button_->setCursor(Qt::PointingHandCursor);
    button_->setBackgroundColors(look.colors);
    label_ = slotPanelLabel(theme, this);
    auto* layout = new QVBoxLayout(this);
    // For ShareCamera the top margin is 7 and the bottom 0, so the group centred by the two
    // stretches sits about 3.5 units below the tile's middle.
    layout->setContentsMargins(helpers::dpiScaledMargins(look.margins));
    layout->setSpacing(helpers::dpiScaledY(look.spacing));
    layout->addStretch();
    layout->addWidget(button_, 0, Qt::AlignHCenter);
    layout->addWidget(label_);
    layout->addStretch();
    // The widget may still have Qt's default size here, so a tool tip set now is provisional;
    // resizeEvent sets or clears it for the real size.
    retranslate();
}

bool SlotEmptyStatePanel::isLabelShown() const
{
    // Asks isHidden() and not isVisible(), which would also be false while the tile or its window
    // is not shown. The answer is thus the choice made in resizeEvent.
    return !label_->isHidden();
}

QString SlotEmptyStatePanel::labelText() const
{
    return label_->text();
}

bool SlotEmptyStatePanel::isSmall() const
{
    // One short side is enough. With a scale of 1, 160 x 120 still shows the label, while 159 x
    // 200 and 300 x 119 do not.
    return width() < helpers::dpiScaledX(160) || height() < helpers::dpiScaledY(120);
}

// Leaves the tool tip alone on a large panel, where the label already says it. When the panel
// shrinks later, resizeEvent translates the tool tip afresh, so no old language is left behind.
void SlotEmptyStatePanel::retranslate()
{
    const EmptyPanelLook look = emptyPanelLook(kind_, theme_);
    label_->setText(slotPanelText(look.text));
    if (isSmall())
        button_->setToolTip(slotPanelText(look.smallToolTip));
}

void SlotEmptyStatePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SlotEmptyStatePanel::resizeEvent(QResizeEvent* event)
{
    // Label and tool tip are switched together from one test, so just one of them carries the
    // text. A hidden label takes no room in the layout, which leaves the button centred alone.
    const bool small = isSmall();
    label_->setVisible(!small);
    button_->setToolTip(small ? slotPanelText(emptyPanelLook(kind_, theme_).smallToolTip) : QString());
    QWidget::resizeEvent(event);
}

void SlotEmptyStatePanel::paintEvent(QPaintEvent* event)
{
    // Only the dark AddUser panel draws a border. The painter lives inside this block, so it has
    // ended before the base class handles the event.
    if (kind_ == AddUser && theme_ != 0) {
        QPainter painter(this);
        const int w = 3;
        // Clips to the rectangle minus itself shrunk by 3 pixels a side: at 200 x 150 the inner
        // 194 x 144 stay untouched. At 6 pixels or less in a direction the inner region is empty
        // and the fill covers everything.
        painter.setClipRegion(QRegion(rect()) - QRegion(rect().adjusted(w, w, -w, -w)));
        painter.fillRect(rect(), QColor(QStringLiteral("#1D1D1D")));
    }
    QWidget::paintEvent(event);
}

CamIsAlreadySharedWidget::CamIsAlreadySharedWidget(int theme, QWidget* parent)
    : QWidget(parent)
{
    auto* icon = new QLabel(this);
    const QSize iconSize = helpers::dpiScaledSize(QSize(41, 41));
    icon->setFixedSize(iconSize);
    icon->setPixmap(cachedSvgPixmap(theme == 0
            ? QStringLiteral(":/resources/images/common/crossed_camera_icon.svg")
            : QStringLiteral(":/resources/images/common/crossed_camera_icon_for_featured_video_bar.svg"),
        iconSize, Qt::transparent));
    label_ = slotPanelLabel(theme, this);
    // Replaces the theme colour that slotPanelLabel has just set.
    label_->setTextColor(QColor(theme == 0 ? QStringLiteral("#6f8b91") : QStringLiteral("#727272")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 8, 10, 0)));
    layout->setSpacing(helpers::dpiScaledY(8));
    layout->addStretch();
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addWidget(label_);
    layout->addStretch();
}

// The name is kept because the whole sentence must be built again when the language changes. The
// label has no text until this call or a language change.
void CamIsAlreadySharedWidget::setRoomName(const QString& roomName)
{
    roomName_ = roomName;
    retranslate();
}

QString CamIsAlreadySharedWidget::labelText() const
{
    return label_->text();
}

void CamIsAlreadySharedWidget::retranslate()
{
    // The lookup comes before arg(): the catalogue key contains %1, and a translation may place it
    // anywhere. Filling in the name first would search for a key that does not exist.
    label_->setText(
        slotPanelText(QT_TRANSLATE_NOOP("General", "Your cam is already shared in %1")).arg(duzi::utils::displayedText(roomName_)));
}

void CamIsAlreadySharedWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

IndicatorWidget::IndicatorWidget(QWidget* parent)
    : QWidget(parent)
{
    // Clicks on the pill reach the tile beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(helpers::dpiScaledY(24));
    auto* icon = new QLabel(this);
    const QSize iconSize = helpers::dpiScaledSize(QSize(16, 17));
    icon->setFixedSize(iconSize);
    icon->setPixmap(
        cachedSvgPixmap(QStringLiteral(":/resources/images/common/self_view_indicator.svg"), iconSize, Qt::transparent));
    label_ = new diduda::PlainText(this);
    label_->setFont(robotoMediumFontPt(10));
    label_->setTextColor(QColor(QStringLiteral("#EB5757")));
    label_->setText(slotPanelText(QT_TRANSLATE_NOOP("General", "Your Video")));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(helpers::dpiScaledX(4));
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(6, 0, 6, 0)));
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    layout->addWidget(label_, 0, Qt::AlignVCenter);
    // Takes up the spare width, so the icon and text stay at the left when the pill is wider than
    // they need.
    layout->addStretch();
}

void IndicatorWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        label_->setText(slotPanelText(QT_TRANSLATE_NOOP("General", "Your Video")));
    QWidget::changeEvent(event);
}

void IndicatorWidget::paintEvent(QPaintEvent* event)
{
    // A parent paints before its children, so the 70% white (178 of 255) lies behind the icon and
    // the text.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 178));
    painter.drawRoundedRect(rect(), helpers::dpiScaledX(3), helpers::dpiScaledY(3));
    // Ended by hand because the painter would otherwise still be active on this widget during the
    // base call.
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace ui::video
