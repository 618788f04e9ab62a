#pragma once

// Where a line edit draws what is typed into it (for a password, its dots): the columns whose
// pixels across the middle of the field differ from the field's own fill above the text in the
// same column. The fill is the same down a column whatever colour it is fading to, so the picture
// needs no settled colours. The edit is looked at without the focus, so no cursor is drawn.

#include <QImage>
#include <QLineEdit>

#include <algorithm>

struct TypedTextSpan
{
    int left = -1;
    int right = -1;
    int width = 0; // of the edit

    bool drawn() const { return left >= 0; }
    int gapAtTheLeft() const { return left; }
    int gapAtTheRight() const { return width - 1 - right; }
};

inline TypedTextSpan typedTextSpan(QLineEdit* edit)
{
    // An empty field shows its placeholder instead.
    if (edit->text().isEmpty())
        return {};
    const bool focused = edit->hasFocus();
    if (focused)
        edit->clearFocus();
    const QImage shown = edit->grab().toImage();
    if (focused)
        edit->setFocus();

    TypedTextSpan span;
    span.width = edit->width();
    const int h = shown.height();
    if (shown.width() < 8 || h < 8)
        return span;
    const int above = std::max(3, h / 5);
    const int band = std::max(2, h / 8);
    // Clear of the rounded border on either side.
    for (int x = 3; x < shown.width() - 3; ++x) {
        const QRgb fill = shown.pixel(x, above);
        bool inked = false;
        for (int y = h / 2 - band; y <= h / 2 + band && !inked; ++y)
            inked = shown.pixel(x, y) != fill;
        if (!inked)
            continue;
        const int at = x * edit->width() / shown.width();
        if (span.left < 0)
            span.left = at;
        span.right = at;
    }
    return span;
}
