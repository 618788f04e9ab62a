// The chat-log delegate over hand-made rows: a widget class and a size per row kind, thumbnails that
// come back for a widget since reused, the text selected in one row, system buttons, sticker frames
// handed back on release.

#include "ui/chatlog/ChatlogItemDelegate.h"

#include "core/Core.h"
#include "core/chatlog/messages/Gift.h"
#include "core/session/MyUserInfo.h"
#include "domain/RoomId.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/image/ChatlogImageGateway.h"
#include "duzi/base/Reply.h"
#include "duzi/display/DisplayScale.h"
#include "ui/chatlog/ChatlogFallbackRow.h"
#include "support/LocalPipe.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/GiftMessageWidget.h"
#include "ui/chatlog/ImageMessageWidget.h"
#include "ui/chatlog/MsgCastMessageWidget.h"
#include "ui/chatlog/SystemMessageWidget.h"
#include "ui/chatlog/TextMessageWidget.h"
#include "ui/chatlog/TextMessageWidget_p.h"

#include "support/NullSessionSettings.h"
#include "support/RecordingServerGateway.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace ui::chatlog;

namespace {

// Thumbnails answered by the test, in request order.
class DelegateTestImageGateway : public brevont::domain::image::ChatlogImageGateway
{
public:
    // No test here uploads; one that did would receive null instead of a reply.
    duzi::base::Reply<std::shared_ptr<brevont::domain::ChatlogImage>>* uploadImage(
        brevont::domain::UserId, const QString&, brevont::domain::ClientMessageId) override
    {
        return nullptr;
    }
    // Appends the address and its reply together, so asked and replies share their indexes and
    // answer(i) settles the request asked.at(i). The reply is returned unfinished, which leaves
    // the widget loading until the test decides otherwise.
    duzi::base::Reply<QPixmap>* requestPixmap(const QUrl& url) override
    {
        asked << url;
        replies << new duzi::base::Reply<QPixmap>();
        return replies.last();
    }
    // Hands out a reply that is neither kept nor finished here, so a download stays pending.
    duzi::base::Reply<QString>* downloadImage(const QUrl&, const QString&) override
    {
        return new duzi::base::Reply<QString>();
    }
    std::optional<QString> cachedImagePath(const QString&) const override { return std::nullopt; }

    // Settles request i with a red picture of the given size. The value is set before the reply
    // finishes, and the finish is deferred, so events are processed here for the result to arrive
    // before the caller's next check. The reply must still exist.
    void answer(int i, const QSize& size)
    {
        QPixmap picture(size);
        picture.fill(Qt::red);
        replies.at(i)->setValue(picture);
        replies.at(i)->finishLater();
        QCoreApplication::processEvents();
    }

    // Each QPointer turns null once its reply is deleted elsewhere, and deleting null does
    // nothing, so only the replies still alive are freed.
    ~DelegateTestImageGateway()
    {
        // Thumbnails the test never answered would otherwise outlive it.
        for (const QPointer<duzi::base::Reply<QPixmap>>& reply : replies)
            delete reply.data();
    }

    QList<QUrl> asked;
    QList<QPointer<duzi::base::Reply<QPixmap>>> replies;
};

// The delegate's protected parts, for driving it without a view.
class OpenChatlogDelegate : public ChatlogItemDelegate
{
public:
    using ChatlogItemDelegate::createItemWidget;
    using ChatlogItemDelegate::updateItemWidget;
};

// Fills the roles that rows have in common; tests add those their kind needs. The sender "bob" and
// the text "hello there" appear in later expectations. The item has no owner until add() puts it
// into the model.
QStandardItem* delegateRow(int kind, int localId)
{
    auto* item = new QStandardItem();
    item->setData(kind, itemTypeRole);
    item->setData(localId, localIdRole);
    item->setData(fontScaleToVariant(FontScale::Level2), fontScaleRole);
    item->setData(QDateTime(QDate(2026, 3, 4), QTime(9, 5)), timeRole);
    item->setData(QStringLiteral("bob"), senderNameRole);
    item->setData(QStringLiteral("hello there"), messageTextRole);
    return item;
}

// With validUrl false only the thumbnail address is empty; the full image address stays filled.
// The 240 x 240 size is a starting value that the reuse test expects to be replaced by the loaded
// picture's own.
std::shared_ptr<brevont::domain::ChatlogImage> delegateImage(const QString& uuid, bool validUrl = true)
{
    auto image = std::make_shared<brevont::domain::ChatlogImage>();
    image->uuid = uuid;
    image->thumbnailUrl
        = validUrl ? QUrl(QStringLiteral("http://127.0.0.1/cdn/%1/-/preview/").arg(uuid)) : QUrl();
    image->imageUrl = QUrl(QStringLiteral("http://127.0.0.1/cdn/%1/").arg(uuid));
    image->size = QSize(240, 240);
    return image;
}

// Drives the delegate directly, with a plain widget in place of a view's viewport. Members are
// destroyed in reverse order: the viewport with its child widgets first, then the delegate, the
// model and the gateway.
class ChatlogItemDelegateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fixes the display at 96 dpi and ratio 1, so pixel sizes do not vary with the machine. It
        // comes before anything is measured, and TearDown resets it so that it does not carry over
        // into other tests.
        overrideDisplayMetrics(96, 96, 1.0);
        core::Core::init();
        core::Core::Services services;
        services.chatlogImageGateway = gateway;
        core::Core::instance()->publish(services);
        viewport.resize(600, 400);
    }
    void TearDown() override
    {
        core::Core::destroy();
        resetDisplayMetrics();
    }
    // Only the widget is set and the rectangle stays empty, so the delegate has to take the row
    // width from the viewport.
    QStyleOptionViewItem option() const
    {
        QStyleOptionViewItem o;
        o.widget = &viewport;
        return o;
    }
    // The model takes ownership of the item. A plain QModelIndex does not follow moved rows, but
    // rows are only appended here, so indexes handed out earlier stay correct.
    QModelIndex add(QStandardItem* item)
    {
        model.appendRow(item);
        return item->index();
    }

    std::shared_ptr<DelegateTestImageGateway> gateway = std::make_shared<DelegateTestImageGateway>();
    QStandardItemModel model;
    OpenChatlogDelegate delegate;
    QWidget viewport;
};

TEST_F(ChatlogItemDelegateTest, EveryKindGetsItsWidgetAndASizeForTheViewportWidth)
{
    struct KindRow
    {
        int kind;
        // Compared with the meta-object's class name, namespace included. A class without Q_OBJECT
        // would report its base class there and fail.
        const char* widgetClass;
    };
    const KindRow rows[] = {
        { Text, "ui::chatlog::TextMessageWidget" },
        { Sticker, "ui::chatlog::StickerMessageWidget" },
        { Image, "ui::chatlog::ImageMessageWidget" },
        { Welcome, "ui::chatlog::WelcomeMessageWidget" },
        { System, "ui::chatlog::SystemMessageWidget" },
        { Timestamp, "ui::chatlog::TimestampMessageWidget" },
        { Whisper, "ui::chatlog::WhisperMessageWidget" },
        { Gift, "ui::chatlog::GiftMessageWidget" },
        { PublicRoomInvite, "ui::chatlog::PublicRoomInviteMessageWidget" },
        { PrivateRoomInvite, "ui::chatlog::PrivateRoomInviteMessageWidget" },
        { MsgCast, "ui::chatlog::MsgCastMessageWidget" },
        { NewDivider, "ui::chatlog::NewDividerMessageWidget" },
        { Loading, "ui::chatlog::LoadingMessageWidget" },
        { Deleted, "ui::chatlog::DeletedMessageWidget" },
        { SpacerBetweenMessageGroups, "ui::chatlog::SpacerBetweenMessageGroupsWidget" },
    };
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.widgetClass);
        QStandardItem* item = delegateRow(row.kind, 100 + row.kind);
        // The image and the spacing are set on every row, though not every kind needs them, so one
        // loop can serve the whole table.
        item->setData(
            QVariant::fromValue(delegateImage(QStringLiteral("K%1").arg(row.kind))), chatlogImageRole);
        item->setData(8, groupSpacingRole);
        const QModelIndex index = add(item);
        QWidget* widget = delegate.createEditor(&viewport, option(), index);
        ASSERT_TRUE(widget);
        // An exact name is stricter than qobject_cast, which would also accept a subclass.
        EXPECT_STREQ(widget->metaObject()->className(), row.widgetClass);
        EXPECT_EQ(widget->focusPolicy(), Qt::ClickFocus);
        const QSize size = delegate.sizeHint(option(), index);
        EXPECT_EQ(size.width(), 600);
        EXPECT_GT(size.height(), 0);
        // The same index is measured again at half the width, so a size remembered from 600 px
        // would be caught. The old width is restored for the next kind.
        viewport.resize(300, 400);
        EXPECT_EQ(delegate.sizeHint(option(), index).width(), 300);
        viewport.resize(600, 400);
        delegate.destroyEditor(widget, index);
    }
    // A kind the model never gives: a plain row without a size.
    const QModelIndex unknown = add(delegateRow(15, 300));
    // Kind 15 is not in the table above. It must still give a widget rather than null, while its
    // size hint stays invalid.
    EXPECT_TRUE(qobject_cast<ChatlogFallbackRowWidget*>(delegate.createEditor(&viewport, option(), unknown)));
    EXPECT_FALSE(delegate.sizeHint(option(), unknown).isValid());
}

// A cast's markup is the service's: its row, the row's height and its plain fallback open no file
// of this computer that the markup's style sheet link names.
TEST_F(ChatlogItemDelegateTest, ACastRowOpensNoLocalFileItsMarkupNames)
{
    // The markup's style sheet link points at this pipe, so reading the linked file would show up
    // as the pipe being opened.
    testsupport::LocalPipe pipe;
    ASSERT_TRUE(pipe.isValid());
    QStandardItem* cast = delegateRow(MsgCast, 400);
    cast->setData(testsupport::castBodyLinkingStyleSheet(pipe.url()), msgCastTextRole);
    const QModelIndex index = add(cast);
    QWidget* widget = delegate.createEditor(&viewport, option(), index);
    ASSERT_TRUE(widget);
    // Creating the widget, measuring the row and building the fallback text each handle the
    // markup, so all three have to run before the pipe is checked.
    EXPECT_GT(delegate.sizeHint(option(), index).height(), 0);
    // The name comes from delegateRow and the "a" from the cast's body, with the markup stripped.
    EXPECT_EQ(fallbackRowText(index), QStringLiteral("bob: a"));
    delegate.destroyEditor(widget, index);
    // Checked last, so that it covers every step above, releasing the widget included.
    EXPECT_FALSE(pipe.openedForReading());
}

TEST_F(ChatlogItemDelegateTest, SpacerRowsAreAsHighAsTheGroupSpacing)
{
    QStandardItem* spacer = delegateRow(SpacerBetweenMessageGroups, 1);
    spacer->setData(16, groupSpacingRole);
    const QModelIndex index = add(spacer);
    EXPECT_EQ(delegate.sizeHint(option(), index), QSize(600, 16));
    // Zero is a real height here: the hint must be 600 x 0, a valid size, and not the invalid one
    // that an unknown kind gets. Changing the same item also shows that the earlier 16 is not
    // kept.
    spacer->setData(0, groupSpacingRole);
    EXPECT_EQ(delegate.sizeHint(option(), index), QSize(600, 0));
}

// A fill builds the row's text once, whatever number of its setters touch the text, and a partial
// refill still ends with the final text its roles ask for.
TEST_F(ChatlogItemDelegateTest, AFillBuildsTheTextOnceAndKeepsItsFinalText)
{
    QStandardItem* item = delegateRow(Text, 1);
    // Grouping and the edit mark are set before the widget is created, so its first fill already
    // has several properties that touch the text.
    item->setData(true, groupedWithPreviousRole);
    item->setData(true, editedRole);
    const QModelIndex index = add(item);
    auto* row = qobject_cast<TextMessageWidget*>(delegate.createEditor(&viewport, option(), index));
    ASSERT_TRUE(row);
    TextMessageWidgetPrivate* d = TextMessageWidgetPrivate::get(row);
    // The test keeps this pointer for both the lambda and the spy, so it counts on refills
    // changing the same document rather than replacing it.
    QTextDocument* document = d->label->document();
    // The edit mark sits in the text as an inline object, which plain text shows as the object
    // replacement character. It is turned into '#', so an edited "hello there" reads "hello
    // there#".
    auto text
        = [document] { return document->toPlainText().replace(QChar::ObjectReplacementCharacter, '#'); };
    EXPECT_EQ(text(), QStringLiteral("hello there#"));

    QSignalSpy changes(document, &QTextDocument::contentsChanged);
    // Measures how many change signals a single build emits instead of assuming a number. If one
    // build gave 2, a refill that built three times would give 6 and fail the comparison below.
    d->rebuildDocument();
    const int oneBuild = changes.count();
    changes.clear();
    item->setData(QStringLiteral("hello again"), messageTextRole);
    // An empty role list asks for a full refill; the later calls name a single role and refresh
    // only what depends on it.
    delegate.updateItemWidget(row, index, {});
    EXPECT_EQ(changes.count(), oneBuild) << "a full refill of text, time, grouping and edit mark";
    EXPECT_EQ(text(), QStringLiteral("hello again#"));

    item->setData(QStringLiteral("third"), messageTextRole);
    delegate.updateItemWidget(row, index, { messageTextRole });
    EXPECT_EQ(text(), QStringLiteral("third#")) << "the edit mark stays after a text-only refill";
    item->setData(false, editedRole);
    // Only the edit role is named, yet the text has to be built again for the mark to disappear.
    delegate.updateItemWidget(row, index, { editedRole });
    EXPECT_EQ(text(), QStringLiteral("third"));
    // The depth must be back at zero after full and partial refills alike; anything else would
    // mean a fill that was entered and not left.
    EXPECT_EQ(d->fillDepth, 0);
}

TEST_F(ChatlogItemDelegateTest, AThumbnailForAReusedWidgetChangesNothingAndTheRightOneLoads)
{
    // Plays a scroll that reuses a widget: row A asks for its thumbnail and is released, row B
    // takes over the same widget and asks for its own, and then the answers arrive in request
    // order.
    QStandardItem* a = delegateRow(Image, 1);
    a->setData(QVariant::fromValue(delegateImage(QStringLiteral("A"))), chatlogImageRole);
    QStandardItem* b = delegateRow(Image, 2);
    b->setData(QVariant::fromValue(delegateImage(QStringLiteral("B"))), chatlogImageRole);
    const QModelIndex ia = add(a);
    const QModelIndex ib = add(b);
    // Attached before any widget exists, so a size change announced too early would be counted
    // too.
    QSignalSpy resized(&delegate, &QAbstractItemDelegate::sizeHintChanged);

    QWidget* widget = delegate.createEditor(&viewport, option(), ia);
    delegate.destroyEditor(widget, ia);
    QWidget* reused = delegate.createEditor(&viewport, option(), ib);
    ASSERT_EQ(reused, widget) << "same kind: the parked widget is reused";
    // One request per image, which makes index 0 A's and index 1 B's in the answers below.
    ASSERT_EQ(gateway->asked.size(), 2);
    auto* area = reused->findChild<ImageWidget*>();
    ASSERT_TRUE(area);

    // The widget shows B by now, so A's picture must neither end the loading state nor cause a new
    // measurement.
    gateway->answer(0, QSize(320, 120)); // A's late answer
    EXPECT_TRUE(area->isLoading());
    EXPECT_TRUE(resized.isEmpty());
    // The model's role holds a shared pointer, so the size written to the record is visible
    // through the index: 240 x 240 becomes 320 x 120. The row is announced for measuring exactly
    // once.
    gateway->answer(1, QSize(320, 120));
    EXPECT_FALSE(area->isLoading());
    EXPECT_FALSE(area->isFailed());
    // B's record now has the picture's own size, and the row is measured again.
    EXPECT_EQ(qvariant_cast<std::shared_ptr<brevont::domain::ChatlogImage>>(ib.data(chatlogImageRole))->size,
        QSize(320, 120));
    EXPECT_EQ(resized.count(), 1);
}

TEST_F(ChatlogItemDelegateTest, AThumbnailThatCannotLoadShowsFailedWithoutARequest)
{
    QStandardItem* item = delegateRow(Image, 1);
    item->setData(QVariant::fromValue(delegateImage(QStringLiteral("X"), false)), chatlogImageRole);
    QWidget* widget = delegate.createEditor(&viewport, option(), add(item));
    auto* area = widget->findChild<ImageWidget*>();
    ASSERT_TRUE(area);
    // No events are processed before these checks, so the failed state has to be set while the
    // widget is being filled.
    EXPECT_TRUE(gateway->asked.isEmpty());
    EXPECT_TRUE(area->isFailed());
    EXPECT_FALSE(area->isLoading());
}

TEST_F(ChatlogItemDelegateTest, SystemButtonsNameTheirMemberAndNoticesWithoutOneDoNothing)
{
    QSignalSpy webcam(&delegate, &ChatlogItemDelegate::viewWebcamButtonClicked);
    // Covers a real id, a zero id and no value at all. Only the first may produce a signal, which
    // is why the count is taken after the loop.
    for (const QVariant& user : { QVariant(5), QVariant(0), QVariant() }) {
        QStandardItem* item = delegateRow(System, 1);
        item->setData(QStringLiteral("bob is now live"), systemTextRole);
        item->setData(QStringLiteral("View Webcam"), systemButtonTextRole);
        item->setData(QVariant::fromValue(SystemMessageButtonActionType::ViewWebcam), systemButtonActionRole);
        item->setData(user, systemButtonUserIdRole);
        const QModelIndex index = add(item);
        auto* row = qobject_cast<SystemMessageWidget*>(delegate.createEditor(&viewport, option(), index));
        ASSERT_TRUE(row);
        // Emits the row's own signal instead of clicking, so the test covers the delegate's
        // connection and not the button's layout.
        emit row->buttonClicked();
        // Released on each pass so that the next row can reuse the widget. A connection left over
        // from the first row would report user 5 again and raise the count above one.
        delegate.destroyEditor(row, index);
    }
    ASSERT_EQ(webcam.count(), 1);
    EXPECT_EQ(webcam.at(0).at(0).toInt(), 5);
}

TEST_F(ChatlogItemDelegateTest, ContextMenusAndRetriesCarryTheRowsCurrentId)
{
    QSignalSpy menu(&delegate, &ChatlogItemDelegate::contextMenuRequested);
    const QModelIndex index = add(delegateRow(Deleted, 41));
    QWidget* row = delegate.createEditor(&viewport, option(), index);
    // The id changes from 41 to 42 after the row was built, so an id captured at creation would
    // give the wrong result.
    model.setData(index, 42, localIdRole);
    emit row->customContextMenuRequested(QPoint());
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toULongLong(), 42u) << "read at click time";
    // The released widget is used again on the next line, which works because destroyEditor parks
    // it for reuse instead of deleting it.
    delegate.destroyEditor(row, index);
    emit row->customContextMenuRequested(QPoint());
    EXPECT_EQ(menu.count(), 1) << "a parked widget is unhooked";
    // Nothing was selected in this row, so the answer is an empty string.
    EXPECT_TRUE(delegate.selectedText(42).isEmpty());
}

} // namespace

namespace {

TEST_F(ChatlogItemDelegateTest, AGiftReplyNamesTheRoomOrTheReceiverByItsKind)
{
    using Subtype = core::chatlog::messages::Gift::Subtype;
    struct GiftReplySeen
    {
        int gift;
        std::optional<brevont::domain::UserId> user;
        std::optional<brevont::domain::RoomId> room;
    };
    QVector<GiftReplySeen> reply;
    // The lambda refers to a local list and the connection has no context object to end it, so the
    // delegate must not emit this signal once the test body is over.
    QObject::connect(&delegate, &ChatlogItemDelegate::replyGiftClicked,
        [&reply](brevont::domain::UserId, int gift, std::optional<brevont::domain::UserId> user,
            std::optional<brevont::domain::RoomId> room, const QString&) {
            reply.append({ gift, user, room });
        });
    for (Subtype subtype : { Subtype::ToRoom, Subtype::ToUser }) {
        QStandardItem* item = delegateRow(Gift, 1);
        // Sender 7 and recipient 9 differ, so a reply that named the wrong person would be
        // noticed.
        item->setData(7, senderIdRole);
        // The role holds a plain int, as the message visitor fills it.
        item->setData(12, giftIdRole);
        item->setData(QVariant::fromValue(subtype), giftSubtypeRole);
        // Room and recipient are set on both rows, so the subtype alone decides which one the
        // reply names: ToRoom gives room 2001 and no user, ToUser gives user 9 and no room.
        item->setData(QVariant::fromValue(brevont::domain::RoomId::fromGroupId(2001)), giftRoomIdRole);
        item->setData(9, recipientIdRole);
        const QModelIndex index = add(item);
        auto* row = qobject_cast<GiftMessageWidget*>(delegate.createEditor(&viewport, option(), index));
        ASSERT_TRUE(row);
        emit row->replyGiftStoreClicked();
        delegate.destroyEditor(row, index);
    }
    ASSERT_EQ(reply.size(), 2);
    EXPECT_FALSE(reply.at(0).user.has_value());
    ASSERT_TRUE(reply.at(0).room.has_value());
    EXPECT_EQ(reply.at(0).room->groupId(), 2001);
    EXPECT_EQ(reply.at(1).user, std::optional<brevont::domain::UserId>(9));
    EXPECT_FALSE(reply.at(1).room.has_value());
    EXPECT_EQ(reply.at(0).gift, 12);
}

} // namespace

namespace {

// A cast button asks for the login key only with its sign-on flag, and the key only goes to the
// service's own https hosts.
TEST_F(ChatlogItemDelegateTest, CastButtonsCarryTheLoginKeyOnlyWhenAskedAndOnlyToTheService)
{
    // Hides the fixture's member of the same name, which is why the image gateway is reached
    // through this-> further down.
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<testsupport::NullSessionSettings>());
    // Both conditions must hold, and the host has to match exactly; a subdomain would not pass.
    me.setServiceUrlCheck([](const QUrl& url) {
        return url.scheme() == QLatin1String("https") && url.host() == QLatin1String("svc.example");
    });
    brevont::domain::MyUserInfoData data;
    data.loginKey = QStringLiteral("secretkey");
    // Delivers the login key to me the way a server update would, before any button is pressed.
    emit gateway->myInfoChanged(data);
    // The core from SetUp was published without user info, so it is replaced by one that has it.
    // The image gateway is passed again, and TearDown destroys this core as usual.
    core::Core::destroy();
    core::Core::init();
    core::Core::Services services;
    services.chatlogImageGateway = this->gateway;
    services.myUserInfo = &me;
    core::Core::instance()->publish(services);

    QSignalSpy opened(&delegate, &ChatlogItemDelegate::linkClicked);
    const QModelIndex index = add(delegateRow(MsgCast, 1));
    // The row needs no button data: each click below supplies its address and flag through the
    // emitted signal.
    auto* row = qobject_cast<MsgCastMessageWidget*>(delegate.createEditor(&viewport, option(), index));
    ASSERT_TRUE(row);
    struct CastClick
    {
        const char* url;
        bool sson;
        const char* expected;
    };
    // The first case meets every condition and gets the key as the lk parameter. Each of the
    // others changes one thing, namely the flag, the host or the scheme, and must come out with
    // its address unchanged.
    const CastClick clicks[] = {
        { "https://svc.example/offer", true, "https://svc.example/offer?lk=secretkey" },
        { "https://svc.example/offer", false, "https://svc.example/offer" },
        { "https://elsewhere.example/offer", true, "https://elsewhere.example/offer" },
        { "http://svc.example/offer", true, "http://svc.example/offer" },
    };
    for (const CastClick& click : clicks) {
        SCOPED_TRACE(click.url);
        // One spy serves every case, so it is emptied first and the count of one belongs to the
        // current click.
        opened.clear();
        emit row->buttonClicked(QUrl(QString::fromLatin1(click.url)), click.sson);
        ASSERT_EQ(opened.count(), 1);
        EXPECT_EQ(opened.at(0).at(0).toUrl(), QUrl(QString::fromLatin1(click.expected)));
    }
    delegate.destroyEditor(row, index);
}

} // namespace
