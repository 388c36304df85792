/*
 * Builds upright and turned text tracks: each factory makes the object from its options,
 * initialises it with the host's box converted to image coordinates, and hands it over.
 */
#include "tracking/text/text_rotatable.h"
#include "xml/host_scale.h"

using namespace Tracking;

TrackPtr HostScale::CreateTextTrack(const DoubleRect& box, std::wstring_view text, const TextStyle& style,
                                    const TextOptions& options) const {
    auto track = std::make_unique<CTrackObjectText>(options);
    track->Init(ToImage(box), text, style);
    return track;
}

TrackPtr HostScale::CreateTextRotatableTrack(const DoubleRect& box, double angle, double stickAngle,
                                             std::wstring_view text, const TextStyle& style,
                                             const TextOptions& options) const {
    auto track = std::make_unique<CTrackObjectTextRotatable>(options);
    // Only the box is converted; both angles go to Init as the host gave them.
    track->Init(ToImage(box), angle, stickAngle, text, style);
    return track;
}
