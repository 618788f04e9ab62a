/*
 * Holds the working state behind EmojiStickerPicker: the widgets of both tabs, their delegates and
 * filter models, and the functions that build them and answer the user. The picker owns this
 * object through a unique_ptr, and q leads back to it.
 */
#pragma once

#include <QObject>
#include <QPointer>

// Only pointers and references to these types appear here, so forward declarations are enough; a
// source that calls into them has to include their headers.
class QItemSelectionModel;
class QModelIndex;
class QStackedWidget;
class QWidget;

namespace core::models {
class StickerSortFilterModel;
} // namespace core::models

namespace diduda {
class ButtonGroup;
class FlatButton;
class LineEdit;
class PlainText;
} // namespace diduda

namespace ui::widgets {

class EmojiItemDelegate;
class EmojiStickerPicker;
class ImageGroupView;
class ListViewDelegatable;
class PickerTabButton;
class ResultsNotFoundWidget;
class SliderItemDelegate;
class StickerItemDelegate;

// There is no Q_OBJECT, so this class can declare no signals or slots of its own; connections to
// its methods have to use member pointers or lambdas.
class EmojiStickerPickerPrivate : public QObject
{
public:
    // The QObject base gets no parent, which leaves the picker's unique_ptr as the sole owner.
    explicit EmojiStickerPickerPrivate(EmojiStickerPicker* picker)
        : q(picker)
    {
    }

    void buildEmojiPage();
    void buildStickerPage();
    void buildTabs();
    void setUpModels();
    void retranslate();
    void onEmojiChosen(const QModelIndex& index);
    void onStickerChosen(const QModelIndex& index);
    void onEmojiSearch(const QString& text);
    void onStickerSearch(const QString& text);
    void buildNoStickers();
    // The grid, or while the user has no sticker pack the line about the store with its button.
    void updateNoStickers();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Not owned, and set once at construction.
    EmojiStickerPicker* q;
    // This and the pointers below start null and delete nothing themselves, so each must be
    // assigned before the code that uses it runs.
    PickerTabButton* emojiTab = nullptr;
    PickerTabButton* stickerTab = nullptr;
    diduda::ButtonGroup* tabs = nullptr;
    QStackedWidget* stack = nullptr;
    QWidget* emojiPage = nullptr;
    QWidget* stickerPage = nullptr;
    diduda::LineEdit* emojiSearch = nullptr;
    diduda::LineEdit* stickerSearch = nullptr;
    ResultsNotFoundWidget* emojiNoResults = nullptr;
    ResultsNotFoundWidget* stickerNoResults = nullptr;
    QWidget* noStickers = nullptr;
    diduda::PlainText* noStickersText = nullptr;
    diduda::FlatButton* noStickersButton = nullptr;
    ImageGroupView* emojiGrid = nullptr;
    ImageGroupView* stickerGrid = nullptr;
    ListViewDelegatable* emojiBar = nullptr;
    ListViewDelegatable* stickerBar = nullptr;
    StickerItemDelegate* stickerDelegate = nullptr;
    EmojiItemDelegate* emojiDelegate = nullptr;
    SliderItemDelegate* sliderDelegate = nullptr;
    core::models::StickerSortFilterModel* emojiFilter = nullptr;
    core::models::StickerSortFilterModel* stickerFilter = nullptr;
};

} // namespace ui::widgets
