/*
 * Writes painters as a settings text and reads them back. The writer puts either the shared
 * painter or the per-track ones straight under the root, and wraps the layers of a painter in a
 * set. The reader has to tell these forms apart, which it does by the number of painter elements
 * and by whether a lone one holds a set. New values are built aside and assigned last, so that a
 * throw while reading leaves the caller's painters alone.
 */
#include "xml/settings_xml.h"

#include "xml/number_text.h"
#include "xml/xml_node.h"
#include "xml/xml_writer.h"

namespace XmlUtils {
namespace {

using Tracking::CTrackPainter;
using Tracking::PainterStyle;

// The attribute names must match those in ReadStyle: color1 carries the pen colour and color2 the
// brush colour.
void WriteStyle(CXmlWriter& writer, std::wstring_view name, const PainterStyle& style) {
    writer.WriteNodeBegin(name);
    writer.WriteNodeBegin(L"pen");
    writer.WriteAttribute(L"width", FormatInt(style.width));
    writer.WriteAttribute(L"style", FormatInt(style.penStyle));
    writer.WriteAttribute(L"color1", FormatInt(style.penColor));
    writer.WriteAttribute(L"color2", FormatInt(style.brushColor));
    writer.WriteAttribute(L"type", FormatInt(style.type));
    writer.WriteNodeEnd();
    writer.WriteNodeEnd();
}

void WritePainterXml(CXmlWriter& writer, const CTrackPainter& painter) {
    writer.WriteNodeBegin(L"painter");
    WriteStyle(writer, L"lines", painter.lines);
    WriteStyle(writer, L"points", painter.points);
    writer.WriteNodeEnd();
}

// A painter with layers travels without its own styles.
void WritePainterSetXml(CXmlWriter& writer, const CTrackPainter& painter) {
    writer.WriteNodeBegin(L"painter");
    writer.WriteNodeBegin(L"set");
    // Just one level is written: a layer's own layers would be left out.
    for (const auto& layer : painter.layers) WritePainterXml(writer, *layer);
    writer.WriteNodeEnd();
    writer.WriteNodeEnd();
}

// There are two different fallbacks. Without a pen the current style stays whole, but a pen that
// lacks an attribute takes the default for it, not the current value. A pen with nothing but a
// width therefore resets the colours.
PainterStyle ReadStyle(const CXmlNode& element, const PainterStyle& current, const PainterStyle& defaults) {
    const CXmlNode pen = element.GetChild(L"pen");
    if (!pen) return current;
    return {pen.GetInt(L"width", defaults.width), pen.GetInt(L"style", defaults.penStyle),
            pen.GetColor(L"color1", defaults.penColor), pen.GetColor(L"color2", defaults.brushColor),
            pen.GetInt(L"type", defaults.type)};
}

void ReadPainterXml(const CXmlNode& element, CTrackPainter& painter) {
    const CTrackPainter defaults;
    // Held back until the points have been read too, so a throw from either read leaves the
    // painter as it was.
    const PainterStyle lines = ReadStyle(element.GetChild(L"lines"), painter.lines, defaults.lines);
    painter.points = ReadStyle(element.GetChild(L"points"), painter.points, defaults.points);
    painter.lines = lines;
}

// Whether the painter has layers afterwards.
bool ReadPainterSetXml(const CXmlNode& set, CTrackPainter& painter) {
    for (const CXmlNode& element : set.GetNodes(L"painter")) {
        // Each layer starts as a default painter, so styles missing from its element are the
        // defaults.
        ReadPainterXml(element, *painter.layers.emplace_back(std::make_unique<CTrackPainter>()));
    }
    return !painter.layers.empty();
}

PainterList ReadPerTrackPainters(const std::vector<CXmlNode>& elements) {
    PainterList painters;
    for (const CXmlNode& element : elements) {
        auto painter = std::make_unique<CTrackPainter>();
        if (const CXmlNode set = element.GetChild(L"set")) {
            // A set without painters is skipped and leaves no gap, so the painters after it move
            // up one place.
            if (!ReadPainterSetXml(set, *painter)) continue;
        } else {
            ReadPainterXml(element, *painter);
        }
        painters.push_back(std::move(painter));
    }
    return painters;
}

}  // namespace

std::wstring WriteSettingsXml(const CTrackPainter& shared, const PainterList& perTrack) {
    CXmlWriter writer;
    writer.WriteNodeBegin(L"settings");
    // The shared painter is written only when no track has its own.
    if (perTrack.empty()) WritePainterXml(writer, shared);
    for (const auto& painter : perTrack) {
        if (painter->layers.empty()) {
            WritePainterXml(writer, *painter);
        } else {
            WritePainterSetXml(writer, *painter);
        }
    }
    writer.WriteNodeEnd();
    return writer.GetString();
}

void ReadSettingsXml(std::wstring_view text, CTrackPainter& shared, PainterList& perTrack) {
    const CXmlNode root = CXmlNode::FromXmlInAnyCase(text);
    // Hosts wrap per-track painters in <painters>; the writer puts them straight into the root.
    const std::vector<CXmlNode> direct = root.GetNodes(L"painter");
    if (direct.empty()) {
        // If there is no wrapped painter either, the list ends up empty and the shared painter is
        // untouched.
        perTrack = ReadPerTrackPainters(root.GetChild(L"painters").GetNodes(L"painter"));
    } else if (direct.size() > 1 || direct.front().GetChild(L"set")) {
        // Two or more painters, or one with a set, are per-track. A single plain one is the shared
        // painter.
        perTrack = ReadPerTrackPainters(direct);
    } else {
        // The step that can throw comes first; clearing the list cannot, so either both change or
        // neither does.
        ReadPainterXml(direct.front(), shared);
        perTrack.clear();
    }
}

}  // namespace XmlUtils
