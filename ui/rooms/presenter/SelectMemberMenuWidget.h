#pragma once

#include "core/rooms/Id.h"

#include <QSharedPointer>
#include <QWidget>

#include <memory>

namespace core::rooms {
class IMember;
}

namespace ui::rooms {

class SelectMemberMenuWidgetPrivate;

// A pop-up card listing room members to pick one from, sorted by subscription level, crown and
// name, with a title and an empty page. Deletes itself when closed.
class SelectMemberMenuWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SelectMemberMenuWidget(QWidget* parent = nullptr);
    ~SelectMemberMenuWidget() override;

    void setTitle(const QString& title);
    void setEmptyText(const QString& text);
    void addMember(const QSharedPointer<core::rooms::IMember>& member);
    void removeMember(int userId);

    QVector<int> listedUserIds() const;
    bool isEmptyStateShown() const;
    // Picks the listed member as a click on the row would.
    void chooseMember(int userId);

signals:
    void memberSelected(core::rooms::Id roomId, int uid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<SelectMemberMenuWidgetPrivate> d;
};

} // namespace ui::rooms
