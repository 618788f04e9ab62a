#include "ui/zez/ZezInfoMessage.h"
#include "ui/zez/ZezInfoMessage_p.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "ui/zez/BoxLook.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::zez {

namespace {

// In the top right corner, clear of the centred title.
void placeCloseButton(QWidget* card, QWidget* button)
{
    const int margin = dpiScaledX(10);
    button->move(card->width() - button->width() - margin, dpiScaledY(10));
    button->raise();
}

} // namespace

ZezInfoMessage::ZezInfoMessage()
    : d(std::make_unique<ZezInfoMessagePrivate>())
{
    setObjectName(QStringLiteral("ZezInfoMessage"));
    QVBoxLayout* layout = boxlook::cardLayout(this);
    d->title = boxlook::titleLabel(this);
    d->title->setObjectName(QStringLiteral("ZezInfoMessage_Title"));
    d->title->setText(QStringLiteral("Brevont"));
    d->text = boxlook::bodyLabel(this);
    d->text->setObjectName(QStringLiteral("ZezInfoMessage_Text"));
    d->okButton = boxlook::button(QCoreApplication::translate("General", "Ok"), this);
    d->okButton->setObjectName(QStringLiteral("ZezInfoMessage_OkButton"));
    connect(d->okButton, &diduda::FlatButton::clicked, this, &ZezInfoMessage::accept);

    layout->addWidget(d->title);
    layout->addSpacing(dpiScaledY(12));
    layout->addWidget(d->text);
    layout->addSpacing(dpiScaledY(24));
    d->buttonRow = new QHBoxLayout;
    d->buttonRow->setContentsMargins(0, 0, 0, 0);
    d->buttonRow->setSpacing(dpiScaledX(10));
    d->buttonRow->addStretch();
    d->buttonRow->addWidget(d->okButton);
    d->buttonRow->addStretch();
    layout->addLayout(d->buttonRow);
}

ZezInfoMessage::~ZezInfoMessage() = default;

void ZezInfoMessage::setTitle(const QString& title)
{
    if (!title.isEmpty())
        d->title->setText(title);
}

QString ZezInfoMessage::title() const
{
    return d->title->text();
}

void ZezInfoMessage::setText(const QString& text)
{
    d->text->setText(text);
}

QString ZezInfoMessage::text() const
{
    return d->text->text();
}

void ZezInfoMessage::setButtons(const QStringList& captions)
{
    if (captions.isEmpty())
        return;
    d->okButton->hide();
    if (!d->closeButton) {
        d->closeButton = new diduda::IconedButton(QStringLiteral(":/resources/images/common/zez_button_close"), this);
        d->closeButton->setObjectName(QStringLiteral("ZezInfoMessage_CloseButton"));
        d->closeButton->setFixedSize(d->closeButton->imageSize());
        d->closeButton->setAccessibleName(QStringLiteral("Close button (x Symbol)"));
        d->closeButton->setAccessibleDescription(QStringLiteral("Close button (x Symbol)"));
        d->closeButton->setCursor(Qt::PointingHandCursor);
        connect(d->closeButton, &diduda::IconedButton::clicked, this, &ZezInfoMessage::reject);
        placeCloseButton(this, d->closeButton);
        d->closeButton->show();
    }
    for (int i = 0; i < captions.size(); ++i) {
        diduda::FlatButton* button = boxlook::button(captions[i], this);
        button->setObjectName(QStringLiteral("ZezInfoMessage_Button%1").arg(i));
        connect(button, &diduda::FlatButton::clicked, this, [this, i] {
            if (isFinished())
                return;
            emit buttonClicked(i);
            accept();
        });
        d->buttonRow->insertWidget(d->buttonRow->count() - 1, button);
    }
}

duzi::base::Reply<bool>* ZezInfoMessage::showOver(QWidget* host)
{
    // In a window of its own it stays above the client's windows.
    if (showsInOwnWindow(host))
        setAttribute(Qt::WA_AlwaysStackOnTop);
    duzi::base::Reply<bool>* answer = LayeredWidgetNG::showOver(host);
    if (isWindow() && !(windowFlags() & Qt::WindowStaysOnTopHint)) {
        setWindowFlag(Qt::WindowStaysOnTopHint);
        show();
    }
    return answer;
}

void ZezInfoMessage::resizeEvent(QResizeEvent* event)
{
    LayeredWidgetNG::resizeEvent(event);
    if (d->closeButton)
        placeCloseButton(this, d->closeButton);
}

bool ZezInfoMessage::handlesKeys() const
{
    return true;
}

} // namespace ui::zez
