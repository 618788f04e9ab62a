#include "ui/video/GridOverflow.h"

#include "core/video/Viewer.h"

#include <algorithm>
#include <vector>

namespace ui::video {

namespace {

std::vector<std::weak_ptr<core::video::Viewer>>& marked()
{
    static std::vector<std::weak_ptr<core::video::Viewer>> overflow;
    return overflow;
}

QVector<int>& waiting()
{
    static QVector<int> users;
    return users;
}

} // namespace

void waitForGridPlace(int userId)
{
    if (!waiting().contains(userId))
        waiting().append(userId);
}

QVector<int> takeWaitingForGridPlace(const QVector<int>& candidates)
{
    QVector<int> taken;
    for (int userId : candidates) {
        if (waiting().removeAll(userId) > 0)
            taken.append(userId);
    }
    return taken;
}

void markGridOverflow(const std::shared_ptr<core::video::Viewer>& viewer)
{
    auto& overflow = marked();
    overflow.erase(std::remove_if(overflow.begin(), overflow.end(), [](const auto& weak) { return weak.expired(); }),
        overflow.end());
    if (viewer)
        overflow.push_back(viewer);
}

bool takeGridOverflow(const std::shared_ptr<core::video::Viewer>& viewer)
{
    auto& overflow = marked();
    const auto found = std::find_if(overflow.begin(), overflow.end(),
        [&viewer](const auto& weak) { return viewer && weak.lock() == viewer; });
    if (found == overflow.end())
        return false;
    overflow.erase(found);
    return true;
}

} // namespace ui::video
