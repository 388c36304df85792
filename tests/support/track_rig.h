#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "support/canvas.h"
#include "tracking/track_object.h"
#include "tracking/track_painter.h"

namespace Messages {
inline void PrintTo(const TrackMessage& message, std::ostream* out) {
    *out << "{" << message.code << ", point " << message.pointIndex << ", track " << message.trackId << "}";
}
}  // namespace Messages

namespace Tracking {
inline void PrintTo(const PointXY& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const TrackVertex& point, std::ostream* out) {
    PrintTo(point.World(), out);
}
inline void PrintTo(const DoubleRect& box, std::ostream* out) {
    *out << "(" << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << ")";
}
}  // namespace Tracking

namespace Testing {

inline bool IsClose(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

MATCHER_P2(IsAt, x, y, "") {
    return IsClose(arg.x, x) && IsClose(arg.y, y);
}

MATCHER_P4(IsBox, left, top, right, bottom, "") {
    return IsClose(arg.left, left) && IsClose(arg.top, top) && IsClose(arg.right, right) &&
           IsClose(arg.bottom, bottom);
}

using Notifications = std::vector<Messages::TrackMessage>;

// What a track with id 0 sends for a whole drag of one point.
inline Notifications DragOf(int point, Messages::TrackMessageCode step, int steps = 1) {
    Notifications drag(steps + 2, {step, point, 0});
    drag.front().code = Messages::TRACKMSG_POINT_GRAB;
    drag.back().code = Messages::TRACKMSG_DRAG_END;
    return drag;
}

// Stands in for the control around one track: shows it on a white canvas, feeds it mouse messages, and
// records and redraws on each notification. Image (0, 0) is the canvas's corner, at the given zoom.
class TrackRig : public Messages::CMessageReceiver {
public:
    explicit TrackRig(Tracking::CTrackObject& track, double zoom = 1, SIZE size = {400, 300})
        : canvas(size.cx, size.cy),
          mapping{{0, 0, size.cx, size.cy}, {0, 0, size.cx / zoom, size.cy / zoom}},
          track_(track) {
        track_.SetReceiver(this);
        Redraw();
    }

    void Redraw() {
        canvas.Fill(0xFFFFFF);
        const auto loan = painter.Borrow(canvas.DC());
        track_.Draw(painter, mapping);
    }

    void Send(UINT message, POINT at) { track_.OnMessage(message, 0, MAKELPARAM(at.x, at.y)); }
    void Press(POINT at) { Send(WM_LBUTTONDOWN, at); }
    void Move(POINT to) { Send(WM_MOUSEMOVE, to); }
    void Release(POINT at) { Send(WM_LBUTTONUP, at); }

    // Presses at the first position, moves through the others and releases at the last.
    void Drag(std::initializer_list<POINT> path) {
        Press(*path.begin());
        for (const POINT position : std::span(path).subspan(1)) Move(position);
        Release(*std::rbegin(path));
    }

    // What the track has sent since the last call.
    Notifications Take() { return std::exchange(notifications_, {}); }

    void OnTrackMessage(const Messages::TrackMessage& message) override {
        notifications_.push_back(message);
        Redraw();
    }

    Canvas canvas;
    Tracking::CTrackPainter painter;
    Tracking::ViewMapping mapping;

private:
    Tracking::CTrackObject& track_;
    Notifications notifications_;
};

}  // namespace Testing
