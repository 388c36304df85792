/*
 * Describes the target of a conversion as a set of COM properties. A caller fills it in and passes
 * it to the converter, which uses the colour space and aspect but takes the size from the source
 * frame.
 */
#pragma once

#include "format_properties.h"

namespace PixelFrames {

// What a converter is to make.
class Format : public FormatProperties<IPixelFrameFormat> {
public:
    void* FindInterface(REFIID id) { return Platform::InterfaceOf<IPixelFrameFormat, IDispatch>(this, id); }

    STDMETHODIMP Reset() override {
        // Replaces the whole struct, so size and aspect return to their defaults too, as in a new
        // object.
        format_ = {PIXELFRAME_CSP_BGRA32};
        return S_OK;
    }

    STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved11() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved13() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved14() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved15() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved16() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved17() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved18() override { return E_NOTIMPL; }
};

}  // namespace PixelFrames
