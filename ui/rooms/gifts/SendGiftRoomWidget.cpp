#include "ui/rooms/gifts/SendGiftRoomWidget.h"

#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/SkinManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::rooms {

namespace {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;

constexpr int kMaxGiftRecipients = 50;

QString giftsText(const char* text)
{
    return QCoreApplication::translate("Gifts", text);
}

// The header paints the skin's accent colour behind the balance.
class HeaderWidget : public QWidget
{
public:
    explicit HeaderWidget(QWidget* parent)
        : QWidget(parent)
        , accent(new style::SkinDependentColor(style::SkinDependentColor::Accent, this))
    {
        connect(accent, &style::SkinDependentColor::changed, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), accent->color()); }

private:
    style::SkinDependentColor* accent;
};

} // namespace

class SendGiftRoomWidgetPrivate
{
public:
    std::shared_ptr<ui::gifts::GiftStoreController> giftStore;
    QSharedPointer<core::rooms::Session> session;
    int source = 0;
    diduda::PlainText* balanceCaption = nullptr;
    diduda::PlainText* balance = nullptr;
    diduda::PlainText* roomName = nullptr;
    diduda::FlatButton* closeButton = nullptr;
    diduda::FlatButton* sendToRoomButton = nullptr;
    diduda::FlatButton* sendGiftButton = nullptr;
    QVBoxLayout* listBox = nullptr;
    QVector<QPointer<diduda::CheckBox>> rows;

    void retranslate()
    {
        balanceCaption->setText(giftsText("Your Credit Balance:"));
        closeButton->setText(giftsText("Close"));
        sendToRoomButton->setText(giftsText("Send to Room"));
        sendGiftButton->setText(giftsText("Send Gift"));
    }

    void updateBalance()
    {
        core::Core* core = core::Core::instance();
        core::MyUserInfo* me = core ? core->myUserInfo() : nullptr;
        balance->setText(QString::number(me ? me->credits() : 0));
    }

    int selectedCount() const
    {
        return static_cast<int>(std::count_if(rows.begin(), rows.end(),
            [](const QPointer<diduda::CheckBox>& row) { return row && row->isChecked(); }));
    }

    void updateSendButton() { sendGiftButton->setEnabled(selectedCount() > 0); }

    void rebuildRecipients(SendGiftRoomWidget* q)
    {
        for (const QPointer<diduda::CheckBox>& row : qAsConst(rows))
            delete row.data();
        rows.clear();
        QVector<QSharedPointer<core::rooms::IMember>> members = session->members();
        std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
            return a->displayName().toLower() < b->displayName().toLower();
        });
        for (const QSharedPointer<core::rooms::IMember>& member : members) {
            auto* row = new diduda::CheckBox;
            row->setCheckable(true);
            row->setText(member->displayName());
            row->setProperty("uid", member->uid());
            row->setContentsMargins(dpiScaledMargins(QMargins(16, 0, 16, 0)));
            row->setFixedHeight(helpers::dpiScaledY(36));
            QObject::connect(row, &diduda::CheckBox::toggled, q, [this, row](bool checked) {
                // No more than the store takes at once.
                if (checked && selectedCount() > kMaxGiftRecipients)
                    row->setChecked(false);
                updateSendButton();
            });
            rows.append(row);
            // Before the stretch that keeps the rows at the top.
            listBox->insertWidget(listBox->count() - 1, row);
        }
        updateSendButton();
    }

    void openStore(SendGiftRoomWidget* q, bool toRoom)
    {
        const QSharedPointer<core::rooms::Info> info = session->info();
        if (giftStore && info) {
            if (toRoom) {
                giftStore->openRoomGiftStore(info->id(), info->name(), q, source);
            } else {
                QVector<brevont::domain::UserId> ids;
                for (int id : q->selectedRecipients())
                    ids.append(id);
                giftStore->openGiftWidget(ids, info->id(), info->name(), q, source);
            }
        }
        emit q->closeButtonClicked();
    }
};

SendGiftRoomWidget::SendGiftRoomWidget(std::shared_ptr<ui::gifts::GiftStoreController> giftStore,
    QSharedPointer<core::rooms::Session> session, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SendGiftRoomWidgetPrivate>())
{
    d->giftStore = std::move(giftStore);
    d->session = std::move(session);
    const bool privateRoom = d->session && d->session->isPrivateRoom();
    setFixedSize(dpiScaledSize(QSize(privateRoom ? 350 : 500, 630)));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    auto* header = new HeaderWidget(this);
    header->setFixedHeight(helpers::dpiScaledY(56));
    auto* headerBox = new QHBoxLayout(header);
    headerBox->setContentsMargins(dpiScaledMargins(QMargins(16, 0, 12, 0)));
    d->balanceCaption = new diduda::PlainText(header);
    d->balanceCaption->setTextColor(Qt::white);
    d->balance = new diduda::PlainText(header);
    d->balance->setTextColor(Qt::white);
    d->balance->setFont(robotoMediumFontPt(13));
    d->closeButton = new diduda::FlatButton(header);
    d->closeButton->setFixedHeight(helpers::dpiScaledY(28));
    headerBox->setSpacing(0);
    headerBox->addWidget(d->balanceCaption, 0, Qt::AlignVCenter);
    headerBox->addSpacing(helpers::dpiScaledX(6));
    headerBox->addWidget(d->balance, 0, Qt::AlignVCenter);
    headerBox->addStretch();
    headerBox->addWidget(d->closeButton, 0, Qt::AlignVCenter);

    auto* roomRow = new QHBoxLayout;
    roomRow->setContentsMargins(dpiScaledMargins(QMargins(16, 12, 16, 12)));
    d->roomName = new diduda::PlainText(this);
    d->roomName->setFont(robotoMediumFontPt(12));
    d->sendToRoomButton = new diduda::FlatButton(this);
    d->sendToRoomButton->setVisible(!privateRoom);
    roomRow->addWidget(d->roomName, 1);
    roomRow->addWidget(d->sendToRoomButton);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* listContent = new QWidget(scroll);
    d->listBox = new QVBoxLayout(listContent);
    d->listBox->setContentsMargins(0, 0, 0, 0);
    d->listBox->setSpacing(0);
    d->listBox->addStretch();
    scroll->setWidget(listContent);
    d->sendGiftButton = new diduda::FlatButton(this);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(dpiScaledMargins(QMargins(16, 12, 16, 16)));
    bottom->addStretch();
    bottom->addWidget(d->sendGiftButton);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(header);
    box->addLayout(roomRow);
    box->addWidget(scroll, 1);
    box->addLayout(bottom);

    connect(d->closeButton, &diduda::BaseButton::clicked, this, &SendGiftRoomWidget::closeButtonClicked);
    connect(d->sendToRoomButton, &diduda::BaseButton::clicked, this, [this] { d->openStore(this, true); });
    connect(d->sendGiftButton, &diduda::BaseButton::clicked, this, [this] { d->openStore(this, false); });
    if (core::Core* core = core::Core::instance(); core && core->myUserInfo())
        connect(core->myUserInfo(), &core::MyUserInfo::changed, this, [this] { d->updateBalance(); });
    d->retranslate();
    d->updateBalance();
    d->updateSendButton();
}

SendGiftRoomWidget::~SendGiftRoomWidget() = default;

void SendGiftRoomWidget::setSource(int source)
{
    d->source = source;
}

int SendGiftRoomWidget::source() const
{
    return d->source;
}

QVector<int> SendGiftRoomWidget::selectedRecipients() const
{
    QVector<int> ids;
    for (const QPointer<diduda::CheckBox>& row : d->rows) {
        if (row && row->isChecked())
            ids.append(row->property("uid").toInt());
    }
    return ids;
}

void SendGiftRoomWidget::restoreSelection(const QVector<int>& userIds)
{
    int selected = 0;
    for (const QPointer<diduda::CheckBox>& row : d->rows) {
        if (!row)
            continue;
        const bool pick = selected < kMaxGiftRecipients && userIds.contains(row->property("uid").toInt());
        row->setChecked(pick);
        selected += pick ? 1 : 0;
    }
    d->updateSendButton();
}

void SendGiftRoomWidget::showEvent(QShowEvent* event)
{
    if (const QSharedPointer<core::rooms::Info> info = d->session ? d->session->info() : nullptr)
        d->roomName->setText(info->name());
    if (d->session)
        d->rebuildRecipients(this);
    QWidget::showEvent(event);
}

void SendGiftRoomWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
