#pragma once

#include <windows.h>

#include <scenara5.h>

#include <optional>
#include <string_view>

#include "control/mouse_buttons.h"
#include "core/track_manager.h"
#include "platform/com/dispatch.h"
#include "platform/gdi_plus.h"
#include "platform/ole/ole_control.h"
#include "rendering/appearance.h"
#include "rendering/back_buffer.h"
#include "rendering/frame_copy.h"
#include "rendering/image_store.h"
#include "rendering/text_effects.h"
#include "rendering/tracking_image.h"
#include "rendering/view/view_manager.h"
#include "rendering/viewport.h"
#include "tracking/text/text_rotatable.h"

// The control. It is a front desk: each member checks, converts and hands on. A member that cannot act, for
// want of an image or a window, answers S_OK and does nothing.
class Scenara5 : public Platform::Dispatch<IScenara5>,
                 public Platform::OleControl,
                 public ISupportErrorInfo,
                 private Messages::CMessageReceiver {
public:
    // control.cpp
    Scenara5();
    void* FindInterface(REFIID id);
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID id) override;

    // image_members.cpp
    STDMETHODIMP SetMediaData(IUnknown* media) override;
    STDMETHODIMP SetMask(SAFEARRAY** image) override;
    STDMETHODIMP GetScreen(SAFEARRAY** image, VARIANT_BOOL* success) override;

    // view_members.cpp
    STDMETHODIMP ZoomIn() override;
    STDMETHODIMP ZoomOut() override;
    STDMETHODIMP ZoomToFit() override;
    STDMETHODIMP ShrinkToFit() override;
    STDMETHODIMP TransformCoordToBitmap(double* x, double* y) override;
    STDMETHODIMP TransformCoordToControl(double* x, double* y) override;
    STDMETHODIMP get_viewCenterX(double* value) override { return Get(viewport_.center.x, value); }
    STDMETHODIMP put_viewCenterX(double value) override;
    STDMETHODIMP get_viewCenterY(double* value) override { return Get(viewport_.center.y, value); }
    STDMETHODIMP put_viewCenterY(double value) override;
    STDMETHODIMP get_viewZoom(double* value) override { return Get(viewport_.zoom, value); }
    STDMETHODIMP put_viewZoom(double value) override;
    STDMETHODIMP get_viewAspect(double* value) override { return Get(aspect_, value); }
    STDMETHODIMP put_viewAspect(double value) override { return Put(aspect_, value); }

    // format_members.cpp
    STDMETHODIMP Refresh() override;
    STDMETHODIMP get_AutoRefresh(VARIANT_BOOL* value) override { return Get(autoRefresh_, value); }
    STDMETHODIMP put_AutoRefresh(VARIANT_BOOL value) override {
        return Put(autoRefresh_, value == VARIANT_TRUE);
    }
    STDMETHODIMP get_InterpolationMode(LONG* value) override { return Get(look_.interpolation, value); }
    STDMETHODIMP put_InterpolationMode(LONG value) override;
    STDMETHODIMP get_formatShowBorder(VARIANT_BOOL* value) override { return Get(look_.showBorder, value); }
    STDMETHODIMP put_formatShowBorder(VARIANT_BOOL value) override {
        return Put(look_.showBorder, value == VARIANT_TRUE);
    }
    STDMETHODIMP get_formatWindowStyle(LONG* value) override { return Get(look_.windowStyle, value); }
    STDMETHODIMP put_formatWindowStyle(LONG value) override { return Put(look_.windowStyle, value); }
    STDMETHODIMP get_formatMousePointer(LONG* value) override { return Get(mousePointer_, value); }
    STDMETHODIMP put_formatMousePointer(LONG value) override;
    STDMETHODIMP get_formatMaskStyle(LONG* value) override { return Get(look_.maskStyle, value); }
    STDMETHODIMP put_formatMaskStyle(LONG value) override { return Put(look_.maskStyle, value); }
    STDMETHODIMP get_formatMaskColor(OLE_COLOR* value) override { return Get(look_.maskColor, value); }
    STDMETHODIMP put_formatMaskColor(OLE_COLOR value) override { return Put(look_.maskColor, value); }
    STDMETHODIMP get_formatBackStyle(LONG* value) override { return Get(look_.backStyle, value); }
    STDMETHODIMP put_formatBackStyle(LONG value) override { return Put(look_.backStyle, value); }
    STDMETHODIMP get_formatBackColor1(OLE_COLOR* value) override { return Get(look_.backColor1, value); }
    STDMETHODIMP put_formatBackColor1(OLE_COLOR value) override;
    STDMETHODIMP get_formatBackColor2(OLE_COLOR* value) override { return Get(look_.backColor2, value); }
    STDMETHODIMP put_formatBackColor2(OLE_COLOR value) override { return Put(look_.backColor2, value); }
    STDMETHODIMP get_trackColorScheme(LONG* value) override { return Get(colorScheme_, value); }
    STDMETHODIMP put_trackColorScheme(LONG value) override;

    // track_members.cpp
    STDMETHODIMP BeginTracks(BSTR xml) override;
    STDMETHODIMP EndTrack() override;
    STDMETHODIMP MoveTrack(double dX, double dY) override;
    STDMETHODIMP get_trackType(LONG* value) override;
    STDMETHODIMP get_Serialize(BSTR* value) override;
    STDMETHODIMP put_Serialize(BSTR value) override { return BeginTracks(value); }
    STDMETHODIMP get_Settings(BSTR* value) override;
    STDMETHODIMP put_Settings(BSTR value) override;
    STDMETHODIMP Command(BSTR commandXml, VARIANT* answer) override;

    // shape_creation.cpp, text_creation.cpp
    STDMETHODIMP BeginTrackPoint(double x, double y) override;
    STDMETHODIMP BeginTrackLine(double x1, double y1, double x2, double y2) override;
    STDMETHODIMP BeginTrackEllipse(double left, double top, double right, double bottom) override;
    STDMETHODIMP BeginTrackRectangle(double left, double top, double right, double bottom) override;
    STDMETHODIMP BeginTrackRectangleFixedSize(double left, double top, double width, double height) override;
    STDMETHODIMP BeginTrackRectangleFixedAspect(double left, double top, double width,
                                                double height) override;
    STDMETHODIMP BeginTrackPolyline(SAFEARRAY** points) override;
    STDMETHODIMP BeginTrackPolygon(SAFEARRAY** points) override;
    STDMETHODIMP BeginTrackPie(double left, double top, double right, double bottom, double startAngle,
                               double sweepAngle) override;
    STDMETHODIMP BeginTrackSector(double left, double top, double right, double bottom, double startAngle,
                                  double sweepAngle, double ratio) override;
    STDMETHODIMP BeginTrackSimpleSector(double centerX, double centerY, double radius1, double radius2,
                                        double startAngle, double sweepAngle) override;
    STDMETHODIMP BeginTrackSimplePie(double centerX, double centerY, double radius1, double startAngle,
                                     double sweepAngle) override;
    STDMETHODIMP BeginTrackEllipseInRectangle(double left, double top, double right, double bottom) override;
    STDMETHODIMP BeginTrackCircle(double centerX, double centerY, double radius) override;
    STDMETHODIMP BeginTrackRectangleRotatable(double left, double top, double right, double bottom,
                                              double angle, double stickAngle) override;
    STDMETHODIMP BeginTrackRectangleRotatableFixedAspect(double left, double top, double right, double bottom,
                                                         double angle, double stickAngle) override;
    STDMETHODIMP BeginTrackTextRotatable(double left, double top, double right, double bottom, double angle,
                                         double stickAngle, BSTR inText, BSTR fontName, LONG fontSize,
                                         LONG fontType, LONG fontColor) override;
    STDMETHODIMP BeginTrackText(double left, double top, double right, double bottom, BSTR inText,
                                BSTR fontName, LONG fontSize, LONG fontType, LONG fontColor) override;
    STDMETHODIMP BeginTrackTrajectoryPolyline(SAFEARRAY** points) override;

    // set_add_param.cpp, get_add_param.cpp
    STDMETHODIMP SetAddParam(BSTR name, VARIANT value) override;
    STDMETHODIMP GetAddParam(BSTR name, VARIANT* value) override;

private:
    enum class RedrawMode {
        kNormal,
        kOverlaysOnly,  // over the image as it was last rendered
        kForced,        // even while AutoRefresh is off
        kPrint,         // likewise, but only of what has changed, and without effects
    };

    // Whatever can raise an event runs inside one of these, because a handler may do anything: the control
    // stays alive for as long as the scope, and ended tracks until the outermost scope is left.
    class CallScope {
    public:
        explicit CallScope(Scenara5& control);
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;
        ~CallScope();

    private:
        Platform::ComPtr<IUnknown> keepAlive_;
        Scenara5& control_;
        bool nested_;
    };

    template <typename Body>
    HRESULT Call(Body&& body) noexcept {
        return Platform::Guard([&] {
            const CallScope scope(*this);
            return body();
        });
    }

    template <typename T>
    static HRESULT Get(T field, T* value) {
        return Platform::Answer(field, value);
    }

    static HRESULT Get(bool field, VARIANT_BOOL* value) {
        return Get(field ? VARIANT_TRUE : VARIANT_FALSE, value);
    }

    template <typename T>
    HRESULT Put(T& field, T value) {
        field = value;
        return Call([&] { Redraw(RedrawMode::kNormal); });
    }

    // Makes what `create` answers the current track, unless that is null.
    template <typename Create>
    HRESULT BeginTrack(Create&& create) {
        return Call([&] {
            if (IsReady()) SetCurrentTrack(create());
        });
    }

    // control.cpp
    bool IsReady() const { return image_.HasImage() && Window(); }
    HostScale Scale() const { return {aspect_, hostSize_, image_.Size()}; }
    SIZE WindowSize() const;
    Tracking::DoubleRect GetViewImageRect() const { return viewport_.ImageRect(WindowSize()); }
    Tracking::ViewMapping TrackMapping() const;

    // image_members.cpp
    void LoadPixelFrame(IUnknown* media);
    void FreeImage();
    Platform::ComPtr<IPixelFrame> GetScreenImage() const;

    // view_members.cpp
    void SetZoom(double zoom);
    void FitImage(double maxZoom);

    // track_members.cpp
    void SetCurrentTrack(Tracking::TrackPtr track);
    void FinishCurrentTrack();
    void OnTrackMessage(const Messages::TrackMessage& message) override;
    void ReportManagedTrack(const Messages::TrackMessage& message);

    // window_input.cpp
    std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMessage(UINT message);
    bool OnSetCursor();
    bool IsEditingText() const;
    POINT CursorInClient() const;
    MouseState GetMouseState();

    // redraw.cpp
    void OnPaint();
    void Redraw(RedrawMode mode, HDC dc = nullptr);
    bool DrawImageLayer(RedrawMode mode);
    void DrawTracks(HDC dc);
    void Invalidate() const;
    void DrawPicture(HDC dc, const RECT& bounds) override;

    // view_scheme.cpp
    void SetCustomizeScheme(bool on);
    bool RedrawViewManager(RedrawMode mode);
    void DrawToDC(HDC dc);
    void SetViewXml(bool (*read)(ImageRendering::CViewManager&, std::wstring_view), const VARIANT& xml);
    void SetViewSetting(std::wstring_view name, const VARIANT& value);
    Platform::Variant GetViewSetting(std::wstring_view name) const;

    // effects.cpp
    void CopyPixelsWithEffects(RedrawMode mode);
    std::optional<Tracking::TurnedBox> TrackingImagePlace() const;
    const Tracking::CTrackObjectTextRotatable* EffectTrack() const;
    void DrawTextEffects(IPixelFrame& frame);

    // track_params.cpp
    // The current track or, without one, the manager's at the index or at the element's "track".
    Tracking::CTrackObject* AddressedTrack(int index = 0) const;
    Tracking::CTrackObject* AddressedTrack(const XmlUtils::CXmlNode& node) const;
    void ReadBounding(const XmlUtils::CXmlNode& node);
    void ReadSticking(const XmlUtils::CXmlNode& node);
    void ReadSectorRatioRange(const XmlUtils::CXmlNode& node);
    void ReadNoResize(const XmlUtils::CXmlNode& node);
    void ReadSizesMode(const XmlUtils::CXmlNode& node);

    // First, so that GDI+ outlasts every member that holds objects of it.
    Platform::CGdiPlusInit gdiPlus_;

    ImageRendering::ImageStore image_;
    SIZE hostSize_{};     // of the last frame, before it was resampled
    double aspect_ = -1;  // its display aspect; -1 when it has none
    ImageRendering::Viewport viewport_;
    ImageRendering::Appearance look_;

    // It is told of the image, zoom, centre and background in either scheme, but draws only in its own.
    ImageRendering::CViewManager viewManager_;
    bool customizeScheme_ = false;

    ImageRendering::CBackBuffer backBuffer_;
    bool autoRefresh_ = true;
    bool blockPaint_ = false;
    bool redrawing_ = false;
    std::optional<RedrawMode> owedRedraw_;  // asked for during another one; the next WM_PAINT makes up for it

    ImageRendering::CTrackingImage trackingImage_;
    ImageRendering::CTextEffectRenderer textEffect_;
    ImageRendering::CTextOverlayRenderer textOverlay_;
    ImageRendering::CFrameCopy cleanFrame_;

    // The current track, when there is one, is drawn and addressed instead of the manager's.
    Tracking::RetiredTracks retiredTracks_;
    Core::CTrackManagerImp trackManager_{retiredTracks_};
    Tracking::TrackPtr currentTrack_;
    const Tracking::CTrackObject* finishingTrack_ = nullptr;
    Tracking::CTrackPainter painter_;
    LONG colorScheme_ = 0;
    Tracking::CTrackGridSnap gridSnapTemplate_;
    bool enableDrawText_ = true;
    bool resizeShapeToFitText_ = false;

    LONG mousePointer_ = 0;
    MouseButtons mouseButtons_;
    bool inCall_ = false;
};
