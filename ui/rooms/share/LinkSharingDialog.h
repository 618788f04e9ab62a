#pragma once

#include "ui/zez/LayeredWidgetKV.h"

#include <QMargins>
#include <QObject>
#include <QRect>

class QPainter;

#include <memory>

namespace ui::rooms {

class LinkSharingDialogPrivate;

// The content of the link-sharing card (title, explanation, the link box with its copy button and
// the share-icon hint), built on a widget it is given. It copies nothing itself.
class LinkSharingDialog : public QObject
{
    Q_OBJECT

public:
    explicit LinkSharingDialog(QWidget* widget, QObject* parent = nullptr);
    ~LinkSharingDialog() override;

    void setLink(const QString& link);
    void showGenerating();
    void retranslate();
    void paintCard(QPainter* painter);

    QString shownLink() const;
    bool isCopyEnabled() const;
    // For the copy confirmation placed over the box.
    QRect linkBoxGeometry() const;
    int copyButtonWidth() const;
    QMargins layoutMargins() const;
    int verticalSpacing() const;

signals:
    void copyLinkClicked();
    // The close cross was pressed.
    void closeRequested();

private:
    QWidget* widget_;
    std::unique_ptr<LinkSharingDialogPrivate> d;
};

// The link-sharing card as a layered overlay of its own. Only the close cross (or the overlay's own
// reasons: window mode change, sign-out) closes it; outside clicks and Escape do not.
class LinkSharingEntireDialog : public zez::LayeredWidgetKV
{
    Q_OBJECT

public:
    LinkSharingEntireDialog();
    ~LinkSharingEntireDialog() override;

    void setLink(const QString& link);
    LinkSharingDialog* content() const;

    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;

signals:
    void copyLinkClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    LinkSharingDialog* content_;
};

} // namespace ui::rooms
