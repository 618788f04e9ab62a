#pragma once

#include <memory>
#include <vector>

namespace brevont::data {

class ZulxmediaGateway;
class ZulxmediaProtocolAdjusterPrivate;

// The hook between a media event's arrival and its dispatch: it sees each event's type and a
// copy of its bytes it could rewrite. No media event needs rewriting, so both hooks leave them.
class ZulxmediaProtocolAdjuster
{
public:
    ZulxmediaProtocolAdjuster();
    virtual ~ZulxmediaProtocolAdjuster();

    // Null detaches; only the gateway's setProtocolAdjuster calls it.
    void setGateway(ZulxmediaGateway* gateway);
    ZulxmediaGateway* gateway() const;

    void adjustAudio(int type, std::vector<unsigned char>& bytes);
    void adjustVideo(int type, std::vector<unsigned char>& bytes);

private:
    std::unique_ptr<ZulxmediaProtocolAdjusterPrivate> d;
};

} // namespace brevont::data
