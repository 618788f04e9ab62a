#pragma once

#include <QColor>
#include <QObject>

#include <memory>
#include <optional>

class QWidget;

namespace ui::im {

class ImEditMessageWidget;
class ImEditMessageWidgetControllerPrivate;

// The editor of one private conversation and its emoji and sticker picker: turns the editor's
// intents into the conversation's requests and switches between writing and editing a message.
class ImEditMessageWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit ImEditMessageWidgetController(QObject* parent = nullptr);
    ~ImEditMessageWidgetController() override;

    QWidget* widget() const;
    ImEditMessageWidget* editor() const;
    QString text() const;
    // While editing a sent message its line breaks become spaces.
    void setText(const QString& text);
    void setPeerDisplayName(const QString& name);
    void startEditing();
    bool isEditing() const;
    void setEditedMessageColor(const std::optional<QColor>& color);
    // Leaves edit mode and empties the editor.
    void clear();
    // Empties the editor and closes the picker; edit mode stays.
    void clearAndHidePopup();
    // "Send an image" over the conversation; sendingImage only when confirmed and readable.
    void confirmAndSendImage(const QString& imageFilePath);
    // The picture chooser; sendingImage for a readable picture.
    void chooseAndSendImage();

signals:
    void sendGiftButtonClicked();
    void storeButtonFromEmojiStickerPopupClicked();
    void sendingSticker(const QString& packName, const QString& stickerName);
    void sendingMessage(const QString& text);
    void sendingImage(const QString& imageFilePath);
    void saveButtonClicked();

private:
    std::unique_ptr<ImEditMessageWidgetControllerPrivate> d;
};

} // namespace ui::im
