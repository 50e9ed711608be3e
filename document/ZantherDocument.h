// One .zan file: its text, syntax tree, meta blocks, comment lines and the
// position mapping, all re-derived from scratch whenever the text changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/Parser.h"
#include "document/UTF8toUTF16Mapping.h"

struct CommentLine {
    uint32_t lineNumber;
    uint32_t length;  // bytes, without the line feed
};

class ZantherDocument {
public:
    ZantherDocument(std::filesystem::path documentPath, Parser* parser);
    virtual ~ZantherDocument();
    ZantherDocument(const ZantherDocument&) = delete;
    ZantherDocument& operator=(const ZantherDocument&) = delete;

    // Re-reads the file; an unreadable file is reported on stderr and changes nothing.
    void updateSource();
    // Takes over `text` (left empty) and re-parses everything.
    virtual void updateSource(std::string& text);

    std::string substr(uint32_t start, uint32_t end) const;
    std::string getNodeText(TSNode node) const;
    std::string getMetaNodeText(const MetaContext* context, TSNode node) const;
    MetaContext* getMetaContextByLine(uint32_t line) const;

    TSNode rootNode() const { return ts_tree_root_node(tree.get()); }

    TreePtr tree;
    std::vector<std::unique_ptr<MetaContext>> metaBlocks;
    std::vector<CommentLine> commentLines;
    Parser* parser;
    std::unique_ptr<UTF8toUTF16Mapping> utf8ToUtf16Mapping;
    std::filesystem::path documentPath;
    std::string source;
    // Unique across all documents, renewed by every updateSource: an index
    // built from this document is current while the generation is the same.
    uint64_t generation = 0;

protected:
    void report(const char* problem) const;
    void deleteCommentsAndMetas();
    void updateComments();
};
