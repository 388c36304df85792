/*
 * Turns a host's text into a list of tracks and back. Reading parses the text with its names
 * lowered, tries the root as a lone track, and otherwise goes through the <track> elements of its
 * <set>; at the end each track is told the image size. Writing sends the tracks through a
 * TrackWriter into one CXmlWriter and adds the wrapping elements only for two or more.
 */
#include "xml/track_xml.h"

#include "xml/track_element.h"

namespace XmlUtils {
namespace {

using namespace Tracking;

CTrackGridSnap ReadOwnGridSnap(const CXmlNode& sticking, SIZE imageSize) {
    CTrackGridSnap snap = ReadGridSnap(sticking, sticking.GetInt(L"cellsize"), imageSize);
    // ReadGridSnap uses the size for centring only, so a track's own snap has to be given it here.
    snap.imageSize = imageSize;
    return snap;
}

TrackList ReadSet(const CXmlNode& set, const HostScale& scale) {
    TrackList tracks;
    for (const CXmlNode& element : set.GetNodes(L"track")) {
        TrackPtr track = TrackReader(element, scale).CreateTrackFromXml();
        if (!track) continue;
        if (const CXmlNode sticking = element.GetChild(L"sticking")) {
            track->SetGridSnap(ReadOwnGridSnap(sticking, scale.image));
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

}  // namespace

CTrackGridSnap ReadGridSnap(const CXmlNode& sticking, int cellSize, SIZE imageSize) {
    CTrackGridSnap snap;
    snap.on = sticking.GetFlag(L"virtualmode");
    snap.cellSize = cellSize;
    if (sticking.GetFlag(L"align_center") && snap.cellSize != 0) {
        // With a width of 640 and cells of 50, the origin is 320 % 50 = 20, and six cells further
        // on lies the centre, 320. The test for 0 above keeps the remainder from dividing by zero.
        snap.origin = ToPointXY({imageSize.cx / 2 % snap.cellSize, imageSize.cy / 2 % snap.cellSize});
    }
    snap.leftEdge = sticking.GetFlag(L"side_left");
    snap.topEdge = sticking.GetFlag(L"side_top");
    snap.rightEdge = sticking.GetFlag(L"side_right");
    snap.bottomEdge = sticking.GetFlag(L"side_bottom");
    return snap;
}

TrackList ReadTrackSet(std::wstring_view text, const HostScale& scale) {
    const CXmlNode root = CXmlNode::FromXmlInAnyCase(text);
    TrackList tracks;
    // The root's element name is not looked at, only its name attribute; a <trackcompound> without
    // one falls through to its set.
    if (TrackPtr lone = TrackReader(root, scale).CreateTrackFromXml()) {
        tracks.push_back(std::move(lone));
    } else {
        tracks = ReadSet(root.GetChild(L"set"), scale);
    }
    // The list holds no null, as both branches add only tracks that were created.
    for (const TrackPtr& track : tracks) track->SetImageSize(scale.image);
    return tracks;
}

std::wstring WriteTrackXml(const CTrackObject& track, const HostScale& scale) {
    CXmlWriter writer;
    TrackWriter(writer, scale).Track(track);
    return writer.GetString();
}

std::wstring WriteTrackCompoundXml(const TrackList& tracks, const HostScale& scale) {
    if (tracks.empty()) return {};
    if (tracks.size() == 1) return WriteTrackXml(*tracks.front(), scale);

    CXmlWriter writer;
    writer.WriteNodeBegin(L"trackcompound");
    writer.WriteNodeBegin(L"set");
    for (const TrackPtr& track : tracks) TrackWriter(writer, scale).Track(*track);
    writer.WriteNodeEnd();
    writer.WriteNodeEnd();
    return writer.GetString();
}

}  // namespace XmlUtils
