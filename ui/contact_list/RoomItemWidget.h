/*
 * Declares the row widgets of a contact list: two layouts of a joined room behind one interface,
 * plus a button row and a text row. Code holding a room row can push picture, name, member count
 * and state flags through the interface without knowing which layout is in use, and hears back
 * through the two signals of the base class. Row heights are static, so a caller can ask for them
 * before a widget exists, but has to name the concrete class to do so.
 */
#pragma once

#include <QWidget>

#include <memory>

namespace ui::contact_list {

// A row of a room the user is in; the delegate feeds it through the setters.
class RoomItemWidgetInterface : public QWidget
{
    Q_OBJECT

public:
    explicit RoomItemWidgetInterface(QWidget* parent = nullptr);
    ~RoomItemWidgetInterface() override;

public slots:
    // Pure virtual slots let the same calls or connections drive either room row; a setter added
    // here has to be implemented in both subclasses before they can be instantiated.
    virtual void setPicture(const QPixmap& picture) = 0;
    virtual void setAchievement(int achievement) = 0;
    virtual void setName(const QString& name) = 0;
    virtual void setNameColor(const QColor& color) = 0;
    virtual void setMemberCount(int count) = 0;
    virtual void setSpeakerOn(bool on) = 0;
    virtual void setContextMenuShown(bool shown) = 0;
    virtual void setHasUnread(bool hasUnread) = 0;
    virtual void setSelected(bool selected) = 0;

signals:
    // Declared once on the base, so a connection made through the interface pointer serves both
    // room rows.
    void clicked();
    void closeRoomButtonClicked();
};

class RoomItemWidgetPrivate;

// The normal room row: picture, name with achievement, sound icon and member count, unread dot, close
// button.
class RoomItemWidget : public RoomItemWidgetInterface
{
    Q_OBJECT

public:
    explicit RoomItemWidget(QWidget* parent = nullptr);
    ~RoomItemWidget() override;

    static int itemHeight();

    void setPicture(const QPixmap& picture) override;
    void setAchievement(int achievement) override;
    void setName(const QString& name) override;
    void setNameColor(const QColor& color) override;
    void setMemberCount(int count) override;
    void setSpeakerOn(bool on) override;
    void setContextMenuShown(bool shown) override;
    void setHasUnread(bool hasUnread) override;
    void setSelected(bool selected) override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // std::unique_ptr cannot delete an incomplete type, so the destructor is only declared in this
    // header and needs its definition where the private class is complete.
    std::unique_ptr<RoomItemWidgetPrivate> d;
};

class RoomCompactItemWidgetPrivate;

// The one-line room row of compact mode.
class RoomCompactItemWidget : public RoomItemWidgetInterface
{
    Q_OBJECT

public:
    explicit RoomCompactItemWidget(QWidget* parent = nullptr);
    ~RoomCompactItemWidget() override;

    static int itemHeight();

    void setPicture(const QPixmap& picture) override;
    void setAchievement(int achievement) override;
    void setName(const QString& name) override;
    void setNameColor(const QColor& color) override;
    void setMemberCount(int count) override;
    void setSpeakerOn(bool on) override;
    void setContextMenuShown(bool shown) override;
    void setHasUnread(bool hasUnread) override;
    void setSelected(bool selected) override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<RoomCompactItemWidgetPrivate> d;
};

class SearchButtonItemWidgetPrivate;

// A centred button row: room directory and directory search.
class SearchButtonItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SearchButtonItemWidget(QWidget* parent = nullptr);
    ~SearchButtonItemWidget() override;

    static int itemHeight();
    void setButtonText(const QString& text);
    void setButtonToolTip(const QString& toolTip);
    void setButtonAccessibleName(const QString& name);

signals:
    void clicked();

private:
    // Held as a plain QWidget, so button-specific calls such as setting the text need a cast to
    // the concrete type.
    QWidget* button_;
};

// The hint under an empty Recent section.
class TextItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TextItemWidget(QWidget* parent = nullptr);

    static int itemHeight();
    void setText(const QString& text);
    void setTextObjectName(const QString& name);

private:
    QWidget* label_;
};

} // namespace ui::contact_list
