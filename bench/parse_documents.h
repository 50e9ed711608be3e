// The generated document of the parse benchmarks: document parts that use
// every construct of the language, repeated up to a size.
#pragma once

#include <cstddef>
#include <string>

namespace bench {

// One document part using every construct; `n` varies names and labels.
inline std::string documentPart(int n) {
    // The number goes into every label of the part, so repeated parts never share one. The
    // .ref:sec and @sec targets carry the same number: n = 7 declares sec-7 and refers to sec-7.
    std::string id = std::to_string(n);
    std::string part;
    part += "% Part " + id + "\n";
    part += ".Section Part " + id + " with $x_" + id + "$ and \"words\".emph\n";
    part += "  label: sec-" + id + "\n";
    part += "  title: \"Part " + id + "\"\n";
    part += "\n";
    part += "Running text with .ref:sec-" + id + "/a_b and a formula $a^2 + b^2 = c^2$ in it.\n";
    part += "A second line with \"quoted\".emph.red text, a \"link\"@sec-" + id + " and \"see\"#fig-" + id + ".\n";
    part += "% a comment inside the paragraph\n";
    part += "Wow! Version 1.5 of .Upper and a \"nested \"inner\".bb quote\".cc here.\n";
    part += "  label: par-" + id + "\n";
    part += "\n";
    part += "A paragraph before an implicit environment, with $a +\nb$ across lines.\n";
    part += "\n";
    part += "  Indented text forming an implicit outer environment.\n";
    part += "\n";
    part += "    Deeper text, two levels in.\n";
    part += "\n";
    part += ".note:\n";
    part += "  label: note-" + id + "\n";
    part += "\n";
    part += "  Inside a classic outer environment.\n";
    part += "\n";
    part += "!code:\n";
    part += "\n";
    part += "  let x = " + id + ";\n";
    part += "  if (x > 0) { print(\"$x\"); }\n";
    part += "\n";
    part += "    continued after a blank line\n";
    part += "\n";
    part += "\n";
    part += ".Theorem:\n";
    part += "  label: thm-" + id + "\n";
    part += "\n";
    // The é takes two bytes in UTF-8, so byte offsets and character counts differ after it.
    part += "  Every part has a theorem. .émph:body\n";
    part += "\n";
    part += "  And a second paragraph.\n";
    part += "\n";
    part += "\n";
    part += "A last block of the part.\n";
    part += "\n";
    part += "\n";
    return part;
}

// Whole parts are appended until the size is reached, so the result has at least `targetBytes`
// bytes and overshoots by less than one part. The two include lines and the blank lines after them
// take 47 bytes, so a target of 47 or less gives them alone. The same target gives the same text
// on every run.
inline std::string makeDocument(size_t targetBytes) {
    std::string document = ".include common.zan\n.include parts/intro.zan\n\n\n";
    for (int n = 0; document.size() < targetBytes; n++) document += documentPart(n);
    return document;
}

}  // namespace bench
