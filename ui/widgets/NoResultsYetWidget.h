#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class NoResultsYetWidgetPrivate;

// What the add-contact window shows before a search: a large picture over a line asking for a
// nickname.
class NoResultsYetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NoResultsYetWidget(QWidget* parent = nullptr);
    ~NoResultsYetWidget() override;

    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<NoResultsYetWidgetPrivate> d;
};

} // namespace ui::widgets
