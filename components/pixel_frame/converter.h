/*
 * Turns frames into 32-bit ones for COM callers. A caller sets the target format once and may then
 * convert several frames; each result is a new frame.
 */
#pragma once

#include <optional>

#include "platform/com/dispatch.h"
#include "platform/pixel_frames.h"

namespace PixelFrames {

// Makes 32-bit frames out of 24-bit and 32-bit ones, in either row order. It does not scale.
class Converter : public Platform::Dispatch<IPixelFrameConverter> {
public:
    void* FindInterface(REFIID id) {
        return Platform::InterfaceOf<IPixelFrameConverter, IDispatch>(this, id);
    }

    STDMETHODIMP SetTargetFormat(IPixelFrameFormat* format) override;
    STDMETHODIMP Convert(IPixelFrame* source, IMediaData** result) override;

    // The interface declares these as well, so they need bodies before the class can be
    // instantiated.
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved9() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved11() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved13() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved14() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved15() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved16() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved17() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved18() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved19() override { return E_NOTIMPL; }

private:
    // Empty until SetTargetFormat succeeds, and Convert answers E_UNEXPECTED until then. It is a
    // copy, so later changes to the caller's format object do not reach it.
    std::optional<Platform::FrameFormat> target_;
};

}  // namespace PixelFrames
