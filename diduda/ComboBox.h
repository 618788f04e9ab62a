#pragma once

#include "diduda/BaseButton.h"
#include "diduda/base/StateColors.h"

#include <QMargins>
#include <QPixmap>
#include <QVariant>
#include <QVector>

#include <memory>

class QPainter;

namespace diduda {

class ComboBoxPrivate;
class LineEdit;

// One entry to add to a combo box.
struct ComboBoxEntry
{
    QString text;
    QVariant data;
    QString toolTip;
    QPixmap icon;
};

// The drop-down selector: a painted box with the current entry and a down arrow that opens a list
// of entries below itself; optionally an editable field. Indexes outside 0..count()-1 are ignored
// or answered with empty values, never used.
class ComboBox : public BaseButton
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    void addItem(const QString& text, const QString& toolTip, const QVariant& data);
    void addItem(const QString& text, const QVariant& data = QVariant());
    void addItem(const QString& text, const QVariant& data, const QPixmap& icon);
    void addItem(const ComboBoxEntry& entry);
    void addItems(const QVector<ComboBoxEntry>& entries);
    // An index below 0 inserts at the front, one above count() at the end.
    void insertItem(int index, const QString& text, const QString& toolTip, const QVariant& data);
    void insertItem(int index, const QString& text, const QVariant& data = QVariant());
    void setLastItem(const QString& text, const QString& toolTip, const QVariant& data);
    void setLastItem(const QString& text, const QVariant& data = QVariant());
    void removeItem(int index);
    void removeLastItem();
    void clear();
    // As clear(), keeping the edit's text and the pop-up's size.
    void clearItems();

    int count() const;
    int currentIndex() const;
    // -1 clears the current entry; any other index outside the items is ignored.
    void setCurrentIndex(int index);
    QString currentText() const;
    QString itemText(int index) const;
    QVariant itemData(int index) const;
    int findText(const QString& text) const;
    int findData(const QVariant& data) const;
    bool hasLastItem() const;
    bool isLastItem(int index) const;

    void showPopup();
    virtual void hidePopup();
    bool isPopupVisible() const;
    void highlightItem(int index);
    void scrollToItem(int index);

    void setBackgroundColors(const StateColors& unfocused, const StateColors& focused);
    void setBorderColors(const StateColors& unfocused, const StateColors& focused);
    void setTextColors(const StateColors& colors);
    // Font, padding and highlight colour of items added later.
    void setFont(const QFont& font);
    void setItemPadding(int padding);
    void setItemHighlightColor(const QColor& color);
    void setFrameVisible(bool visible);
    void setFrameRadius(double radius);
    void setTextMargins(const QMargins& margins);
    void setArrowImage(const QString& path);
    void setArrowOffset(int x, int y);
    // A negative duration restores 200 ms.
    void setAnimationDuration(int durationMs);
    int animationDuration() const;
    void setPopupRadius(int radius);
    void setPopupShadowEnabled(bool enabled);
    void setPopupShadowMargins(const QMargins& margins);
    void setPopupBorderVisible(bool visible);
    void setPopupCursor(Qt::CursorShape shape);
    void setPopupLimitedToWindow(bool limited);
    // A tool-tip window opens without taking the focus or grabbing input.
    void setPopupAsToolTip(bool toolTip);

    void setEditable(bool editable);
    bool isEditable() const;
    LineEdit* lineEdit() const;
    void setEditText(const QString& text);
    void clearEditText();
    // Keeps the cursor and selects what the completion added after it.
    void setCompletionText(const QString& text);
    int cursorPosition() const;
    void setCursorPosition(int position);
    void setPlaceholderText(const QString& text);
    void setPlaceholderColors(const StateColors& colors);
    void setEditTextColors(const StateColors& colors);
    void setEditHighlightedTextColor(const QColor& color);
    void setEditFont(const QFont& font);
    void setEditFixedHeight(int height);
    void setEditFixedWidth(int width);
    void setEditMinimumWidth(int width);
    void setEditMaximumWidth(int width);
    void setEditContentsMargins(const QMargins& margins);
    void setEditAlignment(Qt::Alignment alignment);
    void setEditReadOnly(bool readOnly);
    void setEditContextMenuPolicy(Qt::ContextMenuPolicy policy);
    void setEditObjectName(const QString& name);
    void setEditAccessibleName(const QString& name);
    void setEditAccessibleDescription(const QString& description);

    virtual void paintItem(int index, bool highlighted, QPainter* painter, const QRect& rect);
    virtual void paintCurrentItem(QPainter* painter, const QRect& rect);
    virtual void paintFrame(QPainter* painter, const QRect& rect);
    virtual void paintArrow(QPainter* painter, const QRect& rect);
    virtual QRect arrowRect() const;
    virtual QRect textRect() const;
    virtual QSize itemSizeHint(int index) const;

    void updateState(const ButtonState& state) override;

signals:
    void activated(int index);
    void currentIndexChanged(int index);
    void editTextChanged(const QString& text, bool inserted = false);
    void returnPressed();
    void focusLost();
    // A press inside the editable field.
    void clicked();
    void popupShowed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ComboBoxPrivate;
    std::unique_ptr<ComboBoxPrivate> d;
};

} // namespace diduda
