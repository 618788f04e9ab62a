#pragma once

#include "ui/contact_list/ContactListItems.h"

#include <QSize>
#include <QString>
#include <QVariant>

#include <memory>

namespace brevont::domain {
class RoomProfilePictureRepository;
class UserProfilePictureRepository;
} // namespace brevont::domain
namespace brevont::domain::im {
class UnreadConversations;
} // namespace brevont::domain::im

namespace ui::contact_list {

class ModelItemVisitorImplPrivate;

// Computes each role's value from a row's item, every time it is asked; nothing is cached.
class ModelItemVisitorImpl : public ModelItemVisitor
{
public:
    ModelItemVisitorImpl(std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
        std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures,
        std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations);
    ~ModelItemVisitorImpl() override;

    void setRole(int role);
    QVariant result() const;
    // Replaces %1 in the search buttons' tool tips.
    void setSearchText(const QString& text);

    void visit(BaseModelItem& item) override;
    void visit(TitleModelItem& item) override;
    void visit(RoomModelItem& item) override;
    void visit(UserModelItem& item) override;
    void visit(ButtonModelItem& item) override;
    void visit(TextModelItem& item) override;

private:
    std::unique_ptr<ModelItemVisitorImplPrivate> d;
};

// Asks the visitor for one role of one item.
QVariant visitItemRole(ModelItemVisitorImpl& visitor, BaseModelItem& item, int role);

} // namespace ui::contact_list
