#include "core/bezier_commands.h"

#include <algorithm>

#include "xml/number_text.h"

namespace Core {
namespace {

using namespace Tracking;
using namespace XmlUtils;

// Stands for a missing parameter or segment number, also when the host writes it out.
constexpr int kNotGiven = -1;
constexpr int kFarOutsideTheWindow = -10'000'000;
constexpr int kMaxSamples = 100'000;

// A segment and a parameter on it.
struct SegmentQuery {
    CBezierSegment segment;
    double t;
};

// A last number without a partner gets 0 for its y.
CTrackPoints ParseBezierPointList(std::wstring_view text) {
    const std::vector<double> numbers = ParseNumberList(text);
    CTrackPoints points;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        points.Insert(points.Count(), {numbers[i], i + 1 < numbers.size() ? numbers[i + 1] : 0});
    }
    return points;
}

std::optional<SegmentQuery> QueryOn(const CTrackPoints& points, int segment, double t) {
    if (t == kNotGiven || !HasSegment(points, segment)) return std::nullopt;
    return SegmentQuery{WorldSegment(points, segment), t};
}

std::optional<SegmentQuery> QueryOnCurve(const CXmlNode& command, const Curve& curve) {
    return QueryOn(curve, command.GetInt(L"curve", kNotGiven), command.GetDouble(L"innerfactor", kNotGiven));
}

std::optional<SegmentQuery> QueryOnOwnPoints(const CXmlNode& command) {
    return QueryOn(ParseBezierPointList(command.GetAttribute(L"points")), 0,
                   command.GetDouble(L"factor", kNotGiven));
}

std::wstring FormatPoints(std::span<const PointXY> points) {
    std::vector<double> numbers;
    for (const PointXY point : points) numbers.insert(numbers.end(), {point.x, point.y});
    return FormatNumberList(numbers);
}

std::wstring FormatBox(const DoubleRect& box) {
    return FormatNumberList(std::array{box.left, box.top, box.right, box.bottom});
}

CommandAnswer AnswerPoint(const std::optional<SegmentQuery>& query) {
    if (!query) return std::nullopt;
    return FormatPoints(std::array{query->segment.GetPoint(query->t)});
}

CommandAnswer AnswerSplit(const std::optional<SegmentQuery>& query) {
    if (!query) return std::nullopt;
    return FormatPoints(query->segment.Split(query->t));
}

}  // namespace

bool SetCubicBezierInnerFactor(const CXmlNode& command, Curve* curve) {
    if (curve) curve->SetInnerFactor(command.GetDouble(L"value"));
    return curve != nullptr;
}

bool SetCubicBezierMouseEditMode(const CXmlNode& command, Curve* curve) {
    if (curve) curve->SetMouseEditMode(command.GetFlag(L"value"));
    return true;
}

CommandAnswer GetCubicBezierBoundTrack(const CXmlNode& /*command*/, const Curve& curve) {
    const auto box = curve.GetBoundingBox();
    if (!box) return std::nullopt;
    return FormatBox(*box);
}

CommandAnswer GetCubicBezierValue(const CXmlNode& command, const Curve& curve) {
    return AnswerPoint(QueryOnCurve(command, curve));
}

CommandAnswer GetNewBezierNode(const CXmlNode& command, const Curve& curve) {
    return AnswerSplit(QueryOnCurve(command, curve));
}

CommandAnswer GetCubicBezierIntersect(const CXmlNode& command, const Curve& curve) {
    const auto position = curve.FindCurvePosition(
        {command.GetInt(L"x", kFarOutsideTheWindow), command.GetInt(L"y", kFarOutsideTheWindow)});
    if (!position) return std::nullopt;
    return FormatInt(position->segment) + L' ' + FormatDouble(position->t);
}

CommandAnswer CubicBezierGetValue(const CXmlNode& command) {
    return AnswerPoint(QueryOnOwnPoints(command));
}

CommandAnswer CubicBezierGetDimensions(const CXmlNode& command) {
    const CTrackPoints points = ParseBezierPointList(command.GetAttribute(L"points"));
    if (!HasSegment(points, 0)) return std::nullopt;
    return FormatBox(
        SampledBounds(points, std::min(command.GetInt(L"splitting", kBezierSamples), kMaxSamples)));
}

CommandAnswer CubicBezierGetSplit(const CXmlNode& command) {
    return AnswerSplit(QueryOnOwnPoints(command));
}

}  // namespace Core
