#include "frame.h"

#include <climits>

namespace PixelFrames {

Frame::Frame() {
    Platform::ThrowIfFailed(CoCreateFreeThreadedMarshaler(this, &marshaler_));
}

void* Frame::FindInterface(REFIID id) {
    if (id == IID_IMarshal) return Platform::Query<IMarshal>(marshaler_.Get()).Get();
    return Platform::InterfaceOf<IPixelFrame, IMediaData, IDispatch>(this, id);
}

STDMETHODIMP Frame::Allocate() {
    return Platform::Guard([&] {
        const auto [width, height] = format_.size;
        if (width < 0 || height < 0) return E_INVALIDARG;
        // A frame can carry a colour space that this component does not know, at up to four bytes a pixel.
        const unsigned bytesPerPixel = format_.Layout() == PIXELFRAME_CSP_BGR24 ? 3 : 4;
        const std::uint64_t size = std::uint64_t{bytesPerPixel} * width * height;
        if (size > LONG_MAX) return E_OUTOFMEMORY;
        buffer_.assign(static_cast<size_t>(size), 0);
        return S_OK;
    });
}

STDMETHODIMP Frame::PrepareWrite(LONG /*plane*/) {
    return S_OK;  // the buffer is never shared, so it is always writable
}

STDMETHODIMP Frame::get_Buffer(BYTE** value) {
    return get_Plane(0, value);
}

STDMETHODIMP Frame::get_BufferSize(LONG* value) {
    return Platform::Answer(static_cast<LONG>(buffer_.size()), value);
}

STDMETHODIMP Frame::get_Plane(LONG index, BYTE** value) {
    return Platform::Answer(index == 0 && !buffer_.empty() ? buffer_.data() : nullptr, value);
}

}  // namespace PixelFrames
