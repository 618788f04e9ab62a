/*
 * Builds one gift offer as a fixed column of animation, caption and button. The constructor
 * creates the children and asks the core's gift listener for the animation, which is put into the
 * player when the reply comes. Caption and button stay without text until the owner sets them, and
 * the owner has to set them again after a language change, since nothing here listens for one. A
 * click is passed on as a signal carrying the gift id given at construction.
 */
#include "ui/im/WelcomeGiftWidget.h"

#include "core/Core.h"
#include "core/gifts/Listener.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/animation/AnimationPlayer.h"
#include "diduda/base/StateColors.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QVBoxLayout>

namespace ui::im {

// A QObject so that it can be handed to the animation subscription as its object. The child
// widgets belong to the outer widget through Qt parenting; this object goes first, as a member is
// destroyed before the QWidget base deletes its children.
class WelcomeGiftWidgetPrivate : public QObject
{
public:
    WelcomeGiftWidget* widget = nullptr;
    int giftId = 0;
    diduda::animation::AnimationPlayer* player = nullptr;
    diduda::PlainText* caption = nullptr;
    diduda::FlatButton* button = nullptr;
};

WelcomeGiftWidget::WelcomeGiftWidget(int giftId, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , d(std::make_unique<WelcomeGiftWidgetPrivate>())
{
    using namespace ui::helpers;
    d->widget = this;
    d->giftId = giftId;
    setObjectName(QStringLiteral("WelcomeGiftWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(dpiScaledSize(QSize(120, 127)));

    d->player = new diduda::animation::AnimationPlayer(dpiScaledSize(QSize(81, 81)), this);
    d->player->setObjectName(QStringLiteral("WelcomeGiftWidget_Player"));

    d->caption = new diduda::PlainText(this);
    d->caption->setObjectName(QStringLiteral("WelcomeGiftWidget_Caption"));
    d->caption->setFont(robotoNormalFontPt(9));
    d->caption->setTextColor(QColor(0, 0, 0, 127));
    d->caption->setAlignment(Qt::AlignHCenter);
    d->caption->setMaximumWidth(dpiScaledX(120));
    // The fixed height keeps the caption's place in the column even while it has no text.
    d->caption->setFixedHeight(dpiScaledY(16));

    d->button = new diduda::FlatButton(this);
    d->button->setObjectName(QStringLiteral("WelcomeGiftWidget_Button"));
    d->button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    d->button->setFixedHeight(dpiScaledY(17));
    // The button widens with its translated text from 68 units up to 120, the whole width of the
    // widget.
    d->button->setMinimumWidth(dpiScaledX(68));
    d->button->setMaximumWidth(dpiScaledX(120));
    d->button->setBorderRadius(dpiScaledYF(8.0));
    d->button->setFont(robotoNormalFontPt(8));
    d->button->setAnimationDuration(0);
    d->button->setContentsMargins(dpiScaledMargins(QMargins(12, 0, 12, 2)));
    d->button->setContentAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Alpha first: the normal and disabled backgrounds are clear.
    d->button->setBackgroundColors(diduda::StateColors(QColor::fromRgba(0x00FFFFFF),
        QColor::fromRgba(0xFF71C5FF), QColor::fromRgba(0xFF51B0F2), QColor::fromRgba(0x00FFFFFF)));
    d->button->setTextColors(diduda::StateColors(QColor::fromRgba(0xFF59BAFF), QColor::fromRgba(0xFFFFFFFF),
        QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFFFFFFF)));
    d->button->setBorderColors(diduda::StateColors(QColor::fromRgba(0xFF98D5F1)));

    // A gift without an animation, or a failed request, leaves the player empty.
    core::Core* core = core::Core::instance();
    if (core::gifts::Listener* listener = core ? core->giftsListener() : nullptr) {
        // Runs after the player is created, because the handler writes to it as soon as a reply is
        // delivered.
        listener->requestAnimation(giftId, 1)->subscribe(
            d.get(), [this](core::gifts::Listener::AnimationReply* reply) {
                if (reply->hasValue() && reply->value())
                    d->player->setAnimation(reply->value());
            });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpiScaledY(6));
    // With the player at 81 units, the parts and two gaps take 81 + 6 + 16 + 6 + 17 = 126 of the
    // 127 units. The stretch takes what is left, which keeps the button at the bottom edge.
    layout->addStretch(1);
    layout->addWidget(d->player, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(d->caption, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(d->button, 0, Qt::AlignHCenter | Qt::AlignBottom);

    connect(d->button, &diduda::FlatButton::clicked, this, [this] { emit sendGiftRequested(d->giftId); });
}

WelcomeGiftWidget::~WelcomeGiftWidget() = default;

void WelcomeGiftWidget::setText(const QString& text)
{
    d->caption->setText(text);
}

void WelcomeGiftWidget::setButtonText(const QString& text)
{
    d->button->setText(text);
}

int WelcomeGiftWidget::giftId() const
{
    return d->giftId;
}

// The widget keeps ownership of the returned player.
QWidget* WelcomeGiftWidget::player() const
{
    return d->player;
}

} // namespace ui::im
