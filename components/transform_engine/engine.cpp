/*
 * Runs a transform in steps: Load parses the text, SetSource takes a frame, Run draws into that
 * very frame, and GetResult hands it back.
 */
#include "engine.h"

#include "platform/variant_reading.h"
#include "text_drawing.h"

using namespace Platform;

namespace Transforms {

STDMETHODIMP Engine::Load(BSTR transformXml, VARIANT_BOOL* loaded) {
    return Guard([&] {
        Required(loaded) = VARIANT_FALSE;
        // Text that yields no transform clears the earlier one, so a later Run draws nothing.
        transform_ = ReadTextTransform(TextOf(transformXml));
        if (transform_) *loaded = VARIANT_TRUE;
    });
}

STDMETHODIMP Engine::SetSource(LONG /*number*/, VARIANT frame) {
    return Guard([&] {
        frame_ = Query<IPixelFrame>(ObjectOf(frame).Get());
        return frame_ ? S_OK : E_INVALIDARG;
    });
}

STDMETHODIMP Engine::Run(VARIANT_BOOL* done) {
    return Guard([&] {
        Required(done) = VARIANT_FALSE;
        if (transform_ && frame_ && DrawTextInto(*frame_.Get(), *transform_)) *done = VARIANT_TRUE;
    });
}

STDMETHODIMP Engine::GetResult(LONG index, VARIANT* frame) {
    return Guard([&] {
        // Emptied first, so the caller has a valid variant even when the index is refused.
        VariantInit(&Required(frame));
        if (index != 0) throw ComError(E_INVALIDARG);
        *frame = Variant(frame_.Get()).Detach();
    });
}

}  // namespace Transforms
