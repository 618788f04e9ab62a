#pragma once

#include "data/deeplinks/DeepLinkUtilsImpl.h"

namespace brevont::data {

class DeepLinkUtilsImplPrivate
{
public:
    std::function<QString(int)> joinToken;
    std::function<QString()> inviteCode;
};

} // namespace brevont::data
