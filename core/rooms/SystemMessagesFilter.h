#pragma once

#include <QFlags>
#include <QObject>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core::rooms {

class SystemMessagesFilterPrivate;

// Which kinds of automatic room notices the signed-in user wants to see; kept per user in the
// settings. Reloaded silently whenever the settings switch to another user.
class SystemMessagesFilter : public QObject
{
    Q_OBJECT

public:
    enum Category {
        SomeoneViewsMyWebcam = 1,
        SomeoneStartsWebcam = 2,
        SomeoneEntersRoom = 4,
        SomeoneExitsRoom = 8,
        SomeoneFollowsRoom = 16,
    };
    Q_DECLARE_FLAGS(Categories, Category)

    // The repository is the application's settings repository; not owned.
    explicit SystemMessagesFilter(brevont::domain::SettingsRepository* settings);
    ~SystemMessagesFilter() override;

    Categories filter() const;
    // Stores and writes a changed value, then emits filterChanged; an equal value does nothing.
    void setFilter(Categories categories);
    bool testFlag(Category category) const;
    // Notice type codes: 0 camera started, 1 to 3 own camera viewed, 4 entered, 5 left,
    // 8 followed; any other code belongs to no category.
    bool isShown(int noticeType) const;

signals:
    void filterChanged();

private:
    std::unique_ptr<SystemMessagesFilterPrivate> d;
};

} // namespace core::rooms

Q_DECLARE_OPERATORS_FOR_FLAGS(core::rooms::SystemMessagesFilter::Categories)
