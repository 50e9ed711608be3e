// Likely slips that the grammar accepts: text that parses, but not as the
// writer most likely meant it. Lines under a part header that look like its
// meta block but become its body (indented by one space or a tab, or after
// a blank line); meta lines at an odd indentation that the YAML still reads;
// prose indented right under a paragraph, which becomes its meta block.
// Each is a warning with its fix.
#pragma once

#include <vector>

#include "bindings/protocol.h"

class ZantherDocument;

void warnOfLikelySlips(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& found);
