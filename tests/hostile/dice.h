#pragma once

#include <climits>
#include <cmath>
#include <initializer_list>
#include <random>
#include <string>

#include "platform/com_values.h"

namespace Testing {

// Repeatable random values: mostly what a host would send, and now and then what it should not.
class Dice {
public:
    // The size of the window and the image that ordinary values suit.
    static constexpr int kExtent = 96;

    explicit Dice(unsigned seed) : engine_(seed) {}

    int Below(size_t limit) { return static_cast<int>(engine_() % limit); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    template <typename T>
    T OneOf(std::initializer_list<T> values) {
        return values.begin()[Below(values.size())];
    }

    // Ordinary coordinates lie on a coarse grid, so that presses find handles and sides collapse to 0.
    double Coordinate() { return OneIn(16) ? Absurd() : Below(7) * kExtent / 6.0; }
    double Angle() { return OneIn(12) ? Absurd() : Below(60) * 15 - 360; }
    double Factor() { return OneIn(8) ? Absurd() : OneOf({0.25, 0.5, 0.73, 1.0, 1.0, 1.0, 1.0, 2.0, 3.0}); }
    int Integer(int ordinaryLimit) {
        return OneIn(12) ? OneOf({-1, -2, INT_MIN, INT_MAX, 65536, 40000, -300}) : Below(ordinaryLimit);
    }
    double Absurd() {
        return OneOf<double>({0, -0.0, -1, -50, 1e-9, 1e-310, 101, 3e4, -7e5, 3e9, -1e18, 1e300, -1.7e308,
                              HUGE_VAL, -HUGE_VAL, NAN});
    }

    std::wstring Text();
    const wchar_t* FontName() {
        return OneOf<const wchar_t*>({L"Tahoma", L"Liberation Sans", L"No Such Font", L""});
    }
    int FontType() { return Below(0x400) | (OneIn(5) ? 0x1000 : 0); }

    // These are well formed more often than not.
    std::wstring TracksXml();
    std::wstring SettingsXml();
    std::wstring CommandXml();
    // An element with any of the attributes that extra parameters know.
    std::wstring ParameterXml();

    Platform::ComPtr<IUnknown> Frame();
    Platform::Variant AnyValue();

private:
    std::wstring TrackElement(int depth);
    std::wstring PainterElement(int depth);
    std::wstring PointList();
    std::wstring PerhapsDamaged(std::wstring xml);

    std::mt19937 engine_;
};

}  // namespace Testing
