#pragma once

#include "ui/rooms/browser/RoomFields.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace brevont::domain {
struct UploadImage;
} // namespace brevont::domain

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace diduda {
class FlatButton;
} // namespace diduda

class QLabel;

namespace ui::rooms {

class CreatePrivateRoomWidgetAvatarPrivate;
class CreatePrivateRoomWidgetPrivate;

// The room picture tile of the private-room page: a placeholder until a picture is set, then the
// picture with a pencil badge.
class CreatePrivateRoomWidgetAvatar : public QWidget
{
    Q_OBJECT

public:
    explicit CreatePrivateRoomWidgetAvatar(QWidget* parent = nullptr);
    ~CreatePrivateRoomWidgetAvatar() override;

    void setPicture(const QPixmap& picture);
    void reset();
    bool isEmpty() const;
    bool isHovered() const;
    static QSize pictureSize();

signals:
    void clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<CreatePrivateRoomWidgetAvatarPrivate> d;
};

// The page on which a user names a new private room, may ask for a password and picks a
// picture; the controller judges, creates and uploads.
class CreatePrivateRoomWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CreatePrivateRoomWidget(QWidget* parent = nullptr);
    ~CreatePrivateRoomWidget() override;

    // Does not emit roomNameEdited.
    void setRoomName(const QString& name);
    void setRoomNameValid(bool valid, const QString& message);
    void setPasswordValid(bool valid, const QString& message);
    void setCreateEnabled(bool enabled);
    // Busy disables the inputs, Cancel and Create; leaving it leaves Create as it is.
    void setBusy(bool busy);
    void resetFields();
    void setPicture(const QPixmap& picture);

    RoomFields* fields() const;
    CreatePrivateRoomWidgetAvatar* avatar() const;
    diduda::FlatButton* createButton() const;
    diduda::FlatButton* cancelButton() const;
    QLabel* hintLabel() const;
    QLabel* pictureCaption() const;

signals:
    void createRoomClicked(const ui::rooms::PrivateRoomData& data);
    void abortClicked();
    void changeAvatarClicked();
    void roomNameEdited(const QString& name);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<CreatePrivateRoomWidgetPrivate> d;
};

// Lets the user pick a picture file and prepares it as an upload-ready picture
// (core::image::uploadImageFromFile) on a worker thread. The reply (no parent, deleted after
// completing) has a value only for a readable picture; a cancelled dialog or an unreadable file
// gives none.
duzi::base::Reply<brevont::domain::UploadImage>* chooseRoomPicture(QWidget* parent);

} // namespace ui::rooms

Q_DECLARE_METATYPE(ui::rooms::PrivateRoomData)
