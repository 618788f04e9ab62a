#pragma once

#include "diduda/animation/Color.h"
#include "diduda/base/StateColors.h"

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QVector>

class QHBoxLayout;

namespace diduda {

class ComboBox;
class ComboBoxItem;
class ComboBoxLastItem;
class ComboBoxPopup;
class LineEdit;
class List;
struct ComboBoxEntry;

namespace base {
class MultiStateImage;
}

class ComboBoxPrivate : public QObject
{
public:
    explicit ComboBoxPrivate(ComboBox* q);
    ~ComboBoxPrivate() override;

    bool validIndex(int index) const;
    void applyColors(bool animated);
    void applyItemSettings(ComboBoxItem* item, const QString& toolTip);
    void insertEntries(int index, const QVector<ComboBoxEntry>& entries);
    // Takes the row out of the items and the list (which deletes it) and keeps the current index on
    // the same entry; false for an index outside the items.
    bool takeItem(int index);
    void renumber();
    void updatePopupSize();
    void step(int delta);
    void showItemInEdit(int index);
    void replaceArrow(const QString& path);
    void onTextEdited(const QString& text);

    ComboBox* q = nullptr;
    QHBoxLayout* layout = nullptr;
    ComboBoxPopup* popup = nullptr;
    List* list = nullptr;
    LineEdit* edit = nullptr;
    bool editable = false;
    int currentIndex = -1;
    QString rememberedEditText;
    bool limitPopupToWindow = false;
    QVector<ComboBoxItem*> items;
    QFont itemFont;
    int itemPadding = -1;
    bool itemFontSet = false;
    int itemRadius = 0;
    QColor itemHighlightColor;
    StateColors textColors;
    ComboBoxLastItem* lastItem = nullptr;
    QMargins textMargins;
    // As set for left to right; mirrored when the box reads right to left.
    QMargins editMargins;
    Qt::Alignment editAlignment;
    int arrowOffsetX = 0;
    int arrowOffsetY = 0;
    base::MultiStateImage* arrow = nullptr;
    StateColors backgroundColors;
    StateColors focusedBackgroundColors;
    StateColors borderColors;
    StateColors focusedBorderColors;
    animation::Color backgroundAnimation;
    animation::Color borderAnimation;
    bool frameVisible = true;
    double frameRadius = 0;
    int animationDuration = 200;
};

} // namespace diduda
