// The control's side of the view-manager scheme, which hosts switch on with "CustomizeScheme".

#include "control/control.h"
#include "platform/variant_reading.h"
#include "rendering/view/view_params.h"

using namespace ImageRendering;
using namespace Platform;

namespace {

// Whether a bitmap or a window lies behind the device context.
bool HasSurface(HDC dc) {
    BITMAP bitmap{};
    if (GetObjectW(GetCurrentObject(dc, OBJ_BITMAP), sizeof bitmap, &bitmap)) {
        return bitmap.bmWidth != 0 && bitmap.bmHeight != 0;
    }
    RECT client{};
    return GetClientRect(WindowFromDC(dc), &client) && !IsRectEmpty(&client);
}

}  // namespace

void Scenara5::SetCustomizeScheme(bool on) {
    if (on == customizeScheme_) return;
    customizeScheme_ = on;
    // Or the fast window would go on drawing over the default scheme.
    if (!on) viewManager_.SetWindow(nullptr);
    image_.SetRowOrder(on ? CViewManager::kRowOrder : RowOrder::kBottomUp);
    viewManager_.SetImage(image_.Pixels());
}

// Puts the composed frame into the back buffer's device context. False when there is no image to show.
bool Scenara5::RedrawViewManager(RedrawMode mode) {
    viewManager_.SetWindow(Window());
    if (mode != RedrawMode::kOverlaysOnly || !backBuffer_.HoldsRendering(CViewManager::kRowOrder)) {
        if (mode != RedrawMode::kPrint) viewManager_.InvalidateFrame();
        viewManager_.Render(backBuffer_);
    }
    if (!image_.HasImage()) return false;

    // Tracks go by the control's own zoom and centre, so those must follow a fit.
    if (viewManager_.Settings().fitMode && !blockPaint_) {
        viewManager_.FitToWindow();
        viewport_ = viewManager_.Settings().viewport;
    }
    CopyPixelsWithEffects(mode);
    return true;
}

// The default scheme does not print.
void Scenara5::DrawToDC(HDC dc) {
    if (!customizeScheme_ || !dc || !HasSurface(dc)) return;
    if (redrawing_) {
        backBuffer_.Present(dc);
    } else {
        Redraw(RedrawMode::kPrint, dc);
    }
}

void Scenara5::SetViewXml(bool (*read)(CViewManager&, std::wstring_view), const VARIANT& xml) {
    if (read(viewManager_, StringOf(xml))) Invalidate();
}

void Scenara5::SetViewSetting(std::wstring_view name, const VARIANT& value) {
    if (!customizeScheme_) return;
    viewManager_.SetWindow(Window());
    SetViewParam(viewManager_, name, value);
}

Variant Scenara5::GetViewSetting(std::wstring_view name) const {
    return customizeScheme_ ? GetViewParam(viewManager_, name) : Variant();
}
