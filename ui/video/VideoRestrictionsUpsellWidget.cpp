/*
 * Builds and paints the upsell panel: lock icon, title, subtitle and level badge on blue, then
 * four feature cards, the Upgrade button and a Maybe Later link on white. The constructor creates
 * the children, lays them out, places the cross and sets the texts, in that order, since later
 * steps use what earlier ones made. The private object holds the child pointers and the state that
 * painting reads. Clicks are passed on as the panel's own signals, and a language change runs the
 * text step again.
 */
#include "ui/video/VideoRestrictionsUpsellWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/DropShadow.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"
#include "ui/widgets/SvgImage.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

namespace ui::upsell {

namespace {

QFont upsellFont(int pointSize, int weight = QFont::Normal)
{
    QFont font = robotoNormalFontPt(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

QString subscriptionLevelBadgePath(int level)
{
    // The position in the array is the level, so the order must match the numbers that
    // subscriptionBadgeForServiceTier returns. Level 3, for instance, gives the path ending in
    // plus.svg.
    static const char* const kBadges[] = { "basic", "adfree", "extreme", "plus", "rorav", "vip" };
    if (level < 0 || level > 5)
        return QString();
    return QStringLiteral(":/resources/images/common/subscription_levels/%1.svg").arg(QLatin1String(kBadges[level]));
}

class VideoRestrictionsUpsellItemPrivate
{
public:
    diduda::base::DropShadow shadow;
    // Unscaled band around the white card, kept free for the shadow. The constructor adds it to
    // the content margins and paintEvent takes it off the widget's rectangle, so both must use the
    // same value.
    QMargins margins;
    qreal cornerRadius = 5.65;
    widgets::SvgImage* icon = nullptr;
    diduda::PlainText* caption = nullptr;
};

VideoRestrictionsUpsellItem::VideoRestrictionsUpsellItem(QWidget* parent, const QString& iconPath)
    : QWidget(parent)
    , d(std::make_unique<VideoRestrictionsUpsellItemPrivate>())
{
    d->margins = QMargins(7, 7, 7, 7);
    d->icon = new widgets::SvgImage(iconPath, helpers::dpiScaledSize(QSize(68, 68)), this);
    d->caption = new diduda::PlainText(this);
    d->caption->setFont(upsellFont(10, QFont::Medium));
    d->caption->setTextColor(Qt::black);
    d->caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // With the width fixed and word wrap on, a longer translation makes the caption taller instead
    // of wider, which keeps the card columns equal.
    d->caption->setFixedWidth(helpers::dpiScaledX(219));
    d->caption->setWordWrap(true);
    d->caption->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(helpers::dpiScaledY(7));
    // The band for the shadow plus the padding inside the card. At scale 1 that is 19 left and
    // right, 23 above and 29 below, so an item with its 219 wide caption needs 19 + 219 + 19 =
    // 257.
    layout->setContentsMargins(helpers::dpiScaledMargins(d->margins + QMargins(12, 16, 12, 22)));
    layout->addWidget(d->icon, 0, Qt::AlignHCenter);
    layout->addWidget(d->caption, 0, Qt::AlignHCenter);
    layout->addStretch();
    // The shadow size of 5 stays below the 7 of the surrounding band; a larger one could be cut
    // off at the widget's edge.
    d->shadow.setSize(helpers::dpiScaledX(5));
    d->shadow.setColor(QColor(0, 0, 0, 70));
    d->shadow.setCornerRadius(helpers::dpiScaledYF(d->cornerRadius));
}

VideoRestrictionsUpsellItem::~VideoRestrictionsUpsellItem() = default;

void VideoRestrictionsUpsellItem::setText(const QString& text)
{
    d->caption->setText(text);
}

QString VideoRestrictionsUpsellItem::text() const
{
    return d->caption->text();
}

void VideoRestrictionsUpsellItem::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The card is smaller than the widget by the shadow band: at scale 1 an item 257 wide gets a
    // card 243 wide, starting at x = 7.
    const QRect card = rect().marginsRemoved(helpers::dpiScaledMargins(d->margins));
    painter.setBrush(Qt::white);
    painter.setPen(QColor(235, 235, 235, 128));
    const qreal rx = helpers::dpiScaledXF(d->cornerRadius);
    const qreal ry = helpers::dpiScaledYF(d->cornerRadius);
    painter.drawRoundedRect(card, rx, ry, Qt::AbsoluteSize);
    QPainterPath outside;
    outside.addRect(rect());
    QPainterPath inside;
    inside.addRoundedRect(card, rx, ry, Qt::AbsoluteSize);
    // The clip is the widget's rectangle minus the rounded card. The card is already painted, so
    // without this clip the shadow could darken its white face.
    painter.setClipPath(outside.subtracted(inside));
    d->shadow.paint(&painter, rect());
    // The painter is closed before the base handler runs, because Qt allows one active painter on
    // a widget at a time.
    painter.end();
    QWidget::paintEvent(event);
}

// A QObject child of the panel, so Qt deletes it along with the panel. That is why the panel keeps
// a plain pointer and its destructor has nothing to free.
class VideoRestrictionsUpsellWidgetPrivate : public QObject
{
public:
    explicit VideoRestrictionsUpsellWidgetPrivate(VideoRestrictionsUpsellWidget* widget)
        : QObject(widget)
        , q(widget)
    {
    }

    void createChildren();
    void createLayout();
    void retranslate();
    void placeCross();

    int subscriptionLevel = 0;
    bool multiWindowMode = false;
    // Largest height hint among the cards, in scaled pixels; retranslate raises it and the panel's
    // constructor applies it.
    int itemHeight = 0;
    QVector<VideoRestrictionsUpsellItem*> items;
    diduda::IconedButton* cross = nullptr;
    widgets::SvgImage* lockIcon = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* subtitle = nullptr;
    diduda::PlainText* subscriptionLabel = nullptr;
    widgets::SvgImage* badge = nullptr;
    VideoRestrictionsUpsellItem* eyeItem = nullptr;
    VideoRestrictionsUpsellItem* expandItem = nullptr;
    VideoRestrictionsUpsellItem* layoutItem = nullptr;
    VideoRestrictionsUpsellItem* popupItem = nullptr;
    diduda::FlatButton* upgradeButton = nullptr;
    diduda::PlainText* maybeLater = nullptr;
    VideoRestrictionsUpsellWidget* q = nullptr;
};

void VideoRestrictionsUpsellWidgetPrivate::createChildren()
{
    cross = new diduda::IconedButton(QStringLiteral(":/resources/images/common/upsell_cross"), q);
    cross->setAnimationDuration(100);
    lockIcon = new widgets::SvgImage(QStringLiteral(":/resources/images/common/upsell_locked_icon.svg"),
        helpers::dpiScaledSize(QSize(26, 26)), q);
    title = new diduda::PlainText(q);
    title->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    title->setWordWrap(true);
    title->setFont(upsellFont(24, QFont::Medium));
    title->setTextColor(Qt::white);
    subtitle = new diduda::PlainText(q);
    subtitle->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    subtitle->setWordWrap(true);
    subtitle->setFont(upsellFont(12));
    subtitle->setTextColor(QColor(255, 255, 255, 204));
    subscriptionLabel = new diduda::PlainText(q);
    QFont labelFont = upsellFont(8, QFont::Bold);
    labelFont.setLetterSpacing(QFont::PercentageSpacing, 99.7);
    subscriptionLabel->setFont(labelFont);
    subscriptionLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    subscriptionLabel->setTextColor(Qt::white);
    // Starts with the badge of level 0, matching the initial subscriptionLevel. A first
    // setSubscriptionLevel(0) therefore returns early and the right picture is already there.
    badge = new widgets::SvgImage(subscriptionLevelBadgePath(0), helpers::dpiScaledSize(QSize(74, 18)), q);
    const QString icons[] = {
        QStringLiteral(":/resources/images/common/upsell_eye_icon.svg"),
        QStringLiteral(":/resources/images/common/upsell_expand_icon.svg"),
        QStringLiteral(":/resources/images/common/upsell_layout_icon.svg"),
        QStringLiteral(":/resources/images/common/upsell_popup_icon.svg"),
    };
    // This order fixes the four indices below and also the captions, which retranslate assigns by
    // position: item 0, with the eye icon, gets "VIEW UNLIMITED VIDEOS". Reordering the icons
    // means reordering the captions too.
    for (const QString& icon : icons)
        items.append(new VideoRestrictionsUpsellItem(q, icon));
    eyeItem = items[0];
    expandItem = items[1];
    layoutItem = items[2];
    popupItem = items[3];
    upgradeButton = new diduda::FlatButton(q);
    upgradeButton->setTextSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Half of the fixed height set below, which rounds the button's ends into semicircles. The two
    // values have to change together.
    upgradeButton->setBorderRadius(helpers::dpiScaledY(37) / 2);
    upgradeButton->setBorderVisible(true);
    upgradeButton->setBackgroundVisible(true);
    upgradeButton->setFont(robotoNormalFontPt(11));
    upgradeButton->setAnimationDuration(0);
    upgradeButton->setFixedHeight(helpers::dpiScaledY(37));
    upgradeButton->setTextColors(style::greenButtonTextColors());
    upgradeButton->setBackgroundColors(style::greenButtonBackgroundColors());
    upgradeButton->setBorderColors(style::greenButtonBorderColors());
    upgradeButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(15, 0, 15, 0)));
    maybeLater = new diduda::PlainText(q);
    maybeLater->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    maybeLater->setFont(upsellFont(10, QFont::Medium));
    maybeLater->setTextColor(blackAlpha180());
    maybeLater->setTextFormat(Qt::RichText);
    maybeLater->setClickable(true);
    maybeLater->setCursor(Qt::PointingHandCursor);
    // Signal to signal: the panel takes no action of its own on a click and does not close itself
    // here. Whoever connects to these signals decides what follows.
    QObject::connect(upgradeButton, &diduda::BaseButton::clicked, q, &VideoRestrictionsUpsellWidget::upgradeClicked);
    QObject::connect(maybeLater, &diduda::PlainText::clicked, q, &VideoRestrictionsUpsellWidget::maybeLaterClicked);
    QObject::connect(cross, &diduda::BaseButton::clicked, q, &VideoRestrictionsUpsellWidget::crossClicked);
}

void VideoRestrictionsUpsellWidgetPrivate::createLayout()
{
    auto* layout = new QVBoxLayout(q);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setSpacing(0);
    // At scale 1 the side margins, two card items of 257 and the gap of 1 between them add up to
    // 20 + 257 + 1 + 257 + 20 = 555, the least width the card rows ask for.
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(20, 24, 20, 39)));
    layout->addWidget(lockIcon, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(13));
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(10));
    layout->addWidget(subtitle, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(18));
    auto* levelRow = new QHBoxLayout();
    levelRow->setSizeConstraint(QLayout::SetMinimumSize);
    levelRow->setContentsMargins(0, 0, 0, 0);
    levelRow->setSpacing(0);
    // This stretch and the one after the badge share the spare width, keeping label and badge
    // together in the centre of the row.
    levelRow->addStretch();
    levelRow->addWidget(subscriptionLabel, 0, Qt::AlignVCenter);
    levelRow->addSpacing(helpers::dpiScaledX(5));
    levelRow->addWidget(badge, 0, Qt::AlignVCenter);
    levelRow->addStretch();
    layout->addLayout(levelRow);
    layout->addSpacing(helpers::dpiScaledY(39));
    // The row is returned without a parent; addLayout below takes ownership of it. The gap of 1
    // lies between the items, so the white faces stand further apart: 7 + 1 + 7 = 15 at scale 1.
    auto cardRow = [](VideoRestrictionsUpsellItem* left, VideoRestrictionsUpsellItem* right) {
        auto* row = new QHBoxLayout();
        row->setSizeConstraint(QLayout::SetMinimumSize);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(helpers::dpiScaledX(1));
        row->addWidget(left, 0, Qt::AlignVCenter);
        row->addWidget(right, 0, Qt::AlignVCenter);
        return row;
    };
    layout->addLayout(cardRow(eyeItem, expandItem));
    layout->addSpacing(helpers::dpiScaledY(1));
    layout->addLayout(cardRow(layoutItem, popupItem));
    layout->addSpacing(helpers::dpiScaledY(29));
    layout->addWidget(upgradeButton, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(19));
    layout->addWidget(maybeLater, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void VideoRestrictionsUpsellWidgetPrivate::retranslate()
{
    title->setText(QCoreApplication::translate("GameInvite", "Video features locked"));
    subtitle->setText(
        QCoreApplication::translate("GameInvite", "Unlock all features by upgrading to a Premium subscription"));
    subscriptionLabel->setText(QCoreApplication::translate("GameInvite", "Your current subscription:").toUpper());
    // QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup happens in the loop, so
    // a later call picks up the new language. The array needs one caption for each entry of items,
    // as the loop runs to items.size().
    const char* const captions[] = {
        QT_TRANSLATE_NOOP("GameInvite", "VIEW UNLIMITED VIDEOS"),
        QT_TRANSLATE_NOOP("GameInvite", "RESIZE VIDEOS"),
        QT_TRANSLATE_NOOP("GameInvite", "USE ANY LAYOUT"),
        QT_TRANSLATE_NOOP("GameInvite", "POP VIDEOS OUTSIDE OF THE GRID"),
    };
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setText(QCoreApplication::translate("GameInvite", captions[i]).toUpper());
        // Keeps the largest hint seen so far. Hints of 180, 195, 180 and 180 leave 195, and a
        // later pass with smaller hints does not lower it.
        itemHeight = qMax(itemHeight, items[i]->sizeHint().height());
    }
    upgradeButton->setText(QCoreApplication::translate("GameInvite", "Upgrade to unlock all features"));
    // The label is rich text so that it can be underlined. The translation is escaped first,
    // otherwise a "<" or "&" in it would be read as markup.
    maybeLater->setText(
        QStringLiteral("<u>%1</u>").arg(QCoreApplication::translate("RoomsBrowser", "Maybe Later").toHtmlEscaped()));
}

void VideoRestrictionsUpsellWidgetPrivate::placeCross()
{
    // The cross is not in the layout, so its place is worked out here from the panel's width and
    // must be renewed at every resize. At scale 1, in a panel 555 wide, a cross 12 wide goes to x
    // = 555 - 19 - 12 = 524.
    cross->move(q->width() - helpers::dpiScaledX(19) - cross->width(), helpers::dpiScaledY(19));
}

VideoRestrictionsUpsellWidget::VideoRestrictionsUpsellWidget()
    : d(new VideoRestrictionsUpsellWidgetPrivate(this))
{
    setOpaquePaint(false);
    // createChildren has to come first: the other three steps use the child pointers without
    // testing them for null.
    d->createChildren();
    d->createLayout();
    d->placeCross();
    d->retranslate();
    // Needs the texts to be set, because the height hints depend on how the captions wrap. One
    // common height keeps the cards of a row level even when one caption takes more lines than its
    // neighbour.
    for (VideoRestrictionsUpsellItem* item : qAsConst(d->items))
        item->setFixedHeight(d->itemHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
}

VideoRestrictionsUpsellWidget::~VideoRestrictionsUpsellWidget() = default;

void VideoRestrictionsUpsellWidget::setSubscriptionLevel(int level)
{
    if (level == d->subscriptionLevel)
        return;
    d->subscriptionLevel = level;
    // The level is stored before the path is looked up, so an unknown one such as 7 is still
    // returned by subscriptionLevel() while the badge keeps its last picture.
    const QString path = subscriptionLevelBadgePath(level);
    if (!path.isEmpty())
        d->badge->setSource(path);
}

int VideoRestrictionsUpsellWidget::subscriptionLevel() const
{
    return d->subscriptionLevel;
}

QString VideoRestrictionsUpsellWidget::subscriptionBadgeSource() const
{
    return d->badge->source();
}

void VideoRestrictionsUpsellWidget::setMultiWindowMode(bool on)
{
    // The cross changes at once, while the corners depend on the stored flag, which paintEvent
    // reads when it next runs.
    d->cross->setVisible(!on);
    d->multiWindowMode = on;
}

bool VideoRestrictionsUpsellWidget::isMultiWindowMode() const
{
    return d->multiWindowMode;
}

QVector<VideoRestrictionsUpsellItem*> VideoRestrictionsUpsellWidget::items() const
{
    // The vector is a copy but its pointers are the live cards, which stay owned by the panel and
    // must not be used after it is gone.
    return d->items;
}

void VideoRestrictionsUpsellWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    if (d->multiWindowMode)
        clip.addRect(rect());
    else
        clip.addRoundedRect(rect(), helpers::dpiScaledXF(10), helpers::dpiScaledYF(10));
    // Both fills below are cut to this shape, so outside window mode the pixels beyond the rounded
    // corners are left unpainted.
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), QColor(QStringLiteral("#1895D2")));
    // The blue goes on for 26 below the badge. The layout leaves 39 under that row, so at scale 1,
    // with the badge as the tallest part of the row, white begins 13 above the card items. The
    // badge is a direct child of the panel, so its geometry is already in the painter's
    // coordinates.
    const int whiteTop = d->badge->geometry().top() + d->badge->height() + helpers::dpiScaledY(26);
    painter.fillRect(QRect(QPoint(0, whiteTop), rect().bottomRight()), Qt::white);
}

void VideoRestrictionsUpsellWidget::resizeEvent(QResizeEvent* event)
{
    d->placeCross();
    LayeredWidgetKV::resizeEvent(event);
}

void VideoRestrictionsUpsellWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed. The base class still receives
    // it afterwards, like any other change event.
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
        update();
    }
    LayeredWidgetKV::changeEvent(event);
}

} // namespace ui::upsell
