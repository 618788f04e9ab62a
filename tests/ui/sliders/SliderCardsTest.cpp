// The slider cards of a gift and of a zul coming online, as the program shows them: the listener on
// the real slider manager, the pictures from the published user picture repository, the presence
// changes from the contact manager as the chat server reports them.

#include "core/Core.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/animation/Animation.h"
#include "domain/ProfilePictureRepositories.h"
#include "duzi/toasts/Manager.h"
#include "duzi/toasts/NotificationStack.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/sliders/Listener.h"
#include "ui/sliders/Manager.h"

#include "support/FakeAchievementsManager.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::UserOnlineStatus;

// Users' pictures in the colour the test says; a download runs for the users it names.
class ColouredUserPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    // Used for every user alike and read at the time of the request, so a change shows only in
    // pictures asked for afterwards.
    QColor colour = Qt::green;
    QSet<brevont::domain::UserId> downloading;
    // Every request in order, repeats included; the tests use it both to wait for a request and to
    // count them.
    QVector<brevont::domain::UserId> asked;

    // Answers at once with a picture even while a download runs; the last value of the result
    // tells the caller that a newer one may follow.
    brevont::domain::ProfilePicture profilePicture(
        brevont::domain::UserId user, const QString&, const QSize& size) override
    {
        asked << user;
        QPixmap pixmap(size);
        pixmap.fill(colour);
        return { pixmap, false, downloading.contains(user) };
    }
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }

    // The state changes before the signal goes out, since a receiver may ask again from its slot
    // and must then get the new colour and no running download.
    void downloaded(brevont::domain::UserId user, const QColor& now)
    {
        colour = now;
        downloading.remove(user);
        emit profilePictureChanged(user);
    }
    // The colour is left alone, so whoever asks after a failure gets the picture the user already
    // had.
    void failed(brevont::domain::UserId user)
    {
        downloading.remove(user);
        emit profilePictureUpdateAborted(user);
    }
};

// The listener holds a pointer to this object, so a test can flip the field between two steps
// without setting the repository again.
class SwitchedSettings : public testsupport::NullSettingsRepository
{
public:
    bool comesOnline = true;
    bool notificationZulComesOnline() const override { return comesOnline; }
};

// The smallest animation that counts as valid. Its frame is red, a colour no test expects for the
// user's picture, so mixing up the card's two pictures would be noticed.
class OneFrameAnimation : public diduda::animation::Animation
{
public:
    bool isValid() const override { return true; }
    int frameRate() const override { return 25; }
    int frameCount() const override { return 1; }
    QSize size() const override { return QSize(81, 81); }
    QPixmap firstFrame(const QSize& size) const override { return frame(0, size); }
    QPixmap frame(int, const QSize& size) const override
    {
        QPixmap picture(size);
        picture.fill(Qt::red);
        return picture;
    }
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize&) const override { return nullptr; }
};

// Member order carries the set-up: pictures_ comes before published_, whose initialiser calls
// services() and copies that pointer. settings_ and manager_ come before listener_, which uses
// both and is therefore destroyed first.
class SliderCardsTest : public ::testing::Test
{
protected:
    SliderCardsTest()
        : published_(services())
    {
        // A fixed area keeps the stack independent of the screen the tests run on.
        manager_->toasts()->stack()->setAreaSource([] { return QRect(0, 0, 1920, 1040); });
        listener_.setSettingsRepository(&settings_);
    }

    ~SliderCardsTest() override
    {
        // Takes down the cards that are still up and delivers their queued deletions while the
        // stack and the listener still exist.
        manager_->removeAllNotifications();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    core::Core::Services services()
    {
        core::Core::Services services;
        services.userProfilePictureRepository = pictures_;
        return services;
    }

    QList<QWidget*> cards() const { return manager_->toasts()->stack()->cards(); }

    // Gives an invalid colour when the label or its picture is missing. That equals none of the
    // expected colours, so a card without a picture fails the comparison instead of crashing the
    // test.
    static QColor pictureCentre(QWidget* card)
    {
        auto* label = card->findChild<QLabel*>(QStringLiteral("CustomSliderWidget_Picture"));
        if (!label || !label->pixmap() || label->pixmap()->isNull())
            return QColor();
        const QImage image = label->pixmap()->toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // A missing label and an empty one both give an empty string.
    static QString textOf(QWidget* card, const char* name)
    {
        auto* label = card->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    }

    std::shared_ptr<ColouredUserPictures> pictures_ = std::make_shared<ColouredUserPictures>();
    testsupport::PublishedCore published_;
    SwitchedSettings settings_;
    std::shared_ptr<ui::sliders::Manager> manager_ = std::make_shared<ui::sliders::Manager>();
    ui::sliders::Listener listener_ { manager_ };
};

// A gift's card shows its sender's picture from the repository: at once when no download runs,
// else the downloaded one, or the one it had when the download fails.
TEST_F(SliderCardsTest, GiftCardShowsTheSendersPictureOnceItsDownloadEnds)
{
    enum class End { NoDownload, Downloaded, Failed };
    const struct
    {
        const char* what;
        End end;
        QColor expected;
    } rows[] = {
        { "no download", End::NoDownload, Qt::green },
        { "downloaded", End::Downloaded, Qt::magenta },
        { "download failed", End::Failed, Qt::green },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts without cards, so the single card counted at its end can only be its
        // own.
        manager_->removeAllNotifications();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pictures_->colour = Qt::green;
        // Has to happen before the gift arrives, as the listener learns of a running download from
        // the answer to its request.
        if (row.end != End::NoDownload)
            pictures_->downloading.insert(1002);
        auto gift = ui::sliders::ReceivedGiftPointer::create();
        gift->senderId = 1002;
        gift->senderNickname = QStringLiteral("bob");
        gift->name = QStringLiteral("Rose");
        auto* animation = new ui::sliders::AnimationReply;
        animation->setValue(std::make_shared<OneFrameAnimation>());
        // The listener gets the reply before it is told to finish, so it is already attached when
        // the animation becomes available.
        listener_.giftReceived(gift, animation, QSize(81, 81));
        animation->finishLater();
        if (row.end != End::NoDownload) {
            // Only after the request is there somebody waiting for the end of the download; a
            // signal sent earlier could be missed.
            QTRY_VERIFY(pictures_->asked.contains(1002));
            EXPECT_TRUE(cards().isEmpty()) << "waits for the download";
            if (row.end == End::Downloaded)
                pictures_->downloaded(1002, Qt::magenta);
            else
                pictures_->failed(1002);
        }
        QTRY_COMPARE(cards().size(), 1);
        // The first answer was green in every row. Magenta can therefore only come from asking the
        // repository again after the download, while a failed one leaves green.
        EXPECT_EQ(pictureCentre(cards().first()), row.expected);
        // Otherwise the next row's wait for a request would be satisfied at once by the one
        // recorded in this row.
        pictures_->asked.clear();
    }
}

// The contact manager's presence changes, as the chat server reports them: only a zul who was
// offline and is online now gets a card, with his picture, and only while that notification is
// on; the sign-in's starting states are no news. A click on the card asks for the conversation.
TEST_F(SliderCardsTest, AZulComingOnlineShowsHisCardWithHisPicture)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::SessionState session(nullptr);
    core::MyUserInfo me { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::managers::ZulManager zuls { &me, &session, gateway, nullptr };
    listener_.watch(nullptr, nullptr, &zuls);
    // Reports a status the way the server does, through the gateway's signal, so the change passes
    // through the contact manager before it reaches the listener.
    const auto state = [&gateway](int user, UserOnlineStatus status) {
        brevont::domain::ZulOnlineState changed;
        changed.userId = user;
        changed.status = status;
        emit gateway->zulOnlineStateChanged(changed);
    };
    emit session.loggedIn(false);
    // The nicknames given here are the titles expected on the cards later.
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") }, { 8, QStringLiteral("ben") } });

    // The steps build on each other and cannot be reordered. User 7 is already online from the
    // sign-in, whereas nothing was reported for user 8, who thus counts as offline until the third
    // step.
    const struct
    {
        const char* what;
        std::function<void()> act;
        QString shownFor; // empty: no card
    } steps[] = {
        { "a starting state of the sign-in", [&] { state(7, UserOnlineStatus::Online); }, {} },
        { "the end of the sign-in's states", [&] { emit gateway->loginRelatedStatusChangesCompleted(); },
            {} },
        { "offline to online", [&] { state(8, UserOnlineStatus::Online); }, QStringLiteral("ben") },
        { "online to away", [&] { state(8, UserOnlineStatus::Away); }, {} },
        { "away to online", [&] { state(8, UserOnlineStatus::Online); }, {} },
        { "online to offline", [&] { state(7, UserOnlineStatus::Offline); }, {} },
        { "online again with the notification off",
            [&] {
                settings_.comesOnline = false;
                state(7, UserOnlineStatus::Online);
            },
            {} },
        { "offline and online again with it on",
            [&] {
                settings_.comesOnline = true;
                // User 7 came online unannounced in the step before, so he has to go offline
                // first; another Online alone would be no change from offline and bring no card.
                state(7, UserOnlineStatus::Offline);
                state(7, UserOnlineStatus::Online);
            },
            QStringLiteral("ann") },
    };
    pictures_->colour = Qt::darkCyan;
    // Cards stay up, so a card that a step must not bring up would be counted with the next one's.
    QStringList expected;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // Nothing is waited for here. The last step does bring a card, so every step without one
        // is still covered by a later count.
        if (step.shownFor.isEmpty())
            continue;
        expected << step.shownFor;
        QTRY_COMPARE(cards().size(), expected.size());
        QStringList titles;
        for (QWidget* card : cards()) {
            titles << textOf(card, "CustomSliderWidget_Title");
            EXPECT_EQ(pictureCentre(card), QColor(Qt::darkCyan));
        }
        // Compared as sorted lists, since the order of cards in the stack is not the subject:
        // "ben" and "ann" must both be there, wherever they sit.
        titles.sort();
        QStringList sorted = expected;
        sorted.sort();
        EXPECT_EQ(titles, sorted);
    }
    // One request for each card shown, in the order they came up. A step without a card must not
    // even ask for a picture.
    EXPECT_EQ(pictures_->asked, QVector<brevont::domain::UserId>({ 8, 7 }));

    QSignalSpy open(&listener_, &ui::sliders::Listener::openImRequested);
    QWidget* annsCard = nullptr;
    for (QWidget* card : cards()) {
        if (textOf(card, "CustomSliderWidget_Title") == QStringLiteral("ann"))
            annsCard = card;
    }
    // Stops the test here if no card has this title, as the click needs a real widget.
    ASSERT_NE(annsCard, nullptr);
    // Without a position the click lands in the middle of the card, away from the cross in its
    // corner.
    QTest::mouseClick(annsCard, Qt::LeftButton);
    QTRY_COMPARE(open.count(), 1);
    // Both cards are up, so getting 7 and not 8 shows that a card reports its own user.
    EXPECT_EQ(open[0][0].toInt(), 7);
}

} // namespace
