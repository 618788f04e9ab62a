#pragma once

#include <QMargins>
#include <QWidget>

#include <memory>

class QColor;

namespace ui::rooms {

class RoomsViewErrorPrivate;
class WidgetWithShadowPrivate;

// Shown instead of the room tiles when there is nothing to list: "Nothing to see here!", a line
// saying why, a "Create Room" button and a link back to the room listing.
class RoomsViewError : public QWidget
{
    Q_OBJECT

public:
    // 0: no room matched the search; 1: no category was chosen.
    explicit RoomsViewError(QWidget* parent = nullptr);
    ~RoomsViewError() override;

    void setErrorType(int type);
    int errorType() const;
    void setCreateRoomVisible(bool visible);
    QString titleText() const;
    QString firstLineText() const;

signals:
    void createRoomClicked();
    void listingPageClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomsViewErrorPrivate> d;
};

// Centres one child and paints a soft shadow in its margins and behind its lower half.
class WidgetWithShadow : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetWithShadow(QWidget* parent = nullptr);
    ~WidgetWithShadow() override;

    void addWidget(QWidget* widget);
    void setShadowSize(int size);
    void setShadowCornerRadius(qreal radius);
    void setShadowColor(const QColor& color);
    void setShadowMargins(const QMargins& margins);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<WidgetWithShadowPrivate> d;
};

} // namespace ui::rooms
