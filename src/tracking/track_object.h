#pragma once

#include <memory>
#include <vector>

#include "tracking/grid_snap.h"
#include "tracking/track_message.h"
#include "tracking/track_points.h"
#include "tracking/track_type.h"

namespace Tracking {

class CTrackPainter;
using enum Messages::TrackMessageCode;

enum class TrackCursorKind {
    kNone,
    kHand,
    kSizeWE,
    kSizeNS,
    kSizeNWSE,
    kSizeNESW,
    kSizeAll,
    kCross,
    kRotate,
    kIBeam,
    kFrameMove,
};

// Hosts read these numbers through the extra parameter "TrackChangeType".
enum class TrackHitKind { kNothing = 0, kBody = 1, kHandle = 2, kRotation = 3 };

// What a track has under the mouse, and the cursor that it wants there.
struct TrackCursor {
    TrackCursorKind kind = TrackCursorKind::kNone;
    TrackHitKind hit = TrackHitKind::kNothing;

    friend bool operator==(TrackCursor, TrackCursor) = default;
};

inline constexpr TrackCursor kMoveCursor{TrackCursorKind::kSizeAll, TrackHitKind::kBody};
inline constexpr TrackCursor kHandleCursor{TrackCursorKind::kHand, TrackHitKind::kHandle};
inline constexpr TrackCursor kInsertCursor{TrackCursorKind::kCross, TrackHitKind::kNothing};
inline constexpr TrackCursor kRotateCursor{TrackCursorKind::kRotate, TrackHitKind::kRotation};

// Each handler takes the cursor in window coordinates and answers whether the message concerned it.
class IMouseButtonHandlers {
public:
    virtual bool OnMouseMove(POINT /*cursor*/) { return false; }
    virtual bool OnLButtonDown(POINT /*cursor*/) { return false; }
    virtual bool OnLButtonUp(POINT /*cursor*/) { return false; }
    virtual bool OnRButtonDown(POINT /*cursor*/) { return false; }
    virtual bool OnRButtonUp(POINT /*cursor*/) { return false; }

protected:
    ~IMouseButtonHandlers() = default;
};

// The size limits that a host may set on any track. Only those that override IsOutOfBounds honour them.
class IExternalBounding {
public:
    void SetMinSize(double width, double height) { minimum_ = {minimum_.enabled, width, height}; }
    void SetMaxSize(double width, double height) { maximum_ = {maximum_.enabled, width, height}; }
    void EnableMinSize(bool enabled) { minimum_.enabled = enabled; }
    void EnableMaxSize(bool enabled) { maximum_.enabled = enabled; }
    virtual bool IsOutOfBounds() const { return false; }

protected:
    struct SizeLimit {
        bool enabled = false;
        double width = 0;
        double height = 0;
    };

    ~IExternalBounding() = default;

    // The limits are for half the width and half the height, signed; reaching one already breaks it.
    bool BreaksLimits(const DoubleRect& box) const;

private:
    SizeLimit minimum_;
    SizeLimit maximum_;
};

// The base of every track. Its geometry is in image coordinates; each draw maps that to the window and is
// remembered, so that the mouse handlers can map the cursor back.
class CTrackObject : public CTrackPoints, public IMouseButtonHandlers, public IExternalBounding {
public:
    CTrackObject(const CTrackObject&) = delete;
    CTrackObject& operator=(const CTrackObject&) = delete;

    TrackType Type() const { return type_; }

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }

    // A silent track keeps its drags to itself: it is a piece of another track, which reports them.
    bool IsSilent() const { return silent_; }
    void SetSilent(bool silent) { silent_ = silent; }

    const CTrackGridSnap& GridSnap() const { return gridSnap_; }
    void SetGridSnap(const CTrackGridSnap& gridSnap) { gridSnap_ = gridSnap; }

    // The size of the image that the track was loaded for.
    SIZE ImageSize() const { return imageSize_; }
    virtual void SetImageSize(SIZE size) { imageSize_ = size; }

    virtual void SetReceiver(Messages::CMessageReceiver* receiver) { receiver_ = receiver; }

    // Draws on the device context that the painter has borrowed. False when there is nothing to draw.
    virtual bool Draw(CTrackPainter& painter, const ViewMapping& mapping);

    // The index of the handle at the position, or of the point that stands for the body, or kNoPoint.
    virtual int HitTest(POINT /*position*/) { return kNoPoint; }
    virtual TrackCursor GetCursor(POINT /*position*/) { return {}; }
    // In a set: whether the cursor that a track above asked for stands where this one has no wish.
    virtual bool KeepsCursorWhenMissed() const { return false; }

    // By default, RouteMouseMessage.
    virtual void OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnLButtonUp(POINT /*cursor*/) override { return EndDrag(); }

protected:
    enum class Report { kUnlessSilent, kEvenIfSilent };

    explicit CTrackObject(TrackType type) : type_(type) {}

    // By default, the outline that belongs to the track's type and a square on every point.
    virtual void DrawShape(CTrackPainter& painter);
    virtual void DrawHandles(CTrackPainter& painter);

    const ViewMapping& Mapping() const { return mapping_; }
    void SetMapping(const ViewMapping& mapping) { mapping_ = mapping; }
    PointXY ScreenToWorld(POINT position) const;

    // Hands moves and the left and right buttons to their handlers.
    void RouteMouseMessage(UINT message, LPARAM lParam);

    // The point being dragged or reported as dropped, or kNoPoint.
    int HeldPoint() const { return CurrentPoint() != kNoPoint ? CurrentPoint() : droppedPoint_; }
    // That point or, without one, the one that a press there would grab.
    int ActivePoint(POINT position);
    void BeginDrag(int index);
    bool EndDrag(Report report = Report::kUnlessSilent);
    void SnapToGrid(SnapMode mode) { gridSnap_.Apply(type_, *this, mode); }

    Messages::CMessageReceiver* Receiver() const { return receiver_; }
    // Sends even when the track is silent.
    bool Notify(Messages::TrackMessageCode code, int pointIndex) const;
    // Sends about the current point, unless the track is silent.
    void NotifyDrag(Messages::TrackMessageCode code) const;

private:
    const TrackType type_;
    Messages::CMessageReceiver* receiver_ = nullptr;
    ViewMapping mapping_;
    int droppedPoint_ = kNoPoint;  // while the end of its drag is being reported
    bool silent_ = false;
    int id_ = 0;
    CTrackGridSnap gridSnap_;
    SIZE imageSize_{};
};

using TrackPtr = std::unique_ptr<CTrackObject>;
using TrackList = std::vector<TrackPtr>;

}  // namespace Tracking
