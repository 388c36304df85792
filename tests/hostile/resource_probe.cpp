#include "hostile/resource_probe.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "support/container.h"
#include "support/imports.h"

namespace Testing {
namespace {

std::atomic<int> blocks;
std::atomic<size_t> largest;
std::optional<int> successesLeft;
HeapProbe::Failure failureMode;
bool hasRefused = false;

bool Refuses() {
    if (!successesLeft || (*successesLeft)-- > 0) return false;
    if (failureMode == HeapProbe::Failure::kOnce) successesLeft.reset();
    return hasRefused = true;
}

void* Counted(void* block, size_t size) {
    if (block) ++blocks;
    largest = std::max<size_t>(largest, size);
    return block;
}

void* Malloc(size_t size) {
    return Refuses() ? nullptr : Counted(std::malloc(size), size);
}

void* Calloc(size_t count, size_t size) {
    return Refuses() ? nullptr : Counted(std::calloc(count, size), count * size);
}

void* Realloc(void* block, size_t size) {
    return block ? std::realloc(block, size) : Malloc(size);
}

void Free(void* block) {
    if (block) --blocks;
    std::free(block);
}

BSTR WINAPI AllocateString(const wchar_t* text, UINT length) {
    return Refuses() ? nullptr : SysAllocStringLen(text, length);
}

SAFEARRAY* WINAPI AllocateArray(VARTYPE type, UINT dimensions, SAFEARRAYBOUND* bounds) {
    return Refuses() ? nullptr : SafeArrayCreate(type, dimensions, bounds);
}

// Exchanges the library's import table entries with these, so that a second call undoes the first.
void SwapImports(HMODULE library) {
    static struct {
        std::string_view name;
        void* function;
    } hooks[] = {
        {"malloc", reinterpret_cast<void*>(Malloc)},
        {"calloc", reinterpret_cast<void*>(Calloc)},
        {"realloc", reinterpret_cast<void*>(Realloc)},
        {"free", reinterpret_cast<void*>(Free)},
        {"SysAllocStringLen", reinterpret_cast<void*>(AllocateString)},
        {"SafeArrayCreate", reinterpret_cast<void*>(AllocateArray)},
    };
    for (auto& hook : hooks) SwapImport(library, hook.name, hook.function);
}

}  // namespace

int CountGdiObjects() {
    int count = 0;
    for (LONG handle = 0; handle <= 0xFFFF; ++handle) count += GetObjectType(LongToHandle(handle)) != 0;
    return count;
}

int CountProcessHeapBlocks() {
    std::array<HANDLE, 64> heaps{};
    GetProcessHeaps(heaps.size(), heaps.data());
    int count = 0;
    for (HANDLE heap : heaps) {
        if (!heap || !HeapLock(heap)) continue;
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            count += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        HeapUnlock(heap);
    }
    return count;
}

HeapProbe::HeapProbe() : library_(LoadLibraryW(L"scenara5.dll")) {
    blocks = 0;
    largest = 0;
    SwapImports(library_);
}

HeapProbe::~HeapProbe() {
    StopFailing();
    SwapImports(library_);
    FreeLibrary(library_);
}

int HeapProbe::Blocks() const {
    return blocks;
}

size_t HeapProbe::TakeLargest() {
    return largest.exchange(0);
}

void HeapProbe::FailAfter(int successes, Failure failure) {
    successesLeft = successes;
    failureMode = failure;
}

bool HeapProbe::StopFailing() {
    successesLeft.reset();
    return std::exchange(hasRefused, false);
}

bool AllLibrariesCanUnload() {
    return std::ranges::all_of(
        std::array{L"scenara5.dll", L"pixelframe.dll", L"transformengine.dll"}, [](const wchar_t* library) {
            return !GetModuleHandleW(library) || CallExport(library, "DllCanUnloadNow") == S_OK;
        });
}

}  // namespace Testing
