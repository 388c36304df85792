// The hostile host's calls of the control's own members.

#include <array>

#include "hostile/hostile_host.h"

using namespace Platform;

namespace Testing {
namespace {

// The sort of value that a parameter is normally given; ValueOf turns it into a random one.
// SetParameter exempts kSeldomOne from values of the wrong kind, so such a parameter only gets 1
// or 0.
enum class Kind { kText, kXml, kFrame, kContainer, kFlag, kInteger, kFactor, kCoordinate, kSeldomOne };

struct Parameter {
    const wchar_t* name;
    Kind kind;
};

using enum Kind;
// SetParameter picks a row with equal chance and sends its name as written here. A new row needs
// no other change if its kind exists, but it alters which row a given seed picks.
constexpr Parameter kParameters[] = {
    {L"SetText", kText},
    {L"SetXMLEffect", kXml},
    {L"SetTextXmlEffect", kXml},
    {L"SetImage", kFrame},
    {L"SetImageNULL", kFlag},
    {L"SetImageTracking", kContainer},
    {L"SetImageTrackingAlpha", kCoordinate},
    {L"SetBounding", kXml},
    {L"SetSticking", kXml},
    {L"CustomizeScheme", kInteger},
    {L"TrackingColors", kInteger},
    {L"MediaData", kFrame},
    {L"TextBlockEditing", kFlag},
    {L"noresize", kXml},
    {L"sizesmode", kXml},
    {L"TextBlockResize", kFlag},
    {L"BlockPaint", kFlag},
    {L"EnableDrawText", kFlag},
    {L"ResizeShapeToFitText", kFlag},
    {L"SetSectorRationRange", kXml},
    {L"SetRenderModes", kXml},
    {L"SetGridOptions", kXml},
    {L"SetRullers", kXml},
    {L"Zoom", kFactor},
    {L"CenterX", kCoordinate},
    {L"CenterY", kCoordinate},
    {L"EnableRullerUp", kFlag},
    {L"EnableRullerDown", kFlag},
    {L"EnableRullerLeft", kFlag},
    {L"EnableRullerRight", kFlag},
    {L"BackClearColor", kInteger},
    {L"EnableGid", kFlag},
    {L"RullersType", kInteger},
    {L"ZoomToFitOffsetPX", kCoordinate},
    {L"ZoomToWindowHalf", kInteger},
    {L"BeginUpdate", kFlag},
    {L"EndUpdate", kFlag},
    {L"EnableFastWindow", kSeldomOne},
};

Variant ValueOf(Kind kind, Dice& dice) {
    switch (kind) {
        case kText: return Variant(dice.Text());
        case kXml: return Variant(dice.ParameterXml());
        case kFrame: return Variant(dice.Frame().Get());
        case kFlag: return Variant(dice.OneIn(2));
        // Half of the draws are 1 outright; the others run from 0 to 5, with an extreme now and
        // then.
        case kInteger: return Variant(dice.OneIn(2) ? 1 : dice.Integer(6));
        case kFactor: return Variant(dice.Factor());
        case kCoordinate: return Variant(dice.Coordinate());
        case kSeldomOne: return Variant(dice.OneIn(8) ? 1 : 0);
        case kContainer: break;
    }
    // Only kContainer gets here, by leaving the switch. The Variant is built before `container` is
    // released, since locals are destroyed after the return value has been made.
    const auto container = CreateObject<IPixelFrameContainer>(CLSID_PixelFrameContainer);
    container->SetItem(2, dice.Frame().Get());
    return Variant(container.Get());
}

}  // namespace

// Draws the numbers first and then picks a shape, so the shapes share them: a to d are also the
// first four numbers of the point list. Shapes with fewer arguments leave the rest unused, and the
// rotatable rectangles take the two angles as their last arguments.
HRESULT HostileHost::BeginShape() {
    std::array<double, 12> numbers{};
    std::ranges::generate(numbers, [&] { return dice_.Coordinate(); });
    const auto [a, b, c, d] = std::array{numbers[0], numbers[1], numbers[2], numbers[3]};
    const auto [start, sweep] = std::array{dice_.Angle(), dice_.Angle()};
    // Takes the first 0 to 12 numbers, so the list can be empty or end with half a point.
    const UniqueSafeArray array = MakeSafeArray(std::span(numbers).first(dice_.Below(numbers.size() + 1)));
    // The calls get the address of this second pointer, so `array` remains the owner and frees the
    // list whatever is done to `points`. One time in 20 the pointer is null.
    SAFEARRAY* points = dice_.OneIn(20) ? nullptr : array.get();

    // The limit counts the default as the seventeenth choice, so a new case needs a higher limit
    // or it takes the default's place.
    switch (dice_.Below(17)) {
        case 0: return control_->BeginTrackPoint(a, b);
        case 1: return control_->BeginTrackLine(a, b, c, d);
        case 2: return control_->BeginTrackEllipse(a, b, c, d);
        case 3: return control_->BeginTrackRectangle(a, b, c, d);
        case 4: return control_->BeginTrackRectangleFixedSize(a, b, c, d);
        case 5: return control_->BeginTrackRectangleFixedAspect(a, b, c, d);
        case 6: return control_->BeginTrackPolyline(&points);
        case 7: return control_->BeginTrackPolygon(&points);
        case 8: return control_->BeginTrackPie(a, b, c, d, start, sweep);
        case 9: return control_->BeginTrackSector(a, b, c, d, start, sweep, dice_.Factor());
        case 10: return control_->BeginTrackSimpleSector(a, b, c, d, start, sweep);
        case 11: return control_->BeginTrackSimplePie(a, b, c, start, sweep);
        case 12: return control_->BeginTrackEllipseInRectangle(a, b, c, d);
        case 13: return control_->BeginTrackCircle(a, b, c);
        case 14: return control_->BeginTrackRectangleRotatable(a, b, c, d, start, sweep);
        case 15: return control_->BeginTrackRectangleRotatableFixedAspect(a, b, c, d, start, sweep);
        default: return control_->BeginTrackTrajectoryPolyline(&points);
    }
}

HRESULT HostileHost::BeginText() {
    // Elements in braces are evaluated from left to right, unlike function arguments, whose order
    // is up to the compiler. Drawing here and not in the call keeps the numbers the same for a
    // given seed.
    auto [a, b, c, d] =
        std::array{dice_.Coordinate(), dice_.Coordinate(), dice_.Coordinate(), dice_.Coordinate()};
    if (dice_.OneIn(4)) c = d = -1;  // sized by its text
    const auto [angle, stick] = std::array{dice_.Angle(), dice_.Angle()};
    const auto [size, type] = std::array{dice_.Integer(20), dice_.FontType()};
    const UniqueBstr text = MakeBstr(dice_.Text());
    // A null font name differs from the empty one that FontName may give, and both occur. The
    // strings are owned here and live until the call has returned.
    const UniqueBstr font = dice_.OneIn(10) ? nullptr : MakeBstr(dice_.FontName());
    return dice_.OneIn(2) ? control_->BeginTrackText(a, b, c, d, text.get(), font.get(), size, type, 0)
                          : control_->BeginTrackTextRotatable(a, b, c, d, angle, stick, text.get(),
                                                              font.get(), size, type, 0);
}

HRESULT HostileHost::UseTrackSet() {
    // Half the extent is taken off so that moves go both ways: ordinary coordinates run from 0 to
    // 96 in steps of 16, which gives -48 to 48.
    const auto [dX, dY] =
        std::array{dice_.Coordinate() - Dice::kExtent / 2.0, dice_.Coordinate() - Dice::kExtent / 2.0};
    BSTR settings = nullptr;
    switch (dice_.Below(10)) {
        case 0: return control_->EndTrack();
        case 1: return control_->MoveTrack(dX, dY);
        case 2: return control_->put_Settings(MakeBstr(dice_.SettingsXml()).get());
        case 3:
            // Sends the control's own settings back to it. A failed read leaves by exception, not
            // through the return value; otherwise UniqueBstr takes over the string and frees it
            // once the setter has returned.
            ThrowIfFailed(control_->get_Settings(&settings));
            return control_->put_Settings(UniqueBstr(settings).get());
        case 4: return control_->put_Serialize(MakeBstr(lastSerialized_).get());
        // Five draws in ten end here, so loading a new set is the commonest choice.
        default: return control_->BeginTracks(MakeBstr(dice_.TracksXml()).get());
    }
}

// The answer is not looked at, only released with the Variant; the caller learns just the HRESULT.
HRESULT HostileHost::RunCommand() {
    Variant answer;
    return control_->Command(MakeBstr(dice_.CommandXml()).get(), &answer);
}

HRESULT HostileHost::ChangeView() {
    // The two transforms receive the addresses of these locals, so anything they write there is
    // dropped on return.
    auto [x, y] = std::array{dice_.Coordinate(), dice_.Coordinate()};
    switch (dice_.Below(12)) {
        case 0: return control_->ZoomIn();
        case 1: return control_->ZoomOut();
        case 2: return control_->ZoomToFit();
        case 3: return control_->put_viewCenterX(x);
        case 4: return control_->put_viewCenterY(y);
        case 5: return control_->put_viewAspect(dice_.Factor());
        case 6: return control_->TransformCoordToBitmap(&x, &y);
        case 7: return control_->TransformCoordToControl(&x, &y);
        case 8: return control_->Refresh();
        // Three draws in twelve set the zoom; each of the other calls has one.
        default: return control_->put_viewZoom(dice_.Factor());
    }
}

HRESULT HostileHost::ChangeFormat() {
    // Mostly 0 to 19, otherwise one of Integer's extremes. The setters below share it, whatever
    // range they expect.
    const int value = dice_.Integer(20);
    switch (dice_.Below(10)) {
        // Nothing in this method turns AutoRefresh on again.
        case 0: return control_->put_AutoRefresh(VARIANT_FALSE);
        // The cast keeps the low 16 bits: 65536 becomes 0, 40000 becomes -25536, and INT_MAX
        // becomes -1, which is VARIANT_TRUE.
        case 1: return control_->put_formatShowBorder(static_cast<VARIANT_BOOL>(value));
        case 2: return control_->put_formatWindowStyle(value);
        case 3: return control_->put_formatMousePointer(value);
        case 4: return control_->put_formatMaskStyle(value);
        case 5: return control_->put_formatBackStyle(value);
        case 6: return control_->put_formatBackColor1(value);
        case 7: return control_->put_trackColorScheme(value);
        default: return control_->put_InterpolationMode(dice_.Integer(2));
    }
}

// Either sends a frame or, the other half of the time, sets a mask and then reads the screen while
// that mask is in force. If SetMask fails, the exception skips the reading.
HRESULT HostileHost::ExchangePixels() {
    if (dice_.OneIn(2)) return control_->SetMediaData(dice_.Frame().Get());

    const UniqueSafeArray mask = MakeSafeArray(VT_UI1, {1, Dice::kExtent, Dice::kExtent});
    // The mask has 1 * 96 * 96 = 9216 bytes, of which the first 0 to 9215 are set to 1, so at
    // least one byte is left as it was created.
    std::fill_n(static_cast<BYTE*>(mask->pvData), dice_.Below(size_t{Dice::kExtent} * Dice::kExtent), 1);
    SAFEARRAY* array = mask.get();
    ThrowIfFailed(control_->SetMask(&array));

    // Cleared because `mask` still owns the array it pointed to; GetScreen must not be handed that
    // one, nor may `screen` free it a second time.
    array = nullptr;
    VARIANT_BOOL success = VARIANT_FALSE;
    const HRESULT result = control_->GetScreen(&array, &success);
    // Takes over whatever array came back, which is null if none did, so that it is freed whether
    // or not the call succeeded.
    const UniqueSafeArray screen(array);
    return result;
}

HRESULT HostileHost::SetParameter() {
    const Parameter& parameter = kParameters[dice_.Below(std::size(kParameters))];
    // One value in eight is drawn without regard to the kind, though it may happen to fit. The
    // kind is tested first, so kSeldomOne costs no draw here.
    const bool wrongKind = parameter.kind != kSeldomOne && dice_.OneIn(8);
    // Only the chosen arm runs, so the other takes no draws.
    const Variant value = wrongKind ? dice_.AnyValue() : ValueOf(parameter.kind, dice_);
    return control_->SetAddParam(MakeBstr(parameter.name).get(), value);
}

HRESULT HostileHost::GetParameter() {
    // Some of these names, such as Zoom and EnableFastWindow, are also in kParameters, so a value
    // set earlier may be read back. What is read is released unseen.
    const wchar_t* name = dice_.OneOf<const wchar_t*>(
        {L"CARETX", L"CARETY", L"GetScreenImage", L"TrackChangeType", L"TrackTextRotatable", L"Zoom",
         L"PreviewLeft", L"PreviewBottom", L"ImageWidth", L"EnableFastWindow"});
    Variant value;
    return control_->GetAddParam(MakeBstr(name).get(), &value);
}

}  // namespace Testing
