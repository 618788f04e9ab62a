#include "domain/VoiceOfGodInteractor.h"

namespace brevont::domain {

VoiceOfGodInteractor::VoiceOfGodInteractor() = default;

VoiceOfGodInteractor::~VoiceOfGodInteractor() = default;

} // namespace brevont::domain
