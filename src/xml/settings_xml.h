#pragma once

// The text in which a host reads and sets the look of a set of tracks.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tracking/track_painter.h"

namespace XmlUtils {

using PainterList = std::vector<std::unique_ptr<Tracking::CTrackPainter>>;

// Holds the per-track painters or, when there are none, the shared one.
std::wstring WriteSettingsXml(const Tracking::CTrackPainter& shared, const PainterList& perTrack);

// Every text replaces the per-track painters, even one that is not XML. The shared painter keeps each style
// that the text does not give it. A throw changes neither.
void ReadSettingsXml(std::wstring_view text, Tracking::CTrackPainter& shared, PainterList& perTrack);

}  // namespace XmlUtils
