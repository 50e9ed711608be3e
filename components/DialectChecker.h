// Diagnostics about the dialect: type names it does not declare, required
// meta fields that are missing and fields a structure does not know.
#pragma once

#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

struct IndexedDocument;

class DialectChecker : public Component {
public:
    explicit DialectChecker(ZantherAnalyzer* analyzer);

    // `indexed` must be current.
    std::vector<Diagnostic> check(const IndexedDocument& indexed);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const QueryTable queryStringsByName;
};
