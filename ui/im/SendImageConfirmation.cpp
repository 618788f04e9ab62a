/*
 * Asks the user to confirm sending an image and shows a preview of it. The constructor lays out
 * the whole card and starts the decoding, whose reply later fills in the preview and fits the card
 * around it; the card can thus be shown and answered before the picture is ready. Send leads to
 * accept, while Cancel and the close button lead to reject.
 */
#include "ui/im/SendImageConfirmation.h"

#include "core/image/BoundedImage.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::zez {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

// A QObject so that it can act as the receiver of the decoding's reply.
class SendImageConfirmationPrivate : public QObject
{
public:
    diduda::IconedButton* closeButton = nullptr;
    diduda::PlainText* title = nullptr;
    ui::widgets::PixmapWidget* preview = nullptr;
    diduda::FlatButton* sendButton = nullptr;
    diduda::FlatButton* cancelButton = nullptr;
    SendImageConfirmation* q = nullptr;
    // True from the start of the decoding until its reply, whether or not that brings a picture.
    bool preparing = false;

    diduda::FlatButton* makeButton(const diduda::StateColors& background, const diduda::StateColors& border,
        const diduda::StateColors& text)
    {
        auto* button = new diduda::FlatButton(q);
        button->setBackgroundVisible(true);
        button->setBorderVisible(true);
        button->setFont(robotoNormalFontPt(11));
        // Half the height gives fully round ends: 37 at 100% scaling makes a radius of 18.5, and
        // dividing by 2.0 keeps the fraction.
        button->setBorderRadius(dpiScaledY(37) / 2.0);
        button->setFixedHeight(dpiScaledY(37));
        button->setAnimationDuration(0);
        button->setContentAlignment(Qt::AlignCenter);
        button->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
        button->setTextContentsMargins(dpiScaledMargins(QMargins(28, 0, 28, 0)));
        button->setBackgroundColors(background);
        button->setBorderColors(border);
        button->setTextColors(text);
        return button;
    }

    // Needs the title and both buttons to exist. It is the one place that sets their texts, for
    // the constructor and for language changes.
    void retranslate()
    {
        title->setText(QCoreApplication::translate("General", "Send an image"));
        sendButton->setText(QCoreApplication::translate("General", "Send"));
        cancelButton->setText(QCoreApplication::translate("General", "Cancel"));
    }
};

SendImageConfirmation::SendImageConfirmation(const QString& imageFilePath, QWidget* referenceWidget)
    : d(std::make_unique<SendImageConfirmationPrivate>())
{
    // Must come before makeButton, which uses it as the parent of the buttons.
    d->q = this;
    setObjectName(QStringLiteral("SendImageConfirmation"));
    d->closeButton = new diduda::IconedButton(QStringLiteral(":/resources/images/common/zez_button_close"), this);
    d->closeButton->setObjectName(QStringLiteral("SendImageConfirmation_CloseButton"));
    connect(d->closeButton, &diduda::IconedButton::clicked, this, &SendImageConfirmation::reject);

    d->title = new diduda::PlainText(this);
    QFont titleFont = robotoNormalFontPt(11);
    titleFont.setWeight(57);
    d->title->setFont(titleFont);
    d->title->setTextColor(blackAlpha204());

    d->sendButton = d->makeButton(ui::style::primaryButtonBackgroundColors(), ui::style::primaryButtonBorderColors(),
        ui::style::primaryButtonTextColors());
    d->sendButton->setObjectName(QStringLiteral("SendImageConfirmation_SendButton"));
    connect(d->sendButton, &diduda::FlatButton::clicked, this, &SendImageConfirmation::accept);
    d->cancelButton = d->makeButton(ui::style::outlinedButtonBackgroundColors(),
        ui::style::outlinedButtonBorderColors(), ui::style::outlinedButtonTextColors());
    d->cancelButton->setObjectName(QStringLiteral("SendImageConfirmation_CancelButton"));
    connect(d->cancelButton, &diduda::FlatButton::clicked, this, &SendImageConfirmation::reject);

    d->preview = new ui::widgets::PixmapWidget(QPixmap(), this);
    // Decoded and fitted on a worker thread, within the bounds of pictures from the network: a
    // large photo would stop the window, a crafted file would make the decoder allocate gigabytes.
    const QWidget* window = referenceWidget ? referenceWidget->window() : nullptr;
    const QSize windowSize = window ? window->size() : QSize();
    const qreal ratio = ui::helpers::devicePixelRatio();
    // At most 60% of the window, in device pixels. A window of 1000 by 800 at ratio 1.5 gives 600
    // by 480, then 900 by 720; the pixmap's ratio later brings that back to 600 by 480 on screen.
    // Without a reference widget the sides come out negative.
    const QSize box(qRound(qRound(0.6 * windowSize.width()) * ratio), qRound(qRound(0.6 * windowSize.height()) * ratio));
    // Set before subscribing, so that it can't overwrite the false set by the reply.
    d->preparing = true;
    core::image::decodeBoundedImageFile(imageFilePath, true, box)
        ->subscribe(d.get(), [this, ratio](duzi::base::Reply<QImage>* decoded) {
            // Cleared before the null test, so a failed decoding ends the waiting too. The card
            // then stays without a preview, and its buttons still work.
            d->preparing = false;
            QPixmap pixmap = QPixmap::fromImage(decoded->value());
            if (pixmap.isNull())
                return;
            // The ratio captured with the box, so that both conversions use the same number even
            // if the screen's ratio has changed meanwhile.
            pixmap.setDevicePixelRatio(ratio);
            d->preview->setPixmap(pixmap);
            // Shown before the picture was ready: the card grows around it.
            if (QWidget* area = parentWidget())
                fitInto(area->size());
            else if (isVisible())
                resize(sizeHint());
        });
    d->preview->setObjectName(QStringLiteral("SendImageConfirmation_Preview"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(dpiScaledMargins(QMargins(10, 10, 10, 10)));
    column->setSpacing(dpiScaledY(10));
    // Pairs with the stretch at the end to keep the content vertically centred when the card is
    // taller than it needs.
    column->addStretch();
    column->addWidget(d->title, 0, Qt::AlignLeft);
    column->addWidget(d->preview, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(dpiScaledX(7));
    row->addStretch();
    row->addWidget(d->sendButton, 0, Qt::AlignVCenter);
    row->addWidget(d->cancelButton, 0, Qt::AlignVCenter);
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    d->retranslate();
}

SendImageConfirmation::~SendImageConfirmation() = default;

// Null while the picture is being prepared, and also afterwards if it could not be decoded;
// isPreparingPreview tells the two apart.
QPixmap SendImageConfirmation::preview() const
{
    return d->preview->pixmap();
}

bool SendImageConfirmation::isPreparingPreview() const
{
    return d->preparing;
}

bool SendImageConfirmation::closesOnOutsideClick() const
{
    return true;
}

bool SendImageConfirmation::handlesDialogKeys() const
{
    return true;
}

// The card has to be able to grow when the preview arrives.
bool SendImageConfirmation::keepsFixedSize() const
{
    return false;
}

void SendImageConfirmation::changeEvent(QEvent* event)
{
    LayeredWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
}

void SendImageConfirmation::resizeEvent(QResizeEvent* event)
{
    // The close button is outside the layout, so it is put in the top right corner by hand: a card
    // 400 wide and a button 30 wide give x = 370. Raising it keeps it above the widgets of the
    // column.
    d->closeButton->move(width() - d->closeButton->width(), 0);
    d->closeButton->raise();
    LayeredWidget::resizeEvent(event);
}

} // namespace ui::zez
