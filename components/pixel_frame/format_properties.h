/*
 * Implements shared COM properties once over a single FrameFormat, which derived classes use
 * directly. It is a template because the two interfaces each declare the properties for
 * themselves.
 */
#pragma once

#include "platform/com/dispatch.h"
#include "platform/pixel_frames.h"

namespace PixelFrames {

// The five properties that a frame and a format have in common.
template <typename Interface>
class FormatProperties : public Platform::Dispatch<Interface> {
public:
    STDMETHODIMP get_ColorSpace(LONG* value) override { return Platform::Answer(format_.colorSpace, value); }
    STDMETHODIMP put_ColorSpace(LONG value) override { return Put(format_.colorSpace, value); }
    STDMETHODIMP get_Width(LONG* value) override { return Platform::Answer(format_.size.cx, value); }
    STDMETHODIMP put_Width(LONG value) override { return Put(format_.size.cx, value); }
    STDMETHODIMP get_Height(LONG* value) override { return Platform::Answer(format_.size.cy, value); }
    STDMETHODIMP put_Height(LONG value) override { return Put(format_.size.cy, value); }
    STDMETHODIMP get_AspectX(LONG* value) override { return Platform::Answer(format_.aspect.cx, value); }
    STDMETHODIMP put_AspectX(LONG value) override { return Put(format_.aspect.cx, value); }
    STDMETHODIMP get_AspectY(LONG* value) override { return Platform::Answer(format_.aspect.cy, value); }
    STDMETHODIMP put_AspectY(LONG value) override { return Put(format_.aspect.cy, value); }

protected:
    // Stores the value unchecked. Bad values surface at their use: Frame::Allocate refuses a
    // negative size, and the converter a layout it does not know.
    static HRESULT Put(LONG& field, LONG value) {
        field = value;
        return S_OK;
    }

    // In a frame this describes the buffer but does not resize it: a new size reaches the buffer
    // with the next Allocate.
    Platform::FrameFormat format_{PIXELFRAME_CSP_BGRA32};
};

}  // namespace PixelFrames
