#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class ResultsNotFoundWidgetPrivate;

// The "no results" picture with the words "No results found for" and the searched text.
class ResultsNotFoundWidget : public QWidget
{
    Q_OBJECT

public:
    enum Mode { Plain = 0 };

    explicit ResultsNotFoundWidget(int mode = Plain, QWidget* parent = nullptr);
    ~ResultsNotFoundWidget() override;

    void setSearchText(const QString& text);
    QString searchText() const;
    // The whole sentence as shown.
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ResultsNotFoundWidgetPrivate> d;
};

} // namespace ui::widgets
