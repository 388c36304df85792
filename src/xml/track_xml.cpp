#include "xml/track_xml.h"

#include "xml/xml_node.h"

namespace XmlUtils {
namespace {

using namespace Tracking;

TrackPtr CreateTrackFromXml(const CXmlNode& element, const HostScale& scale) {
    if (ToLowerAscii(element.GetAttribute(L"name")) != L"rectangle") return nullptr;
    return scale.CreateRectangleTrack({element.GetDouble(L"left"), element.GetDouble(L"top"),
                                       element.GetDouble(L"right"), element.GetDouble(L"bottom")});
}

CTrackGridSnap ReadGridSnap(const CXmlNode& sticking, SIZE imageSize) {
    CTrackGridSnap snap;
    snap.on = sticking.GetFlag(L"virtualmode");
    snap.cellSize = sticking.GetInt(L"cellsize");
    if (sticking.GetFlag(L"align_center") && snap.cellSize != 0) {
        snap.origin = ToPointXY({imageSize.cx / 2 % snap.cellSize, imageSize.cy / 2 % snap.cellSize});
    }
    snap.leftEdge = sticking.GetFlag(L"side_left");
    snap.topEdge = sticking.GetFlag(L"side_top");
    snap.rightEdge = sticking.GetFlag(L"side_right");
    snap.bottomEdge = sticking.GetFlag(L"side_bottom");
    snap.imageSize = imageSize;
    return snap;
}

TrackList ReadSet(const CXmlNode& set, const HostScale& scale) {
    TrackList tracks;
    for (const CXmlNode& element : set.GetNodes(L"track")) {
        TrackPtr track = CreateTrackFromXml(element, scale);
        if (!track) continue;
        if (const CXmlNode sticking = element.GetChild(L"sticking")) {
            track->SetGridSnap(ReadGridSnap(sticking, scale.image));
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

}  // namespace

TrackList ReadTrackSet(std::wstring_view text, const HostScale& scale) {
    const CXmlNode root = CXmlNode::LoadXmlInAnyCase(text);
    TrackList tracks;
    if (TrackPtr lone = CreateTrackFromXml(root, scale)) {
        tracks.push_back(std::move(lone));
    } else {
        tracks = ReadSet(root.GetChild(L"set"), scale);
    }
    for (const TrackPtr& track : tracks) track->SetImageSize(scale.image);
    return tracks;
}

}  // namespace XmlUtils
