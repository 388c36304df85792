#include "xml/host_scale.h"

using Tracking::DoubleRect;

DoubleRect HostScale::ToImage(const DoubleRect& box) const {
    return {ToImageX(box.left), ToImageY(box.top), ToImageX(box.right), ToImageY(box.bottom)};
}

DoubleRect HostScale::ToHost(const DoubleRect& box) const {
    return {ToHostX(box.left), ToHostY(box.top), ToHostX(box.right), ToHostY(box.bottom)};
}

double HostScale::Convert(double value, LONG from, LONG to) const {
    return HasAspect() && from != 0 && to != 0 ? value * to / from : value;
}
