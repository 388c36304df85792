#pragma once

#include <windows.h>

#include <ocidl.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "platform/com_values.h"

namespace Platform {

// One outgoing interface. It has an identity of its own but shares its container's lifetime.
class ConnectionPoint final : public IConnectionPoint {
public:
    struct Connection {
        ComPtr<IUnknown> sink;  // already the outgoing interface
        DWORD cookie;
    };

    ConnectionPoint(IConnectionPointContainer& container, REFIID outgoing)
        : container_(container), outgoing_(outgoing) {}

    const IID& Outgoing() const { return outgoing_; }

    // Raises an event of a dispatch interface in every sink; one that fails does not stop the others. Each
    // argument becomes a Variant.
    template <typename... Arguments>
    void Raise(DISPID event, Arguments&&... arguments) {
        if (connections_.empty()) return;
        std::array<Variant, sizeof...(Arguments)> lastFirst{Variant(std::forward<Arguments>(arguments))...};
        std::ranges::reverse(lastFirst);
        InvokeSinks(event, lastFirst);
    }

    void DisconnectAll();

    STDMETHODIMP QueryInterface(REFIID id, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* id) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    void InvokeSinks(DISPID event, std::span<Variant> lastFirst);

    IConnectionPointContainer& container_;
    IID outgoing_;
    std::vector<Connection> connections_;  // by rising cookie
    DWORD lastCookie_ = 0;
};

// The two connection points of a control: its events, and IPropertyNotifySink.
class EventSource : public IConnectionPointContainer {
public:
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID outgoing, IConnectionPoint** point) override;

    void FinalRelease();

protected:
    explicit EventSource(REFIID eventsId)
        : propertyChanges_(*this, IID_IPropertyNotifySink), events_(*this, eventsId) {}

    ConnectionPoint& PropertyChanges() { return propertyChanges_; }
    ConnectionPoint& Events() { return events_; }

private:
    ConnectionPoint propertyChanges_;
    ConnectionPoint events_;
};

}  // namespace Platform
