/*
 * Declares a window that keeps its state behind a private implementation pointer. Data goes in
 * through setters for the name, password, picture and validity marks, const queries read the
 * switches back, and what the user does comes out as signals. The header refers to no session or
 * controller type.
 */
#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms {

class PrivateAdminConsoleWidgetPrivate;
class RoomFields;

// The private room's admin console window: a passive view the controller fills, marks and switches
// busy; every user action is one of its signals.
class PrivateAdminConsoleWidget : public QWidget
{
    Q_OBJECT

public:
    PrivateAdminConsoleWidget();
    // Has to be defined where PrivateAdminConsoleWidgetPrivate is complete, because the unique_ptr
    // deletes it there; defaulting it here would not compile.
    ~PrivateAdminConsoleWidget() override;

    void setRoomName(const QString& name);
    void setRoomData(const QString& name, const QString& password);
    void setPicture(const QPixmap& picture);
    void clearPicture();
    void setDeletePictureVisible(bool visible);
    void setClearingHistory(bool clearing);
    void setPasswordValidity(bool valid, const QString& text);
    void setNameValidity(bool valid, const QString& text);
    void setSaveEnabled(bool enabled);
    void setBusy(bool busy);
    // Static, so a picture can be sized before a console window exists.
    static QSize pictureSize();

    RoomFields* roomFields() const;
    bool isBusy() const;
    bool isSaveButtonEnabled() const;
    bool isClearingHistory() const;
    bool isDeletePictureVisible() const;

signals:
    void saveChangesClicked();
    void cancelClicked();
    void changeAvatarClicked();
    void deleteAvatarClicked();
    void regenerateClicked();
    void clearHistoryClicked();
    void deleteRoomClicked();
    void roomNameEdited(QString name);
    void passwordEdited(QString password);
    void passwordEnabledChanged(bool enabled);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<PrivateAdminConsoleWidgetPrivate> d;
};

} // namespace ui::rooms
