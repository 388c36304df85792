#pragma once

#include <vector>

#include "format_properties.h"

namespace PixelFrames {

// An image in one plane. Its rows have no gaps between them.
//
// A proxy cannot carry the address of the pixels, so within the process a frame is marshalled as itself. Like
// its buffer, it is for one thread at a time.
class Frame : public FormatProperties<IPixelFrame> {
public:
    Frame();

    void* FindInterface(REFIID id);

    STDMETHODIMP Allocate() override;
    STDMETHODIMP PrepareWrite(LONG plane) override;
    STDMETHODIMP get_Buffer(BYTE** value) override;
    STDMETHODIMP get_BufferSize(LONG* value) override;
    STDMETHODIMP get_Plane(LONG index, BYTE** value) override;

    STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved13() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved14() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved15() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved16() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved17() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved18() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved19() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved20() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved21() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved22() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved23() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved25() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved26() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved27() override { return E_NOTIMPL; }

private:
    std::vector<BYTE> buffer_;
    Platform::ComPtr<IUnknown> marshaler_;  // aggregated
};

}  // namespace PixelFrames
