// A seeded generator of Zanther documents that uses every construct: includes,
// document parts with titles and meta blocks, objects, paragraphs, classic,
// fragile and implicit outer environments nested by indentation, short and
// verbose inner environments (nested, with every ending, and quotes whose
// reading is ambiguous), formulas across lines, comment lines, runs of blank
// lines and CRLF line ends. Most documents it writes are valid; the few that
// are not are still useful input for a parser.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace grammar_identity {

class RandomDocument {
public:
    explicit RandomDocument(uint32_t seed) : random(seed) {}

    std::string generate() {
        out.clear();
        const bool crlf = chance(10);
        if (chance(20))
            out += "\n";
        if (chance(30)) {
            for (int n = between(1, 3); n > 0; --n) out += ".include " + word() + "/" + word() + ".zan\n";
            out += "\n\n";
        }
        for (int parts = between(1, 3); parts > 0; --parts) {
            documentPart();
            out += parts > 1 ? blankLines(2, 4) : std::string(between(0, 3), '\n');
        }
        if (chance(15))
            out += ".include last.zan\n";
        return crlf ? withCrlf(out) : out;
    }

private:
    std::mt19937 random;
    std::string out;

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(int percent) { return between(0, 99) < percent; }

    std::string word() {
        static const char* const words[] = {"alpha", "beta", "x", "Gamma", "delta9", "é", "naïve", "a-b", "v1.5", "ok"};
        return words[between(0, 9)];
    }

    std::string label() {
        static const char* const labels[] = {"sec-1", "fig_2", "a", "thm-x9", "eq-3-b"};
        return labels[between(0, 4)];
    }

    static std::string withCrlf(const std::string& text) {
        std::string result;
        for (char c : text) {
            if (c == '\n')
                result += '\r';
            result += c;
        }
        return result;
    }

    static std::string blankLines(int low, int high, std::mt19937& random) {
        return std::string(std::uniform_int_distribution<int>(low, high)(random) + 1, '\n');
    }
    std::string blankLines(int low, int high) { return blankLines(low, high, random); }

    void commentLine() {
        if (chance(10))
            out += "% a comment " + word() + "\n";
    }

    void metaBlock(const std::string& indent) {
        out += indent + "  label: " + label() + "\n";
        if (chance(40))
            out += indent + "  title: \"" + word() + " " + word() + "\"\n";
        if (chance(20))
            out += indent + "  tags: [a, b]\n";
    }

    void documentPart() {
        commentLine();
        static const char* const types[] = {"Section", "Chapter", "Élan", "S"};
        out += std::string(".") + types[between(0, 3)] + " ";
        textLine("");
        out += "\n";
        if (chance(50))
            metaBlock("");
        if (chance(15))
            return;
        out += chance(70) ? "\n" : "\n\n";
        for (int contents = between(1, 3); contents > 0; --contents) {
            if (chance(25))
                zobject();
            else
                block("", 0);
            if (contents > 1)
                out += blankLines(2, 3);
        }
    }

    void zobject() {
        static const char* const types[] = {"Theorem", "Proof", "Ü"};
        out += std::string(".") + types[between(0, 2)] + ":\n";
        // (As for classic environments, a bare line break after the header is an error.)
        metaBlock("");
        out += "\n";
        for (int blocks = between(1, 2); blocks > 0; --blocks) {
            block("  ", 1);
            if (blocks > 1)
                out += blankLines(2, 2);
        }
    }

    // A block at `indent`: a paragraph or an explicit outer environment, then
    // more of them after single blank lines and implicit environments deeper.
    void block(const std::string& indent, int depth) {
        // A paragraph's meta block is only followed by two blank lines or by
        // the end of the region.
        const int more = between(0, 3);
        element(indent, depth, more == 0);
        for (int left = more; left > 0; --left) {
            out += "\n";
            if (depth < 4 && chance(25)) {
                block(indent + "  ", depth + 1);
            } else {
                element(indent, depth, left == 1);
            }
        }
    }

    void element(const std::string& indent, int depth, bool last) {
        const int kind = depth < 4 ? between(0, 9) : 0;
        if (kind <= 6) {
            paragraph(indent, last);
        } else if (kind <= 8 || !last) {
            classicEnvironment(indent, depth);
        } else {
            fragileEnvironment(indent);  // last: a deeper block after it would join its body
        }
    }

    void paragraph(const std::string& indent, bool last) {
        for (int lines = between(1, 3); lines > 0; --lines) {
            out += indent;
            textLine(indent);
            out += "\n";
            if (lines > 1 && chance(10))
                out += "% comment inside a paragraph\n";
        }
        if (last && chance(25))
            metaBlock(indent);
    }

    void classicEnvironment(const std::string& indent, int depth) {
        static const char* const types[] = {"note", "quote", "proof"};
        out += indent + "." + types[between(0, 2)] + ":\n";
        // (Its header needs a meta block: with a bare line break the indented
        // block after it is an error.)
        metaBlock(indent);
        out += "\n";
        block(indent + "  ", depth + 1);
    }

    void fragileEnvironment(const std::string& indent) {
        out += indent + "!code:\n\n";
        out += indent + "  let x = \"$y\"; % not a comment\n";
        if (chance(50))
            out += indent + "    deeper .a: !b: \"q\n";
        if (chance(40))
            out += "\n" + indent + "  after a blank line\n";
    }

    // Running text, formulas and inner environments up to the line's end.
    void textLine(const std::string& indent, int depth = 0) {
        out += word() + " ";
        for (int pieces = between(1, 4); pieces > 0; --pieces) {
            switch (between(0, 9)) {
                case 0: out += "$a^2 + " + word() + "$ "; break;
                case 1: out += "." + std::string(chance(50) ? "ref" : "émph") + ":" + label() + " "; break;
                case 2:
                    if (depth < 3) {
                        verboseEnvironment(indent, depth);
                        out += chance(50) ? " " : ", ";
                        break;
                    }
                    [[fallthrough]];
                case 4: out += ambiguousQuotes(); break;
                case 5: out += "Wow! v1.5 of .Upper and a.b c. "; break;
                default: out += word() + " " + word() + " ";
            }
        }
        out += word();
    }

    std::string ambiguousQuotes() {
        static const char* const shapes[] = {
            "\"a \".cc d\".ee\".ff ", "\"x \"y\".bb\".cc ",   "\"p\"#q \"r\"@s ",
            "\"in \"x\".aa z\".bb ",  "\"a\".bb.cc\"d\".ee ",
        };
        return shapes[between(0, 4)];
    }

    void verboseEnvironment(const std::string& indent, int depth) {
        out += "\"" + word() + " ";
        for (int pieces = between(1, 3); pieces > 0; --pieces) {
            if (depth < 1 && chance(30))
                verboseEnvironment(indent, depth + 1);
            out += " " + word() + (chance(20) ? " .ref:x " : " ");
        }
        if (chance(10)) {
            out += "\n" + indent + word();
        }
        out += "\"";
        switch (between(0, 3)) {
            case 0: out += "@" + label(); break;
            case 1: out += "#" + label(); break;
            case 2: out += ".emph.red"; break;
            default: out += ".bb";
        }
    }
};

}  // namespace grammar_identity
