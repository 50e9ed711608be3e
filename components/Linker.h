// Document links: each include statement's file name opens the file it names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class ZantherDocument;

class Linker : public Component {
public:
    explicit Linker(ZantherAnalyzer* analyzer);

    // One link per include whose file exists; a missing file gets none.
    std::vector<DocumentLink> documentLinks(const TextDocumentIdentifier& textDocument);

    // The regular file an include written as `fileName` in `document` names,
    // resolved through the file system; nothing when there is none.
    static std::optional<std::filesystem::path> resolveInclude(const ZantherDocument& document,
                                                               const std::string& fileName);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const std::string includeFileNameQuery;
    static const QueryTable queryStringsByName;
};
