#include "ui/myuser/MyStatusWidget.h"

#include "diduda/FlatButton.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/StatusName.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::widgets {

using namespace ui::helpers;

class MyStatusWidgetPrivate : public QObject
{
public:
    MyStatusWidget* owner = nullptr;
    diduda::FlatButton* statusButtons[4] = {};
    QCheckBox* broadcast = nullptr;
    QStackedWidget* messagePages = nullptr;
    QLineEdit* messageEdit = nullptr;
    diduda::FlatButton* okButton = nullptr;
    QLabel* roomLine = nullptr;
    QLabel* browseLink = nullptr;
    QHBoxLayout* outer = nullptr;
    bool inRoom = false;

    diduda::FlatButton* createStatusButton(int status)
    {
        const QString text = statusName(status);
        auto* b = new diduda::FlatButton(text, owner);
        b->setObjectName(QStringLiteral("MyUserFull_Status_Action%1").arg(text));
        b->setFixedHeight(dpiScaledY(25));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setCursor(Qt::PointingHandCursor);
        b->setBorderVisible(false);
        b->setBorderRadius(0);
        b->setBackgroundColors(
            diduda::StateColors(QColor("#ffffff"), QColor("#edf9ff"), QColor("#ffffff"), QColor("#ffffff")));
        b->setTextColors(diduda::StateColors(QColor(0, 0, 0, 180)));
        b->setFont(robotoNormalFontPt(10));
        b->setSpacing(dpiScaledX(15));
        b->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        b->setContentsMargins(dpiScaledMargins(QMargins(15, 0, 0, 0)));
        b->setTextContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 2)));
        b->setIcon(MyStatusWidget::statusIconPath(status));
        b->setAnimationDuration(0);
        return b;
    }

    void updateBrowseLink() { browseLink->setVisible(broadcast->isChecked() && !inRoom); }

    void retranslateUi()
    {
        for (int i = 0; i < 4; ++i)
            statusButtons[i]->setText(statusName(i + 1));
        broadcast->setText(QCoreApplication::translate("General", "Broadcast the room I'm in"));
        okButton->setText(QCoreApplication::translate("General", "OK"));
        messageEdit->setPlaceholderText(QCoreApplication::translate("General", "Set a custom message"));
        browseLink->setText(QStringLiteral("<a href=\"browse\">%1</a>")
                                .arg(QCoreApplication::translate("General", "Browse Rooms").toHtmlEscaped()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == owner->parent() && event->type() == QEvent::Hide)
            owner->hide();
        return false;
    }
};

MyStatusWidget::MyStatusWidget(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , d(std::make_unique<MyStatusWidgetPrivate>())
{
    d->owner = this;
    setObjectName(QStringLiteral("MyStatusWidget"));
    if (parent)
        parent->installEventFilter(d.get());
    setAttribute(Qt::WA_TranslucentBackground);

    auto* card = new QFrame(this);
    card->setStyleSheet(QStringLiteral(".QFrame { background: white; }"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cardLayout->setSpacing(0);
    cardLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 7, 0, 7)));
    for (int i = 0; i < 4; ++i) {
        d->statusButtons[i] = d->createStatusButton(i + 1);
        cardLayout->addWidget(d->statusButtons[i]);
    }
    // Each choice closes the pop-up first, then tells which status was picked.
    connect(d->statusButtons[0], &diduda::FlatButton::clicked, this, [this] {
        hide();
        emit onlineStatusButtonClicked();
    });
    connect(d->statusButtons[1], &diduda::FlatButton::clicked, this, [this] {
        hide();
        emit awayStatusButtonClicked();
    });
    connect(d->statusButtons[2], &diduda::FlatButton::clicked, this, [this] {
        hide();
        emit doNotDisturbStatusButtonClicked();
    });
    connect(d->statusButtons[3], &diduda::FlatButton::clicked, this, [this] {
        hide();
        emit invisibleStatusButtonClicked();
    });
    card->setFixedHeight(dpiScaledY(25) * 4 + dpiScaledY(7) * 2);

    d->broadcast = new QCheckBox(this);
    d->broadcast->setObjectName(QStringLiteral("MyUserFull_Status_BroadcastCheckBox"));
    d->broadcast->setFixedHeight(dpiScaledY(39));
    d->broadcast->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->broadcast->setCursor(Qt::PointingHandCursor);
    d->broadcast->setFont(robotoNormalFontPt(10));
    d->broadcast->setStyleSheet(QStringLiteral("QCheckBox { background: white; color: rgba(0,0,0,180); "
                                               "padding-left: %1px; }")
                                    .arg(dpiScaledX(10)));
    connect(d->broadcast, &QCheckBox::clicked, this, &MyStatusWidget::roomBroadcastButtonClicked);

    // The message section: an editor while not broadcasting, the room line while broadcasting.
    auto* section = new QFrame(this);
    section->setStyleSheet(QStringLiteral(".QFrame { background: white; }"));
    auto* sectionLayout = new QVBoxLayout(section);
    sectionLayout->setContentsMargins(dpiScaledMargins(QMargins(10, 8, 10, 10)));
    sectionLayout->setSpacing(dpiScaledY(6));
    d->messagePages = new QStackedWidget(section);
    auto* editorPage = new QWidget;
    auto* editorLayout = new QHBoxLayout(editorPage);
    editorLayout->setContentsMargins(QMargins());
    editorLayout->setSpacing(dpiScaledX(6));
    d->messageEdit = new QLineEdit(editorPage);
    d->messageEdit->setObjectName(QStringLiteral("MyUserFull_Status_MessageEdit"));
    d->messageEdit->setFont(robotoNormalFontPt(10));
    d->okButton = new diduda::FlatButton(editorPage);
    d->okButton->setObjectName(QStringLiteral("MyUserFull_Status_OkButton"));
    d->okButton->setFixedHeight(dpiScaledY(24));
    d->okButton->setMinimumWidth(dpiScaledX(40));
    d->okButton->setBorderRadius(dpiScaledX(4));
    d->okButton->setBorderVisible(false);
    d->okButton->setBackgroundColors(
        diduda::StateColors(QColor("#1795D2"), QColor("#45AADB"), QColor("#1273A3"), QColor("#1795D2")));
    d->okButton->setTextColors(diduda::StateColors(Qt::white));
    d->okButton->setCursor(Qt::PointingHandCursor);
    editorLayout->addWidget(d->messageEdit);
    editorLayout->addWidget(d->okButton);
    auto submit = [this] {
        hide();
        emit okButtonClicked(d->messageEdit->text());
    };
    connect(d->okButton, &diduda::FlatButton::clicked, this, submit);
    connect(d->messageEdit, &QLineEdit::returnPressed, this, submit);
    d->roomLine = new QLabel;
    d->roomLine->setObjectName(QStringLiteral("MyUserFull_Status_RoomLine"));
    d->roomLine->setTextFormat(Qt::PlainText);
    d->roomLine->setWordWrap(true);
    d->roomLine->setFont(robotoNormalFontPt(10));
    d->messagePages->addWidget(editorPage);
    d->messagePages->addWidget(d->roomLine);
    d->browseLink = new QLabel(section);
    d->browseLink->setObjectName(QStringLiteral("MyUserFull_Status_BrowseRoomsLink"));
    d->browseLink->setTextFormat(Qt::RichText);
    connect(d->browseLink, &QLabel::linkActivated, this, [this] {
        hide();
        emit browseRoomsLinkClicked();
    });
    sectionLayout->addWidget(d->messagePages);
    sectionLayout->addWidget(d->browseLink);

    auto line = [this] {
        auto* l = new QFrame(this);
        l->setStyleSheet(QStringLiteral(".QFrame { background: #E8E8E8; }"));
        l->setFixedHeight(dpiScaledY(1));
        return l;
    };
    auto* column = new QVBoxLayout;
    column->setContentsMargins(QMargins());
    column->setSpacing(0);
    column->addWidget(card);
    column->addWidget(line());
    column->addWidget(d->broadcast);
    column->addWidget(line());
    column->addWidget(section);
    d->outer = new QHBoxLayout(this);
    d->outer->setContentsMargins(dpiScaledMargins(QMargins(5, 4, 5, 6)));
    d->outer->addLayout(column);
    setFixedWidth(dpiScaledX(5) + dpiScaledX(5) + dpiScaledX(206));
    d->retranslateUi();
    setRoomBroadcast(false);
}

MyStatusWidget::~MyStatusWidget() = default;

void MyStatusWidget::setRoomBroadcast(bool on)
{
    d->messagePages->setCurrentIndex(on ? 1 : 0);
    d->broadcast->setChecked(on);
    d->updateBrowseLink();
    adjustSize();
}

bool MyStatusWidget::isRoomBroadcastChecked() const
{
    return d->broadcast->isChecked();
}

void MyStatusWidget::setStatusMessage(const QString& text)
{
    d->messageEdit->setText(text);
    d->roomLine->setText(text);
}

QString MyStatusWidget::statusMessage() const
{
    return d->messagePages->currentIndex() == 1 ? d->roomLine->text() : d->messageEdit->text();
}

void MyStatusWidget::setInRoom(bool inRoom)
{
    if (d->inRoom == inRoom)
        return;
    d->inRoom = inRoom;
    d->updateBrowseLink();
}

bool MyStatusWidget::isInRoom() const
{
    return d->inRoom;
}

QString MyStatusWidget::statusIconPath(int status)
{
    const QString base = QStringLiteral(":/resources/images/common/");
    switch (status) {
    case 1:
        return base + QStringLiteral("ico_online");
    case 2:
        return base + QStringLiteral("ico_away");
    case 3:
        return base + QStringLiteral("ico_dnd");
    case 4:
        return base + QStringLiteral("ico_invisible");
    default:
        return QString();
    }
}

void MyStatusWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslateUi();
    QWidget::changeEvent(event);
}

void MyStatusWidget::showEvent(QShowEvent* event)
{
    // The card's corner, not the shadow's, lands on the point the pop-up was moved to.
    const QMargins m = d->outer->contentsMargins();
    move(pos() - QPoint(m.left(), m.top()));
    setFocus();
    QWidget::showEvent(event);
}

void MyStatusWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inner = rect().marginsRemoved(d->outer->contentsMargins());
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A soft edge around the card.
    for (int i = 1; i <= dpiScaledX(3); ++i)
        painter.fillRect(inner.adjusted(-i, -i + 1, i, i + 1), QColor(0, 0, 0, 80 / (i + 1)));
    painter.fillRect(inner, Qt::white);
}

} // namespace ui::widgets
