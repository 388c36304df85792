/*
 * Walks its own copy of a list of items through the standard enumerator methods. They share one
 * position, which stays between zero and the number of items. A clone copies the items and starts
 * where this one stands, then moves independently.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/com/object.h"

namespace Platform {

// An IEnum... interface over a snapshot. `Export` turns an item into what the caller receives and owns.
template <typename Interface, typename Item, auto Export>
class Enumerator : public Interface {
public:
    using Exported = decltype(Export(std::declval<const Item&>()));

    explicit Enumerator(std::vector<Item> items, size_t position = 0)
        : items_(std::move(items)), position_(position) {}

    void* FindInterface(REFIID id) { return InterfaceOf<Interface>(this, id); }

    STDMETHODIMP Next(ULONG wanted, Exported* items, ULONG* fetched) override {
        // The count may be left out only when one item is wanted, since S_OK or S_FALSE then tells
        // whether it came.
        if (!items || (!fetched && wanted != 1)) return E_POINTER;
        ULONG count = 0;
        while (count < wanted && position_ < items_.size()) items[count++] = Export(items_[position_++]);
        if (fetched) *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG wanted) override {
        // With 5 items and the position at 3, Skip(4) moves by 2 to the end and answers S_FALSE.
        const size_t count = std::min<size_t>(wanted, items_.size() - position_);
        position_ += count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        position_ = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** clone) override {
        return Guard([&] {
            Required(clone) = nullptr;
            HandOut(ComObject<Enumerator>::Create(items_, position_), clone);
        });
    }

private:
    std::vector<Item> items_;
    size_t position_;
};

}  // namespace Platform
