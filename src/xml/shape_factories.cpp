#include "tracking/shapes/rectangle.h"
#include "xml/host_scale.h"

using namespace Tracking;

namespace {

template <typename Track, typename... Arguments>
std::unique_ptr<Track> MakeTrack(const Arguments&... arguments) {
    auto track = std::make_unique<Track>();
    track->Init(arguments...);
    return track;
}

}  // namespace

TrackPtr HostScale::CreateRectangleTrack(const DoubleRect& box) const {
    return MakeTrack<CTrackObjectRectangle>(ToImage(box));
}
