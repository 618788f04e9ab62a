#pragma once

#include <QObject>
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

    PresenterInfoWidgetController* q = nullptr;
    QSharedPointer<core::rooms::Session> session;
    int presenterId = 0;
    QString presenterName;
    QPointer<PresenterInfoWidget> card;
};

} // namespace ui::rooms
