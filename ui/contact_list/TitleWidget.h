#pragma once

#include <QWidget>

#include <memory>

namespace ui::contact_list {

class TitleWidgetPrivate;

// A section title; a clickable one shows an arrow and opens its section's menu.
class TitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TitleWidget(QWidget* parent = nullptr);
    ~TitleWidget() override;

    void setText(const QString& text);
    void setClickable(bool clickable);
    bool isClickable() const;
    static int itemHeight();

signals:
    void clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::unique_ptr<TitleWidgetPrivate> d;
};

// The busy row while a directory search runs.
class LoadingItemWidget : public QWidget
{
public:
    explicit LoadingItemWidget(QWidget* parent = nullptr);
    static int itemHeight();
};

class NoResultsFoundItemWidgetPrivate;

// The row shown when a search found nothing.
class NoResultsFoundItemWidget : public QWidget
{
public:
    explicit NoResultsFoundItemWidget(QWidget* parent = nullptr);
    ~NoResultsFoundItemWidget() override;

    void setSearchText(const QString& text);
    static int itemHeight();

private:
    std::unique_ptr<NoResultsFoundItemWidgetPrivate> d;
};

} // namespace ui::contact_list
