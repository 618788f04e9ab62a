#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace diduda {
class CheckBox;
class LineEdit;
class PlainText;
} // namespace diduda

namespace ui::rooms {

struct PrivateRoomData
{
    QString name;
    QString password;
};

class RoomFieldsPrivate;

// The inputs of a private room's name and optional password with their error lines, made under
// the host's widget for the host to lay out. The host judges the texts and reports back.
class RoomFields : public QObject
{
    Q_OBJECT

public:
    explicit RoomFields(QWidget* parent);
    ~RoomFields() override;

    diduda::LineEdit* roomNameEdit() const;
    diduda::CheckBox* requirePasswordCheckBox() const;
    diduda::LineEdit* passwordEdit() const;
    diduda::PlainText* roomNameErrorLabel() const;
    diduda::PlainText* passwordErrorLabel() const;

    PrivateRoomData data() const;
    void clear();
    void setRoomNameValid(bool valid, const QString& message = QString());
    void setPasswordValid(bool valid, const QString& message = QString());
    void setBusy(bool busy);
    // Refits the error lines to their text at their current width.
    void updateErrorLabels();

signals:
    void roomNameEdited(const QString& name);
    void passwordEdited(const QString& password);
    void passwordEnabledChanged(bool enabled);

private:
    std::unique_ptr<RoomFieldsPrivate> d;
};

} // namespace ui::rooms
