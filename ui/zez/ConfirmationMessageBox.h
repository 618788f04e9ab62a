#pragma once

#include "ui/zez/LayeredWidgetKV.h"

#include <QStringList>

#include <memory>

namespace ui::zez {

class ConfirmationMessageBoxPrivate;

// A question on the layer: title, text, optional points, note and check box, and a refusing and a
// confirming button (either may be absent). Texts are plain: names and server texts stay text.
// Return confirms, Escape refuses.
class ConfirmationMessageBox : public LayeredWidgetKV
{
    Q_OBJECT

public:
    ConfirmationMessageBox();
    ~ConfirmationMessageBox() override;

    void setTitle(const QString& title);
    QString title() const;
    void setText(const QString& text);
    QString text() const;
    void setPoints(const QStringList& points);
    void setNote(const QString& note);
    // Empty: no such button.
    void setAcceptButtonText(const QString& text);
    void setRejectButtonText(const QString& text);
    // Empty: no check box.
    void setCheckBoxText(const QString& text);
    bool isChecked() const;

    bool handlesKeys() const override;

private:
    std::unique_ptr<ConfirmationMessageBoxPrivate> d;
};

} // namespace ui::zez
