#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class ResultsNotFoundWidgetPrivate;

// The placeholder of a search without results: a picture, the "no results" line and the searched
// text; the picker's kinds add a "BROWSE ALL" button that asks to clear the search.
class ResultsNotFoundWidget : public QWidget
{
    Q_OBJECT

public:
    enum Kind { Plain = 0, EmojiSearch = 1, StickerSearch = 2 };

    explicit ResultsNotFoundWidget(int kind = Plain, QWidget* parent = nullptr);
    ~ResultsNotFoundWidget() override;

    void setSearchText(const QString& text);
    // The text as given.
    QString searchText() const;
    // The two lines as shown, joined by a space.
    QString text() const;

signals:
    void browseAllRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ResultsNotFoundWidgetPrivate> d;
};

} // namespace ui::widgets
