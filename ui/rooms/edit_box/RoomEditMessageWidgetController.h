#pragma once

#include <QColor>
#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>
#include <optional>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core::rooms {
class Session;
} // namespace core::rooms
namespace duzi::emojione {
class EmojiStorage;
} // namespace duzi::emojione

namespace ui {
class EmojiStickerPopupController;
class MentionEditorController;
} // namespace ui

namespace ui::rooms {

class RoomEditMessageWidget;
class RoomEditMessageWidgetControllerPrivate;

// Drives a room's edit box for one room session: sends messages, whispers and stickers, keeps the
// typed mentions coloured, follows the user's right to write, and switches into and out of editing
// an own message.
class RoomEditMessageWidgetController : public QObject
{
    Q_OBJECT

public:
    // What the controller reads besides the session.
    struct Environment
    {
        // The stored own text colour; null reads none. Not owned.
        brevont::domain::SettingsRepository* settings = nullptr;
        // The bootstrap switch for coloured text; null reads off.
        std::function<bool()> coloredTextEnabled;
        // The emoji picker's catalogue; null: the picker does not open. Not owned.
        const duzi::emojione::EmojiStorage* emojiStorage = nullptr;

        static Environment fromCore();
    };

    explicit RoomEditMessageWidgetController(
        QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    RoomEditMessageWidgetController(
        QSharedPointer<core::rooms::Session> session, Environment environment, QObject* parent);
    ~RoomEditMessageWidgetController() override;

    // Built on the first call, without a parent: the chat-log area takes it.
    RoomEditMessageWidget* widget();
    // The same widget, for tool tips anchored to it.
    RoomEditMessageWidget* editWidget();
    void setMaxMentions(int maximum);
    void startMessageEditing();
    void stopMessageEditing();
    void setEditedMessageColor(const std::optional<QColor>& color);
    void setText(const QString& text);
    QString text() const;
    void setFocus();
    void sendText(const QString& text);
    void sendWhisperText(int userId, const QString& text);
    void startWhisperPattern(const QString& pattern);
    void startWhisperTo(int userId, const QString& nickname);
    void cancelUntargetedWhisper();
    QPoint whisperMenuPosition(int menuHeight) const;

    // The colour the typed text is drawn in now.
    QColor textColor() const;
    // Null until the widget is built.
    ui::MentionEditorController* mentionEditor() const;
    ui::EmojiStickerPopupController* pickerController() const;

signals:
    void sendGiftButtonClicked();
    void storeButtonFromEmojiStickerPopupClicked();
    void startedWhisperEdit();
    void saveButtonClicked();
    void emojiButtonMouseEntered();
    void emojiButtonMouseLeave();
    void innerEditFieldMouseEntered();
    void innerEditFieldMouseLeave();
    void followButtonClicked();

private:
    std::unique_ptr<RoomEditMessageWidgetControllerPrivate> d;
};

} // namespace ui::rooms
