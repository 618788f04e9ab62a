#pragma once

#include "diduda/FlatButton.h"

namespace diduda {

// A checkable tab of a TabScroller whose width always fits its text.
class TabScrollerButton : public FlatButton
{
public:
    explicit TabScrollerButton(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text) override;

private:
    void fitWidth();
};

} // namespace diduda
