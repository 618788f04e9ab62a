#pragma once

#include "ui/contact_list/ModelItemVisitorImpl.h"

#include <QObject>

namespace ui::contact_list {

class ModelItemVisitorImplPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ModelItemVisitorImplPrivate(ModelItemVisitorImpl* q)
        : q(q)
    {
    }

    // The common step: kind and hidden flag for any item; true when the role was one of them.
    bool visitBase(const BaseModelItem& item);

    ModelItemVisitorImpl* q;
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures;
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures;
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations;
    int role = 0;
    QVariant result;
    QString searchText;
};

} // namespace ui::contact_list
