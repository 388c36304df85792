#include "control/track_events.h"

#include <scenara5.h>

#include <vector>

#include "tracking/text/text_track.h"
#include "tracking/track_geometry.h"
#include "tracking/upright_box.h"

using namespace Tracking;

namespace {

// Each method raises one form of argument list.
class ShapeEvent {
public:
    ShapeEvent(Platform::ConnectionPoint& events, TrackEventKind kind, const CTrackObject& track,
               const HostScale& scale)
        : events_(events), kind_(kind), track_(track), scale_(scale) {}

    void Point(DISPID event) const {
        const PointXY point = scale_.ToHost(track_.Point(0));
        Raise(event, point.x, point.y);
    }

    // The first point and another, as they are: a box that is inside out is reported so.
    void PointPair(DISPID event, int second) const {
        const PointXY from = scale_.ToHost(track_.Point(0));
        const PointXY to = scale_.ToHost(track_.Point(second));
        Raise(event, from.x, from.y, to.x, to.y);
    }

    void PointList(DISPID event) const {
        const Platform::UniqueSafeArray points = MakePointsArray();
        Platform::Variant address;
        address.vt = VT_BYREF | VT_UI1;
        address.byref = points.get();
        Raise(event, std::move(address));
    }

    template <typename... More>
    void Box(DISPID event, const More&... more) const {
        RaiseWithBox(event, BoxOf(track_), more...);
    }

    template <typename... More>
    void Turned(DISPID event, const More&... more) const {
        const TurnedBox turned = TurnedBoxOf(track_);
        RaiseWithBox(event, turned.box, turned.Degrees(), more...);
    }

    template <typename... More>
    void Round(DISPID event, const More&... more) const {
        const RoundPoints round = RoundInHostUnits();
        Raise(event, round.center.x, round.center.y, round.Radius(), more...);
    }

    ArcPoints ArcInHostUnits() const {
        return ArcPointsOf(track_).Converted([&](PointXY point) { return scale_.ToHost(point); });
    }

    RoundPoints RoundInHostUnits() const {
        return RoundPointsOf(track_).Converted([&](PointXY point) { return scale_.ToHost(point); });
    }

private:
    template <typename... Arguments>
    void Raise(DISPID event, Arguments&&... arguments) const {
        events_.Raise(event, int{kind_}, std::forward<Arguments>(arguments)...);
    }

    template <typename... More>
    void RaiseWithBox(DISPID event, const DoubleRect& inImage, const More&... more) const {
        const DoubleRect box = scale_.ToHost(inImage);
        Raise(event, box.left, box.top, box.right, box.bottom, more...);
    }

    Platform::UniqueSafeArray MakePointsArray() const {
        std::vector<double> numbers;
        for (const TrackVertex& point : track_.Points()) {
            numbers.insert(numbers.end(), {scale_.ToHostX(point.x), scale_.ToHostY(point.y)});
        }
        return Platform::MakeSafeArray(numbers);
    }

    Platform::ConnectionPoint& events_;
    TrackEventKind kind_;
    const CTrackObject& track_;
    const HostScale& scale_;
};

std::wstring_view TextIn(const CTrackObject& track) {
    return static_cast<const CTrackObjectText&>(track).Text();
}

void FireArcEvent(const ShapeEvent& event, TrackType type) {
    const ArcPoints arc = event.ArcInHostUnits();
    const auto [start, sweep] = arc.Angles();
    switch (type) {
        case TRACKTYPE_PIE: return event.Box(DISPID_TrackPie, start, sweep);
        case TRACKTYPE_SECTOR: return event.Box(DISPID_TrackSector, start, sweep, arc.Ratio());
        case TRACKTYPE_SIMPLE_PIE: return event.Round(DISPID_TrackSimplePie, start, sweep);
        default:
            return event.Round(DISPID_TrackSimpleSector, event.RoundInHostUnits().InnerRadius(), start,
                               sweep);
    }
}

}  // namespace

TrackEventKind EventKindOf(Messages::TrackMessageCode code) {
    switch (code) {
        case TRACKMSG_POINT_GRAB: return TRACKEVENT_GRAB;
        case TRACKMSG_SHAPE_EDIT:
        case TRACKMSG_TRACK_MOVE: return TRACKEVENT_EDIT;
        case TRACKMSG_DRAG_END: return TRACKEVENT_DROP;
        case TRACKMSG_TEXT_EDIT_END: return TRACKEVENT_TEXT_EDIT_END;
        case TRACKMSG_TEXT_EDIT_BEGIN: return TRACKEVENT_TEXT_EDIT_BEGIN;
        case TRACKMSG_TEXT_CHANGE: return TRACKEVENT_TEXT_CHANGE;
        default: return TRACKEVENT_OTHER;
    }
}

void FireTrackEvent(Platform::ConnectionPoint& events, TrackEventKind kind, const CTrackObject& track,
                    const HostScale& scale) {
    if (track.Count() == 0) return;
    const ShapeEvent event(events, kind, track, scale);
    switch (track.Type()) {
        case TRACKTYPE_POINT: return event.Point(DISPID_TrackPoint);
        case TRACKTYPE_LINE: return event.PointPair(DISPID_TrackLine, 1);
        case TRACKTYPE_ELLIPSE: return event.Box(DISPID_TrackEllipse);
        case TRACKTYPE_RECTANGLE: return event.Box(DISPID_TrackRectangle);
        case TRACKTYPE_RECTANGLE_FIXED_SIZE: return event.Point(DISPID_TrackRectangleFixedSize);
        case TRACKTYPE_RECTANGLE_FIXED_ASPECT:
            return event.PointPair(DISPID_TrackRectangleFixedAspect, kBottomRight);
        case TRACKTYPE_POLYLINE: return event.PointList(DISPID_TrackPolyline);
        case TRACKTYPE_POLYGON: return event.PointList(DISPID_TrackPolygon);
        case TRACKTYPE_TRAJECTORY_POLYLINE: return event.PointList(DISPID_TrackTrajectoryPolyline);
        case TRACKTYPE_PIE:
        case TRACKTYPE_SECTOR:
        case TRACKTYPE_SIMPLE_PIE:
        case TRACKTYPE_SIMPLE_SECTOR: return FireArcEvent(event, track.Type());
        case TRACKTYPE_ELLIPSE_IN_RECTANGLE: return event.Box(DISPID_TrackEllipseInRectangle);
        case TRACKTYPE_CIRCLE: return event.Round(DISPID_TrackCircle);
        case TRACKTYPE_RECTANGLE_ROTATABLE: return event.Turned(DISPID_TrackRectangleRotatable);
        case TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT:
            return event.Turned(DISPID_TrackRectangleRotatableFixedAspect);
        case TRACKTYPE_TEXT_ROTATABLE: return event.Turned(DISPID_TrackTextRotatable, TextIn(track));
        case TRACKTYPE_TEXT: return event.Box(DISPID_TrackText, TextIn(track));
        default: return;
    }
}
