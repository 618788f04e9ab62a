/*
 * Joins the message box to the emoji popup, the picture handling and the stored font and colour,
 * and passes the user's actions on as signals. The editor is held weakly, because the widget it is
 * laid out in may delete it first. The editing flag decides which colour applies and whether line
 * breaks are flattened. To edit a message, call startEditing first and then set its text and
 * colour, since startEditing empties the field and both setters look at the flag; clear goes back
 * to composing.
 */
#include "ui/im/ImEditMessageWidgetController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/compose/EmojiStickerPopupController.h"
#include "core/chatlog/ChatImageFiles.h"
#include "duzi/base/Reply.h"
#include "ui/im/ImEditMessageWidget.h"
#include "ui/im/ImEditPictureRoads.h"
#include "ui/im/SendImageConfirmation.h"
#include "ui/widgets/MessageEditFontSettingsObserver.h"

#include <QImageReader>
#include <QPointer>

namespace ui::im {

class ImEditMessageWidgetControllerPrivate
{
public:
    // Null when there is no core, so callers test the result.
    brevont::domain::SettingsRepository* settings() const
    {
        const auto* core = core::Core::instance();
        return core ? core->applicationSettingsRepository() : nullptr;
    }

    // While editing, the message's own colour applies, and an empty one means the box's default.
    // Otherwise the user's stored colour is used, but only with coloured text enabled by the
    // router and a current user in the settings; in any other case the default returns.
    void applyTextColor()
    {
        if (!editor)
            return;
        if (editing) {
            editor->setTextColor(editedMessageColor);
            return;
        }
        const auto* core = core::Core::instance();
        const bool colours = core && core->router() && core->router()->coloredTextV1Enabled();
        auto* store = settings();
        if (colours && store && store->hasCurrentUser())
            editor->setTextColor(store->myOutgoingTextColor());
        else
            editor->setTextColor(std::nullopt);
    }

    void applyFont()
    {
        if (!editor || !fontSettingsObserver)
            return;
        const auto font = fontSettingsObserver->settings();
        editor->setTextFont(font.font);
        editor->setEmojiSize(font.emojiSize);
    }

    ui::EmojiStickerPopupController* popupController = nullptr;
    ImEditPictureRoads* pictureRoads = nullptr;
    widgets::MessageEditFontSettingsObserver* fontSettingsObserver = nullptr;
    QPointer<ImEditMessageWidget> editor;
    bool editing = false;
    std::optional<QColor> editedMessageColor;
    // Parent of the helpers and receiver for the lambdas that use these fields. As the last member
    // it is destroyed first, so helpers and connections are gone while the other fields still
    // exist; keep it last.
    QObject context;
};

ImEditMessageWidgetController::ImEditMessageWidgetController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ImEditMessageWidgetControllerPrivate>())
{
    d->popupController = new ui::EmojiStickerPopupController(&d->context);
    auto* editor = new ImEditMessageWidget();
    d->editor = editor;
    editor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    connect(editor, &ImEditMessageWidget::sendingMessage, this, &ImEditMessageWidgetController::sendingMessage);
    connect(editor, &ImEditMessageWidget::saveButtonClicked, this, &ImEditMessageWidgetController::saveButtonClicked);
    connect(editor, &ImEditMessageWidget::sendGiftButtonClicked, this,
        &ImEditMessageWidgetController::sendGiftButtonClicked);
    d->pictureRoads = new ImEditPictureRoads(&d->context);
    d->pictureRoads->bindEditor(editor);
    d->pictureRoads->setPasteConfirmation([](const QString& imageFilePath, QWidget* host) {
        auto* confirmation = new ui::zez::SendImageConfirmation(imageFilePath, host);
        return confirmation->showOver(host);
    });
    // A vanished or non-picture file is not uploaded, whatever the overlay answered.
    connect(d->pictureRoads, &ImEditPictureRoads::sendingImage, this, [this](const QString& imageFilePath) {
        // canRead looks at the format and the start of the data without decoding the whole
        // picture, which keeps the check cheap.
        if (QImageReader(imageFilePath).canRead())
            emit sendingImage(imageFilePath);
    });
    // The receiver is the context and not this: it ends together with d, while the QObject base of
    // this lives on a little longer and could still be called.
    connect(editor, &ImEditMessageWidget::emojiButtonClicked, &d->context, [this] {
        if (d->editor)
            d->popupController->showPopup(d->editor);
    });
    connect(d->popupController, &ui::EmojiStickerPopupController::emojiIconStateUpdated, &d->context,
        [this](int state) {
            if (d->editor)
                d->editor->setEmojiButtonVariant(state);
        });
    connect(d->popupController, &ui::EmojiStickerPopupController::sendingSticker, this,
        &ImEditMessageWidgetController::sendingSticker);
    connect(d->popupController, &ui::EmojiStickerPopupController::emojiClicked, &d->context,
        [this](const duzi::emojione::Emoji* emoji) {
            if (d->editor)
                d->editor->insertEmoji(emoji);
        });
    connect(d->popupController, &ui::EmojiStickerPopupController::storeButtonClicked, this,
        &ImEditMessageWidgetController::storeButtonFromEmojiStickerPopupClicked);

    d->fontSettingsObserver = new widgets::MessageEditFontSettingsObserver(&d->context);
    connect(d->fontSettingsObserver, &widgets::MessageEditFontSettingsObserver::changed, &d->context,
        [this] { d->applyFont(); });
    // The observer reports changes, so the values in force now are applied by hand.
    d->applyFont();
    // The colour depends on there being a current user, so it is worked out again when one is
    // specified as well as when the colour itself changes.
    if (auto* store = d->settings()) {
        connect(store, &brevont::domain::SettingsRepository::currentUserSpecified, &d->context,
            [this] { d->applyTextColor(); });
        connect(store, &brevont::domain::SettingsRepository::myOutgoingTextColorChanged, &d->context,
            [this] { d->applyTextColor(); });
    }
    d->applyTextColor();
}

ImEditMessageWidgetController::~ImEditMessageWidgetController()
{
    // The editor belongs to the conversation widget once laid out; one never placed goes here.
    if (d->editor && !d->editor->parent())
        delete d->editor.data();
}

QWidget* ImEditMessageWidgetController::widget() const
{
    return d->editor;
}

ImEditMessageWidget* ImEditMessageWidgetController::editor() const
{
    return d->editor;
}

QString ImEditMessageWidgetController::text() const
{
    return d->editor ? d->editor->text() : QString();
}

void ImEditMessageWidgetController::setText(const QString& text)
{
    if (!d->editor)
        return;
    // The box joins its lines without a separator when it gives the text back, so a sent message
    // with line breaks would be saved with the words of its lines glued together.
    if (d->editing) {
        QString oneLine = text;
        // The pair has to go first: "a\r\nb" becomes "a b", while replacing its two characters one
        // by one would leave two blanks.
        oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
        // U+2028 and U+2029 are Unicode's line and paragraph separators, which also break lines in
        // a text field.
        for (const QChar lineBreak : { QChar(u'\n'), QChar(u'\r'), QChar(0x2028), QChar(0x2029) })
            oneLine.replace(lineBreak, QLatin1Char(' '));
        d->editor->setText(oneLine);
        return;
    }
    d->editor->setText(text);
}

void ImEditMessageWidgetController::setPeerDisplayName(const QString& name)
{
    if (d->editor)
        d->editor->setPeerName(name);
}

// Drops any unsent draft. The text colour is left alone here and changes with
// setEditedMessageColor.
void ImEditMessageWidgetController::startEditing()
{
    d->editing = true;
    if (d->editor) {
        d->editor->clear();
        d->editor->setSaveButtonVisible(true);
    }
}

bool ImEditMessageWidgetController::isEditing() const
{
    return d->editing;
}

// Outside editing the colour is only stored, and the user's own stays on screen.
void ImEditMessageWidgetController::setEditedMessageColor(const std::optional<QColor>& color)
{
    d->editedMessageColor = color;
    d->applyTextColor();
}

// The flag is reset before applyTextColor runs, or the edited message's colour would be chosen
// again instead of the user's own.
void ImEditMessageWidgetController::clear()
{
    d->editing = false;
    if (d->editor) {
        d->editor->clear();
        d->editor->setSaveButtonVisible(false);
    }
    d->editedMessageColor.reset();
    d->applyTextColor();
}

void ImEditMessageWidgetController::confirmAndSendImage(const QString& imageFilePath)
{
    d->pictureRoads->confirmPastedImage(imageFilePath);
}

void ImEditMessageWidgetController::chooseAndSendImage()
{
    d->pictureRoads->chooseImage();
}

// Empties the text only: unlike clear(), it leaves the editing flag, the Save button and the
// colour as they are.
void ImEditMessageWidgetController::clearAndHidePopup()
{
    if (d->editor)
        d->editor->clear();
    d->popupController->hidePopup();
}

} // namespace ui::im
