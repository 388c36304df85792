#pragma once

#include <windows.h>

#include <stdexcept>

inline void Check(bool succeeded, const char* complaint) {
    if (!succeeded) throw std::runtime_error(complaint);
}
