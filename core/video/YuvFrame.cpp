/*
 * Keeps a picture's bytes, size and validity flag in step: whatever changes bytes or size also
 * recomputes, carries over or clears the flag. plane and planeSize test that flag first and then
 * work out the layout from the size on each call, so no pointer is stored that a move or copy
 * could leave dangling.
 */
#include "core/video/YuvFrame.h"

namespace core::video {

YuvFrame::YuvFrame(std::vector<uint8_t>&& data, QSize size)
    : data_(std::move(data))
    , size_(size)
{
    computeValidity();
}

YuvFrame::YuvFrame(const YuvFrame& other)
    : data_(other.data_)
    , size_(other.size_)
{
    computeValidity();
}

YuvFrame& YuvFrame::operator=(const YuvFrame& other)
{
    if (this != &other) {
        data_ = other.data_;
        size_ = other.size_;
        computeValidity();
    }
    return *this;
}

// Size and flag are plain copies, so the source is reset by hand; otherwise it would claim to be
// valid without bytes.
YuvFrame::YuvFrame(YuvFrame&& other) noexcept
    : data_(std::move(other.data_))
    , size_(other.size_)
    , valid_(other.valid_)
{
    other.data_.clear();
    other.size_ = QSize();
    other.valid_ = false;
}

YuvFrame& YuvFrame::operator=(YuvFrame&& other) noexcept
{
    if (this != &other) {
        data_ = std::move(other.data_);
        size_ = other.size_;
        valid_ = other.valid_;
        other.data_.clear();
        other.size_ = QSize();
        other.valid_ = false;
    }
    return *this;
}

std::vector<uint8_t> YuvFrame::takeData()
{
    std::vector<uint8_t> taken = std::move(data_);
    data_.clear();
    size_ = QSize();
    valid_ = false;
    return taken;
}

void YuvFrame::computeValidity()
{
    valid_ = FrameLayout::fits(size_, data_.size());
}

const uint8_t* YuvFrame::plane(int index) const
{
    if (!valid_)
        return nullptr;
    // A valid frame has a size FrameLayout accepts, so the optional holds a value here.
    const std::optional<FrameLayout> layout = FrameLayout::of(size_);
    const std::int64_t offset = layout->planeOffset(index);
    return offset < 0 ? nullptr : data_.data() + offset;
}

QSize YuvFrame::planeSize(int index) const
{
    if (!valid_)
        return QSize();
    return FrameLayout::of(size_)->planeSize(index);
}

} // namespace core::video
