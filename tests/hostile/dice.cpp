/*
 * Makes up random XML, text, frames and variants. Documents are put together from elements,
 * elements from attributes, and the numbers and strings in them come from the small draws declared
 * in the class. The public XML methods pass their finished text through PerhapsDamaged, so that a
 * few come out malformed. All draws advance the one engine, so adding, removing or moving a draw
 * changes what follows for the same seed.
 */
#include "hostile/dice.h"

#include "support/frames.h"
#include "tracking/track_type.h"
#include "xml/number_text.h"
#include "xml/track_kinds.h"
#include "xml/xml_writer.h"

using namespace Platform;

namespace Testing {
namespace {

// Values may hold quotes, ampersands and angle brackets, as those of Text do, so they are escaped
// to stay inside the attribute. Names are written as they are.
std::wstring Attribute(std::wstring_view name, std::wstring_view value) {
    return L" " + std::wstring(name) + L"='" + XmlUtils::EscapeXml(value) + L"'";
}

std::wstring NumberText(double value) {
    // 1e999 lies beyond the largest double, about 1.8e308, so an infinity is written as a number
    // too large for the type.
    if (std::isinf(value)) return value < 0 ? L"-1e999" : L"1e999";
    return XmlUtils::FormatDouble(value);
}

// Integers land here as well, by conversion to double, which holds every int exactly.
std::wstring Attribute(std::wstring_view name, double value) {
    return Attribute(name, NumberText(value));
}

}  // namespace

std::wstring Dice::Text() {
    std::wstring text;
    // Zero to seven pieces. Among them are half of a surrogate pair, a control character that XML
    // 1.0 does not allow, markup characters and three kinds of line end.
    for (int left = Below(8); left > 0; --left) {
        text += OneOf<const wchar_t*>({L"word", L"W", L" ", L" ", L"\r\n", L"\r", L"\n", L"\t", L"\U0001F600",
                                       L"\xD83D", L"<&\"'>", L"\x01", L"\u00E9"});
    }
    return text;
}

std::wstring Dice::TracksXml() {
    // Half of the documents are a bare track element, the others a set of zero to four.
    if (OneIn(2)) return PerhapsDamaged(TrackElement(0));
    std::wstring xml = L"<trackcompound><set>";
    for (int left = Below(5); left > 0; --left) xml += TrackElement(0);
    return PerhapsDamaged(xml + L"</set></trackcompound>");
}

std::wstring Dice::TrackElement(int depth) {
    using namespace Tracking;
    // The second draw runs from 1 up to and including TRACKTYPE_EFFECT_PAN_ZOOM. FindTrackKind
    // must know every type in that range, as its result is used unchecked.
    const auto type = OneIn(4) ? TRACKTYPE_CUBIC_BEZIER_CURVE
                               : static_cast<TrackType>(1 + Below(TRACKTYPE_EFFECT_PAN_ZOOM));
    std::wstring xml = L"<track" + Attribute(L"name", XmlUtils::FindTrackKind(type)->word);
    // The attributes are written whatever the type is, so a track also meets those that only other
    // kinds use.
    for (const wchar_t* name :
         {L"Left", L"Top", L"Right", L"Bottom", L"Left2", L"Top2", L"Right2", L"Bottom2", L"X", L"Y", L"X1",
          L"Y1", L"X2", L"Y2", L"CenterX", L"CenterY", L"Radius", L"Radius1", L"Radius2"}) {
        xml += Attribute(name, Coordinate());
    }
    for (const wchar_t* name : {L"StartAngle", L"SweepAngle", L"Angle", L"StickAngle"})
        xml += Attribute(name, Angle());
    for (const wchar_t* name : {L"Ratio", L"Innerfactor"}) xml += Attribute(name, Factor());
    for (const wchar_t* name : {L"NoResize", L"SizesMode"}) xml += Attribute(name, Integer(2));
    xml += Attribute(L"Points", PointList());
    xml += Attribute(L"Text", Text());
    xml += Attribute(L"FontName", FontName());
    xml += Attribute(L"FontSize", Integer(20));
    xml += Attribute(L"FontType", FontType()) + L">";
    if (OneIn(3)) xml += L"<sticking virtualmode='1'" + Attribute(L"cellsize", Integer(12)) + L"/>";
    // The depth bounds the recursion: an element at depth 3 gets no child, so a chain has four
    // links at most.
    if (depth < 3 && OneIn(2)) xml += TrackElement(depth + 1);
    return xml + L"</track>";
}

std::wstring Dice::PointList() {
    std::wstring list;
    // Two lists in three have 8, 14 or 20 numbers, that is 4, 7 or 10 points, which is what one,
    // two or three joined cubic Bezier segments take. The rest have 0 to 15 numbers, so the last
    // point may lack its second half.
    for (int left = OneIn(3) ? Below(16) : OneOf({8, 14, 20}); left > 0; --left)
        list += NumberText(Coordinate()) + L" ";
    return list;
}

std::wstring Dice::SettingsXml() {
    std::wstring xml = L"<settings>";
    for (int left = Below(6); left > 0; --left) xml += PainterElement(0);
    return PerhapsDamaged(xml + L"</settings>");
}

std::wstring Dice::PainterElement(int depth) {
    std::wstring xml = L"<painter>";
    // Sets nest two levels deep at most, with up to six painters in each, so one outer painter
    // brings no more than 1 + 6 + 36 = 43.
    if (depth < 2 && OneIn(3)) {
        xml += L"<set>";
        for (int left = Below(7); left > 0; --left) xml += PainterElement(depth + 1);
        xml += L"</set>";
    }
    for (const std::wstring style : {L"lines", L"points"}) {
        xml += L"<" + style + L"><pen";
        for (const wchar_t* name : {L"width", L"style"}) xml += Attribute(name, Integer(7));
        for (const wchar_t* name : {L"color1", L"color2"}) xml += Attribute(name, Integer(INT_MAX));
        xml += L"/></" + style + L">";
    }
    return xml + L"</painter>";
}

std::wstring Dice::CommandXml() {
    std::wstring xml = L"<command";
    xml += Attribute(L"name",
                     OneOf<const wchar_t*>(
                         {L"setcubicbezierinnerfactor", L"getcubicbezierboundtrack", L"getcubicbeziervalue",
                          L"getnewbeziernode", L"setcubicbeziermouseeditmode", L"getcubicbezierintersect",
                          L"cubicbeziergetvalue", L"cubicbeziergetdimensions", L"cubicbeziergetsplit"}));
    // The attributes do not depend on the name drawn above, so a command may get some that it has
    // no use for.
    for (const wchar_t* name : {L"track", L"curve", L"splitting"}) xml += Attribute(name, Integer(2));
    for (const wchar_t* name : {L"value", L"factor", L"innerfactor"}) xml += Attribute(name, Factor());
    for (const wchar_t* name : {L"x", L"y"}) xml += Attribute(name, Coordinate());
    xml += Attribute(L"points", PointList());
    return PerhapsDamaged(xml + L"/>");
}

std::wstring Dice::ParameterXml() {
    std::wstring xml = L"<value";
    for (const wchar_t* name :
         {L"track",     L"enableminbound", L"enablemaxbound", L"virtualmode", L"align_center",
          L"side_left", L"side_top",       L"side_right",     L"side_bottom", L"enable",
          L"noresize",  L"sizesmode",      L"left",           L"top",         L"right",
          L"bottom",    L"visible",        L"fullfill",       L"font-bold",   L"shadow-visible"}) {
        xml += Attribute(name, Integer(2));
    }
    for (const wchar_t* name :
         {L"widthmin", L"widthmax", L"heightmin", L"heightmax", L"cellsize", L"unit_w", L"unit_h",
          L"unit_range", L"size", L"rect-left", L"rect-top", L"rect-right", L"rect-bottom", L"font-size"}) {
        xml += Attribute(name, Coordinate());
    }
    for (const wchar_t* name : {L"min", L"max", L"width", L"type"}) xml += Attribute(name, Factor());
    for (const wchar_t* name : {L"forecolor", L"backcolor"}) xml += Attribute(name, Integer(INT_MAX));
    xml += Attribute(L"font-angle", Angle());
    xml += Attribute(L"text", Text());
    xml += L"><mode" + Attribute(L"ind", OneIn(6) ? Integer(600) : OneOf({1, 2, 8, 22, 100}));
    xml += Attribute(L"enable", Below(2));
    return PerhapsDamaged(xml + L"/></value>");
}

std::wstring Dice::PerhapsDamaged(std::wstring xml) {
    // The text must not be empty, since Below takes a remainder by its length. Four draws in 24
    // lead to a damaging case and the rest return the text as it came. A cut at 0 leaves an empty
    // document, and erase stops at the end of the text if fewer characters remain than it was told
    // to remove.
    const size_t at = Below(xml.size());
    switch (Below(24)) {
        case 0: return xml.substr(0, at);
        case 1: return xml.erase(at, Below(20));
        case 2:
            return xml.insert(at,
                              OneOf<const wchar_t*>({L"<", L"&", L"'", L"\x01", L"e99", L"-", L"<track/>"}));
        case 3: return L"<!DOCTYPE a [<!ENTITY b 'c'>]>" + xml;
        default: return xml;
    }
}

ComPtr<IUnknown> Dice::Frame() {
    // Members in braces are evaluated from left to right, so width and height take their draws in
    // a fixed order.
    const SIZE size = OneIn(4) ? SIZE{1 + Below(3), 1 + Below(200)} : SIZE{kExtent, kExtent};
    const SIZE aspect = OneIn(3) ? SIZE{Integer(5), Integer(5)} : SIZE{};
    const auto translucent = [](int x, int y) { return Numbered(x, y) * 2654435761U; };
    // The plus turns the lambda into a function pointer, which gives both arms of the conditional
    // one type.
    const auto frame = MakeFrame(size, OneIn(2) ? Numbered : +translucent, aspect);
    // The height and the colour space are changed after the pixels were made and may contradict
    // them. What the setters return is ignored.
    if (OneIn(12)) frame->put_Height(Integer(2 * kExtent));
    if (OneIn(6))
        frame->put_ColorSpace(
            OneOf({PIXELFRAME_CSP_BGR24, PIXELFRAME_CSP_BGRA32 | PIXELFRAME_CSP_BOTTOM_UP, 7L}));
    return frame;
}

// One draw in seven falls through to the default and gives an empty Variant.
Variant Dice::AnyValue() {
    switch (Below(7)) {
        case 0: return Variant(Integer(4));
        case 1: return Variant(Absurd());
        case 2: return Variant(OneIn(2));
        case 3: return Variant(Text());
        case 4: return Variant(ParameterXml());
        case 5: return Variant(Frame().Get());
        default: return {};
    }
}

}  // namespace Testing
