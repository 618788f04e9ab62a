#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::im {

// The two roads by which a picture leaves a conversation's editor: a file chosen in the image
// dialog (asked without a nested event loop, so a conversation that closes meanwhile rejects it),
// and a pasted picture file the user confirms. Both end in `sendingImage`.
class ImEditPictureRoads : public QObject
{
    Q_OBJECT

public:
    // Shows the confirmation of a pasted picture over the editor's window; true sends it.
    using PasteConfirmation = std::function<duzi::base::Reply<bool>*(const QString& imageFilePath, QWidget* editor)>;

    explicit ImEditPictureRoads(QObject* parent = nullptr);
    ~ImEditPictureRoads() override;

    // Takes the editor's `imageButtonClicked()` and `imagePasted(QString)` and, while the dialog
    // is open, drives its `setImageButtonVariant(int)`; an editor without them does not compile.
    template <typename Editor> void bindEditor(Editor* editor)
    {
        setEditor(editor);
        if (!editor)
            return;
        connect(editor, &Editor::imageButtonClicked, this, &ImEditPictureRoads::chooseImage);
        connect(editor, &Editor::imagePasted, this, &ImEditPictureRoads::confirmPastedImage);
        connect(this, &ImEditPictureRoads::imageButtonVariantChanged, editor, &Editor::setImageButtonVariant);
    }
    // The widget the dialog and the confirmation are shown over.
    void setEditor(QWidget* editor);
    // Without one, a pasted picture is not sent.
    void setPasteConfirmation(PasteConfirmation confirmation);

public slots:
    void chooseImage();
    void confirmPastedImage(const QString& imageFilePath);

signals:
    // 1 while the dialog is open, 0 after.
    void imageButtonVariantChanged(int variant);
    void sendingImage(const QString& imageFilePath);

private:
    QPointer<QWidget> editor_;
    PasteConfirmation confirmation_;
};

} // namespace ui::im
