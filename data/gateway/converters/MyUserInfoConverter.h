#pragma once

#include "domain/session/MyUserInfoData.h"

class SvrMyInfoUpdate;

namespace brevont::data {

// One own-user event as a patch record; achievementLimit splits field 39 into achievement
// (at most the limit) and gift id (above it).
domain::MyUserInfoData toMyUserInfoData(const SvrMyInfoUpdate& message, int achievementLimit);

// Folds an update into the stored record: the partial flag always, every other member only
// when the update has it (the record's own merge).
using domain::mergeMyUserInfoData;

} // namespace brevont::data
