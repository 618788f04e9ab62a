/*
 * Carries what one image needs between paints: the icon, null after a failed load, and the
 * animated state.
 */
#pragma once

#include "diduda/animation/State.h"
#include "diduda/base/MultiStateIcon.h"

#include <memory>

namespace diduda::base {

class MultiStateImage;

class MultiStateImagePrivate
{
public:
    MultiStateImage* q = nullptr;
    std::shared_ptr<MultiStateIcon> icon;
    animation::State state { ButtonState() };
};

} // namespace diduda::base
