// Folding ranges: every document part, object and block.
#pragma once

#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class Folder : public Component {
public:
    explicit Folder(ZantherAnalyzer* analyzer);

    // Ranges come in the order the query reports its captures and are not sorted afterwards; an
    // unknown document gives none.
    std::vector<FoldingRange> foldingRanges(const TextDocumentIdentifier& textDocument);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    // The key of the table's single entry.
    static const std::string foldableTypesQuery;
    static const QueryTable queryStringsByName;
};
