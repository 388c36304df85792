/*
 * Reads the whole file as bytes and decides by the first two whether they are UTF-16 or UTF-8.
 */
#include "platform/text_file.h"

#include <cstdio>
#include <cstring>

#include "platform/handles.h"

namespace Platform {

std::wstring ReadTextFile(const std::wstring& path) {
    const Unique<std::FILE*, std::fclose> file(_wfopen(path.c_str(), L"rb"));
    std::string bytes;
    for (int byte = 0; file && (byte = std::fgetc(file.get())) != EOF;) bytes += static_cast<char>(byte);

    std::wstring text(bytes.size(), L'\0');
    if (bytes.starts_with("\xFF\xFE")) {
        text.resize(bytes.size() / sizeof(wchar_t));
        std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    } else {
        const int size = static_cast<int>(bytes.size());
        // UTF-8 never gives more UTF-16 units than it has bytes, so a text first sized to the
        // bytes has room.
        text.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, text.data(), size));
    }
    return text.starts_with(L'\uFEFF') ? text.substr(1) : text;
}

}  // namespace Platform
