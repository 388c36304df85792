#include "platform/com/connection_point.h"

#include <olectl.h>

#include "platform/com/enumerator.h"

namespace Platform {
namespace {

CONNECTDATA ExportConnection(const ConnectionPoint::Connection& connection) {
    return {ComPtr<IUnknown>(connection.sink).Detach(), connection.cookie};
}

IConnectionPoint* ExportPoint(const ComPtr<IConnectionPoint>& point) {
    return ComPtr<IConnectionPoint>(point).Detach();
}

using ConnectionEnumerator = Enumerator<IEnumConnections, ConnectionPoint::Connection, ExportConnection>;
using PointEnumerator = Enumerator<IEnumConnectionPoints, ComPtr<IConnectionPoint>, ExportPoint>;

}  // namespace

void ConnectionPoint::InvokeSinks(DISPID event, std::span<Variant> lastFirst) {
    // A sink may connect and disconnect others, so the walk goes by cookie rather than by position. Those
    // that connect meanwhile wait for the next event.
    const DWORD newest = lastCookie_;
    for (DWORD done = 0;;) {
        const auto next = std::ranges::upper_bound(connections_, done, {}, &Connection::cookie);
        if (next == connections_.end() || next->cookie > newest) return;
        done = next->cookie;

        const ComPtr<IDispatch> sink(static_cast<IDispatch*>(next->sink.Get()));
        DISPPARAMS arguments{lastFirst.data(), nullptr, static_cast<UINT>(lastFirst.size()), 0};
        Variant ignored;
        const HostFloatingPoint unmasked;
        sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments, &ignored, nullptr,
                     nullptr);
    }
}

void ConnectionPoint::DisconnectAll() {
    // A sink may call back as it goes, and must then find the list in order.
    const std::vector<Connection> released = std::exchange(connections_, {});
}

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID id, void** result) {
    if (!result) return E_POINTER;
    *result = InterfaceOf<IUnknown, IConnectionPoint>(this, id);
    if (!*result) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* id) {
    return Guard([&] { Required(id) = outgoing_; });
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return Guard([&] { HandOut(ComPtr<IConnectionPointContainer>(&container_), container); });
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    return Guard([&] {
        Required(cookie) = 0;
        ComPtr<IUnknown> outgoing;
        if (FAILED(Required(sink).QueryInterface(outgoing_, &outgoing)))
            throw ComError(CONNECT_E_CANNOTCONNECT);
        connections_.push_back({outgoing, ++lastCookie_});
        *cookie = lastCookie_;
    });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
    const auto found = std::ranges::find(connections_, cookie, &Connection::cookie);
    if (found == connections_.end()) return CONNECT_E_NOCONNECTION;
    const ComPtr<IUnknown> releasedLast = found->sink;
    connections_.erase(found);
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections) {
    return Guard([&] {
        Required(connections) = nullptr;
        HandOut(ComObject<ConnectionEnumerator>::Create(connections_), connections);
    });
}

STDMETHODIMP EventSource::EnumConnectionPoints(IEnumConnectionPoints** points) {
    return Guard([&] {
        Required(points) = nullptr;
        const std::vector<ComPtr<IConnectionPoint>> both{&propertyChanges_, &events_};
        HandOut(ComObject<PointEnumerator>::Create(both), points);
    });
}

STDMETHODIMP EventSource::FindConnectionPoint(REFIID outgoing, IConnectionPoint** point) {
    return Guard([&] {
        ComPtr<IConnectionPoint> found;
        if (outgoing == propertyChanges_.Outgoing()) found = &propertyChanges_;
        if (outgoing == events_.Outgoing()) found = &events_;
        HandOut(found, point);
        return found ? S_OK : CONNECT_E_NOCONNECTION;
    });
}

void EventSource::FinalRelease() {
    events_.DisconnectAll();
    propertyChanges_.DisconnectAll();
}

}  // namespace Platform
