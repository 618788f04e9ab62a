#pragma once

#include "diduda/base/MultiStateImage.h"

#include <memory>

class QVBoxLayout;

namespace diduda {

class PlainText;
class ToolButton;

class ToolButtonPrivate
{
public:
    ToolButton* q = nullptr;
    std::unique_ptr<base::MultiStateImage> image;
    PlainText* label = nullptr;
    QVBoxLayout* layout = nullptr;
};

} // namespace diduda
