/*
 * Declares six independent widgets that follow one pattern: the owner creates an overlay, feeds it
 * through its setters where it has any, and listens to its signals. Child widgets and texts live
 * in a private object behind `d`, so this header needs nothing but QWidget. The overlays neither
 * hide nor delete themselves when a button is clicked; that is left to the owner.
 */
#pragma once

#include <QWidget>

#include <memory>

// The full-size overlays a room window shows instead of the room: refusals, removals and the
// webcam rules. Each one only emits what its buttons ask; the room widget re-emits that.
namespace ui::rooms {

// Only declared here, so that code using the overlays does not depend on their inner widgets.
class JoinRoomFailedMessageOverlayWidgetPrivate;
class PasswordRequiredOverlayWidgetPrivate;
class RoomBannedOverlayWidgetPrivate;
class RoomBouncedOverlayWidgetPrivate;
class WebcamRequiredOverlayWidgetPrivate;
class WebcamTurnedOffOverlayWidgetPrivate;

class JoinRoomFailedMessageOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit JoinRoomFailedMessageOverlayWidget(QWidget* parent = nullptr);
    // Defined in the source file, where the private class is complete; std::unique_ptr cannot
    // delete a type that is only declared. The same holds for the other overlays.
    ~JoinRoomFailedMessageOverlayWidget() override;

    // Shown as plain text: the message comes from whoever removed the user.
    void setMessage(const QString& message);

signals:
    void closeRoomButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<JoinRoomFailedMessageOverlayWidgetPrivate> d;
};

class PasswordRequiredOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PasswordRequiredOverlayWidget(QWidget* parent = nullptr);
    ~PasswordRequiredOverlayWidget() override;

    void showIncorrectPasswordError();
    // While the typed password is being checked: busy dots and "Verifying..." on the error line.
    void setVerifying(bool verifying);
    // Tells whether a check is running, even while the overlay itself is not on the screen.
    bool isVerifying() const;

signals:
    // Sent by the Enter button and by the Return key in the field, with the text as typed.
    void enterButtonClicked(const QString& password);
    void cancelButtonClicked();

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class PasswordRequiredOverlayWidgetPrivate;
    std::unique_ptr<PasswordRequiredOverlayWidgetPrivate> d;
};

class RoomBannedOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RoomBannedOverlayWidget(QWidget* parent = nullptr);
    ~RoomBannedOverlayWidget() override;

    // The two names may be set in any order and are escaped inside, so pass them raw.
    void setRoomName(const QString& roomName);
    void setAdminUsername(const QString& adminName);

signals:
    void closeRoomButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomBannedOverlayWidgetPrivate> d;
};

class RoomBouncedOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RoomBouncedOverlayWidget(QWidget* parent = nullptr);
    ~RoomBouncedOverlayWidget() override;

    void setRoomName(const QString& roomName);
    void setAdminUsername(const QString& adminName);

signals:
    // Carries the address of the etiquette link for the receiver to open.
    void linkActivated(const QString& link);
    void ratingInfoButtonClicked();
    void closeRoomButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomBouncedOverlayWidgetPrivate> d;
};

class WebcamRequiredOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WebcamRequiredOverlayWidget(QWidget* parent = nullptr);
    ~WebcamRequiredOverlayWidget() override;

signals:
    // The user chose to start the webcam; the other signal means leaving the room.
    void acceptButtonClicked();
    void declineButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<WebcamRequiredOverlayWidgetPrivate> d;
};

class WebcamTurnedOffOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WebcamTurnedOffOverlayWidget(QWidget* parent = nullptr);
    ~WebcamTurnedOffOverlayWidget() override;

signals:
    // Here accepting keeps the webcam on and the user in the room, while declining confirms the
    // exit.
    void acceptButtonClicked();
    void declineButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<WebcamTurnedOffOverlayWidgetPrivate> d;
};

} // namespace ui::rooms
