#pragma once

// The values of one <track> element, read and written in the same terms.

#include <string>
#include <string_view>
#include <vector>

#include "xml/host_scale.h"
#include "xml/xml_node.h"
#include "xml/xml_writer.h"

namespace XmlUtils {

// The attributes that make up a point or a box, spelled as they are written.
struct PointNames {
    std::wstring_view x, y;
};
struct BoxNames {
    PointNames topLeft, bottomRight;
};

inline constexpr BoxNames kBoxNames{{L"Left", L"Top"}, {L"Right", L"Bottom"}};

// What is missing or is no number reads as 0. Geometry stays in host coordinates, as the factories take it.
class TrackReader {
public:
    TrackReader(const CXmlNode& element, const HostScale& hostScale) : scale(hostScale), element_(element) {}

    // Null when the element describes no track.
    Tracking::TrackPtr CreateTrackFromXml() const;
    // Likewise for the first <track> inside the element. Null, too, beyond 16 levels.
    Tracking::TrackPtr CreateInnerTrack() const;

    double Number(std::wstring_view name) const;
    int Integer(std::wstring_view name) const;
    std::wstring String(std::wstring_view name) const;
    // With CR LF at the end of each line.
    std::wstring Lines(std::wstring_view name) const;
    Tracking::PointXY Point(const PointNames& names) const;
    Tracking::DoubleRect Box(const BoxNames& names = kBoxNames) const;

    // The exception: a point list comes in image coordinates.
    std::vector<Tracking::PointXY> ImagePoints() const;

    const HostScale& scale;

private:
    const CXmlNode& element_;
    int level_ = 1;
};

// Takes geometry in image coordinates, as the tracks have it.
class TrackWriter {
public:
    TrackWriter(CXmlWriter& writer, const HostScale& hostScale) : scale(hostScale), writer_(writer) {}

    // A whole element. Called after the attributes of another track, it nests in that one.
    void Track(const Tracking::CTrackObject& track);

    void WriteAttributeDouble(std::wstring_view name, double value);
    void Integer(std::wstring_view name, int value);
    void String(std::wstring_view name, std::wstring_view value);
    void Lines(std::wstring_view name, std::wstring_view text);
    void Point(const PointNames& names, Tracking::PointXY point);
    void Box(const Tracking::DoubleRect& box, const BoxNames& names = kBoxNames);
    void Points(const Tracking::CTrackPoints& track);

    const HostScale& scale;

private:
    CXmlWriter& writer_;
};

}  // namespace XmlUtils
