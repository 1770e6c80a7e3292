#include "platform/core/Encoding.h"

#include <algorithm>

namespace {

bool isAscii(const auto& text) {
    return std::all_of(text.begin(), text.end(), [](auto character) { return (character & ~0x7F) == 0; });
}

} // namespace

CString decodeText(std::string_view bytes, UINT codePage) {
    CString text;
    if (bytes.empty())
        return text;
    auto length = static_cast<int>(bytes.size());
    wchar_t* const buffer = text.GetBuffer(length);
    if (isAscii(bytes))
        std::copy(bytes.begin(), bytes.end(), buffer);
    else
        length = MultiByteToWideChar(codePage, 0, bytes.data(), length, buffer, length);
    text.ReleaseBuffer(length);
    return text;
}

std::string encodeText(const CString& text, UINT codePage) {
    if (isAscii(text))
        return {text.begin(), text.end()};
    // A look-alike would turn, say, a full-width bracket into a real one and change what a line means.
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const auto convert = [&](char* buffer, int size) {
        return WideCharToMultiByte(codePage, flags, text, text.GetLength(), buffer, size, nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

bool canEncode(const CString& text, UINT codePage) {
    return encodeWhole(text, codePage).has_value();
}

std::optional<std::string> encodeWhole(const CString& text, UINT codePage) {
    std::string bytes = encodeText(text, codePage);
    // A lacking character is not always reported by the conversion, but it never comes back as it was.
    if (!isAscii(text) && decodeText(bytes, codePage) != text)
        return std::nullopt;
    return bytes;
}
