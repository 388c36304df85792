/*
 * Holds one table row for each kind of track: its type, its word in XML, and a function each for
 * reading and writing. A read function gathers attributes through the TrackReader and passes them
 * to a HostScale factory; a write function takes the values back out of the track and gives them
 * to the TrackWriter, which converts points to host coordinates. The static_casts in the write
 * functions are sound only because TrackWriter::Track picks the row by the track's own type.
 * Attribute names have to agree between the two functions of a row, or a value is lost on the way
 * back.
 */
#include "xml/track_kinds.h"

#include <algorithm>

#include "tracking/curves/bezier_curve.h"
#include "tracking/curves/pan_zoom.h"
#include "tracking/shapes/rectangle_rotatable.h"
#include "tracking/shapes/rectangle_rotatable_fixed_aspect.h"
#include "tracking/shapes/sector.h"
#include "tracking/text/text_rotatable.h"
#include "tracking/track_geometry.h"

namespace XmlUtils {
namespace {

using namespace Tracking;

// Reader and writer share these constants, which keeps both sides in step. The spelling matters
// for output only, as the reader lowers a name before looking it up.
constexpr PointNames kPosition{L"X", L"Y"};
constexpr PointNames kLineStart{L"X1", L"Y1"};
constexpr PointNames kLineEnd{L"X2", L"Y2"};
constexpr PointNames kCenter{L"CenterX", L"CenterY"};
// Both frames of a pan and zoom sit in one element, so the second box needs names that differ from
// kBoxNames.
constexpr BoxNames kEndBox{{L"Left2", L"Top2"}, {L"Right2", L"Bottom2"}};

// Points, lines and upright boxes

TrackPtr ReadPoint(const TrackReader& in) {
    return in.scale.CreatePointTrack(in.Point(kPosition));
}

void WritePoint(TrackWriter& out, const CTrackObject& track) {
    out.Point(kPosition, track.Point(0));
}

TrackPtr ReadLine(const TrackReader& in) {
    return in.scale.CreateLineTrack(in.Point(kLineStart), in.Point(kLineEnd));
}

void WriteLine(TrackWriter& out, const CTrackObject& track) {
    // Point 0 is the start and point 1 the end; swapping them here would turn the line round on
    // each trip through XML.
    out.Point(kLineStart, track.Point(0));
    out.Point(kLineEnd, track.Point(1));
}

// Create is a template argument, so each instance is a plain function that fits the table's read
// pointer. It is called without a scale because ImagePoints has already converted the points. An
// empty list gives null, and the element is then skipped.
template <auto Create>
TrackPtr ReadPoints(const TrackReader& in) {
    const std::vector<PointXY> points = in.ImagePoints();
    return points.empty() ? nullptr : Create(points);
}

void WritePoints(TrackWriter& out, const CTrackObject& track) {
    out.Points(track);
}

// Here Create is a member pointer called on the reader's scale, as the box is still in host
// coordinates and the factory has to convert it.
template <auto Create>
TrackPtr ReadBox(const TrackReader& in) {
    return (in.scale.*Create)(in.Box());
}

void WriteBox(TrackWriter& out, const CTrackObject& track) {
    out.Box(BoxOf(track));
}

// Circles, pies and sectors. Unlike those of the events, their angles are directions in the image.

ArcAngles ReadAngles(const TrackReader& in) {
    return {in.Number(L"StartAngle"), in.Number(L"SweepAngle")};
}

void WriteAngles(TrackWriter& out, ArcAngles angles) {
    out.WriteAttributeDouble(L"StartAngle", angles.start);
    out.WriteAttributeDouble(L"SweepAngle", angles.sweep);
}

// Converts the points that define the round shape, so that a radius is then measured between host
// points. TrackWriter has no conversion for a bare length, so a radius taken from the image points
// would be written in image units.
RoundPoints HostRoundPoints(const TrackWriter& out, const CTrackObject& track) {
    return RoundPointsOf(track).Converted([&](PointXY point) { return out.scale.ToHost(point); });
}

TrackPtr ReadCircle(const TrackReader& in) {
    return in.scale.CreateCircleTrack(in.Point(kCenter), in.Number(L"Radius"));
}

void WriteCircle(TrackWriter& out, const CTrackObject& track) {
    // The centre is taken in image coordinates because out.Point converts it; one from
    // HostRoundPoints would be converted twice.
    out.Point(kCenter, RoundPointsOf(track).center);
    out.WriteAttributeDouble(L"Radius", HostRoundPoints(out, track).Radius());
}

TrackPtr ReadSimplePie(const TrackReader& in) {
    return in.scale.CreatePieSimpleTrack(in.Point(kCenter), in.Number(L"Radius"), ReadAngles(in));
}

void WriteSimplePie(TrackWriter& out, const CTrackObject& track) {
    WriteCircle(out, track);
    // A simple pie is a circle plus two angles, so WriteCircle supplies the centre and radius
    // under the names that ReadSimplePie asks for.
    WriteAngles(out, ArcPointsOf(track).Angles());
}

TrackPtr ReadSimpleSector(const TrackReader& in) {
    return in.scale.CreateSectorSimpleTrack(in.Point(kCenter), in.Number(L"Radius1"), in.Number(L"Radius2"),
                                            ReadAngles(in));
}

void WriteSimpleSector(TrackWriter& out, const CTrackObject& track) {
    // Only the radii come from the converted points. Radius1 is the outer radius and Radius2 the
    // inner one, in the order in which ReadSimpleSector passes them on.
    const RoundPoints inHost = HostRoundPoints(out, track);
    out.Point(kCenter, RoundPointsOf(track).center);
    out.WriteAttributeDouble(L"Radius1", inHost.Radius());
    out.WriteAttributeDouble(L"Radius2", inHost.InnerRadius());
    WriteAngles(out, ArcPointsOf(track).Angles());
}

TrackPtr ReadPie(const TrackReader& in) {
    return in.scale.CreatePieTrack(in.Box(), ReadAngles(in));
}

void WritePie(TrackWriter& out, const CTrackObject& track) {
    WriteBox(out, track);
    // WriteSector comes through here too, so the cast needs a sector to be a slice as well.
    WriteAngles(out, static_cast<const CTrackObjectSlice&>(track).Angles());
}

TrackPtr ReadSector(const TrackReader& in) {
    return in.scale.CreateSectorTrack(in.Box(), ReadAngles(in), in.Number(L"Ratio"));
}

void WriteSector(TrackWriter& out, const CTrackObject& track) {
    WritePie(out, track);
    out.WriteAttributeDouble(L"Ratio", static_cast<const CTrackObjectSector&>(track).Ratio());
}

// Rotatable boxes

void WriteTurnedBox(TrackWriter& out, const CTrackObject& track, double stickAngle) {
    // Box and angle are written apart, as the read functions take them. The stick angle goes out
    // exactly as passed in, so any change of unit is up to the caller.
    const TurnedBox turned = TurnedBoxOf(track);
    out.Box(turned.box);
    out.WriteAttributeDouble(L"Angle", turned.Degrees());
    out.WriteAttributeDouble(L"StickAngle", stickAngle);
}

TrackPtr ReadRotatable(const TrackReader& in) {
    return in.scale.CreateRectangleRotatableTrack(in.Box(), in.Number(L"Angle"), in.Number(L"StickAngle"));
}

void WriteRotatable(TrackWriter& out, const CTrackObject& track) {
    WriteTurnedBox(out, track, static_cast<const CTrackObjectRectangleRotatable&>(track).StickAngle());
}

TrackPtr ReadRotatableFixedAspect(const TrackReader& in) {
    return in.scale.CreateRectangleRotatableFixedAspectTrack(
        in.Box(), in.Number(L"Angle"), in.Number(L"StickAngle"), in.Integer(L"NoResize"),
        in.Integer(L"SizesMode"));
}

void WriteRotatableFixedAspect(TrackWriter& out, const CTrackObject& track) {
    const auto& rectangle = static_cast<const CTrackObjectRectangleRotatableFixedAspect&>(track);
    WriteTurnedBox(out, track, rectangle.StickAngle());
    // Both are written and read as integers, after the attributes shared with the plain rotatable
    // rectangle.
    out.Integer(L"NoResize", rectangle.NoResize());
    out.Integer(L"SizesMode", rectangle.SizesMode());
}

// Text boxes

TextStyle ReadTextStyle(const TrackReader& in) {
    // The values fill TextStyle by position, so their order must follow its members. A colour is
    // read as a signed number and then cast: -1 becomes 0xFFFFFFFF.
    return {in.String(L"FontName"), in.Integer(L"FontSize"), in.Integer(L"FontType"),
            static_cast<COLORREF>(in.Integer(L"FontColor"))};
}

void WriteTextAndStyle(TrackWriter& out, const CTrackObjectText& box) {
    // Lines leaves out the CR of each CR LF, and the read functions use Lines as well, which puts
    // it back.
    out.Lines(L"Text", box.Text());
    out.String(L"FontName", box.Style().fontName);
    // Integers, but hosts get them with decimals.
    out.WriteAttributeDouble(L"FontSize", box.Style().fontSize);
    out.WriteAttributeDouble(L"FontType", box.Style().fontType);
    // The cast to int undoes the one in ReadTextStyle: 0xFFFFFFFF goes out as -1 again, not as
    // 4294967295.
    out.WriteAttributeDouble(L"FontColor", static_cast<int>(box.Style().fontColor));
}

TrackPtr ReadText(const TrackReader& in) {
    return in.scale.CreateTextTrack(in.Box(), in.Lines(L"Text"), ReadTextStyle(in));
}

void WriteText(TrackWriter& out, const CTrackObject& track) {
    WriteBox(out, track);
    WriteTextAndStyle(out, static_cast<const CTrackObjectText&>(track));
}

TrackPtr ReadRotatableText(const TrackReader& in) {
    return in.scale.CreateTextRotatableTrack(in.Box(), in.Number(L"Angle"), in.Number(L"StickAngle"),
                                             in.Lines(L"Text"), ReadTextStyle(in));
}

void WriteRotatableText(TrackWriter& out, const CTrackObject& track) {
    const auto& box = static_cast<const CTrackObjectTextRotatable&>(track);
    // This stick angle goes through ToDegrees first, while the rectangles pass theirs on as it is.
    WriteTurnedBox(out, track, ToDegrees(box.StickAngle()));
    WriteTextAndStyle(out, box);
}

// Curves and effects

TrackPtr ReadCurve(const TrackReader& in) {
    // The factory is static, as the points are already in image coordinates and the inner track is
    // a finished object. Unlike ReadPoints, this hands on an empty list, and also a null inner
    // track.
    return HostScale::CreateCubicBezierCurveTrack(in.ImagePoints(), in.CreateInnerTrack(),
                                                  in.Number(L"Innerfactor"));
}

void WriteCurve(TrackWriter& out, const CTrackObject& track) {
    const auto& curve = static_cast<const CTrackCubicBezierCurve&>(track);
    out.Points(curve);
    out.WriteAttributeDouble(L"Innerfactor", curve.InnerFactor());
    // The inner track has to come last. It closes the curve's start tag, and an attribute written
    // after it would land outside any tag.
    if (curve.GetInnerTrack()) out.Track(*curve.GetInnerTrack());
}

TrackPtr ReadPanZoom(const TrackReader& in) {
    return in.scale.CreateKenBurnsTrack(in.Box(), in.Box(kEndBox));
}

void WritePanZoom(TrackWriter& out, const CTrackObject& track) {
    const auto& effect = static_cast<const CTrackEffectKenBurns&>(track);
    out.Box(BoxOf(effect.StartFrame()));
    out.Box(BoxOf(effect.EndFrame()), kEndBox);
}

// To add a kind, add a row whose two functions use the same attribute names. Words must be in
// small letters, since the reader lowers the name before the search, and both types and words must
// be unique, since the search stops at the first match. The same word is written out again. Kinds
// that are no more than an upright box or a point list share one write function and differ only in
// the factory they are read with.
constexpr TrackKind TrackTypeNames[] = {
    {TRACKTYPE_POINT, L"point", ReadPoint, WritePoint},
    {TRACKTYPE_LINE, L"line", ReadLine, WriteLine},
    {TRACKTYPE_ELLIPSE, L"ellipse", ReadBox<&HostScale::CreateEllipseTrack>, WriteBox},
    {TRACKTYPE_RECTANGLE, L"rectangle", ReadBox<&HostScale::CreateRectangleTrack>, WriteBox},
    {TRACKTYPE_POLYLINE, L"polyline", ReadPoints<HostScale::CreatePolylineTrack>, WritePoints},
    {TRACKTYPE_POLYGON, L"polygon", ReadPoints<HostScale::CreatePolygonTrack>, WritePoints},
    {TRACKTYPE_RECTANGLE_FIXED_SIZE, L"rectanglefixedsize",
     ReadBox<&HostScale::CreateRectangleFixedSizeTrack>, WriteBox},
    {TRACKTYPE_PIE, L"pie", ReadPie, WritePie},
    {TRACKTYPE_SECTOR, L"sector", ReadSector, WriteSector},
    {TRACKTYPE_SIMPLE_SECTOR, L"simplesector", ReadSimpleSector, WriteSimpleSector},
    {TRACKTYPE_SIMPLE_PIE, L"simplepie", ReadSimplePie, WriteSimplePie},
    {TRACKTYPE_RECTANGLE_FIXED_ASPECT, L"rectanglefixedaspect",
     ReadBox<&HostScale::CreateRectangleFixedAspectTrack>, WriteBox},
    {TRACKTYPE_ELLIPSE_IN_RECTANGLE, L"ellipseinrectangle",
     ReadBox<&HostScale::CreateEllipseInRectangleTrack>, WriteBox},
    {TRACKTYPE_CIRCLE, L"circle", ReadCircle, WriteCircle},
    {TRACKTYPE_RECTANGLE_ROTATABLE, L"rectanglerotatable", ReadRotatable, WriteRotatable},
    {TRACKTYPE_TEXT_ROTATABLE, L"textrotatable", ReadRotatableText, WriteRotatableText},
    {TRACKTYPE_TEXT, L"text", ReadText, WriteText},
    {TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT, L"rectanglerotatablefixedaspect", ReadRotatableFixedAspect,
     WriteRotatableFixedAspect},
    {TRACKTYPE_TRAJECTORY_POLYLINE, L"trajectorypolyline",
     ReadPoints<HostScale::CreateTrajectoryPolylineTrack>, WritePoints},
    {TRACKTYPE_CUBIC_BEZIER_CURVE, L"cubicbeziercurve", ReadCurve, WriteCurve},
    {TRACKTYPE_EFFECT_PAN_ZOOM, L"trackeffectkenburns", ReadPanZoom, WritePanZoom},
};

// One search serves both keys: the member pointer tells find which field of a row to compare. The
// iterator of an array is a plain pointer, so a hit can be returned as it is, and only the end has
// to be turned into null.
template <typename Key>
const TrackKind* FindBy(Key TrackKind::*field, Key key) {
    const auto kind = std::ranges::find(TrackTypeNames, key, field);
    return kind == std::end(TrackTypeNames) ? nullptr : kind;
}

}  // namespace

// The result points into the constant table, so it stays valid and nobody has to free it.
const TrackKind* FindTrackKind(TrackType type) {
    return FindBy(&TrackKind::type, type);
}

// Compares exactly, so the caller has to lower the word first.
const TrackKind* FindTrackKind(std::wstring_view word) {
    return FindBy(&TrackKind::word, word);
}

}  // namespace XmlUtils
