#include "rendering/view/bilinear_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "rendering/bilinear.h"
#include "rendering/pixel_bitmap.h"
#include "tracking/drawing.h"

namespace ImageRendering {
namespace {

// Pixels from `first` up to `end`, along one axis.
struct Run {
    int first;
    int end;

    static Run Within(double first, double end, int size) {
        const int start = std::clamp(Platform::SaturateToInt(first), 0, size);
        return {start, std::clamp(Platform::SaturateToInt(end), start, size)};
    }

    bool IsEmpty() const { return first == end; }
};

// One axis of a stretched image: a run of window pixels, and the image pixels that fill it.
struct Stretch {
    float start;
    float length;
    float sourceStart;
    float sourceLength;
    int imageLength;

    // The filter fades the image's outermost pixels, so the image is drawn a little larger than it is.
    static Stretch WithinDrawingLimit(double origin, int imageLength, double zoom) {
        const double start = origin - 1;
        const double length = imageLength * zoom + zoom + 0.5;
        const double first = std::max<double>(start, -Tracking::kDrawingLimit);
        const double kept = std::min<double>(start + length, Tracking::kDrawingLimit) - first;
        return {static_cast<float>(first), static_cast<float>(kept),
                static_cast<float>((first - start) / length * imageLength),
                static_cast<float>(kept / length * imageLength), imageLength};
    }

    double ToSource(double pixel) const { return sourceStart + (pixel - start) * sourceLength / length; }
    double ToWindow(double source) const { return start + (source - sourceStart) * length / sourceLength; }

    // The window pixels that lie between two of the image's, with one to spare for GDI+'s rounding.
    Run Inside(int frameLength) const {
        return Run::Within(std::ceil(start) + 1, ToWindow(imageLength - 1) - 1, frameLength);
    }

    // The image pixels that the filter can reach from the run.
    Run SourceOf(Run run) const {
        return Run::Within(ToSource(run.first - 1) - 1, ToSource(run.end) + 3, imageLength);
    }

    std::vector<Tap> TapsOf(Run run) const {
        std::vector<Tap> taps;
        taps.reserve(run.end - run.first);
        for (int pixel = run.first; pixel < run.end; ++pixel)
            taps.push_back(Tap::At(ToSource(pixel), imageLength - 1));
        return taps;
    }
};

}  // namespace

void DrawBilinear(ConstPixelView image, const ViewLayout& layout, const Backdrop& backdrop, PixelView frame) {
    const auto x = Stretch::WithinDrawingLimit(layout.imageRect.left, image.width, layout.zoom);
    const auto y = Stretch::WithinDrawingLimit(layout.imageRect.top, image.height, layout.zoom);
    if (!std::isnormal(x.sourceLength) || !std::isnormal(y.sourceLength)) return backdrop.Paint(frame);

    // GDI+ takes time by the size of both bitmaps, so it gets no more of either than the part needs.
    const auto drawWithGdiPlus = [&](Run columns, Run rows) {
        for (int row = rows.first; row < rows.end; ++row)
            backdrop.Paint(frame.RowFromTop(row), row, columns.first, columns.end);
        const Run sourceColumns = x.SourceOf(columns);
        const Run sourceRows = y.SourceOf(rows);
        if (std::ranges::any_of(std::array{columns, rows, sourceColumns, sourceRows}, &Run::IsEmpty)) return;

        Gdiplus::Bitmap source =
            BitmapOver(image, {sourceColumns.first, sourceRows.first, sourceColumns.end, sourceRows.end});
        Gdiplus::Bitmap target = BitmapOver(frame, {columns.first, rows.first, columns.end, rows.end});
        Gdiplus::Graphics graphics(&target);
        graphics.SetCompositingQuality(Gdiplus::CompositingQualityHighSpeed);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeBilinear);
        // By its corners, so that the far edges are added up before they are shifted, and round alike in any
        // part.
        const auto corner = [&](float atX, float atY) {
            return Gdiplus::PointF(atX - columns.first, atY - rows.first);
        };
        const Gdiplus::PointF corners[] = {corner(x.start, y.start), corner(x.start + x.length, y.start),
                                           corner(x.start, y.start + y.length)};
        graphics.DrawImage(&source, corners, std::ssize(corners), x.sourceStart - sourceColumns.first,
                           y.sourceStart - sourceRows.first, x.sourceLength, y.sourceLength,
                           Gdiplus::UnitPixel);
    };

    const Run allColumns{0, frame.width};
    const Run allRows{0, frame.height};
    const Run columns = x.Inside(frame.width);
    const Run rows = y.Inside(frame.height);
    if (!StretchBilinear(image, x.TapsOf(columns), y.TapsOf(rows), frame, {columns.first, rows.first})) {
        return drawWithGdiPlus(allColumns, allRows);
    }

    // The rim. The image begins abruptly, at a pixel that GDI+'s rounding picks, so the two parts that hold
    // its beginning come last: they share the frame's origin, and round as the whole would.
    drawWithGdiPlus({columns.end, frame.width}, allRows);
    drawWithGdiPlus(allColumns, {rows.end, frame.height});
    drawWithGdiPlus({0, columns.first}, allRows);
    drawWithGdiPlus(allColumns, {0, rows.first});
}

}  // namespace ImageRendering
