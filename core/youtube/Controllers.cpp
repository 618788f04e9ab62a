/*
 * Defines the defaulted destructors of both controller interfaces, which the headers only declare.
 */
#include "core/youtube/IYoutubePlayerController.h"
#include "core/youtube/IYoutubePlaylistController.h"

namespace core::youtube {

IYoutubePlayerController::~IYoutubePlayerController() = default;
IYoutubePlaylistController::~IYoutubePlaylistController() = default;

} // namespace core::youtube
