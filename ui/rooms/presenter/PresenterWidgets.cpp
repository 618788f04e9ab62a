/*
 * Builds the three presenter widgets: the card with picture, name and badges, the video with its
 * overlay, and the placeholder for a presenter who got disconnected. The card only shows what its
 * setters are given. The video widget gets its overlay from a factory passed in by its creator and
 * decides itself when one is needed, from the viewer, the pointer and the blur state, all through
 * updateOverlay(). The placeholder fits its icon to the height left over and reports clicks on its
 * button by a signal.
 */
#include "ui/rooms/presenter/PresenterWidgets.h"
#include "ui/rooms/presenter/PresenterWidgets_p.h"

#include "core/video/Viewer.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/VideoViewerWidget.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/CreateUsernameWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/SvgImage.h"
#include "ui/widgets/UsernameWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

// The placeholder's picture, scaled to the height the layout gives it, keeping its ratio.
class PresenterPlaceholderIcon : public QWidget
{
public:
    // The width is fixed but the height only has an upper limit, so a layout can make the icon
    // lower than the pixmap but not higher.
    PresenterPlaceholderIcon(const QPixmap& pixmap, QWidget* parent)
        : QWidget(parent)
        , pixmap_(pixmap)
    {
        const QSize logical = helpers::fromDevicePixels(pixmap.size());
        setFixedWidth(logical.width());
        setMaximumHeight(logical.height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Besides having nothing to draw, a null pixmap has height 0, which the ratio below
        // divides by.
        if (pixmap_.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // For a 77 x 97 pixmap in a widget 77 wide and 50 high, w is 50 * 77 / 97 = 39.7, so the
        // picture is drawn 39 px wide from x = 18, centred.
        const double w = height() * (double(pixmap_.width()) / pixmap_.height());
        painter.drawPixmap(QRect(int((width() - w) * 0.5), 0, int(w), height()), pixmap_);
    }

private:
    QPixmap pixmap_;
};

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks at the callers: those make the
// literals known to the translation tools, which cannot see a text passed in a variable.
QString presenterText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

} // namespace

PresenterInfoWidget::PresenterInfoWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PresenterInfoWidgetPrivate>(this))
{
    setFixedHeight(dpiScaledY(143));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#F5F5F5")));
    setPalette(palette);
    // A plain child widget does not paint its Window colour unless this is set.
    setAutoFillBackground(true);

    d->avatar = new widgets::PixmapWidget(this);
    d->avatar->setFixedSize(avatarSize());
    d->name = widgets::createUsernameWidget(this);
    d->name->setTextHeight(dpiScaledY(17));
    QFont nameFont = robotoBoldFontPx(dpiScaledY(15));
    nameFont.setWeight(75);
    d->name->setFontAndColor(nameFont, Qt::black);
    d->achievement = new widgets::AchievementWidget(this);
    d->achievement->setImageHeight(dpiScaledY(16));
    // Badges start hidden and appear when their setter gets a value; a hidden widget takes no room
    // or spacing in the row.
    d->achievement->hide();
    d->flair = new widgets::FlairWidget(this);
    d->flair->setFlairSize(helpers::dpiScaledSize(QSize(19, 19)));
    d->flair->hide();
    d->giftIcon
        = new widgets::SvgImage(QStringLiteral(":/resources/images/common/gift_icon_as_achievement.svg"),
            helpers::dpiScaledSize(QSize(14, 14)), this);
    d->giftIcon->hide();
    d->subtitle = new diduda::PlainText(this);
    d->subtitle->setFixedHeight(dpiScaledY(14));
    QFont subtitleFont = robotoMediumFontPx(dpiScaledY(12));
    subtitleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    d->subtitle->setFont(subtitleFont);
    d->subtitle->setTextColor(QColor(0, 0, 0, 127));

    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(dpiScaledX(4));
    // With a stretch at both ends, the name and whichever badges are visible stay centred as a
    // group.
    nameRow->addStretch();
    for (QWidget* part : std::initializer_list<QWidget*> { d->name, d->achievement, d->flair, d->giftIcon })
        nameRow->addWidget(part, 0, Qt::AlignVCenter);
    nameRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 12, 0)));
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(d->avatar, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(9));
    layout->addLayout(nameRow);
    layout->addSpacing(dpiScaledY(4));
    layout->addWidget(d->subtitle, 0, Qt::AlignHCenter);
    layout->addStretch();
}

PresenterInfoWidget::~PresenterInfoWidget() = default;

QSize PresenterInfoWidget::avatarSize()
{
    return helpers::dpiScaledSize(QSize(67, 67));
}

void PresenterInfoWidget::setAvatar(const QPixmap& pixmap)
{
    d->avatar->setPixmap(pixmap);
}

void PresenterInfoWidget::setUserId(int userId)
{
    // Only stored; nothing shown on the card changes.
    d->userId = userId;
}

void PresenterInfoWidget::setUsername(const QString& name)
{
    d->name->setUsername(name);
}

void PresenterInfoWidget::setNameColor(const QColor& color)
{
    // The name widget takes font and colour together, so the current font is read back and passed
    // on unchanged.
    std::pair<QFont, QColor> fontAndColor = d->name->font();
    fontAndColor.second = color;
    d->name->setFontAndColor(fontAndColor.first, fontAndColor.second);
}

void PresenterInfoWidget::setAchievementId(int id)
{
    d->achievement->setAchievement(id);
    // Id 0 stands for no achievement and hides the badge.
    d->achievement->setVisible(id != 0);
}

void PresenterInfoWidget::setFlairIcon(const QString& name)
{
    d->flair->setFlair(name);
    // An empty name hides the flair.
    d->flair->setVisible(!name.isEmpty());
}

void PresenterInfoWidget::setGiftIconVisible(bool visible)
{
    d->giftIcon->setVisible(visible);
}

void PresenterInfoWidget::setSubtitle(const QString& text)
{
    d->subtitle->setText(text);
}

void PresenterInfoWidget::setBigSpenderTier(int tier)
{
    d->name->setBigSpenderTier(brevont::domain::BigSpenderTier(tier));
}

// Does nothing when there is no overlay. The overlay is hidden at once but deleted later, as one
// of its own signal handlers may still be running. Clearing the pointer here lets updateOverlay()
// make a new overlay in the same pass.
void PresenterVideoWidgetPrivate::closeOverlay()
{
    if (QWidget* shown = overlay) {
        shown->close();
        shown->deleteLater();
    }
    overlay = nullptr;
}

// An overlay is due while there is a viewer and either the pointer is over the widget or the video
// is blurred. So when the pointer leaves, a blurred video keeps its overlay and a clear one loses
// it. An overlay that already exists is left alone, which is why a change of kind needs
// closeOverlay() first.
void PresenterVideoWidgetPrivate::updateOverlay()
{
    if (viewer && (hovered || viewer->isBlurred())) {
        if (!overlay && overlayFactory) {
            overlay = overlayFactory(viewer);
            if (QWidget* made = overlay) {
                // Setting a parent hides a widget, so show() has to come after it. No layout
                // manages the overlay; its size is set here and followed in resizeEvent().
                made->setParent(q);
                made->resize(q->size());
                made->show();
            }
        }
        return;
    }
    closeOverlay();
}

PresenterVideoWidget::PresenterVideoWidget(OverlayFactory overlayFactory, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PresenterVideoWidgetPrivate>(this))
{
    d->overlayFactory = std::move(overlayFactory);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#000000")));
    setPalette(palette);
    setAutoFillBackground(true);
    d->videoViewer = new video::VideoViewerWidget(this);
    d->videoViewer->setBackgroundColor(QColor(QStringLiteral("#282828")));
    d->videoViewer->setLoadingTextColor(QColor(QStringLiteral("#727272")));
    d->videoViewer->setLoadingSpinnerColor(QColor(QStringLiteral("#727272")));
    d->videoViewer->hide();
}

// The viewer is shared and may outlive this widget, so its blur signal is cut before the members
// go.
PresenterVideoWidget::~PresenterVideoWidget()
{
    disconnect(d->blurConnection);
}

void PresenterVideoWidget::setViewer(const std::shared_ptr<core::video::Viewer>& viewer)
{
    d->viewer = viewer;
    d->videoViewer->setViewer(viewer);
    d->videoViewer->show();
    // The previous viewer's connection goes first, so that only the current viewer can rebuild the
    // overlay.
    disconnect(d->blurConnection);
    if (viewer) {
        // A change of blur always brings a freshly made overlay: the factory may make another kind.
        d->blurConnection = connect(viewer.get(), &core::video::Viewer::blurChanged, d.get(), [this] {
            d->closeOverlay();
            d->updateOverlay();
        });
    }
    // A viewer that is already blurred, or one set while the pointer is over the widget, gets its
    // overlay without waiting for an event.
    d->updateOverlay();
}

void PresenterVideoWidget::clearViewer()
{
    disconnect(d->blurConnection);
    d->viewer.reset();
    d->videoViewer->clearViewer();
    d->videoViewer->hide();
}

QWidget* PresenterVideoWidget::overlay() const
{
    return d->overlay;
}

void PresenterVideoWidget::enterEvent(QEvent* event)
{
    // Remembered even when there is no viewer, for a viewer set later under a resting pointer.
    d->hovered = true;
    d->updateOverlay();
    QWidget::enterEvent(event);
}

// Moving onto a child sends no leave event to its parent, so the overlay does not close itself by
// appearing under the pointer.
void PresenterVideoWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->updateOverlay();
    QWidget::leaveEvent(event);
}

void PresenterVideoWidget::resizeEvent(QResizeEvent* event)
{
    // The video viewer and the overlay are in no layout, so both are stretched over the whole
    // widget by hand.
    d->videoViewer->resize(size());
    if (QWidget* shown = d->overlay)
        shown->resize(size());
    QWidget::resizeEvent(event);
}

// Runs at construction and on a language change. The caption is set before it is measured: at 100%
// scaling, a caption 150 px wide gives a minimum of 150 + 36 = 186 px.
void PresenterDisconnectedPlaceholderPrivate::retranslate()
{
    message->setText(presenterText(QT_TRANSLATE_NOOP("General", "The presenter got disconnected")));
    selectButton->setText(presenterText(QT_TRANSLATE_NOOP("General", "Select another presenter")));
    // The whole caption plus its side margins, in whatever language.
    selectButton->setMinimumWidth(QFontMetrics(selectButton->font()).horizontalAdvance(selectButton->text())
        + dpiScaledX(12 + 12 + 12));
}

PresenterDisconnectedPlaceholder::PresenterDisconnectedPlaceholder(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PresenterDisconnectedPlaceholderPrivate>(this))
{
    d->icon = new PresenterPlaceholderIcon(
        cachedSvgPixmap(
            QStringLiteral(":/resources/images/common/presenter_disconnected_placeholder_icon.svg"),
            helpers::dpiScaledSize(QSize(77, 97)), Qt::transparent),
        this);
    d->message = new diduda::PlainText(this);
    d->message->setAlignment(Qt::AlignHCenter);
    d->message->setWordWrap(true);
    d->message->setTextColor(QColor(255, 255, 255, 76));
    d->message->setFont(robotoNormalFontPx(dpiScaledY(16)));

    static const diduda::StateColors textColors(QColor(255, 255, 255, 178), QColor(QStringLiteral("#000000")),
        QColor(QStringLiteral("#000000")), QColor(255, 255, 255, 178));
    static const diduda::StateColors borderColors(QColor(255, 255, 255, 178), QColor(255, 255, 255, 255),
        QColor(255, 255, 255, 229), QColor(255, 255, 255, 178));
    static const diduda::StateColors backgroundColors(QColor(Qt::transparent), QColor(255, 255, 255, 255),
        QColor(255, 255, 255, 229), QColor(Qt::transparent));
    d->selectButton = new diduda::FlatButton(this);
    d->selectButton->setFont(robotoNormalFontPx(dpiScaledY(13)));
    d->selectButton->setFixedHeight(dpiScaledY(24));
    d->selectButton->setBorderRadius(dpiScaledY(11));
    d->selectButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 12, 0)));
    d->selectButton->setBorderVisible(true);
    d->selectButton->setCursor(Qt::PointingHandCursor);
    d->selectButton->setAnimationDuration(0);
    d->selectButton->setTextColors(textColors);
    d->selectButton->setBorderColors(borderColors);
    d->selectButton->setBackgroundColors(backgroundColors);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(32, 20, 32, 20)));
    layout->setSpacing(dpiScaledY(18));
    layout->addStretch();
    // The icon class gives no size hint, so its height comes from this stretch factor, up to the
    // maximum it set for itself.
    layout->addWidget(d->icon, 1, Qt::AlignHCenter);
    layout->addWidget(d->message, 0, Qt::AlignHCenter);
    layout->addWidget(d->selectButton, 0, Qt::AlignHCenter);
    layout->addStretch();

    // Needs the message, the button and the button's font in place, as it sets both texts and
    // measures the caption in that font.
    d->retranslate();
    connect(
        d->selectButton, &diduda::BaseButton::clicked, this, [this] { emit selectPresenterButtonClicked(); });
}

PresenterDisconnectedPlaceholder::~PresenterDisconnectedPlaceholder() = default;

QRect PresenterDisconnectedPlaceholder::selectButtonGlobalRect() const
{
    // The button is a direct child, so its position is in this widget's coordinates and is mapped
    // from here.
    return QRect(mapToGlobal(d->selectButton->pos()), d->selectButton->size());
}

void PresenterDisconnectedPlaceholder::setSelectButtonVisible(bool visible)
{
    d->selectButton->setVisible(visible);
}

bool PresenterDisconnectedPlaceholder::isIconShown() const
{
    // isHidden() tells whether the icon itself was hidden; isVisible() would also be false while a
    // parent is not shown.
    return !d->icon->isHidden();
}

void PresenterDisconnectedPlaceholder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#1D1D1D")));
    painter.setPen(QPen(QColor(QStringLiteral("#282828")), dpiScaledX(1)));
    painter.setBrush(Qt::NoBrush);
    // Keeps the same gap on all sides. At 100% scaling and 200 px width, the rectangle starts at x
    // = 3 and is 193 wide; drawRect() puts the right line at 3 + 193 = 196, which leaves 3 px free
    // there too.
    painter.drawRect(rect().adjusted(
        dpiScaledX(3), dpiScaledY(3), -(dpiScaledX(1) + dpiScaledX(3)), -(dpiScaledX(1) + dpiScaledY(3))));
}

void PresenterDisconnectedPlaceholder::resizeEvent(QResizeEvent* event)
{
    const QMargins margins = layout()->contentsMargins();
    // The cast relies on the constructor having installed a QVBoxLayout.
    const int spacing = static_cast<QVBoxLayout*>(layout())->spacing();
    // The height left for the icon after margins, two gaps, the wrapped message and the button. At
    // 100% scaling and 141 px height, a 19 px message leaves 141 - 36 - 40 - 19 - 24 = 22 and the
    // icon shows; a 38 px message on two lines leaves 3 and it is hidden.
    const int room = height() - 2 * spacing - margins.top() - margins.bottom()
        - d->message->heightForWidth(width() - margins.left() - margins.right()) - d->selectButton->height();
    d->icon->setVisible(room >= dpiScaledY(20));
    QWidget::resizeEvent(event);
}

void PresenterDisconnectedPlaceholder::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed, so the texts change while the widget is
    // in use.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
