/*
 * Sends pictures out of an editor by two routes that end in the same signal. bindEditor calls
 * setEditor and connects the editor's click and paste signals to the two slots; both return early
 * without an editor. The chooser brackets its dialog with variants 1 and 0, while the paste route
 * asks the injected confirmation. Both results come back through a Reply subscription.
 */
#include "ui/im/ImEditPictureRoads.h"

#include "core/chatlog/ChatImageFiles.h"
#include "duzi/base/Reply.h"
#include "ui/widgets/OpenFileDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QDebug>
#include <QFileInfo>
#include <QWidget>

namespace ui::im {

ImEditPictureRoads::ImEditPictureRoads(QObject* parent)
    : QObject(parent)
{
}

ImEditPictureRoads::~ImEditPictureRoads() = default;

void ImEditPictureRoads::setEditor(QWidget* editor)
{
    // Held in a QPointer, so it turns null by itself when the widget is destroyed.
    editor_ = editor;
}

void ImEditPictureRoads::setPasteConfirmation(PasteConfirmation confirmation)
{
    confirmation_ = std::move(confirmation);
}

void ImEditPictureRoads::chooseImage()
{
    if (!editor_)
        return;
    emit imageButtonVariantChanged(1);
    auto* reply = widgets::getOpenFileNameAsync(editor_, QCoreApplication::translate("General", "Select an image"),
        core::chatlog::imageDirectory(), core::chatlog::imageFileDialogFilter());
    // Nothing happens once the editor is gone.
    reply->subscribe(editor_.data(), [this](duzi::base::Reply<QString>* answer) {
        // Reset before the path is looked at, so a cancelled dialog also returns the button to its
        // resting variant.
        emit imageButtonVariantChanged(0);
        const QString path = answer->hasValue() ? answer->value() : QString();
        // A cancelled dialog, or a file gone before the answer.
        if (path.isEmpty() || !QFile::exists(path))
            return;
        core::chatlog::setImageDirectory(QFileInfo(path).absolutePath());
        emit sendingImage(path);
    });
}

void ImEditPictureRoads::confirmPastedImage(const QString& imageFilePath)
{
    if (!editor_ || imageFilePath.isEmpty())
        return;
    if (!confirmation_) {
        qWarning().noquote() << "A pasted picture has no confirmation to ask; not sent";
        return;
    }
    auto* reply = confirmation_(imageFilePath, editor_);
    if (!reply)
        return;
    // The path as pasted, whatever the editor holds by the answer.
    reply->subscribe(this, [this, imageFilePath](duzi::base::Reply<bool>* answer) {
        // A reply that ends without a value counts as a refusal.
        if (answer->hasValue() && answer->value())
            emit sendingImage(imageFilePath);
    });
}

} // namespace ui::im
