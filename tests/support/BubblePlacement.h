#pragma once

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

// An error bubble beside its field: its arrow (the middle of the side facing the field) 4 px from
// the field's edge at the field's vertical middle, and nothing of it over the field or `covered`
// (the text the error is about, in the same parent).
inline ::testing::AssertionResult bubbleBesideField(
    const QWidget* bubble, const QWidget* field, const QWidget* covered)
{
    const QWidget* page = bubble->parentWidget();
    const QRect box = bubble->geometry();
    const QRect fieldRect(field->mapTo(page, QPoint()), field->size());
    const QRect coveredRect(covered->mapTo(page, QPoint()), covered->size());
    const bool right = box.left() > fieldRect.right();
    const int gap = right ? box.left() - fieldRect.right() - 1 : fieldRect.left() - box.right() - 1;
    if (gap != 4)
        return ::testing::AssertionFailure() << "gap to the field " << gap;
    if (qAbs(box.center().y() - fieldRect.center().y()) > 1)
        return ::testing::AssertionFailure()
            << "middle at " << box.center().y() << ", field's at " << fieldRect.center().y();
    if (box.intersects(fieldRect) || box.intersects(coveredRect))
        return ::testing::AssertionFailure() << "covers the field or the text above it";
    if (!page->rect().contains(box))
        return ::testing::AssertionFailure() << "reaches out of the page";
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
