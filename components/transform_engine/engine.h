/*
 * Declares the COM object that keeps a loaded text and a source frame between calls and draws the
 * one into the other.
 */
#pragma once

#include <windows.h>

#include <transform_engine.h>

#include <optional>

#include "platform/com/dispatch.h"
#include "platform/pixel_frames.h"
#include "text_transform.h"

namespace Transforms {

// Draws one plain text into one frame, whatever number that source is given.
class Engine : public Platform::Dispatch<ITransformEngine> {
public:
    void* FindInterface(REFIID id) { return Platform::InterfaceOf<ITransformEngine, IDispatch>(this, id); }

    STDMETHODIMP Load(BSTR transformXml, VARIANT_BOOL* loaded) override;
    STDMETHODIMP SetSource(LONG number, VARIANT frame) override;
    STDMETHODIMP Run(VARIANT_BOOL* done) override;
    STDMETHODIMP GetResult(LONG index, VARIANT* frame) override;

    STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() override { return E_NOTIMPL; }

private:
    // Run draws through GDI+, which has to stay started for as long as the engine may be used.
    Platform::CGdiPlusInit gdiPlus_;
    std::optional<TextTransform> transform_;
    // Both source and result: Run draws in place, so the caller's own frame changes.
    Platform::ComPtr<IPixelFrame> frame_;
};

}  // namespace Transforms
