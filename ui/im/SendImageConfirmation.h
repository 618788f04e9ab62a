#pragma once

#include "ui/zez/LayeredWidget.h"

#include <QPixmap>

#include <memory>

namespace ui::zez {

class SendImageConfirmationPrivate;

// "Send an image": a preview of a pasted picture with Send and Cancel over the conversation
// window. Send, Return and Enter accept; Cancel, Escape, the cross and a click outside reject.
class SendImageConfirmation : public LayeredWidget
{
    Q_OBJECT

public:
    // The reference widget's window bounds the preview (60 % of its width and height).
    SendImageConfirmation(const QString& imageFilePath, QWidget* referenceWidget);
    ~SendImageConfirmation() override;

    // The picture as shown; null while it is prepared and when the file gave none.
    QPixmap preview() const;
    // The picture is still read on a worker thread.
    bool isPreparingPreview() const;

    bool closesOnOutsideClick() const override;
    bool handlesDialogKeys() const override;
    bool keepsFixedSize() const override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<SendImageConfirmationPrivate> d;
};

} // namespace ui::zez
