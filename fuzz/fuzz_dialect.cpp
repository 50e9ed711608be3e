// The dialect loader on arbitrary bytes. Refusing a file with any
// std::exception is fine; crashing, hanging or leaking is not. A dialect that
// loads is then asked every question the engine asks it, and indexes a fixed
// document that uses every construct a dialect can name.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzTempDir.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"
#include "document/Parser.h"

namespace {

constexpr std::string_view indexedDocument =
    ".include other.zan\n"
    "\n"
    ".Section Title\n"
    "  label: sec\n"
    "  see: thm\n"
    "\n"
    ".Theorem:\n"
    "  label: thm\n"
    "\n"
    "  Text with .ref:sec and #sec and @thm and \"quoted\".emph.\n";

const char* const typeNodes[] = {"document_part_type",
                                 "zobject_type",
                                 "outer_environment_type",
                                 "short_inner_environment_type",
                                 "verbose_inner_environment_type",
                                 "text"};

void exercise(const DialectManager& manager, DialectedZantherDocument& document) {
    for (const std::string& name : manager.getReferencingTypeNames()) {
        manager.getPossibleReferencesByTypeName(name);
        document.getReferencablesBy(name);
        for (const char* nodeType : typeNodes) {
            manager.getDescription(nodeType, name);
        }
    }
    for (const Reference& reference : manager.allReferences) {
        document.findLocationsOfReferences(reference, "sec");
        document.findReferencable({reference}, "thm");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzTempDir folder("fuzz-dialect");
    static const std::string documentPath = folder.write("document.zan", indexedDocument).string();
    static Parser parser;

    const std::string dialectPath =
        folder.write("dialect.yaml", std::string_view(reinterpret_cast<const char*>(data), size)).string();
    std::unique_ptr<DialectManager> manager;
    try {
        manager = std::make_unique<DialectManager>(dialectPath);
    } catch (const std::exception&) {
        return 0;
    }
    DialectedZantherDocument document(documentPath, &parser, manager.get());
    exercise(*manager, document);
    return 0;
}
