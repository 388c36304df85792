#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string_view>

#include "tracking/track_object.h"

namespace Tracking {

// A whole set of tracks, as its window sees it. The mouse reaches it through OnMessage, not its handlers.
class ITracking : public IMouseButtonHandlers {
public:
    virtual ~ITracking() = default;

    // This, Draw and OnMessage answer whether there were tracks.
    virtual bool MoveTracks(PointXY distance) = 0;
    // For the tracks that are loaded from now on.
    virtual void SetReceiver(Messages::CMessageReceiver* receiver) = 0;
    virtual bool Draw(HDC dc, const ViewMapping& mapping) = 0;
    virtual TrackCursor GetCursor(POINT position) = 0;
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual bool Command(std::wstring_view text, VARIANT& answer) = 0;
};

}  // namespace Tracking
