#pragma once

#include "domain/UserId.h"
#include "duzi/base/Reply.h"

#include <QPixmap>
#include <QPoint>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui::widgets {

class AddZulWidgetPrivate;

struct FoundZul
{
    brevont::domain::UserId userId = 0;
    QString nickname;
};
using FoundZulsReply = duzi::base::Reply<QVector<FoundZul>>;

struct AddZulSearchServices
{
    // The service's user search by nickname; null until a contact search exists.
    std::function<FoundZulsReply*(const QString& nickname)> searchByNickname;
    std::function<bool(brevont::domain::UserId)> isZul;
    std::function<QPixmap(brevont::domain::UserId, const QString& nickname, const QSize& size)>
        profilePicture;

    static AddZulSearchServices fromCore();
};

// The find-and-add-contacts window: a nickname search and one row per user found. Deletes itself
// when closed.
class AddZulWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AddZulWidget(
        QWidget* parent = nullptr, AddZulSearchServices services = AddZulSearchServices::fromCore());
    ~AddZulWidget() override;

    // Page shown: 0 waiting, 1 not found, 2 results.
    int currentPage() const;

signals:
    void openImRequested(brevont::domain::UserId userId);
    void addZulButtonClicked(brevont::domain::UserId userId);
    void viewProfileClicked(brevont::domain::UserId userId);
    void zulContextMenuRequested(brevont::domain::UserId userId, bool isBuddy, QPoint point);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AddZulWidgetPrivate> d;
};

} // namespace ui::widgets
