#pragma once

#include <windows.h>

#include <string>

namespace Testing {

// The path of a file in the build folder.
inline std::wstring BesideProgram(const std::wstring& name) {
    wchar_t program[MAX_PATH];
    const std::wstring path(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
    return path.substr(0, path.rfind(L'\\') + 1) + name;
}

}  // namespace Testing
