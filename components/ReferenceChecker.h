// Diagnostics about references: names that no label of the project
// answers, labels declared more than once, and included files that do not
// exist. Reads the symbol index: one hash lookup per reference.
#pragma once

#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class DialectedZantherDocument;

class ReferenceChecker : public Component {
public:
    explicit ReferenceChecker(ZantherAnalyzer* analyzer);

    std::vector<Diagnostic> check(const DialectedZantherDocument& document);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const QueryTable queryStringsByName;
};
