/*
 * Drives the registered pixel frame, format and converter objects by vtable position alone. A
 * source frame is described, prepared and filled, a target format is set up, and the converter
 * makes a new frame from the two, whose values and pixels are read back.
 */
#include <gtest/gtest.h>

#include "platform/pixel_frames.h"

using namespace Platform;

namespace {

// Calls as a host does that knows nothing but the vtable position.
template <typename... Arguments>
HRESULT CallAt(const ComPtr<IDispatch>& object, int position, Arguments... arguments) {
    using Method = HRESULT(STDMETHODCALLTYPE*)(IDispatch*, Arguments...);
    // A COM object starts with a pointer to its method table. Nothing checks the argument types,
    // so they must fit the method at that position.
    return (*reinterpret_cast<Method**>(object.Get()))[position](object.Get(), arguments...);
}

TEST(PixelFrameComponent, ConvertsAFrameWhenCalledByPosition) {
    const auto frame = CreateObject<IDispatch>(L"Orbelle5.PixelFrame");
    const auto format = CreateObject<IDispatch>(L"Orbelle5.PixelFrameFormat");
    const auto converter = CreateObject<IDispatch>(L"Orbelle5.PixelFrameConverter");
    for (const auto& [position, value] : {std::pair{29, PIXELFRAME_CSP_BGR24}, {32, 1}, {34, 2}})
        CallAt(frame, position, value);
    ASSERT_EQ(CallAt(frame, 30), S_OK);
    ASSERT_EQ(CallAt(frame, 9, -1), S_OK);
    BYTE* pixels = nullptr;
    CallAt(frame, 10, &pixels);
    std::ranges::copy(std::array<BYTE, 6>{1, 2, 3, 4, 5, 6}, pixels);

    constexpr LONG kBottomUp = PIXELFRAME_CSP_BGRA32 | PIXELFRAME_CSP_BOTTOM_UP;
    ASSERT_EQ(CallAt(format, 9), S_OK);
    for (const auto& [position, value] : {std::pair{20, 1L}, {22, 2}, {24, kBottomUp}, {26, 16}, {28, 9}})
        CallAt(format, position, value);
    ASSERT_EQ(CallAt(converter, 7, format.Get()), S_OK);
    ComPtr<IDispatch> result;
    ASSERT_EQ(CallAt(converter, 20, frame.Get(), result.GetAddressOf()), S_OK);

    for (const auto& [position, expected] :
         {std::pair{11, 8L}, {28, kBottomUp}, {31, 1}, {33, 2}, {35, 16}, {37, 9}}) {
        LONG value = 0;
        CallAt(result, position, &value);
        EXPECT_EQ(value, expected) << position;
    }
    std::uint32_t* converted = nullptr;
    CallAt(result, 24, 0, &converted);
    // Bytes 1 to 6 are two rows of one pixel, blue first. Bottom-up stores the lower row first, so
    // 4, 5, 6 comes out as 0xFF060504, with alpha filled in.
    EXPECT_EQ(std::pair(converted[0], converted[1]), std::pair(0xFF060504, 0xFF030201));

    // The same pair converted above, so the failure comes from the changed colour space.
    CallAt(frame, 29, 0x7777);
    EXPECT_HRESULT_FAILED(CallAt(converter, 20, frame.Get(), result.ReleaseAndGetAddressOf()));
}

}  // namespace
