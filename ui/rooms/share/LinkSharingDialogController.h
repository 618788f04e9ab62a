#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace ui::rooms {

class LinkSharingDialogControllerPrivate;

// The room's link-sharing card: made on request, given the room's link once known, and copying it
// with a "Link Copied" confirmation over the card.
class LinkSharingDialogController : public QObject
{
    Q_OBJECT

public:
    explicit LinkSharingDialogController(QObject* parent = nullptr);
    ~LinkSharingDialogController() override;

    // A new card without a parent, for the room window to show; an earlier card is left alone.
    QWidget* createDialog();
    // Only while the newest card exists.
    void setLink(const QString& link);

private:
    std::unique_ptr<LinkSharingDialogControllerPrivate> d;
};

} // namespace ui::rooms
