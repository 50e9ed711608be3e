// Diagnostics about references: names that no label of the project
// answers, labels declared more than once, and included files that do not
// exist. Reads the symbol index: one hash lookup per reference.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

struct IndexedDocument;
struct ProjectIndex;

class ReferenceChecker : public Component {
public:
    explicit ReferenceChecker(ZantherAnalyzer* analyzer);

    // `indexed` is a document of `project`, both current; a duplicate label
    // is named by its path below `projectFolder`.
    std::vector<Diagnostic> check(const IndexedDocument& indexed, const ProjectIndex& project,
                                  const std::filesystem::path& projectFolder);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const QueryTable queryStringsByName;
};
