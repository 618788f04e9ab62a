/*
 * Builds the window shown for an incoming or outgoing call from three widgets: the caller's
 * picture and name, the buttons, and the CallWidget that takes both into its layout and adds title
 * and status. Setters store their value and then rebuild the texts that depend on it, and a
 * language change runs the same rebuild in each widget. Button clicks leave as signals of
 * CallWidgetButtons; nothing here answers a call. The incoming flag is fixed at construction and
 * selects colours, icon, texts and the painted background.
 */
#include "ui/calls/CallWidget.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/StandInTitleBar.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/utils/TextUtils.h"
#include "ui/animation/WaveAnimation.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/SvgImage.h"
#include "ui/zez/UserAttention.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace ui::calls {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

// Keeps level and nickname beside the widgets that show them, because the tool tip is built from
// both and has to be rebuilt when either changes or the language does.
class CallerWidgetPrivate
{
public:
    int achievementLevel = 0;
    QString nickname;
    ui::widgets::PixmapWidget* avatar = nullptr;
    diduda::PlainText* nicknameLabel = nullptr;
    ui::widgets::AchievementWidget* badge = nullptr;
    ui::widgets::FlairWidget* flair = nullptr;
    QWidget* badgeRow = nullptr;

    void refreshToolTip()
    {
        // Level and nickname arrive through separate setters, so the tip stays empty until both
        // are known. Passing both values to one arg call fills the places in a single pass: a
        // nickname that contains %2 is not taken for the level's place.
        badge->setToolTip(achievementLevel != 0 && !nickname.isEmpty()
                ? QCoreApplication::translate("General", "%1 has reached achievement level %2!")
                      .arg(duzi::utils::displayedText(nickname), core::localNumberText(achievementLevel))
                : QString());
    }
};

CallerWidget::CallerWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<CallerWidgetPrivate>())
{
    setObjectName(QStringLiteral("CallerWidget"));
    d->avatar = new ui::widgets::PixmapWidget(this);
    d->avatar->setObjectName(QStringLiteral("CallerWidget_Avatar"));
    d->avatar->setFixedSize(dpiScaledSize(QSize(80, 80)));
    // In device pixels: the picture widget shows a picture at its logical size.
    QPixmap placeholder(ui::helpers::toDevicePixels(d->avatar->size()));
    // The ratio belongs to the device-pixel size above: a pixmap of 160 pixels at ratio 2 counts
    // as 80 logical units. Without it the placeholder would be laid out too large on a scaled
    // screen.
    placeholder.setDevicePixelRatio(ui::helpers::devicePixelRatio());
    placeholder.fill(QColor(QStringLiteral("#eef4fa")));
    d->avatar->setPixmap(circularPixmap(placeholder));

    d->nicknameLabel = new diduda::PlainText(this);
    d->nicknameLabel->setObjectName(QStringLiteral("CallerWidget_Nickname"));
    // Nicknames come from other users: never read as markup.
    d->nicknameLabel->setTextFormat(Qt::PlainText);
    d->nicknameLabel->setFont(robotoMediumFontPx(dpiScaledX(20)));
    d->nicknameLabel->setTextColor(blackAlpha180());
    // Mouse events over the name go to the widget beneath it.
    d->nicknameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->nicknameLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    d->nicknameLabel->setAlignment(Qt::AlignHCenter);
    // A long nickname breaks onto further lines instead of pushing past the fixed window width.
    d->nicknameLabel->setWordWrap(true);

    d->badgeRow = new QWidget(this);
    d->badgeRow->setObjectName(QStringLiteral("CallerWidget_BadgeRow"));
    d->badge = new ui::widgets::AchievementWidget(d->badgeRow);
    d->badge->setObjectName(QStringLiteral("CallerWidget_Badge"));
    d->badge->setContentsMargins(dpiScaledMargins(QMargins(4, 0, 0, 0)));
    d->badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->badge->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    d->flair = new ui::widgets::FlairWidget(d->badgeRow);
    d->flair->setObjectName(QStringLiteral("CallerWidget_Flair"));
    d->flair->hide();
    auto* badgeLayout = new QHBoxLayout(d->badgeRow);
    badgeLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 5, 0)));
    badgeLayout->addWidget(d->badge, 0, Qt::AlignVCenter);
    badgeLayout->addWidget(d->flair);
    // Hidden until setAchievementLevel gets a level other than 0. The flair is a child of this
    // row, so it is out of sight as long as the row is.
    d->badgeRow->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // CallWidget draws its arc down to the bottom edge of this widget, so the margin of 52 puts
    // the curve below the nickname instead of through it.
    layout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 52)));
    layout->addWidget(d->avatar, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(9));
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // This stretch and the one at the end share the spare width equally, which centres badge and
    // name as one group.
    row->addStretch();
    row->addWidget(d->badgeRow, 0, Qt::AlignVCenter);
    row->addWidget(d->nicknameLabel, 0, Qt::AlignVCenter);
    row->addStretch();
    layout->addLayout(row);
}

CallerWidget::~CallerWidget() = default;

void CallerWidget::setAchievementLevel(int level)
{
    d->achievementLevel = level;
    d->badge->setAchievement(level);
    // Level 0 stands for no achievement and hides the whole row, flair included.
    d->badgeRow->setVisible(level != 0);
    d->refreshToolTip();
}

void CallerWidget::setFlair(const QString& flair)
{
    // An empty flair gives its place back to the badge, as a hidden widget takes no room in the
    // layout.
    d->flair->setVisible(!flair.isEmpty());
    d->flair->setFlair(flair);
}

void CallerWidget::setNickname(const QString& nickname)
{
    // Kept as given; displayedText is applied when the tool tip is built, not to the stored name.
    d->nickname = nickname;
    d->nicknameLabel->setText(nickname);
    d->refreshToolTip();
}

void CallerWidget::setNicknameColor(const QColor& color)
{
    d->nicknameLabel->setTextColor(color);
}

void CallerWidget::setAvatar(const QPixmap& avatar)
{
    // Shown as passed in: the circular cut in the constructor applies to the placeholder alone.
    d->avatar->setPixmap(avatar);
}

void CallerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->refreshToolTip();
    QWidget::changeEvent(event);
}

// Holds the mode and the three buttons. Captions and the decline margin both follow from the mode,
// so a change of mode has to run both methods below.
class CallWidgetButtonsPrivate
{
public:
    int mode = CallWidgetButtons::Outgoing;
    diduda::FlatButton* accept = nullptr;
    diduda::FlatButton* decline = nullptr;
    diduda::FlatButton* block = nullptr;

    void applyTexts()
    {
        // Outgoing is tested for and every other value gets the incoming captions. The same button
        // therefore reads Call Again or Accept, and both send the accepted signal.
        if (mode == CallWidgetButtons::Outgoing) {
            accept->setText(QCoreApplication::translate("General", "Call Again"));
            decline->setText(QCoreApplication::translate("General", "Cancel"));
        } else {
            accept->setText(QCoreApplication::translate("GameInvite", "Accept"));
            decline->setText(QCoreApplication::translate("GameInvite", "Decline"));
        }
        block->setText(QCoreApplication::translate("General", "Block Caller"));
    }

    void applyDeclineMargins()
    {
        // At scale 1 the right margin is 52 for an outgoing call and 48 otherwise; the left one
        // stays 56.
        const int right = mode == CallWidgetButtons::Outgoing ? 52 : 48;
        decline->setContentsMargins(dpiScaledMargins(QMargins(56, 0, right, 0)));
    }
};

namespace {

// One of the three pill buttons of the call window, as the table of the window lays them out.
struct CallButtonLook
{
    const char* name;
    bool background;
    QMargins textMargins;
    QFont font;
    int spacing; // -1: the button's default
    diduda::StateColors backgroundColors;
    diduda::StateColors textColors;
    // Null for a button without an icon.
    const char* icon;
    bool pointingHand;
};

// Applies one look to a new button owned by parent. Optional parts are skipped instead of being
// set to a neutral value, so the button's own defaults stay in force for them.
diduda::FlatButton* makeCallButton(const CallButtonLook& look, QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setObjectName(QLatin1String(look.name));
    button->setFixedHeight(dpiScaledY(37));
    // Half the height gives fully rounded ends; it is taken from the scaled height so that the two
    // keep together at other scales.
    button->setBorderRadius(dpiScaledY(37) / 2);
    button->setBackgroundVisible(look.background);
    button->setBorderVisible(false);
    button->setAnimationDuration(100);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setTextContentsMargins(dpiScaledMargins(look.textMargins));
    button->setFont(look.font);
    if (look.spacing >= 0)
        button->setSpacing(dpiScaledX(look.spacing));
    // The block button passes empty background colours, and this test keeps them from being
    // applied.
    if (look.background)
        button->setBackgroundColors(look.backgroundColors);
    button->setTextColors(look.textColors);
    if (look.icon)
        button->setIcon(QLatin1String(look.icon));
    if (look.pointingHand)
        button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

CallWidgetButtons::CallWidgetButtons(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<CallWidgetButtonsPrivate>())
{
    setObjectName(QStringLiteral("CallWidgetButtons"));
    const QColor disabled(255, 255, 255, 255);
    const diduda::StateColors pillText(Qt::white, Qt::white, QColor(QStringLiteral("#A1A3A7")), disabled);
    d->accept = makeCallButton({ "CallWidgetButtons_Accept", true, QMargins(0, 0, 2, 0),
                                   robotoNormalFontPx(dpiScaledX(15)), 10,
                                   diduda::StateColors(QColor(QStringLiteral("#00BF6D")),
                                       QColor(QStringLiteral("#27A812")), QColor(QStringLiteral("#22835E")), disabled),
                                   pillText, ":/resources/images/common/call_icon_accept", false },
        this);
    d->accept->setFixedWidth(dpiScaledX(180));
    d->decline = makeCallButton({ "CallWidgetButtons_Decline", true, QMargins(0, 0, 0, 0),
                                    robotoNormalFontPx(dpiScaledX(15)), 14,
                                    diduda::StateColors(QColor(QStringLiteral("#EB5757")),
                                        QColor(QStringLiteral("#CF2F2F")), QColor(QStringLiteral("#974F53")), disabled),
                                    pillText, ":/resources/images/common/call_icon_cancel", false },
        this);
    d->block = makeCallButton({ "CallWidgetButtons_Block", false, QMargins(68, 0, 68, 0),
                                  robotoMediumFontPx(dpiScaledX(11)), -1, diduda::StateColors(),
                                  diduda::StateColors(QColor(QStringLiteral("#59BAFF")),
                                      QColor(QStringLiteral("#71c5ff")), QColor(QStringLiteral("#51b0f2")), disabled),
                                  nullptr, true },
        this);
    // Signal to signal: a click is passed on as it is, with no state change in this widget.
    // Whoever owns the call reacts and calls the setters.
    connect(d->accept, &diduda::FlatButton::clicked, this, &CallWidgetButtons::accepted);
    connect(d->decline, &diduda::FlatButton::clicked, this, &CallWidgetButtons::declined);
    connect(d->block, &diduda::FlatButton::clicked, this, &CallWidgetButtons::blocked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpiScaledY(10));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(dpiScaledX(14));
    row->addWidget(d->decline, 0, Qt::AlignVCenter);
    row->addWidget(d->accept, 0, Qt::AlignVCenter);
    layout->addLayout(row);
    layout->addWidget(d->block, 0, Qt::AlignHCenter);
    // Both need their buttons to exist, so they come at the end; they also put the default
    // Outgoing mode on screen without a setMode call.
    d->applyDeclineMargins();
    d->applyTexts();
}

CallWidgetButtons::~CallWidgetButtons() = default;

void CallWidgetButtons::setMode(int mode)
{
    // Stored first, because both calls below read it from d.
    d->mode = mode;
    d->applyTexts();
    d->applyDeclineMargins();
}

void CallWidgetButtons::setAcceptVisible(bool visible)
{
    // A hidden button leaves the row's layout, and decline no longer shares the row with it.
    d->accept->setVisible(visible);
}

void CallWidgetButtons::setBlockVisible(bool visible)
{
    d->block->setVisible(visible);
}

void CallWidgetButtons::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->applyTexts();
    QWidget::changeEvent(event);
}

// A QObject so that it can be the parent of the wave animation, which is then deleted together
// with it. It has no parent itself; the unique_ptr in CallWidget is its one owner.
class CallWidgetPrivate : public QObject
{
public:
    QString userName;
    // Empty means the default outgoing text.
    QString statusText;
    ui::animation::WaveAnimation* wave = nullptr;
    ui::widgets::SvgImage* icon = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* status = nullptr;
    // Guarded pointers: both widgets are made outside this class, and these turn null if one is
    // deleted before the window. The paint code tests caller for that reason.
    QPointer<CallerWidget> caller;
    QPointer<CallWidgetButtons> buttons;
    diduda::StandInTitleBar* titleBar = nullptr;
    int incoming = 0;
    // Needed for the window title, which is set on the widget itself and not on a label.
    CallWidget* q = nullptr;

    // Rebuilds title and status from the stored values, so it can run at any time once both labels
    // and q are set. For an outgoing call a statusText such as a failure message replaces the
    // calling line, and setting it empty brings that line back. An incoming call shows its own
    // line whatever statusText holds.
    void applyTexts()
    {
        const QString title_ = QCoreApplication::translate("General", "BREVONT CALL");
        title->setText(title_);
        q->setWindowTitle(title_);
        if (incoming)
            status->setText(QCoreApplication::translate("General", "%1 is calling you...")
                                .arg(duzi::utils::displayedText(userName)));
        else
            status->setText(statusText.isEmpty() ? QCoreApplication::translate("General", "Calling %1...")
                                                       .arg(duzi::utils::displayedText(userName))
                                                 : statusText);
    }
};

// Either widget may be null and is then left out. Those given are taken over as children by the
// layout, so they are deleted with the window.
CallWidget::CallWidget(CallerWidget* caller, CallWidgetButtons* buttons, bool incoming)
    : d(std::make_unique<CallWidgetPrivate>())
{
    setObjectName(incoming ? QStringLiteral("IncomingCallWidget") : QStringLiteral("OutgoingCallWidget"));
    d->q = this;
    d->incoming = incoming ? 1 : 0;
    d->caller = caller;
    d->buttons = buttons;
    // Closing deletes the window, so it has to live on the heap, and a plain pointer to it is
    // stale afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // A call ringing in or out holds back every card nobody asked for.
    zez::UserAttention::registerHoldingWindow(this);
    if (!incoming) {
        // An incoming window has no wave and keeps the null pointer. Each animated signal asks for
        // a repaint, and paintEvent then lets the wave draw its current state.
        d->wave = new ui::animation::WaveAnimation(d.get());
        connect(d->wave, &ui::animation::WaveAnimation::animated, this, qOverload<>(&QWidget::update));
    }
    d->icon = new ui::widgets::SvgImage(incoming ? QStringLiteral(":/resources/images/common/call_icon_dark.svg")
                                                 : QStringLiteral(":/resources/images/common/call_icon_light.svg"),
        dpiScaledSize(QSize(20, 20)), this);
    d->icon->setObjectName(QStringLiteral("CallWidget_Icon"));

    d->title = new diduda::PlainText(this);
    d->title->setObjectName(QStringLiteral("CallWidget_Title"));
    QFont titleFont = robotoMediumFontPx(dpiScaledX(15));
    // 100 is normal spacing, so the letters stand a fifth wider than usual.
    titleFont.setLetterSpacing(QFont::PercentageSpacing, 120);
    d->title->setFont(titleFont);
    d->title->setAlignment(Qt::AlignHCenter);

    d->status = new diduda::PlainText(this);
    d->status->setObjectName(QStringLiteral("CallWidget_Status"));
    // Holds a nickname or the service's failure text: never markup.
    d->status->setTextFormat(Qt::PlainText);
    d->status->setFont(robotoMediumFontPx(dpiScaledX(22)));
    // Ignored keeps a long text from asking for more width than the window has; with word wrap it
    // grows in height instead.
    d->status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::MinimumExpanding);
    d->status->setWordWrap(true);
    d->status->setAlignment(Qt::AlignHCenter);
    // Dark text for the light background painted for an incoming call, white text over the wave of
    // an outgoing one.
    if (incoming) {
        d->status->setTextColor(QColor(QStringLiteral("#050505")));
        d->title->setTextColor(QColor(26, 29, 31, 153));
    } else {
        d->status->setTextColor(Qt::white);
        d->title->setTextColor(Qt::white);
    }

    // Without a window manager nothing else lets the mouse move or close the window.
    d->titleBar = new diduda::StandInTitleBar(this);
    auto* outer = new QVBoxLayout(this);
    // No margins or spacing here, so the bar spans the full width and takes no room when it has no
    // height. The content margins belong to the inner layout below.
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(d->titleBar);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(dpiScaledMargins(incoming ? QMargins(15, 28, 15, 13) : QMargins(15, 28, 15, 24)));
    outer->addLayout(layout);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addStretch();
    titleRow->addWidget(d->icon, 0, Qt::AlignVCenter);
    titleRow->addSpacing(dpiScaledX(13));
    titleRow->addWidget(d->title, 0, Qt::AlignVCenter);
    titleRow->addStretch();
    layout->addLayout(titleRow);
    layout->addSpacing(dpiScaledY(48));
    if (caller)
        layout->addWidget(caller, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(24));
    // Together with the stretch after the status, this centres the text between caller and buttons
    // whether it takes one line or several.
    layout->addStretch();
    layout->addWidget(d->status, 0, Qt::AlignHCenter);
    layout->addStretch();
    if (buttons)
        layout->addWidget(buttons, 0, Qt::AlignHCenter);
    // Runs after the labels exist. The name is still empty at this point, and setUserName fills it
    // in later.
    d->applyTexts();
    setFixedSize(dpiScaledSize(QSize(404, 487)));
}

CallWidget::~CallWidget() = default;

void CallWidget::setUserName(const QString& name)
{
    d->userName = name;
    d->applyTexts();
}

void CallWidget::setStatusText(const QString& text)
{
    // Stored for an incoming call too, where it has no visible effect.
    d->statusText = text;
    d->applyTexts();
}

void CallWidget::paintEvent(QPaintEvent* event)
{
    if (d->incoming) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The fill covers the whole window, since the ellipse leaves the lower part and the
        // corners free.
        painter.fillRect(rect(), Qt::white);
        painter.setBrush(QColor(QStringLiteral("#F3F5F6")));
        // The arc hangs from the top of the content, below the stand-in bar where it shows.
        const int top = d->titleBar->addedHeight();
        // QRect::bottom() is the last row inside the rectangle, hence the 1. With no bar and a
        // caller at y 100 and 200 high, bottom() is 299 and the result is 300. The bar's height is
        // taken off because this is a radius measured from top, not a position.
        const int arcBottom = d->caller ? d->caller->geometry().bottom() + 1 - top : 0;
        // Just the lower half falls into the content. At a window width of 404 the horizontal
        // radius is 464, more than twice the half width of 202, so the curve is shallow: with a
        // vertical radius of 300 it reaches 300 in the middle and about 270 at the sides.
        painter.drawEllipse(QPointF(width() / 2.0, top), int(width() * 1.15), arcBottom);
    } else if (d->wave) {
        d->wave->paint(this);
    }
    QWidget::paintEvent(event);
}

void CallWidget::changeEvent(QEvent* event)
{
    // Caller and buttons get their own language change and rebuild their texts themselves, so just
    // title and status are done here.
    if (event->type() == QEvent::LanguageChange)
        d->applyTexts();
    QWidget::changeEvent(event);
}

} // namespace ui::calls
