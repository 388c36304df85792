/*
 * Holds the entry points through which COM and installers reach the library. DllGetClassObject
 * finds a class in the server's table and hands out a factory for it, whose CreateInstance calls
 * the create function of that entry. Registering and unregistering work from the same table.
 */
#include <algorithm>

#include "platform/com/exception_reserve.h"
#include "platform/com/server.h"

using namespace Platform;

namespace {

class ClassFactory : public IClassFactory {
public:
    explicit ClassFactory(const ComClass& comClass) : class_(comClass) {}

    void* FindInterface(REFIID id) { return InterfaceOf<IClassFactory>(this, id); }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** result) override {
        return Guard([&] {
            Required(result) = nullptr;
            // The outer object needs the inner object's own IUnknown, as the other interfaces
            // forward their reference counting to the outer one.
            if (outer && id != IID_IUnknown) return CLASS_E_NOAGGREGATION;
            // The temporary pointer holds the first reference, so an object that lacks the
            // requested interface is destroyed here.
            return class_.create(outer)->QueryInterface(id, result);
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? LockModule() : UnlockModule();
        return S_OK;
    }

private:
    // Refers to the entry in the server's table, which must outlive the factory.
    const ComClass& class_;
};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) PrepareExceptionReserve();
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** result) {
    PinModule();  // only now, so that an installer can still delete a library that it has unregistered
    PrepareThreadForExceptions();
    return Guard([&] {
        Required(result) = nullptr;
        const auto classes = ServerClasses();
        const auto found =
            std::ranges::find_if(classes, [&](const ComClass& each) { return each.id == classId; });
        if (found == classes.end()) return CLASS_E_CLASSNOTAVAILABLE;
        return ComObject<ClassFactory>::Create(*found)->QueryInterface(id, result);
    });
}

STDAPI DllCanUnloadNow() {
    return IsModuleLocked() ? S_FALSE : S_OK;
}

STDAPI DllRegisterServer() {
    return Guard([] { RegisterServer(ServerClasses()); });
}

STDAPI DllUnregisterServer() {
    return Guard([] { UnregisterServer(ServerClasses()); });
}
