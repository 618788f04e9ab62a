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
    // is open, drives its `setImageButtonVariant(int)`, for each of them the editor has.
    void bindEditor(QWidget* editor);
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
