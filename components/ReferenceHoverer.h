// Hover in Markdown on what a document points at: on a reference ("@x", "#x",
// a short inner environment's body, a referencing meta field) the labelled
// structure it names, with its title, place and first lines; on an include's
// file name the file's path and first header; on a type name the dialect's
// description, as the core hover gives it.
#pragma once

#include <string>

#include "bindings/protocol.h"
#include "components/Component.h"

class DialectedZantherDocument;

class ReferenceHoverer : public Component {
public:
    explicit ReferenceHoverer(ZantherAnalyzer* analyzer);

    // Markdown, or an empty string when nothing under the position is described.
    std::string hover(const TextDocumentPositionParams& params);

    // The labelled structure whose meta value stands at `target`.
    std::string describeTarget(const Location& target) const;
    // The file an include written as `fileName` in `document` names.
    std::string describeInclude(const DialectedZantherDocument& document, const std::string& fileName) const;

    // `path` relative to the workspace folder when it lies below it.
    std::string shownPath(const std::string& path) const;

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const std::string includeFileNameQuery;
    static const QueryTable queryStringsByName;
};
