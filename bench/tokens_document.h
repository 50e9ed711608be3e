// One generated document of about 1 MB full of meta blocks, includes and
// comment lines, for the semantic tokens and editing benchmarks.
#pragma once

#include <unistd.h>

#include <sstream>
#include <string>

#include "bench/support.h"
#include "bindings/protocol.h"

namespace bench {

inline const char* const tokensDialectText = R"(name: tokens
version_code: 1
version_name: "1"
description: Semantic tokens benchmark
implicit_outer_environment: quote
document_parts:
  - name: Section
    description: A section
zobjects:
  - name: Theorem
    description: A theorem
environments:
  - name: proof
    description: A proof
shorthands: {}
)";

// A part whose header, object and paragraph each carry a meta block with
// every kind of YAML scalar, between comment lines.
inline std::string part(int n) {
    std::ostringstream out;
    out << "\n\n% part " << n << ": comment line before the header\n"
        << ".Section Part " << n << " — café\n"
        << "  label: sec-" << n << "\n"
        << "  \"title\": 'Part " << n << "'\n"
        << "  draft: false\n"
        << "  owner: null\n"
        << "  order: " << n << "\n"
        << "  weight: 0." << n << "\n"
        << "  tags: {kind: part, \"level\": 2}\n"
        << "  # a YAML comment\n"
        << "  abstract: |\n"
        << "    A block scalar of two lines,\n"
        << "    the second one.\n"
        << "\n"
        << "First paragraph line of part " << n << ",\n"
        << "second line with some more words in it.\n"
        << "  label: par-" << n << "\n"
        << "  note: \"a paragraph's meta block\"\n"
        << "% a comment line between blocks\n"
        << "\n\n"
        << ".Theorem:\n"
        << "  label: thm-" << n << "\n"
        << "  see: sec-" << n << "\n"
        << "\n"
        << "  Statement of theorem " << n << ".\n"
        << "\n\n"
        << ".proof:\n"
        << "  label: prf-" << n << "\n"
        << "\n"
        << "  Proof text of part " << n << ".\n";
    return out.str();
}

inline std::string generateTokensDocument(size_t targetBytes) {
    std::string text;
    for (int n = 0; n < 200; ++n) {
        text += ".include chapters/chapter-" + std::to_string(n) + ".zan\n";
    }
    for (int n = 0; text.size() < targetBytes; ++n) {
        text += part(n);
    }
    return text;
}

// The generated document and its dialect written to a new temporary folder
// named after `purpose`; the folder goes with the value.
struct TokensWorkspace {
    fs::path root;
    std::string text;
    std::string dialectPath;
    std::string workspaceUri;
    TextDocumentIdentifier document;

    TokensWorkspace(const std::string& purpose, size_t targetBytes)
        : root(fs::temp_directory_path() / ("quarn-" + purpose + "-" + std::to_string(getpid()))),
          text(generateTokensDocument(targetBytes)),
          dialectPath((root / "dialect.yaml").string()),
          workspaceUri("file://" + root.string()),
          document("file://" + (root / "big.zan").string()) {
        fs::remove_all(root);
        writeFile(root / "dialect.yaml", tokensDialectText);
        writeFile(root / "big.zan", text);
    }
    ~TokensWorkspace() { fs::remove_all(root); }
    TokensWorkspace(const TokensWorkspace&) = delete;
    TokensWorkspace& operator=(const TokensWorkspace&) = delete;
};

}  // namespace bench
