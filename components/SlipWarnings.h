// Likely slips that the grammar accepts: text that parses, but not as the
// writer most likely meant it (lines under a header that look like a meta
// block but become the body). Each is a warning with its fix.
#pragma once

#include <vector>

#include "bindings/protocol.h"

class ZantherDocument;

void warnOfLikelySlips(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& found);
