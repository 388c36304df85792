#pragma once

#include "tracking/track_object.h"

namespace Tracking {

// A track that fills a box. Its last point stands for the body and is not drawn; all others are handles.
class CTrackObjectBox : public CTrackObject {
public:
    int HitTest(POINT position) override;
    TrackCursor GetCursor(POINT position) override;
    bool OnLButtonDown(POINT cursor) override;

protected:
    using CTrackObject::CTrackObject;

    void DrawHandles(CTrackPainter& painter) override;
};

}  // namespace Tracking
