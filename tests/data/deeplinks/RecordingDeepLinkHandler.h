/*
 * Turns calls on the DeepLinkHandler interface into lines of text, so that a test can compare what
 * a link triggered, and in which order, with a list of strings. The overrides do no work of their
 * own: they pass the operation name and arguments to add, which formats them and appends one entry
 * to a list owned by the caller.
 */
#pragma once

#include "domain/deeplinks/DeepLinkHandler.h"

#include <QStringList>
#include <QVariant>

namespace deeplinktest {

using brevont::domain::RegistrationBrowserType;
using brevont::domain::RoomId;

// Writes every call as "operation(arguments)".
class RecordingDeepLinkHandler : public brevont::domain::DeepLinkHandler
{
public:
    // The list is borrowed, not copied, and must outlive the handler. The caller reads the same
    // list the handler writes to, and may clear it between steps.
    explicit RecordingDeepLinkHandler(QStringList* calls)
        : calls_(calls)
    {
    }

    void openInvitation(const QString& code) override { add("openInvitation", code); }
    void joinPrivateRoom(const QString& token) override { add("joinPrivateRoom", token); }
    // Rooms are written by their table id alone here and in the other room operations, so a
    // private or group id the room also has does not show in the entry.
    void openGroup(RoomId room) override { add("openGroup", room.tableId()); }
    void goToMessage(const QString& token, qint64 id) override { add("goToMessage", token, id); }
    void goToRoomMessage(RoomId room, qint64 id) override { add("goToRoomMessage", room.tableId(), id); }
    void loginWithToken(const QString& token) override { add("loginWithToken", token); }
    void openUser(int uid) override { add("openUser", uid); }
    void openMyRoom() override { add("openMyRoom"); }
    // The default form of QUrl::toString decodes most percent-encoded characters, so expected
    // entries have to be written in that form, not fully encoded.
    void appleRedirect(const QUrl& url) override { add("appleRedirect", url.toString()); }
    void facebookRedirect(const QUrl& url) override { add("facebookRedirect", url.toString()); }
    void showAllRooms() override { add("showAllRooms"); }
    void createPrivateRoom() override { add("createPrivateRoom"); }
    void showDiscover() override { add("showDiscover"); }
    void openUserMiniProfile(quint32 uid) override { add("openUserMiniProfile", uid); }
    void openProfile(std::optional<quint32> uid) override
    {
        // Tests whether a uid is present, not whether it is nonzero: a present 0 is written as
        // openProfile(0), a missing one as openProfile(none).
        uid ? add("openProfile", *uid) : add("openProfile", QStringLiteral("none"));
    }
    void editProfile() override { add("editProfile"); }
    void showHome() override { add("showHome"); }
    void showLeaderboard() override { add("showLeaderboard"); }
    void showZulList() override { add("showZulList"); }
    void showMyRooms() override { add("showMyRooms"); }
    void showPrivacySettings() override { add("showPrivacySettings"); }
    void showPropsDashboard() override { add("showPropsDashboard"); }
    void showRegistration(const RegistrationBrowserType& type, const QString& source) override
    {
        // The browser type is written as its integer value, so expected entries depend on the
        // order or values of the enumerators.
        add("showRegistration", int(type), source);
    }
    void showCategory(int category, int subcategory) override { add("showCategory", category, subcategory); }
    void showSettings() override { add("showSettings"); }
    void showStickers() override { add("showStickers"); }
    void openGiftStoreForSelfWithGift(int gift) override { add("openGiftStoreForSelfWithGift", gift); }
    void openGiftStoreForSelf() override { add("openGiftStoreForSelf"); }
    void openGiftStoreForUserWithGift(int uid, int gift) override { add("openGiftStoreForUserWithGift", uid, gift); }
    void openGiftStoreForUser(int uid) override { add("openGiftStoreForUser", uid); }
    void openGiftStoreForRoom(RoomId room) override { add("openGiftStoreForRoom", room.tableId()); }
    void openSubscription() override { add("openSubscription"); }
    void exitApplication() override { add("exitApplication"); }
    void customTokenLogin(const QUrl& url) override { add("customTokenLogin", url.toString()); }

private:
    // The fold converts the arguments from left to right, so showCategory(3, 4) gives the entry
    // "showCategory(3,4)". A type that QVariant cannot turn into a string would leave an empty
    // text. Commas inside an argument are not escaped, so one text "a,b" looks the same as two
    // arguments.
    template <typename... Args> void add(const char* operation, const Args&... args)
    {
        QStringList texts;
        (texts << ... << QVariant(args).toString());
        *calls_ << QStringLiteral("%1(%2)").arg(QLatin1String(operation), texts.join(QLatin1Char(',')));
    }
    // Chosen over the template when there are no arguments, because overload resolution prefers a
    // non-template function for an equal match.
    void add(const char* operation) { *calls_ << QStringLiteral("%1()").arg(QLatin1String(operation)); }

    QStringList* calls_;
};

} // namespace deeplinktest
