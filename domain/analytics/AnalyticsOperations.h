#pragma once

// The analytics operations, in interface order, as X(name, (parameters), (arguments)). One list
// keeps the interface, the composite and the recorders in step.
#define BREVONT_ANALYTICS_OPERATIONS(X)                                                                      \
    X(appLaunched, (AppLaunchSource source), (source))                                                       \
    X(giftReceived,                                                                                          \
        (UserId receiverId, const QString& receiverNickname, const QString& giftId, const QString& giftName, \
            UserId senderId, const QString& senderNickname),                                                 \
        (receiverId, receiverNickname, giftId, giftName, senderId, senderNickname))                          \
    X(loginMethodStarted, (LoginType method), (method))                                                      \
    X(loggingInNicknameLoaded, (const QString& nickname), (nickname))                                        \
    X(loginFailed, (const LoginError& error, LoginType method, bool flag), (error, method, flag))            \
    X(secretQuestionAsked, (), ())                                                                           \
    X(userLoggedIn, (UserId userId, const QString& nickname, LoginType method), (userId, nickname, method))  \
    X(userLogonHeartbeat, (UserId userId, const QString& nickname, LoginType method),                        \
        (userId, nickname, method))                                                                          \
    X(userLoggedOut, (), ())                                                                                 \
    X(signUpMethodStarted, (LoginType method), (method))                                                     \
    X(privateRoomVisitEnded, (), ())                                                                         \
    X(roomJoined, (const RoomInfoModel& room), (room))                                                       \
    X(roomLeft, (const RoomInfoModel& room), (room))                                                         \
    X(bouncedFromRoom, (const RoomInfoModel& room, UserId adminId), (room, adminId))                         \
    X(bannedFromRoom, (const RoomInfoModel& room, UserId adminId), (room, adminId))                          \
    X(roomVideoEvent, (const RoomInfoModel& room, int kind, const QVector<QPair<int, QString>>& details),    \
        (room, kind, details))                                                                               \
    X(roomCategoryLoaded, (int categoryId, const QString& categoryName, int roomCount),                      \
        (categoryId, categoryName, roomCount))                                                               \
    X(discoverTabOpened, (const QString& variant), (variant))                                                \
    X(allRoomsTabOpened, (), ())                                                                             \
    X(myRoomsTabOpened, (), ())                                                                              \
    X(rewardsOpened, (int source), (source))                                                                 \
    X(homeOpened, (int source), (source))                                                                    \
    X(giftStoreOpened, (int source), (source))                                                               \
    X(upgradePageOpened, (int source), (source))                                                             \
    X(buyCreditsOpened, (int source), (source))                                                              \
    X(buyGiftSubscriptionOpened, (int source), (source))                                                     \
    X(privateMessageSent, (), ())                                                                            \
    X(roomMessageSent, (), ())                                                                               \
    X(publicRoomJoined, (), ())                                                                              \
    X(publicRoomVisitEnded, (), ())                                                                          \
    X(privateRoomJoined, (), ())                                                                             \
    X(lastRoomClosed, (), ())                                                                                \
    X(myBroadcastStarted, (), ())                                                                            \
    X(myBroadcastStopped, (), ())                                                                            \
    X(talkStarted, (const RoomId& roomId), (roomId))                                                         \
    X(talkStopped, (const RoomId& roomId), (roomId))                                                         \
    X(registrationFailed, (const LoginError& error, LoginType method), (error, method))                      \
    X(registrationCompleted, (UserId userId, const QString& nickname, LoginType method),                     \
        (userId, nickname, method))                                                                          \
    X(authenticationSucceeded, (LoginType method, int context), (method, context))                           \
    X(acceptPolicyPageOpened, (), ())                                                                        \
    X(appInstalled, (), ())                                                                                  \
    X(appUpgraded, (), ())                                                                                   \
    X(networkConnected, (), ())                                                                              \
    X(networkDisconnected, (), ())                                                                           \
    X(connectionStatusChanged, (const QString& status, const QString& error, const QString& message),        \
        (status, error, message))                                                                            \
    X(signUpMethodsPageOpened, (), ())                                                                       \
    X(resetPasswordPageOpened, (), ())                                                                       \
    X(emailLoginPageOpened, (), ())                                                                          \
    X(phoneLoginPageOpened, (), ())                                                                          \
    X(logInMethodsPageOpened, (), ())                                                                        \
    X(selectNickPageOpened, (), ())                                                                          \
    X(createNickPageOpened, (), ())                                                                          \
    X(nickPassLoginPageOpened, (), ())                                                                       \
    X(enter2faCodePageOpened, (), ())                                                                        \
    X(enterEmailCodePageOpened, (), ())                                                                      \
    X(enterPhoneCodePageOpened, (), ())                                                                      \
    X(emailSignUpPageOpened, (), ())                                                                         \
    X(nicknameButtonClicked, (), ())                                                                         \
    X(logInEmailOrPhoneClicked, (), ())                                                                      \
    X(logInFacebookClicked, (), ())                                                                          \
    X(logInGoogleClicked, (), ())                                                                            \
    X(logInAppleClicked, (), ())                                                                             \
    X(signUpEmailOrPhoneClicked, (), ())                                                                     \
    X(signUpFacebookClicked, (), ())                                                                         \
    X(signUpGoogleClicked, (), ())                                                                           \
    X(signUpAppleClicked, (), ())                                                                            \
    X(roomSearchCompleted, (int source, const QString& term, int count), (source, term, count))
