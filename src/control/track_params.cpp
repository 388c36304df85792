// The extra parameters whose value is one XML element, of any name, with a setting for a track.

#include "control/control.h"
#include "tracking/shapes/rectangle_rotatable_fixed_aspect.h"
#include "tracking/shapes/sector.h"
#include "xml/track_xml.h"

using namespace Tracking;
using XmlUtils::CXmlNode;

namespace {

// Only ever one of the manager's tracks, even while there is a current one.
CTrackObjectRectangleRotatableFixedAspect* FixedAspectTrack(const Core::CTrackManagerImp& manager,
                                                            const CXmlNode& node) {
    if (!node) return nullptr;
    return dynamic_cast<CTrackObjectRectangleRotatableFixedAspect*>(manager.GetTrack(node.GetInt(L"track")));
}

}  // namespace

CTrackObject* Scenara5::AddressedTrack(int index) const {
    return currentTrack_ ? currentTrack_.get() : trackManager_.GetTrack(index);
}

CTrackObject* Scenara5::AddressedTrack(const CXmlNode& node) const {
    return node ? AddressedTrack(node.GetInt(L"track")) : nullptr;
}

// The limits are on half the width and half the height, in image units.
void Scenara5::ReadBounding(const CXmlNode& node) {
    IExternalBounding* track = AddressedTrack(node);
    if (!track) return;
    track->SetMinSize(node.GetDouble(L"widthmin"), node.GetDouble(L"heightmin"));
    track->SetMaxSize(node.GetDouble(L"widthmax"), node.GetDouble(L"heightmax"));
    track->EnableMinSize(node.GetFlag(L"enableminbound"));
    track->EnableMaxSize(node.GetFlag(L"enablemaxbound"));
}

// Without a track to address, the template for new tracks stays as it is too.
void Scenara5::ReadSticking(const CXmlNode& node) {
    CTrackObject* track = AddressedTrack(node);
    if (!track) return;
    gridSnapTemplate_ =
        XmlUtils::ReadGridSnap(node, Platform::SaturateToInt(node.GetDouble(L"cellsize")), image_.Size());
    track->SetGridSnap(gridSnapTemplate_);
}

void Scenara5::ReadSectorRatioRange(const CXmlNode& node) {
    constexpr double kDefaultMaximum = 0.95;
    if (auto* sector = dynamic_cast<CTrackObjectSector*>(AddressedTrack(node))) {
        sector->SetRatioRange(
            {node.GetFlag(L"enable"), node.GetDouble(L"min"), node.GetDouble(L"max", kDefaultMaximum)});
    }
}

void Scenara5::ReadNoResize(const CXmlNode& node) {
    if (auto* track = FixedAspectTrack(trackManager_, node)) track->SetNoResize(node.GetInt(L"noresize"));
}

void Scenara5::ReadSizesMode(const CXmlNode& node) {
    if (auto* track = FixedAspectTrack(trackManager_, node)) track->SetSizesMode(node.GetInt(L"sizesmode"));
}
