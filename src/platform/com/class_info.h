#pragma once

#include <windows.h>

#include <ocidl.h>

#include "platform/com/object.h"

namespace Platform {

// Tells a container where the class and its events are described.
class ClassInfo : public IProvideClassInfo2 {
public:
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override {
        return Guard([&] {
            Required(info) = nullptr;
            HandOut(LoadTypeInfo(classId_), info);
        });
    }

    STDMETHODIMP GetGUID(DWORD kind, GUID* id) override {
        return Guard([&] {
            const bool known = kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID;
            Required(id) = known ? eventsId_ : GUID_NULL;
            return known ? S_OK : E_INVALIDARG;
        });
    }

protected:
    explicit ClassInfo(REFCLSID classId, REFIID eventsId = IID_NULL)
        : classId_(classId), eventsId_(eventsId) {}

    const CLSID& ClassId() const { return classId_; }

private:
    CLSID classId_;
    IID eventsId_;
};

}  // namespace Platform
