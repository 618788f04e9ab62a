#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class ResultsNotFoundWidgetPrivate;

// "No results found for" over the searched text, below a picture. Type 0 shows the text as typed;
// types 1 and 2 upper-case it in single quotes.
class ResultsNotFoundWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ResultsNotFoundWidget(int type, QWidget* parent = nullptr);
    ~ResultsNotFoundWidget() override;

    void setSearchText(const QString& text);
    QString shownSearchText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ResultsNotFoundWidgetPrivate> d;
};

} // namespace ui::widgets
