#pragma once

// The nine commands. Each reads its own attributes from the command's element. Numbers are in image
// coordinates, not the host's; the stateless commands work in whatever unit they are given.

#include <optional>
#include <string>

#include "tracking/curves/bezier_curve.h"
#include "xml/xml_node.h"

namespace Core {

using Curve = Tracking::CTrackCubicBezierCurve;

// Numbers joined by blanks, or nothing when the question has no answer.
using CommandAnswer = std::optional<std::wstring>;

// These take null for a track of another kind, and tell whether the command counts as handled.
bool SetCubicBezierInnerFactor(const XmlUtils::CXmlNode& command, Curve* curve);
bool SetCubicBezierMouseEditMode(const XmlUtils::CXmlNode& command, Curve* curve);

CommandAnswer GetCubicBezierBoundTrack(const XmlUtils::CXmlNode& command, const Curve& curve);
CommandAnswer GetCubicBezierValue(const XmlUtils::CXmlNode& command, const Curve& curve);
CommandAnswer GetNewBezierNode(const XmlUtils::CXmlNode& command, const Curve& curve);
// Alone in taking window coordinates.
CommandAnswer GetCubicBezierIntersect(const XmlUtils::CXmlNode& command, const Curve& curve);

CommandAnswer CubicBezierGetValue(const XmlUtils::CXmlNode& command);
CommandAnswer CubicBezierGetDimensions(const XmlUtils::CXmlNode& command);
CommandAnswer CubicBezierGetSplit(const XmlUtils::CXmlNode& command);

}  // namespace Core
