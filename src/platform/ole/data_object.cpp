#include "platform/com/enumerator.h"
#include "platform/ole/ole_control.h"

namespace Platform {
namespace {

// The one format on offer: the picture that a container stores and prints in the control's place.
constexpr FORMATETC kPictureFormat{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};

FORMATETC ExportFormat(const FORMATETC& format) {
    return format;
}

using FormatEnumerator = Enumerator<IEnumFORMATETC, FORMATETC, ExportFormat>;
using UniqueMetafile = Unique<HMETAFILE, DeleteMetaFile>;

}  // namespace

SIZE OleControl::ExtentInPixels() const {
    const WindowDC screen = GetWindowClientDC(nullptr);
    return {MulDiv(extent_.cx, GetDeviceCaps(screen.get(), LOGPIXELSX), kHimetricPerInch),
            MulDiv(extent_.cy, GetDeviceCaps(screen.get(), LOGPIXELSY), kHimetricPerInch)};
}

STDMETHODIMP OleControl::GetData(FORMATETC* format, STGMEDIUM* medium) {
    return Guard([&] {
        Required(medium) = {};
        ThrowIfFailed(QueryGetData(format));

        const SIZE size = ExtentInPixels();
        HDC recorder = CreateMetaFileW(nullptr);
        if (!recorder) throw ComError(E_OUTOFMEMORY);
        SetWindowOrgEx(recorder, 0, 0, nullptr);
        SetWindowExtEx(recorder, size.cx, size.cy, nullptr);
        const HRESULT drawn = Guard([&] { DrawPicture(recorder, {0, 0, size.cx, size.cy}); });
        UniqueMetafile metafile(CloseMetaFile(recorder));
        ThrowIfFailed(drawn);

        HGLOBAL block = metafile ? GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT)) : nullptr;
        if (!block) throw ComError(STG_E_MEDIUMFULL);
        *static_cast<METAFILEPICT*>(GlobalLock(block)) = {MM_ANISOTROPIC, extent_.cx, extent_.cy,
                                                          metafile.release()};
        GlobalUnlock(block);
        medium->tymed = TYMED_MFPICT;
        medium->hMetaFilePict = block;
    });
}

STDMETHODIMP OleControl::QueryGetData(FORMATETC* format) {
    return Guard([&] {
        if (Required(format).cfFormat != kPictureFormat.cfFormat) throw ComError(DV_E_FORMATETC);
        if (!(format->tymed & kPictureFormat.tymed)) throw ComError(DV_E_TYMED);
        RequireContentAspect(format->dwAspect);
    });
}

STDMETHODIMP OleControl::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
    if (direction != DATADIR_GET) return NotOffered(formats);
    return Guard([&] {
        Required(formats) = nullptr;
        HandOut(ComObject<FormatEnumerator>::Create(std::vector{kPictureFormat}), formats);
    });
}

STDMETHODIMP OleControl::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) {
    return Guard([&] {
        Required(cookie) = 0;
        if (!dataSinks_) ThrowIfFailed(CreateDataAdviseHolder(&dataSinks_));
        const auto self = KeepAlive();
        return dataSinks_->Advise(this, &Required(format), flags, &Required(sink), cookie);
    });
}

STDMETHODIMP OleControl::DUnadvise(DWORD cookie) {
    return dataSinks_ ? dataSinks_->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP OleControl::EnumDAdvise(IEnumSTATDATA** sinks) {
    return Guard([&] {
        Required(sinks) = nullptr;
        return dataSinks_ ? dataSinks_->EnumAdvise(sinks) : S_OK;
    });
}

}  // namespace Platform
