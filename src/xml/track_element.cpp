/*
 * Moves single values between the attributes of a <track> element and the track objects. When
 * reading, the element's name attribute picks a row of the kind table, and that row's read
 * function calls back into the reader for its values. Writing goes the other way, from the track's
 * type to the row's write function. Box corners and single points are read in host coordinates,
 * while the writer takes image coordinates and converts them itself.
 */
#include "xml/track_element.h"

#include <cmath>

#include "tracking/track_geometry.h"
#include "xml/number_text.h"
#include "xml/track_kinds.h"

namespace XmlUtils {

using namespace Tracking;

namespace {

constexpr std::wstring_view kKindName = L"name";
constexpr std::wstring_view kPointsName = L"Points";

// Reading, drawing and writing all recurse into an inner track, on the host's stack.
constexpr int kMaxLevels = 16;

// An edge at 0 that has been turned there and back is not written as "-0.000000".
double WithoutNoise(double value) {
    return std::abs(value) <= kRoundingNoise ? 0 : value;
}

// Flattens the points to x, y, x, y, so n points give 2n numbers.
std::wstring FormatPointList(const HostScale& scale, const CTrackPoints& track) {
    std::vector<double> numbers;
    for (const TrackVertex& point : track.Points()) {
        numbers.push_back(WithoutNoise(scale.ToHostX(point.x)));
        numbers.push_back(WithoutNoise(scale.ToHostY(point.y)));
    }
    return FormatNumberList(numbers);
}

bool FollowsCarriageReturn(std::wstring_view text, size_t index) {
    return index > 0 && text[index - 1] == L'\r';
}

}  // namespace

TrackPtr TrackReader::CreateTrackFromXml() const {
    // Table words are in small letters, so "Rectangle" has to be lowered to find "rectangle". An
    // element without a name matches no row and gives null.
    const TrackKind* kind = FindTrackKind(ToLowerAscii(String(kKindName)));
    return kind ? kind->read(*this) : nullptr;
}

TrackPtr TrackReader::CreateInnerTrack() const {
    // The outermost reader is at level 1, so the one at level 16 is the last that may create a
    // track, and it refuses to go deeper.
    if (level_ == kMaxLevels) return nullptr;
    // The inner reader keeps only a reference to this node, so it must stay a named local that
    // outlives the reader.
    const CXmlNode child = element_.GetChild(L"track");
    TrackReader inner(child, scale);
    inner.level_ = level_ + 1;
    return inner.CreateTrackFromXml();
}

double TrackReader::Number(std::wstring_view name) const {
    return ParseDouble(String(name));
}

int TrackReader::Integer(std::wstring_view name) const {
    return ParseInt(String(name));
}

std::wstring TrackReader::String(std::wstring_view name) const {
    // FromXmlInAnyCase has put the names in the text into small letters, so "CenterX" must be
    // looked up as "centerx".
    return element_.GetAttribute(ToLowerAscii(name));
}

std::wstring TrackReader::Lines(std::wstring_view name) const {
    const std::wstring value = String(name);
    std::wstring text;
    for (size_t i = 0; i < value.size(); ++i) {
        // "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is because its LF already follows a
        // CR.
        if (value[i] == L'\n' && !FollowsCarriageReturn(value, i)) text += L'\r';
        text += value[i];
    }
    return text;
}

PointXY TrackReader::Point(const PointNames& names) const {
    return {Number(names.x), Number(names.y)};
}

DoubleRect TrackReader::Box(const BoxNames& names) const {
    const PointXY topLeft = Point(names.topLeft);
    const PointXY bottomRight = Point(names.bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

std::vector<PointXY> TrackReader::ImagePoints() const {
    return scale.ParsePointList(String(kPointsName));
}

void TrackWriter::Track(const CTrackObject& track) {
    const TrackKind* kind = FindTrackKind(track.Type());
    // A type without a row leaves no output at all, not even an empty element.
    if (!kind) return;
    writer_.WriteNodeBegin(L"track");
    String(kKindName, kind->word);
    kind->write(*this, track);
    writer_.WriteNodeEnd();
}

void TrackWriter::WriteAttributeDouble(std::wstring_view name, double value) {
    String(name, FormatDouble(WithoutNoise(value)));
}

void TrackWriter::Integer(std::wstring_view name, int value) {
    String(name, FormatInt(value));
}

void TrackWriter::String(std::wstring_view name, std::wstring_view value) {
    writer_.WriteAttribute(name, value);
}

void TrackWriter::Lines(std::wstring_view name, std::wstring_view text) {
    // Leaves out each CR that the reader will put back.
    std::wstring value;
    for (size_t i = 0; i < text.size(); ++i) {
        // "a\r\nb" is written as "a\nb". In "\r\r\n" both CRs stay: if the second were dropped,
        // the reader would see "\r\n", add nothing, and one CR would be lost.
        if (!text.substr(i).starts_with(L"\r\n") || FollowsCarriageReturn(text, i)) value += text[i];
    }
    String(name, value);
}

void TrackWriter::Point(const PointNames& names, PointXY point) {
    WriteAttributeDouble(names.x, scale.ToHostX(point.x));
    WriteAttributeDouble(names.y, scale.ToHostY(point.y));
}

void TrackWriter::Box(const DoubleRect& box, const BoxNames& names) {
    Point(names.topLeft, {box.left, box.top});
    Point(names.bottomRight, {box.right, box.bottom});
}

void TrackWriter::Points(const CTrackPoints& track) {
    String(kPointsName, FormatPointList(scale, track));
}

}  // namespace XmlUtils
