// Finds the label that the name under the cursor stands for: a reference to
// it (a short inner environment's body, the name after "#" or "@", a
// referencing meta value) or the label itself. References and rename from
// any of those places start from what this finds.
#pragma once

#include "bindings/protocol.h"
#include "components/Component.h"

class LabelLocator : public Component {
public:
    explicit LabelLocator(ZantherAnalyzer* analyzer);

    LabelReference labelAt(const TextDocumentPositionParams& params);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const QueryTable queryStringsByName;
};
