/*
 * Groups what the upkeep of the presenter card needs: the session, the presenter's id, name and
 * picture, the card widget and the steps that fill it.
 */
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

namespace core::rooms {
class IMember;
class Session;
} // namespace core::rooms

namespace ui::rooms {

class PresenterInfoWidget;
class PresenterInfoWidgetController;

class PresenterInfoWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    // One whole set of card contents, handed to updateCard() at once; unset fields mean 0, an
    // empty string or an invalid colour.
    struct Card
    {
        QString name;
        QColor nameColor;
        int bigSpenderTier = 0;
        int giftId = 0;
        int achievement = 0;
        QString status;
    };

    void updatePresenter();
    void showPresenter(const QString& name, int uid);
    bool showContactPresenter(int uid);
    void requestPresenterInfo(int uid);
    void showMember(const core::rooms::IMember& member);
    void updateCard(const Card& card);
    // The user's round picture, in colour while the user is in the room, else grey.
    void updatePicture(const QString& name, int uid);
    QPixmap greyPicture() const;

    // Stays null until assigned, as no constructor takes it.
    PresenterInfoWidgetController* q = nullptr;
    QSharedPointer<core::rooms::Session> session;
    QPixmap picture;
    int presenterId = 0;
    QString presenterName;
    QPointer<PresenterInfoWidget> card;
};

} // namespace ui::rooms
