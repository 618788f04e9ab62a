#include "ui/devconsole/DeveloperConsoleRoomPage.h"

#include "core/Core.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/utils/DeferredCall.h"
#include "duzi/utils/TextUtils.h"
#include "ui/devconsole/GroupBoxTitleStyle.h"
#include "ui/devconsole/KeyValueText.h"
#include "ui/helpers/Dpi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSharedPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::widgets {

namespace {
Q_LOGGING_CATEGORY(lcDeveloperConsoleRoomPage, "ui.devconsole.room")

constexpr int kTestMessageIntervalMs = 150;

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString roomInfoTimeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy MMM dd HH:mm:ss")) + QStringLiteral(" (ISO: ")
        + time.toString(Qt::ISODate) + QStringLiteral(")");
}

QString ratingText(int rating)
{
    switch (rating) {
    case 0:
        return QStringLiteral("G");
    case 1:
        return QStringLiteral("R");
    case 2:
        return QStringLiteral("A");
    default:
        return QString();
    }
}

QString payTypeText(int payType)
{
    switch (payType) {
    case 0:
        return QStringLiteral("None");
    case 1:
        return QStringLiteral("Zodare");
    case 2:
        return QStringLiteral("Zuzuraro");
    case 3:
        return QStringLiteral("Vuzoz");
    default:
        return QStringLiteral("Unknown");
    }
}

QString notificationLevelText(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral("None");
    case 1:
        return QStringLiteral("MentionOnly");
    case 2:
        return QStringLiteral("All");
    default:
        return QStringLiteral("Unknown");
    }
}
} // namespace

QString developerConsoleRoomInfoText(const core::rooms::IInfo& info)
{
    // Names come from other users and the server: shown as text, never as markup, and without
    // controls. The lines are one paragraph, so an override stays in the isolate of its own value.
    const auto line = [](const char* label, const QString& value) {
        return QStringLiteral("<b>%1:</b> %2<br>")
            .arg(QLatin1String(label), duzi::utils::displayedText(value).toHtmlEscaped());
    };
    const auto number = [](int value) { return QString::number(value); };
    QString text;
    text.reserve(2048);
    text += line("Room ID", info.id().toString());
    text += line("Room Name", info.name());
    text += line("Rating", ratingText(info.rating()));
    text += line("Pay Type", payTypeText(info.payType()));
    text += line("Color", info.nameColor().name());
    text += line("Category ID", number(info.categoryId()));
    text += line("Subcategory ID", number(info.subcategoryId()));
    text += line("Member Count", number(info.memberCount()));
    text += line("Publisher Count", number(info.publisherCount()));
    text += line("Follower Count", number(info.followerCount()));
    text += line("Unread Count", number(info.unreadCount()));
    text += line("Has Mentions", yesNo(info.hasMentions()));
    text += line("Last Active", roomInfoTimeText(info.lastActive()));
    text += line("Achievement", number(info.achievement()));
    text += line("Is Online", yesNo(info.isOnline()));
    text += line("Is Premium", yesNo(info.isPremium()));
    text += line("Is Locked", yesNo(info.isLocked()));
    text += line("Owner Name", info.ownerName());
    text += line("Owner User ID", number(info.ownerUserId()));
    text += line("Is Followed By Me", yesNo(info.isFollowedByMe()));
    text += line("Is Administered By Me", yesNo(info.isAdministeredByMe()));
    text += line("Is Webcam Required", yesNo(info.isWebcamRequired()));
    text += line("Is Private", yesNo(info.isPrivate()));
    text += line("Profile Picture Name", info.profilePictureName().value_or(QString()));
    text += line("Last Joined Timestamp", roomInfoTimeText(info.lastJoinedTimestamp()));
    text += line("Notification Level", notificationLevelText(info.notificationLevel()));
    return text;
}

class DeveloperConsoleRoomPagePrivate : public QObject
{
public:
    DeveloperConsoleRoomPage* page = nullptr;
    QPushButton* updateButton = nullptr;
    QCheckBox* autoUpdateCheckBox = nullptr;
    QTextBrowser* infoBrowser = nullptr;
    KeyValueText* tokenRow = nullptr;
    QLineEdit* countField = nullptr;
    QPushButton* sendButton = nullptr;
    QSharedPointer<core::rooms::Session> session;
    QIntValidator countValidator { 1, 500 };
    // A member list fills one change at a time: one rebuild per event-loop turn.
    brevont::utils::DeferredCall autoUpdate { 0 };

    void createWidgets();
    void setupLayout();
    void updateRoomInfo();
    void setAutoUpdate(bool checked);
    void sendTestMessages(int index, int count);
    void onFullyJoined();
};

void DeveloperConsoleRoomPagePrivate::createWidgets()
{
    infoBrowser = new QTextBrowser(page);
    infoBrowser->setObjectName(QStringLiteral("roomInfoBrowser"));
    infoBrowser->setFixedHeight(helpers::dpiScaledY(250));
    infoBrowser->setReadOnly(true);
    QFont font(QStringLiteral("courier new"));
    font.setPixelSize(helpers::dpiScaledY(13));
    infoBrowser->setFont(font);

    updateButton = new QPushButton(QStringLiteral("Update"), page);
    updateButton->setObjectName(QStringLiteral("roomInfoUpdateButton"));
    updateButton->setFixedWidth(helpers::dpiScaledX(115));
    connect(updateButton, &QPushButton::clicked, this, [this] { updateRoomInfo(); });

    autoUpdateCheckBox = new QCheckBox(QStringLiteral("Auto update RoomInfo"), page);
    autoUpdateCheckBox->setObjectName(QStringLiteral("roomInfoAutoUpdate"));
    connect(autoUpdateCheckBox, &QCheckBox::toggled, this, [this](bool checked) { setAutoUpdate(checked); });

    tokenRow = new KeyValueText(QStringLiteral("History Access Token:"), page);
    tokenRow->setObjectName(QStringLiteral("historyAccessTokenRow"));

    countField = new QLineEdit(page);
    countField->setObjectName(QStringLiteral("testMessageCount"));
    countField->setFixedWidth(helpers::dpiScaledX(40));
    countField->setValidator(&countValidator);
    countField->setAlignment(Qt::AlignCenter);
    countField->setText(QStringLiteral("10"));

    sendButton = new QPushButton(QStringLiteral("Send Messages"), page);
    sendButton->setObjectName(QStringLiteral("sendTestMessages"));
    sendButton->setStyleSheet(
        QStringLiteral("padding-left: %1px; padding-top: %2px; padding-right: %1px; padding-bottom: %2px;")
            .arg(helpers::dpiScaledX(16))
            .arg(helpers::dpiScaledY(3)));
    sendButton->setToolTip(QStringLiteral("Send the specified number of test messages to this room, as you"));
    connect(sendButton, &QPushButton::clicked, this,
        [this] { sendTestMessages(0, countField->text().toInt(nullptr, 10)); });
}

void DeveloperConsoleRoomPagePrivate::setupLayout()
{
    auto* layout = new QVBoxLayout(page);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("RoomInfo"), page);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: larger;"));
    header->addWidget(title);
    header->addStretch();
    header->addWidget(autoUpdateCheckBox);
    header->addWidget(updateButton);
    layout->addLayout(header);

    layout->addWidget(infoBrowser);

    auto* chatlog = new QGroupBox(QStringLiteral("Chatlog"), page);
    keepWholeGroupBoxTitle(chatlog);
    chatlog->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; } "));
    auto* chatlogLayout = new QVBoxLayout(chatlog);
    chatlogLayout->addWidget(tokenRow);
    auto* sendRow = new QHBoxLayout;
    sendRow->addWidget(new QLabel(QStringLiteral("Messages to send (max 500):"), chatlog));
    sendRow->addWidget(countField);
    sendRow->addWidget(sendButton);
    sendRow->addStretch();
    chatlogLayout->addLayout(sendRow);
    layout->addWidget(chatlog);

    layout->addStretch();
}

void DeveloperConsoleRoomPagePrivate::updateRoomInfo()
{
    if (!session)
        return;
    infoBrowser->setText(developerConsoleRoomInfoText(*session->info()));
}

void DeveloperConsoleRoomPagePrivate::setAutoUpdate(bool checked)
{
    if (!session)
        return;
    core::rooms::IInfo* info = session->info().data();
    if (!checked) {
        QObject::disconnect(info, nullptr, this, nullptr);
        return;
    }
    using core::rooms::IInfo;
    const auto later = [this] { autoUpdate.call([this] { updateRoomInfo(); }); };
    for (auto changed : { &IInfo::nameChanged, &IInfo::nameColorChanged, &IInfo::achievementChanged,
             &IInfo::memberCountChanged, &IInfo::publisherCountChanged, &IInfo::followerCountChanged,
             &IInfo::unreadCountChanged, &IInfo::hasMentionsChanged, &IInfo::lastActiveChanged,
             &IInfo::onlineChanged, &IInfo::followedByMeChanged, &IInfo::lockedChanged,
             &IInfo::profilePictureNameChanged })
        connect(info, changed, this, later);
}

void DeveloperConsoleRoomPagePrivate::sendTestMessages(int index, int count)
{
    if (index >= count || !session)
        return;
    // The session drops it unless the room is fully joined; the series goes on all the same.
    session->sendMessage(QStringLiteral("Test message #%1").arg(index + 1));
    QTimer::singleShot(kTestMessageIntervalMs, this, [this, index, count] { sendTestMessages(index + 1, count); });
}

void DeveloperConsoleRoomPagePrivate::onFullyJoined()
{
    updateRoomInfo();
    if (session && session->isFullyJoined())
        tokenRow->setValue(session->chatHistoryToken());
}

DeveloperConsoleRoomPage::DeveloperConsoleRoomPage(const core::rooms::Id& roomId, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<DeveloperConsoleRoomPagePrivate>())
{
    d->page = this;
    core::Core* c = core::Core::instance();
    if (core::rooms::Manager* manager = c ? c->roomManager() : nullptr)
        d->session = manager->findSession(roomId);
    if (!d->session)
        qCWarning(lcDeveloperConsoleRoomPage) << "No session for room" << roomId.toString();
    d->createWidgets();
    d->setupLayout();
    d->updateRoomInfo();
    if (!d->session)
        return;
    if (d->session->isFullyJoined())
        d->tokenRow->setValue(d->session->chatHistoryToken());
    QObject::connect(d->session.data(), &core::rooms::Session::fullyJoined, d.get(), [p = d.get()] { p->onFullyJoined(); });
}

DeveloperConsoleRoomPage::~DeveloperConsoleRoomPage() = default;

} // namespace ui::widgets
