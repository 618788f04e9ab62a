#pragma once

#include "ui/zez/LayeredWidgetNG.h"

#include <QStringList>

#include <memory>

namespace ui::zez {

class ZezInfoMessagePrivate;

// A server message or notice: a card with a title, a plain text and an "Ok" button.
class ZezInfoMessage : public LayeredWidgetNG
{
    Q_OBJECT

public:
    ZezInfoMessage();
    ~ZezInfoMessage() override;

    // Ignored when empty (the card keeps its title).
    void setTitle(const QString& title);
    QString title() const;
    void setText(const QString& text);
    QString text() const;
    // Replaces the "Ok" button by one button per caption, in centred rows of as many as fit whole;
    // a click reports its index and accepts.
    // A close cross in the corner then rejects: declining must not need one of the links.
    void setButtons(const QStringList& captions);

    // Title and text scroll where the card would be taller than the space it is shown in.
    void fitInto(const QSize& available) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    duzi::base::Reply<bool>* showOver(QWidget* host) override;
    bool handlesKeys() const override;

signals:
    void buttonClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ZezInfoMessagePrivate> d;
};

} // namespace ui::zez
