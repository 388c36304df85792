// What the view-manager scheme draws into the composed pixels, beneath the tracks.

#include "control/control.h"
#include "tracking/text/text_rotatable.h"
#include "tracking/upright_box.h"

using namespace ImageRendering;
using namespace Tracking;

namespace {

// Exactly where the track's outline is about to be drawn.
TurnedBox UprightBoxInWindow(const CTrackObject& track, const ViewMapping& mapping) {
    const DoubleRect inImage = BoxOf(track);
    const auto box = DoubleRect::Spanning(ToPointXY(mapping.ToScreen({inImage.left, inImage.top})),
                                          ToPointXY(mapping.ToScreen({inImage.right, inImage.bottom})));
    return {box, box.Center(), 0};
}

TurnedBox TurnedBoxInWindow(const CTrackObject& track, const Viewport& viewport, SIZE window) {
    const TurnedBox inImage = TurnedBoxOf(track);
    const PointXY pivot = viewport.ToWindow(inImage.pivot, window);
    const auto halfSideTo = [&](int corner) {
        return PointDistance(track.Point(kTopLeft), track.Point(corner)) * viewport.zoom / 2;
    };
    return {DoubleRect::Around(pivot, halfSideTo(kTopRight), halfSideTo(kBottomLeft)), pivot, inImage.angle};
}

}  // namespace

void Scenara5::CopyPixelsWithEffects(RedrawMode mode) {
    const std::optional<TurnedBox> picturePlace = TrackingImagePlace();
    const bool withText =
        mode != RedrawMode::kPrint && backBuffer_.Frame() && (EffectTrack() || textOverlay_.HasEffect());
    if (!picturePlace && !withText) return backBuffer_.CopyPixels();

    // The pixels are clean again before the host hears of this redraw.
    const auto restore = cleanFrame_.Copy(backBuffer_.Pixels());
    if (picturePlace) trackingImage_.DrawTrackingImage(*picturePlace, backBuffer_.Pixels());
    if (withText) DrawTextEffects(*backBuffer_.Frame());
    backBuffer_.CopyPixels();
}

std::optional<TurnedBox> Scenara5::TrackingImagePlace() const {
    // Here, unlike anywhere else, the manager's first track comes before the current one.
    const CTrackObject* track = trackManager_.HasTracks() ? trackManager_.GetTrack(0) : currentTrack_.get();
    if (!trackingImage_.IsSet() || !track) return std::nullopt;
    switch (track->Type()) {
        case TRACKTYPE_RECTANGLE:
        case TRACKTYPE_RECTANGLE_FIXED_SIZE:
        case TRACKTYPE_RECTANGLE_FIXED_ASPECT: return UprightBoxInWindow(*track, TrackMapping());
        case TRACKTYPE_RECTANGLE_ROTATABLE:
        case TRACKTYPE_RECTANGLE_ROTATABLE_FIXED_ASPECT:
            return TurnedBoxInWindow(*track, viewport_, WindowSize());
        default: return std::nullopt;
    }
}

const CTrackObjectTextRotatable* Scenara5::EffectTrack() const {
    const CTrackObjectTextRotatable* track = AsRotatableText(AddressedTrack());
    return textEffect_.HasEffect() && track && track->IsEditing() ? track : nullptr;
}

void Scenara5::DrawTextEffects(IPixelFrame& frame) {
    const SIZE window = WindowSize();
    if (const CTrackObjectTextRotatable* track = EffectTrack()) {
        textEffect_.Render(frame, track->Text(), TurnedBoxInWindow(*track, viewport_, window));
    }
    const DoubleRect& inImage = textOverlay_.ImageRect();
    const PointXY from = viewport_.ToWindow({inImage.left, inImage.top}, window);
    const PointXY to = viewport_.ToWindow({inImage.right, inImage.bottom}, window);
    textOverlay_.Render(frame, {from.x, from.y, to.x, to.y}, viewport_.zoom);
}
