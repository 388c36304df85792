/*
 * Keeps COM objects in a map under numbers that the caller chooses, which may be sparse or
 * negative.
 */
#pragma once

#include <map>

#include "platform/com/dispatch.h"
#include "platform/pixel_frames.h"

namespace PixelFrames {

// Objects by index. The control looks for a tracking image at index 2.
class Container : public Platform::Dispatch<IPixelFrameContainer> {
public:
    void* FindInterface(REFIID id) {
        return Platform::InterfaceOf<IPixelFrameContainer, IDispatch>(this, id);
    }

    STDMETHODIMP SetItem(LONG index, IUnknown* item) override {
        // A second item at an index replaces the first.
        return Platform::Guard([&] { items_[index] = Platform::ComPtr<IUnknown>(item); });
    }

    STDMETHODIMP GetItem(LONG index, IUnknown** item) override {
        return Platform::Guard([&] {
            // Uses find because operator[] would add an empty entry for an unknown index. Such an
            // index yields null, as does an item stored as null.
            const auto found = items_.find(index);
            Platform::HandOut(found == items_.end() ? nullptr : found->second, item);
        });
    }

private:
    std::map<LONG, Platform::ComPtr<IUnknown>> items_;
};

}  // namespace PixelFrames
