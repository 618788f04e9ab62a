#pragma once

#include "ui/chatlog/FontScale.h"

#include <QSize>
#include <QWidget>

#include <memory>

namespace ui::chatlog {

// Measures of the divider and loading rows; a scale outside 0..6 gives 0.
int loadingLabelHeight(FontScale scale);
int newDividerLabelHeight(FontScale scale);
int newDividerTopMargin(FontScale scale);
int newDividerBottomMargin(FontScale scale);

// Row sizes for the delegate, without a live widget.
QSize newDividerRowSize(FontScale scale, int width);
QSize loadingRowSize(FontScale scale, int width);

// A widget that paints its whole rectangle as a red rounded tag.
class Container : public QWidget
{
public:
    explicit Container(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class NewDividerMessageWidgetPrivate;

// Where unread messages begin: a red line ending in a red "New" tag.
class NewDividerMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NewDividerMessageWidget(QWidget* parent = nullptr);
    ~NewDividerMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(int scale);
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class NewDividerMessageWidgetPrivate;
    std::unique_ptr<NewDividerMessageWidgetPrivate> d;
};

class LoadingMessageWidgetPrivate;

// Top row while older messages are fetched: a spinner above "Loading messages".
class LoadingMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingMessageWidget(QWidget* parent = nullptr);
    ~LoadingMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(int scale);
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class LoadingMessageWidgetPrivate;
    std::unique_ptr<LoadingMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
