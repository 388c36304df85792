/*
 * Scales host coordinates to image coordinates and back, each axis by its own ratio, with Convert
 * deciding whether to scale at all.
 */
#include "xml/host_scale.h"

#include "xml/number_text.h"

using Tracking::DoubleRect;
using Tracking::PointXY;

DoubleRect HostScale::ToImage(const DoubleRect& box) const {
    return {ToImageX(box.left), ToImageY(box.top), ToImageX(box.right), ToImageY(box.bottom)};
}

DoubleRect HostScale::ToHost(const DoubleRect& box) const {
    return {ToHostX(box.left), ToHostY(box.top), ToHostX(box.right), ToHostY(box.bottom)};
}

std::vector<PointXY> HostScale::ParsePointList(std::wstring_view text) const {
    const std::vector<double> numbers = XmlUtils::ParseNumberList(text);
    std::vector<PointXY> points;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        points.push_back(ToImage(PointXY{numbers[i], numbers[i + 1]}));
    }
    return points;
}

double HostScale::Convert(double value, LONG from, LONG to) const {
    // From 720 to 768, 360 becomes 384. Without an aspect, or with either extent zero, the value
    // passes unchanged, which also rules out dividing by zero.
    return HasAspect() && from != 0 && to != 0 ? value * to / from : value;
}
