#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
}

namespace ui::rooms {

class SelectPresenterMenuControllerPrivate;

// One pick of the next presenter: a member picker of everyone in the room but the presenter,
// following joins and leaves. Deletes itself once its menu is gone.
class SelectPresenterMenuController : public QObject
{
    Q_OBJECT

public:
    SelectPresenterMenuController(QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    ~SelectPresenterMenuController() override;

    void show();
    QWidget* menu() const;

signals:
    void memberSelected(int userId);

private:
    std::unique_ptr<SelectPresenterMenuControllerPrivate> d;
};

} // namespace ui::rooms
