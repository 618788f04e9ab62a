/*
 * Defines the interface's virtual destructor, through which decoders can be destroyed by base
 * pointer.
 */
#include "core/animation/AnimationDecoder.h"

namespace core::animation {

AnimationDecoder::~AnimationDecoder() = default;

} // namespace core::animation
