// Reading the runtime's lexer record: shared by the Zanther scanner and the
// previous grammar's scanner kept for the identity test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "tree_sitter/parser.h"

namespace {

// The runtime hands the scanner the TSLexer that opens its own lexer record;
// the next member there is the position of the lookahead character: byte
// offset, row and byte column. Reading the byte column is constant time,
// where get_column re-reads the line from its start, which made every token
// of a long line cost the length of the line before it.
//
// Newer runtimes end their TSLexer with a `log` function pointer that an
// older generated parser.h does not declare; a build that links such a
// runtime defines ZANTHER_RUNTIME_LEXER_HAS_LOG (the engine's CMake does).
// The tree-sitter CLI's and Neovim's runtimes have the shorter TSLexer.
template <typename Lexer, typename = void>
struct DeclaresLog : std::false_type {};
template <typename Lexer>
struct DeclaresLog<Lexer, std::void_t<decltype(&Lexer::log)>> : std::true_type {};

#if defined(ZANTHER_RUNTIME_LEXER_HAS_LOG)
constexpr bool kRuntimeLexerHasLog = true;
#else
constexpr bool kRuntimeLexerHasLog = false;
#endif

struct LexerPosition {
    uint32_t byte;
    uint32_t row;
    uint32_t byteColumn;
};

constexpr size_t kRuntimeLexerSize =
    sizeof(TSLexer) + (kRuntimeLexerHasLog && !DeclaresLog<TSLexer>::value ? sizeof(void (*)()) : 0);
constexpr size_t kByteOffset = kRuntimeLexerSize + offsetof(LexerPosition, byte);
constexpr size_t kByteColumnOffset = kRuntimeLexerSize + offsetof(LexerPosition, byteColumn);

inline uint32_t byteOffset(const TSLexer* lexer) {
    uint32_t byte = 0;
    std::memcpy(&byte, reinterpret_cast<const char*>(lexer) + kByteOffset, sizeof byte);
    return byte;
}

inline uint32_t byteColumn(const TSLexer* lexer) {
    uint32_t column = 0;
    std::memcpy(&column, reinterpret_cast<const char*>(lexer) + kByteColumnOffset, sizeof column);
    return column;
}

}  // namespace
