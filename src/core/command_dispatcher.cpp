#include "core/command_dispatcher.h"

#include <algorithm>
#include <variant>

#include "core/bezier_commands.h"
#include "platform/com_values.h"

namespace Core {
namespace {

using XmlUtils::CXmlNode;

using Setter = bool (*)(const CXmlNode&, Curve*);
using CurveGetter = CommandAnswer (*)(const CXmlNode&, const Curve&);
using StatelessGetter = CommandAnswer (*)(const CXmlNode&);

struct NamedCommand {
    std::wstring_view name;
    std::variant<Setter, CurveGetter, StatelessGetter> handler;
};

constexpr NamedCommand BezierCommandNames[] = {
    {L"setcubicbezierinnerfactor", SetCubicBezierInnerFactor},
    {L"getcubicbezierboundtrack", GetCubicBezierBoundTrack},
    {L"getcubicbeziervalue", GetCubicBezierValue},
    {L"getnewbeziernode", GetNewBezierNode},
    {L"setcubicbeziermouseeditmode", SetCubicBezierMouseEditMode},
    {L"getcubicbezierintersect", GetCubicBezierIntersect},
    {L"cubicbeziergetvalue", CubicBezierGetValue},
    {L"cubicbeziergetdimensions", CubicBezierGetDimensions},
    {L"cubicbeziergetsplit", CubicBezierGetSplit},
};

// Gives each kind of handler what it needs.
struct CommandRunner {
    const CXmlNode& command;
    const Tracking::TrackList& tracks;
    VARIANT& answer;

    bool operator()(Setter set) const { return !tracks.empty() && set(command, AddressedCurve()); }

    bool operator()(CurveGetter get) const {
        const Curve* curve = tracks.empty() ? nullptr : AddressedCurve();
        return Reply(curve ? get(command, *curve) : std::nullopt);
    }

    bool operator()(StatelessGetter get) const { return Reply(get(command)); }

    // Null for a track of another kind.
    Curve* AddressedCurve() const { return dynamic_cast<Curve*>(tracks.at(command.GetInt(L"track")).get()); }

    bool Reply(const CommandAnswer& text) const {
        answer = Platform::Variant(text.value_or(std::wstring())).Detach();
        return text.has_value();
    }
};

}  // namespace

bool ExecuteBezierCommand(std::wstring_view text, VARIANT& answer, const Tracking::TrackList& tracks) {
    const CXmlNode command = CXmlNode::FromXml(text);
    const std::wstring name = command.GetAttribute(L"name");
    const auto* found = std::ranges::find(BezierCommandNames, name, &NamedCommand::name);
    return found != std::end(BezierCommandNames) &&
           std::visit(CommandRunner{command, tracks, answer}, found->handler);
}

}  // namespace Core
