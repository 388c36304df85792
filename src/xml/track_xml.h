#pragma once

// The text in which a host hands over tracks and gets them back: one <track> element, or any number of them
// in <trackcompound><set>. Geometry is in host coordinates.

#include <string>
#include <string_view>

#include "xml/host_scale.h"
#include "xml/xml_node.h"

namespace XmlUtils {

// A <sticking> element, or a host's extra parameter with the same attributes. The image size serves only to
// centre the grid.
Tracking::CTrackGridSnap ReadGridSnap(const CXmlNode& sticking, int cellSize, SIZE imageSize);

// Skips an element that describes no track. A text that is not XML gives none at all.
Tracking::TrackList ReadTrackSet(std::wstring_view text, const HostScale& scale);

// A track's grid snap is read, but never written.
std::wstring WriteTrackXml(const Tracking::CTrackObject& track, const HostScale& scale);

// Empty for no tracks. A single track is not wrapped in a set.
std::wstring WriteTrackCompoundXml(const Tracking::TrackList& tracks, const HostScale& scale);

}  // namespace XmlUtils
