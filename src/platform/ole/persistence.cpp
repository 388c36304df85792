#include "platform/ole/ole_control.h"

namespace Platform {
namespace {

constexpr wchar_t kStreamName[] = L"Contents";

// The whole stream. Any version is read: later ones may only append.
struct SavedState {
    DWORD version = 1;
    LONG _cx = 0;  // HIMETRIC
    LONG _cy = 0;
};

}  // namespace

STDMETHODIMP OleControl::GetClassID(CLSID* id) {
    return Guard([&] { Required(id) = ClassId(); });
}

STDMETHODIMP OleControl::Load(IStream* stream) {
    return Guard([&] {
        SavedState state;
        ULONG read = 0;
        ThrowIfFailed(Required(stream).Read(&state, sizeof state, &read));
        if (read != sizeof state) throw ComError(STG_E_READFAULT);
        extent_ = {state._cx, state._cy};
        dirty_ = false;
    });
}

STDMETHODIMP OleControl::Save(IStream* stream, BOOL clearDirty) {
    return Guard([&] {
        const SavedState state{._cx = extent_.cx, ._cy = extent_.cy};
        ULONG written = 0;
        ThrowIfFailed(Required(stream).Write(&state, sizeof state, &written));
        if (written != sizeof state) throw ComError(STG_E_MEDIUMFULL);
        if (clearDirty) dirty_ = false;
    });
}

STDMETHODIMP OleControl::GetSizeMax(ULARGE_INTEGER* size) {
    return Guard([&] { Required(size).QuadPart = sizeof(SavedState); });
}

STDMETHODIMP OleControl::Load(IStorage* storage) {
    return Guard([&] {
        ComPtr<IStream> stream;
        ThrowIfFailed(
            Required(storage).OpenStream(kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream));
        return Load(stream.Get());
    });
}

STDMETHODIMP OleControl::Save(IStorage* storage, BOOL sameAsLoad) {
    return Guard([&] {
        constexpr DWORD kMode = STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE;
        ComPtr<IStream> stream;
        ThrowIfFailed(Required(storage).CreateStream(kStreamName, kMode, 0, 0, &stream));
        return Save(stream.Get(), sameAsLoad);
    });
}

}  // namespace Platform
