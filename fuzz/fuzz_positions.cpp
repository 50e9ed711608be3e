// Position conversion and URI decoding on arbitrary bytes.
//
// The input is a document text for UTF8toUTF16Mapping: every byte column of
// every line (and a few past the ends) is converted both ways. On well-formed
// UTF-8 a round trip byte -> UTF-16 -> byte must land on the first byte of the
// character holding the column. The same bytes are also decoded as a URI,
// where std::invalid_argument is the only failure allowed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "document/UTF8toUTF16Mapping.h"
#include "document/utils.h"

namespace {

[[noreturn]] void fail(const char* what, uint32_t line, uint32_t column, uint32_t got) {
    std::fprintf(stderr, "%s: line %u column %u gave %u\n", what, line, column, got);
    std::abort();
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// For a line of well-formed UTF-8 (every lead byte followed by as many
// continuation bytes as it announces), the first byte of each character;
// empty when the line is not well formed.
std::vector<bool> characterStarts(std::string_view line, bool& wellFormed) {
    std::vector<bool> starts(line.size() + 1, false);
    wellFormed = true;
    for (size_t i = 0; i < line.size();) {
        const int length = UTF8toUTF16Mapping::utf8CharLen(static_cast<unsigned char>(line[i]));
        if (length == 0 || i + static_cast<size_t>(length) > line.size()) {
            wellFormed = false;
            return {};
        }
        for (int k = 1; k < length; ++k) {
            if (!isContinuation(static_cast<unsigned char>(line[i + k]))) {
                wellFormed = false;
                return {};
            }
        }
        starts[i] = true;
        i += static_cast<size_t>(length);
    }
    starts[line.size()] = true;
    return starts;
}

void checkLine(const UTF8toUTF16Mapping& mapping, uint32_t lineNumber, std::string_view line) {
    bool wellFormed = false;
    const std::vector<bool> starts = characterStarts(line, wellFormed);
    const auto length = static_cast<uint32_t>(line.size());
    uint32_t previousUtf16 = 0;
    for (uint32_t column = 0; column <= length + 2; ++column) {
        const Position utf16 = mapping.utf8ToUtf16(lineNumber, column);
        const Position back = mapping.utf16ToUtf8(lineNumber, utf16.character);
        mapping.utf16ToUtf8(lineNumber, column);
        if (utf16.line != lineNumber || back.line != lineNumber) {
            fail("line changed", lineNumber, column, utf16.line);
        }
        if (!wellFormed || column > length) {
            continue;
        }
        if (utf16.character > column || utf16.character < previousUtf16) {
            fail("utf16 column out of order", lineNumber, column, utf16.character);
        }
        previousUtf16 = utf16.character;
        uint32_t characterStart = column;
        while (!starts[characterStart]) {
            --characterStart;
        }
        if (back.character != characterStart) {
            fail("round trip missed the character start", lineNumber, column, back.character);
        }
    }
}

void checkMapping(const std::string& text) {
    UTF8toUTF16Mapping mapping;
    mapping.buildMappings(text);
    uint32_t lineNumber = 0;
    size_t lineStart = 0;
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) {
            lineEnd = text.size();
        }
        checkLine(mapping, lineNumber, std::string_view(text).substr(lineStart, lineEnd - lineStart));
        ++lineNumber;
        lineStart = lineEnd + 1;
    }
    if (mapping.lineCount() != lineNumber) {
        fail("line count", lineNumber, 0, mapping.lineCount());
    }
    // Lines past the end and the largest columns convert unchanged.
    for (const uint32_t line : {lineNumber, lineNumber + 1, UINT32_MAX}) {
        if (mapping.utf8ToUtf16(line, UINT32_MAX).character != UINT32_MAX ||
            mapping.utf16ToUtf8(line, 7).character != 7) {
            fail("line past the end", line, 0, 0);
        }
    }
}

void checkUri(const std::string& text) {
    try {
        utils::percentDecode(text);
    } catch (const std::invalid_argument&) {
    }
    for (const std::string& uri : {text, "file://" + text}) {
        try {
            // A decoded NUL would cut the path short: such a URI is refused.
            const std::string path = utils::uriToPathString(uri);
            if (path.find('\0') != std::string::npos) {
                fail("NUL byte in a path", 0, 0, 0);
            }
        } catch (const std::invalid_argument&) {
        }
    }
    // Every path without a NUL comes back from its URI as it was.
    if (text.find('\0') == std::string::npos && utils::uriToPathString(utils::pathToUri(text)) != text) {
        fail("path to URI and back", 0, 0, 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkMapping(text);
    checkUri(text);
    return 0;
}
