#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/handles.h"
#include "support/paths.h"

namespace Testing {

inline constexpr DWORD kScriptPassed = 100;

// Runs VBScript in cscript. The script calls `Check number, condition`. Answers kScriptPassed when it has
// come to its end, or else the number of the check that failed; a script that dies of an error gives 0 or 1.
inline DWORD RunScript(std::string_view source) {
    const std::wstring path = BesideProgram(L"test.vbs");
    std::ofstream(std::filesystem::path(path))
        << "Sub Check(number, condition)\nIf Not condition Then WScript.Quit number\nEnd Sub\n"
        << source << "\nWScript.Quit " << kScriptPassed << "\n";

    std::wstring command = L"cscript.exe //nologo \"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        return 0;
    }
    const Platform::UniqueKernelHandle process(started.hProcess);
    const Platform::UniqueKernelHandle thread(started.hThread);
    WaitForSingleObject(process.get(), INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.get(), &status);
    return status;
}

}  // namespace Testing
