#pragma once

#include "core/video/FrameLayout.h"

#include <QSize>

#include <cstdint>
#include <vector>

namespace core::video {

// One picture in planar YUV 4:2:0 (I420). Valid only when its bytes are exactly a whole picture
// of a size FrameLayout accepts; an invalid frame hands out no planes.
class YuvFrame
{
public:
    YuvFrame() = default;
    YuvFrame(std::vector<uint8_t>&& data, QSize size);
    YuvFrame(const YuvFrame& other);
    YuvFrame& operator=(const YuvFrame& other);
    YuvFrame(YuvFrame&& other) noexcept;
    YuvFrame& operator=(YuvFrame&& other) noexcept;

    bool isValid() const { return valid_; }
    QSize size() const { return size_; }
    const std::vector<uint8_t>& data() const { return data_; }
    // Hands the bytes over (for reuse) and leaves the frame empty and invalid.
    std::vector<uint8_t> takeData();

    // Planes 0 (Y), 1 (U), 2 (V); null for any other index or an invalid frame.
    const uint8_t* plane(int index) const;
    // Plane sizes in samples; invalid for any other index or an invalid frame.
    QSize planeSize(int index) const;

private:
    void computeValidity();

    std::vector<uint8_t> data_;
    QSize size_;
    bool valid_ = false;
};

} // namespace core::video
