#include "document/ZantherDocument.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <mutex>
#include <sstream>

#include "document/RegularFile.h"

namespace {

// The documents keeping YAML trees once a request or an edit needed them,
// the most recently used first. The list is shared by every analyzer.
struct MetaTreeKeepers {
    std::mutex mutex;
    std::vector<const ZantherDocument*> documents;
};

// Never destroyed: a document may outlive main, in an analyzer the Python
// module holds or a static one, and its destructor still takes itself off
// the list.
MetaTreeKeepers& metaTreeKeepers() {
    static MetaTreeKeepers* const keeping = new MetaTreeKeepers;
    return *keeping;
}

// Takes `document` off the list, if it is there.
void forgetKeeper(const ZantherDocument* document) {
    MetaTreeKeepers& keeping = metaTreeKeepers();
    const std::lock_guard<std::mutex> lock(keeping.mutex);
    keeping.documents.erase(std::remove(keeping.documents.begin(), keeping.documents.end(), document),
                            keeping.documents.end());
}

}  // namespace

ZantherDocument::ZantherDocument(std::filesystem::path documentPath, Parser* parser, bool metaTreesLater)
    : parser(parser),
      utf8ToUtf16Mapping(std::make_unique<UTF8toUTF16Mapping>()),
      documentPath(std::move(documentPath)),
      metaTreesLater_(metaTreesLater) {
    updateSource();
    if (!tree) {
        // An unreadable file reads as the empty text, so every feature has a tree.
        std::string empty;
        ZantherDocument::updateSource(empty);
    }
}

ZantherDocument::~ZantherDocument() {
    forgetKeeper(this);
}

const TSTree* ZantherDocument::metaTree(const MetaContext& block) const {
    if (!block.tree) {
        parseMetaTree(block);
        keepMetaTrees();
    }
    return block.tree.get();
}

const TSTree* ZantherDocument::parseMetaTree(const MetaContext& block) const {
    parser->parseMetaTree(block, std::string_view(source).substr(block.byteOffset, block.byteLength));
    return block.tree.get();
}

void ZantherDocument::keepMetaTrees() const {
    MetaTreeKeepers& keeping = metaTreeKeepers();
    const std::lock_guard<std::mutex> lock(keeping.mutex);
    std::vector<const ZantherDocument*>& documents = keeping.documents;
    const auto found = std::find(documents.begin(), documents.end(), this);
    if (found != documents.end()) {
        std::rotate(documents.begin(), found, found + 1);
        return;
    }
    documents.insert(documents.begin(), this);
    if (documents.size() > documentsKeepingMetaTrees) {
        documents.back()->dropMetaTrees();
        documents.pop_back();
    }
}

void ZantherDocument::releaseMetaTrees() {
    forgetKeeper(this);
    dropMetaTrees();
}

void ZantherDocument::dropMetaTrees() const {
    for (const auto& block : metaBlocks) {
        block->tree.reset();
    }
}

// One write per line, so that lines of documents loaded at the same time do
// not mix.
void ZantherDocument::report(const char* problem) const {
    std::ostringstream line;
    line << problem << std::quoted(documentPath.string()) << '\n';
    std::cerr << line.str() << std::flush;
}

void ZantherDocument::updateSource() {
    FileRead file = readRegularFile(documentPath);
    unreadable = !file.ok();
    if (file.failure == FileRead::Failure::CannotOpen) {
        report("Could not open file: ");
        return;
    }
    if (file.failure == FileRead::Failure::CannotRead) {
        report("Could not read file: ");
        return;
    }
    updateSource(file.text);
}

namespace {

// Documents are loaded on several threads at once.
uint64_t nextGeneration() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

namespace {

bool continuesUtf8Sequence(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Texts are compared in blocks of this many bytes, then a word at a time,
// then a byte: a keystroke compares the whole text.
constexpr size_t comparedBlock = 256;

// The length of the common prefix of the `length` bytes at `a` and at `b`.
size_t commonPrefix(const char* a, const char* b, size_t length) {
    size_t same = 0;
    while (same + comparedBlock <= length && std::memcmp(a + same, b + same, comparedBlock) == 0) {
        same += comparedBlock;
    }
    for (uint64_t x = 0, y = 0; same + sizeof x <= length; same += sizeof x) {
        std::memcpy(&x, a + same, sizeof x);
        std::memcpy(&y, b + same, sizeof y);
        if (x != y) {
            break;
        }
    }
    while (same < length && a[same] == b[same]) {
        ++same;
    }
    return same;
}

// The length of the common suffix of the `length` bytes before `aEnd` and
// before `bEnd`.
size_t commonSuffix(const char* aEnd, const char* bEnd, size_t length) {
    size_t same = 0;
    while (same + comparedBlock <= length &&
           std::memcmp(aEnd - same - comparedBlock, bEnd - same - comparedBlock, comparedBlock) == 0) {
        same += comparedBlock;
    }
    for (uint64_t x = 0, y = 0; same + sizeof x <= length; same += sizeof x) {
        std::memcpy(&x, aEnd - same - sizeof x, sizeof x);
        std::memcpy(&y, bEnd - same - sizeof y, sizeof y);
        if (x != y) {
            break;
        }
    }
    while (same < length &&
           aEnd[-1 - static_cast<std::ptrdiff_t>(same)] == bEnd[-1 - static_cast<std::ptrdiff_t>(same)]) {
        ++same;
    }
    return same;
}

// The point reached from `from` by reading `text`.
TSPoint pointAfter(TSPoint from, std::string_view text) {
    const size_t lastLineFeed = text.rfind('\n');
    if (lastLineFeed == std::string_view::npos) {
        return TSPoint{from.row, from.column + static_cast<uint32_t>(text.size())};
    }
    const auto lineFeeds = static_cast<uint32_t>(std::count(text.begin(), text.end(), '\n'));
    return TSPoint{from.row + lineFeeds, static_cast<uint32_t>(text.size() - lastLineFeed - 1)};
}

// Whether the tree of `text` with root `root` can be edited and re-parsed
// to give the tree a parse of the new text gives. A tree that does not span
// its text stands for a tree that could not be kept (see
// Parser::parseZanther).
bool isReparsable(TSNode root, const std::string& text) {
    return ts_node_end_byte(root) == text.size();
}

}  // namespace

TextChange TextChange::between(std::string_view oldText, std::string_view newText, std::optional<TSNode> oldRoot) {
    const size_t shorter = std::min(oldText.size(), newText.size());
    size_t prefix = commonPrefix(oldText.data(), newText.data(), shorter);
    size_t suffix = commonSuffix(oldText.data() + oldText.size(), newText.data() + newText.size(), shorter - prefix);
    while (prefix > 0 && ((prefix < oldText.size() && continuesUtf8Sequence(oldText[prefix])) ||
                          (prefix < newText.size() && continuesUtf8Sequence(newText[prefix])))) {
        --prefix;
    }
    while (suffix > 0 && continuesUtf8Sequence(newText[newText.size() - suffix])) {
        --suffix;
    }
    TextChange change;
    change.start = static_cast<uint32_t>(prefix);
    change.oldEnd = static_cast<uint32_t>(oldText.size() - suffix);
    change.newEnd = static_cast<uint32_t>(newText.size() - suffix);
    // The smallest node holding the span's start begins in the common prefix.
    uint32_t fromByte = 0;
    TSPoint fromPoint{0, 0};
    if (oldRoot) {
        const TSNode holder = ts_node_descendant_for_byte_range(*oldRoot, change.start, change.start);
        if (ts_node_start_byte(holder) <= change.start) {
            fromByte = ts_node_start_byte(holder);
            fromPoint = ts_node_start_point(holder);
        }
    }
    change.startPoint = pointAfter(fromPoint, newText.substr(fromByte, prefix - fromByte));
    change.oldEndPoint = pointAfter(change.startPoint, oldText.substr(prefix, change.oldEnd - prefix));
    change.newEndPoint = pointAfter(change.startPoint, newText.substr(prefix, change.newEnd - prefix));
    return change;
}

namespace {

// The offset of the first blank line (spaces and carriage returns at most)
// after the line holding `from`, or the end of `text`.
size_t nextBlankLine(std::string_view text, size_t from) {
    for (size_t lineFeed = text.find('\n', from); lineFeed != std::string_view::npos;
         lineFeed = text.find('\n', lineFeed + 1)) {
        const size_t lineStart = lineFeed + 1;
        const size_t textStart = text.find_first_not_of(" \r", lineStart);
        if (textStart == std::string_view::npos || text[textStart] == '\n') {
            return lineStart;
        }
    }
    return text.size();
}

}  // namespace

TextChange TextChange::reachingNextBlankLine(std::string_view newText) const {
    const std::string_view same = newText.substr(newEnd, nextBlankLine(newText, newEnd) - newEnd);
    TextChange reaching = *this;
    reaching.oldEnd += static_cast<uint32_t>(same.size());
    reaching.newEnd += static_cast<uint32_t>(same.size());
    reaching.oldEndPoint = pointAfter(oldEndPoint, same);
    reaching.newEndPoint = pointAfter(newEndPoint, same);
    return reaching;
}

namespace {

// The start of the line after the last blank line (spaces and carriage
// returns at most) before the line holding `from`, or 0.
size_t previousBlankLineEnd(std::string_view text, size_t from) {
    const size_t lineFeed = from == 0 ? std::string_view::npos : text.rfind('\n', from - 1);
    size_t lineStart = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
    while (lineStart > 0) {
        const size_t lineEnd = lineStart - 1;
        const size_t previousLineFeed = lineEnd == 0 ? std::string_view::npos : text.rfind('\n', lineEnd - 1);
        const size_t previousStart = previousLineFeed == std::string_view::npos ? 0 : previousLineFeed + 1;
        const size_t textStart = text.find_first_not_of(" \r", previousStart);
        if (textStart == lineEnd) {
            return lineStart;
        }
        lineStart = previousStart;
    }
    return 0;
}

}  // namespace

TextChange TextChange::reachingPreviousBlankLine(std::string_view newText) const {
    const size_t from = previousBlankLineEnd(newText, start);
    const std::string_view same = newText.substr(from, start - from);
    TextChange reaching = *this;
    reaching.start = static_cast<uint32_t>(from);
    const auto lineFeeds = static_cast<uint32_t>(std::count(same.begin(), same.end(), '\n'));
    reaching.startPoint = TSPoint{startPoint.row - lineFeeds, 0};
    return reaching;
}

TSInputEdit TextChange::inputEdit() const {
    return TSInputEdit{start, oldEnd, newEnd, startPoint, oldEndPoint, newEndPoint};
}

TSPoint TextChange::newPoint(TSPoint oldPoint) const {
    if (isBefore(oldPoint, oldEndPoint)) {
        return oldPoint;
    }
    if (oldPoint.row == oldEndPoint.row) {
        return TSPoint{newEndPoint.row, oldPoint.column - oldEndPoint.column + newEndPoint.column};
    }
    return TSPoint{oldPoint.row - oldEndPoint.row + newEndPoint.row, oldPoint.column};
}

namespace {

// The runtime's handle of the subtree a node stands for: a node's id is the
// address of that handle in its parent. A re-parse shares every subtree it
// took over with the tree it was given, so nodes of the two trees with equal
// handles at the same place are one subtree (a leaf's handle holds the whole
// token).
uint64_t subtreeHandle(TSNode node) {
    uint64_t handle = 0;
    std::memcpy(&handle, node.id, sizeof handle);
    return handle;
}

struct Span {
    uint32_t start;
    uint32_t end;
    TSPoint startPoint;
    TSPoint endPoint;
};

// Appends `span` to `spans`, which are in document order, joined with the
// last one where they overlap or touch.
void appendJoined(std::vector<Span>& spans, const Span& span) {
    if (!spans.empty() && span.start <= spans.back().end) {
        Span& last = spans.back();
        if (span.end > last.end) {
            last.end = span.end;
            last.endPoint = span.endPoint;
        }
        return;
    }
    spans.push_back(span);
}

// The nodes of a re-parsed tree that differ from those of the tree it was
// re-parsed from, told of the change (so that both trees' positions are
// those of the new text), for trees with errors. A node that the parser
// built anew after the change, after an error or in another state of the
// scanner, can hold other children: the block after a syntax error whose
// meta block now reads as text. Here a node
// is the old one only where it is the very subtree the parser reused, or a
// token of the same type and extent, or a node of the same type and extent
// whose children are all the old ones; the children of the nodes that reach
// the change or follow it are compared, those that end before it are not
// (TreeDifference covers those).
class StructureComparison {
public:
    explicit StructureComparison(const TextChange& change) : change_(change) {}

    // The spans of the new tree that differ.
    std::vector<Span> between(TSNode oldRoot, TSNode newRoot) {
        if (ts_node_symbol(oldRoot) != ts_node_symbol(newRoot)) {
            mark(newRoot);
        } else {
            compareChildren(oldRoot, newRoot, true);
        }
        return std::move(spans_);
    }

private:
    bool withinChange(TSNode node) const {
        return ts_node_start_byte(node) >= change_.start && ts_node_end_byte(node) <= change_.newEnd;
    }
    bool reachesChange(TSNode node) const {
        return ts_node_start_byte(node) <= change_.newEnd && ts_node_end_byte(node) >= change_.start;
    }
    static bool sameExtent(TSNode a, TSNode b) {
        return ts_node_start_byte(a) == ts_node_start_byte(b) && ts_node_end_byte(a) == ts_node_end_byte(b);
    }
    // Whether `a` comes before `b` among the children of one node.
    static bool comesBefore(TSNode a, TSNode b) {
        return ts_node_start_byte(a) < ts_node_start_byte(b) ||
               (ts_node_start_byte(a) == ts_node_start_byte(b) && ts_node_end_byte(a) < ts_node_end_byte(b));
    }

    void mark(TSNode node) {
        appendJoined(spans_, Span{ts_node_start_byte(node), ts_node_end_byte(node), ts_node_start_point(node),
                                  ts_node_end_point(node)});
    }

    // The visible children of a node that end at or after the change's
    // start, one after another.
    class Children {
    public:
        Children(TSNode parent, uint32_t from) : cursor_(ts_tree_cursor_new(parent)) {
            more_ = goToFirstChildEndingAtOrAfter(&cursor_, from);
        }
        ~Children() { ts_tree_cursor_delete(&cursor_); }
        Children(const Children&) = delete;
        Children& operator=(const Children&) = delete;

        bool more() const { return more_; }
        TSNode current() const { return ts_tree_cursor_current_node(&cursor_); }
        void next() { more_ = ts_tree_cursor_goto_next_sibling(&cursor_); }

    private:
        TSTreeCursor cursor_;
        bool more_ = false;
    };

    // A pair of nodes of one type, of the same extent or both reaching the
    // change; whether the new node is the very node the parser reused.
    bool comparePair(TSNode oldNode, TSNode newNode) {
        if (subtreeHandle(oldNode) == subtreeHandle(newNode)) {
            return true;
        }
        const bool oldLeaf = ts_node_child_count(oldNode) == 0;
        const bool newLeaf = ts_node_child_count(newNode) == 0;
        if (oldLeaf && newLeaf) {
            if (ts_node_is_missing(oldNode) != ts_node_is_missing(newNode) ||
                (!sameExtent(oldNode, newNode) && !withinChange(newNode))) {
                mark(newNode);
            }
            return false;
        }
        if (oldLeaf != newLeaf) {
            mark(newNode);
            return false;
        }
        compareChildren(oldNode, newNode);
        return false;
    }

    // After the change, two top-level elements in a row that the parser
    // reused show it back in the state the old parse was in there: each
    // element is read from the state the one before it closed in, and the
    // rest is read as it was then. (Within an element, siblings the parser
    // reused say nothing of the ones after them: a title's tokens are the
    // old ones where the meta block after them is read otherwise.)
    static constexpr int reusedElementsInStep = 2;

    void compareChildren(TSNode oldParent, TSNode newParent, bool elements = false) {
        Children oldChildren(oldParent, change_.start);
        // An old child that no new one matches: what stood there is gone.
        const auto passOver = [&] {
            if (!withinChange(oldChildren.current())) {
                mark(oldChildren.current());
            }
            oldChildren.next();
        };
        int reusedInARow = 0;
        for (Children newChildren(newParent, change_.start); newChildren.more(); newChildren.next()) {
            const TSNode newChild = newChildren.current();
            if (withinChange(newChild)) {
                continue;
            }
            const bool reaching = reachesChange(newChild);
            while (oldChildren.more() && !(reaching && reachesChange(oldChildren.current())) &&
                   comesBefore(oldChildren.current(), newChild)) {
                passOver();
            }
            const bool counterpart =
                oldChildren.more() && ts_node_symbol(oldChildren.current()) == ts_node_symbol(newChild) &&
                (reaching ? reachesChange(oldChildren.current()) : sameExtent(oldChildren.current(), newChild));
            if (!counterpart) {
                reusedInARow = 0;
                mark(newChild);
                continue;
            }
            const bool reused = comparePair(oldChildren.current(), newChild);
            oldChildren.next();
            reusedInARow = reused && ts_node_start_byte(newChild) > change_.newEnd ? reusedInARow + 1 : 0;
            if (elements && reusedInARow == reusedElementsInStep) {
                return;
            }
        }
        while (oldChildren.more()) {
            passOver();
        }
    }

    const TextChange& change_;
    std::vector<Span> spans_;
};

bool sameSubtree(TSNode old, TSNode changed) {
    return ts_node_start_byte(old) == ts_node_start_byte(changed) && subtreeHandle(old) == subtreeHandle(changed) &&
           ts_node_symbol(old) == ts_node_symbol(changed);
}

// The spans of a tree, re-parsed from `old` (edited to the new text) after
// `change`, where it differs from `old`, found by comparing the two trees
// side by side, without the runtime's comparison of every element of both
// trees (on a broken text that comparison cost a third of the keystroke).
// An error node is never taken over by the re-parse, but it is read again
// from the same state over the same text: rebuilt with the same children,
// it is passed over as the same.
//
// The elements of a document are read one after another from the same state
// of the parser, each closed by its separator; their parse does not look
// past the separator. So before the change, the trees differ only in the
// elements after the last one the re-parse took over, and after the change
// they are the same again from the first element the re-parse took over at
// its old place: only the elements between are compared, child by child, and
// a subtree the re-parse took over is passed over without looking inside.
class TreeDifference {
public:
    TreeDifference(TSNode oldRoot, TSNode newRoot, const TextChange& change) : changeEnd_(change.newEnd) {
        TSPoint afterPoint{0, 0};
        const uint32_t after = elementsTakenOverBefore(oldRoot, newRoot, change.start, afterPoint);
        frames_.emplace_back(oldRoot, newRoot, after, afterPoint, true);
        while (!frames_.empty()) {
            step();
        }
    }
    ~TreeDifference() {
        for (Frame& frame : frames_) {
            frame.close();
        }
    }
    TreeDifference(const TreeDifference&) = delete;
    TreeDifference& operator=(const TreeDifference&) = delete;

    const std::vector<Span>& spans() const { return spans_; }

private:
    // The children of two nodes that start at the same byte, walked side by
    // side from the first that ends after byte `after`; the elements of the
    // document stop at the first the re-parse took over after the change.
    struct Frame {
        TSTreeCursor old;
        TSTreeCursor changed;
        bool oldLeft;
        bool changedLeft;
        bool elements;
        // Where the last pair the two sides share ends: a span that differs
        // starts there, with the padding before its first node.
        uint32_t sharedEnd;
        TSPoint sharedEndPoint;

        Frame(TSNode oldNode, TSNode newNode, uint32_t after = 0, TSPoint afterPoint = {0, 0}, bool elements = false)
            : old(ts_tree_cursor_new(oldNode)),
              changed(ts_tree_cursor_new(newNode)),
              oldLeft(firstChildAfter(&old, after)),
              changedLeft(firstChildAfter(&changed, after)),
              elements(elements),
              sharedEnd(after == 0 ? ts_node_start_byte(newNode) : after),
              sharedEndPoint(after == 0 ? ts_node_start_point(newNode) : afterPoint) {}
        void close() {
            ts_tree_cursor_delete(&old);
            ts_tree_cursor_delete(&changed);
        }
        static bool firstChildAfter(TSTreeCursor* cursor, uint32_t after) {
            return after == 0 ? ts_tree_cursor_goto_first_child(cursor)
                              : goToFirstChildEndingAtOrAfter(cursor, after + 1);
        }
    };

    // The end of the last element before the one holding byte `byte` that
    // both trees hold as one subtree at one place, or 0. The elements just
    // before the change may have been read again (the parser decides where
    // one ends by what follows it); the search goes back over them.
    static uint32_t elementsTakenOverBefore(TSNode oldRoot, TSNode newRoot, uint32_t byte, TSPoint& endPoint) {
        TSNode old{};
        TSNode changed{};
        if (!lastChildEndingBy(oldRoot, byte + 1, old) || !lastChildEndingBy(newRoot, byte + 1, changed)) {
            return 0;
        }
        uint32_t bound = std::min(ts_node_start_byte(old), ts_node_start_byte(changed));
        while (lastChildEndingBy(oldRoot, bound, old) && lastChildEndingBy(newRoot, bound, changed)) {
            if (sameSubtree(old, changed)) {
                endPoint = ts_node_end_point(changed);
                return ts_node_end_byte(changed);
            }
            const uint32_t before = std::min(ts_node_start_byte(old), ts_node_start_byte(changed));
            if (before >= bound) {
                break;
            }
            bound = before;
        }
        return 0;
    }

    // The last child of `root` that ends at or before byte `bound`.
    static bool lastChildEndingBy(TSNode root, uint32_t bound, TSNode& child) {
        TSTreeCursor cursor = ts_tree_cursor_new(root);
        const bool after = goToFirstChildEndingAtOrAfter(&cursor, bound);
        TSNode found = after ? ts_tree_cursor_current_node(&cursor) : TSNode{};
        ts_tree_cursor_delete(&cursor);
        if (!after) {
            const uint32_t count = ts_node_child_count(root);
            if (count == 0) {
                return false;
            }
            found = ts_node_child(root, count - 1);
        } else if (ts_node_end_byte(found) > bound) {
            found = ts_node_prev_sibling(found);
        }
        if (ts_node_is_null(found) || ts_node_end_byte(found) > bound) {
            return false;
        }
        child = found;
        return true;
    }

    void add(const Frame& frame, TSNode node) {
        add(Span{std::min(frame.sharedEnd, ts_node_start_byte(node)), ts_node_end_byte(node),
                 ts_node_start_byte(node) < frame.sharedEnd ? ts_node_start_point(node) : frame.sharedEndPoint,
                 ts_node_end_point(node)});
    }
    void add(const Span& span) { appendJoined(spans_, span); }
    void closeTopFrame() {
        frames_.back().close();
        frames_.pop_back();
    }

    // One step in the top frame: a pair of children compared, or the frame
    // closed once either side has no children left.
    void step() {
        Frame& frame = frames_.back();
        if (!frame.oldLeft || !frame.changedLeft) {
            for (; frame.oldLeft; frame.oldLeft = ts_tree_cursor_goto_next_sibling(&frame.old)) {
                add(frame, ts_tree_cursor_current_node(&frame.old));
            }
            for (; frame.changedLeft; frame.changedLeft = ts_tree_cursor_goto_next_sibling(&frame.changed)) {
                add(frame, ts_tree_cursor_current_node(&frame.changed));
            }
            closeTopFrame();
            return;
        }
        const TSNode old = ts_tree_cursor_current_node(&frame.old);
        const TSNode changed = ts_tree_cursor_current_node(&frame.changed);
        if (sameSubtree(old, changed)) {
            if (frame.elements && ts_node_start_byte(changed) >= changeEnd_) {
                closeTopFrame();
                return;
            }
            frame.sharedEnd = ts_node_end_byte(changed);
            frame.sharedEndPoint = ts_node_end_point(changed);
            frame.oldLeft = ts_tree_cursor_goto_next_sibling(&frame.old);
            frame.changedLeft = ts_tree_cursor_goto_next_sibling(&frame.changed);
            return;
        }
        const uint32_t oldEnd = ts_node_end_byte(old);
        const uint32_t newEnd = ts_node_end_byte(changed);
        // Two nodes of one kind at one place are compared child by child;
        // any other pair differs, until the two sides meet again at a
        // child's start.
        const bool descend = ts_node_start_byte(old) == ts_node_start_byte(changed) &&
                             ts_node_symbol(old) == ts_node_symbol(changed) && ts_node_child_count(old) > 0 &&
                             ts_node_child_count(changed) > 0;
        if (!descend) {
            add(frame, old);
            add(frame, changed);
        }
        if (oldEnd <= newEnd) {
            frame.oldLeft = ts_tree_cursor_goto_next_sibling(&frame.old);
        }
        if (newEnd <= oldEnd) {
            frame.changedLeft = ts_tree_cursor_goto_next_sibling(&frame.changed);
        }
        if (descend) {
            frames_.emplace_back(old, changed);  // `frame` is not used after this
        }
    }

    uint32_t changeEnd_;
    std::vector<Frame> frames_;
    std::vector<Span> spans_;
};

}  // namespace

ChangedRegion::ChangedRegion(TextChange change, const TSTree* oldTree, const TSTree* newTree) : change_(change) {
    const TSNode oldRoot = ts_tree_root_node(oldTree);
    const TSNode newRoot = ts_tree_root_node(newTree);
    const bool withErrors = ts_node_has_error(oldRoot) || ts_node_has_error(newRoot);
    std::vector<Span> spans = TreeDifference(oldRoot, newRoot, change_).spans();
    if (withErrors) {
        // After an error, a node may be read otherwise past the change.
        const std::vector<Span> compared = StructureComparison(change_).between(oldRoot, newRoot);
        spans.insert(spans.end(), compared.begin(), compared.end());
    }
    ranges_.reserve(spans.size() + 1);
    rows_ = {change_.startPoint.row, change_.newEndPoint.row};
    for (const Span& span : spans) {
        ranges_.emplace_back(span.start, span.end);
        rows_.first = std::min(rows_.first, span.startPoint.row);
        rows_.second = std::max(rows_.second, span.endPoint.row);
    }
    ranges_.emplace_back(change_.start, change_.newEnd);
    // Sorted and joined where they overlap, so that a node is looked up
    // among them by halving: a long line's many ranges made each lookup
    // cost the line's length.
    std::sort(ranges_.begin(), ranges_.end());
    size_t joined = 0;
    for (size_t i = 1; i < ranges_.size(); ++i) {
        if (ranges_[i].first <= ranges_[joined].second) {
            ranges_[joined].second = std::max(ranges_[joined].second, ranges_[i].second);
        } else {
            ranges_[++joined] = ranges_[i];
        }
    }
    ranges_.resize(joined + 1);
    firstByte_ = ranges_.front().first;
    lastByte_ = ranges_.back().second;
}

bool ChangedRegion::touches(TSNode node) const {
    const uint32_t start = ts_node_start_byte(node);
    const uint32_t end = ts_node_end_byte(node);
    // The first range that ends at or after the node's start.
    const auto range = std::lower_bound(ranges_.begin(), ranges_.end(), start,
                                        [](const auto& candidate, uint32_t byte) { return candidate.second < byte; });
    return range != ranges_.end() && range->first <= end;
}

void ZantherDocument::updateSource(std::string& text) {
    const uint64_t previousGeneration = generation;
    generation = nextGeneration();
    const bool editable = tree && isReparsable(rootNode(), source) && !treeMetAmbiguousQuote_;
    const TextChange change = editable ? TextChange::between(source, text, rootNode()) : TextChange();
    referenceCaptures_.reset();
    // The caller gets the old text's buffer back, for a text to come.
    source.swap(text);
    text.clear();
    if (editable) {
        deriveChanged(change);
        if (changedRows) {
            changedRows->previousGeneration = previousGeneration;
        }
    } else {
        deriveEverything(parser->parseZanther(source));
    }
}

void ZantherDocument::deriveEverything(TreePtr parsed) {
    tree = std::move(parsed);
    undecidedQuotes_ = parser->lastUndecidedQuotes();
    treeMetAmbiguousQuote_ = parser->lastParseMetAmbiguousQuote();
    changedRegion_.reset();
    changedRows.reset();
    TreeFindings findings = parser->findMetaBlocksAndReferences(tree.get(), source);
    metaBlocks = parser->parseMetas(std::move(findings.metaBlocks), !metaTreesLater_);
    referenceCaptures_ = std::move(findings.references);
    // Every block is new: nothing is taken over from the previous text.
    metaBlockOrigins_ = std::vector<size_t>();
    metaBlocksKept_ = false;
    keptMetaBlocksInPlace_ = false;
    replacedMetaBlocks_.clear();
    utf8ToUtf16Mapping->buildMappings(source);
    commentLines.clear();
    collectComments(0, 0, source.size());
}

namespace {

// How far back from a change to a valid text its paragraph may start for
// the first re-parse to read it afresh from there (bytes).
constexpr uint32_t paragraphReadAtOnce = 2048;

// Tells `editedTree`, the old text's tree told of `change`, that the bytes
// `wider` adds to the change on either side are to be read afresh as well.
void markForRereading(TSTree* editedTree, const TextChange& change, const TextChange& wider) {
    if (wider.start < change.start) {
        const TSInputEdit front{wider.start,      change.start,      change.start,
                                wider.startPoint, change.startPoint, change.startPoint};
        ts_tree_edit(editedTree, &front);
    }
    if (wider.newEnd > change.newEnd) {
        const TSInputEdit back{change.newEnd,      wider.newEnd,      wider.newEnd,
                               change.newEndPoint, wider.newEndPoint, wider.newEndPoint};
        ts_tree_edit(editedTree, &back);
    }
}

}  // namespace

// The text after the change is parsed afresh up to the next blank line, and
// what was derived from it derived again: a quote the change leaves
// undecided may be read two ways up to there, and a re-parse that took the
// nodes after the changed span as they were would keep the reading the old
// text had.
//
// Where the old text or the new one has a syntax error, the span reaches back
// to the blank line before the change as well: the runtime recovers from an
// error from the parse state it is in, and the paragraph is read afresh from
// where a fresh parse is in the same state, rather than from the nodes an
// earlier recovery left there.
void ZantherDocument::deriveChanged(const TextChange& typed) {
    TextChange change = typed.reachingNextBlankLine(source);
    const TextChange paragraph = change.reachingPreviousBlankLine(source);
    const bool wasBroken = ts_node_has_error(rootNode());
    if (wasBroken) {
        change = paragraph;
    }
    const TSInputEdit edit = change.inputEdit();
    ts_tree_edit(tree.get(), &edit);
    // Where the paragraph starts near the change, it is read afresh from
    // its start at once: should the change leave an error, the parse is not
    // made a second time. (The rest of what the parse gives is derived over
    // the change alone, as what was read again is compared node by node.)
    const bool paragraphRead = !wasBroken && change.start - paragraph.start <= paragraphReadAtOnce;
    if (paragraphRead) {
        markForRereading(tree.get(), change, paragraph);
    }
    TreePtr parsed = parser->parseZanther(source, tree.get());
    if (!wasBroken && ts_node_has_error(ts_tree_root_node(parsed.get()))) {
        if (!paragraphRead) {
            // The same text once more, every node from the blank line before the change read afresh.
            markForRereading(tree.get(), change, paragraph);
            parsed = parser->parseZanther(source, tree.get());
        }
        change = paragraph;
    }
    // A quote read two ways after an error is part of the damage: the
    // re-parse may recover otherwise there, as after any error. Where the
    // text is valid and the tree still holds such a quote, or where a
    // paragraph is read two ways with no error, the tree is the one a fresh
    // parse gives.
    std::vector<uint32_t> undecided = undecidedQuotesAfter(change);
    if (!isReparsable(ts_tree_root_node(parsed.get()), source) || parser->lastParseMetAmbiguousQuote() ||
        (!undecided.empty() && !ts_node_has_error(ts_tree_root_node(parsed.get())))) {
        deriveEverything(ts_node_end_byte(ts_tree_root_node(parsed.get())) == source.size()
                             ? parser->parseZanther(source)
                             : std::move(parsed));
        return;
    }
    changedRegion_.emplace(change, tree.get(), parsed.get());
    tree = std::move(parsed);
    undecidedQuotes_ = std::move(undecided);
    const auto [firstBlockRow, lastBlockRow] = updateMetaBlocks(*changedRegion_);
    const auto [firstRow, lastRow] = changedRegion_->rows();
    const uint32_t first = std::min(firstRow, firstBlockRow);
    const uint32_t last = std::max(lastRow, firstBlockRow <= lastBlockRow ? lastBlockRow : 0);
    // Below the change, old rows are new rows moved by the same number.
    changedRows = ChangedRows{0, first, last - change.newEndPoint.row + change.oldEndPoint.row, last};
    utf8ToUtf16Mapping->updateMappings(source, change.start - change.startPoint.column, change.startPoint.row,
                                       change.oldEndPoint.row, change.newEndPoint.row);
    updateComments(change);
}

// The quotes of the old tree outside the span the parser read afresh, moved
// with the text, and those the re-parse left undecided. (A token that starts
// in the span overlaps it, and is read again.)
std::vector<uint32_t> ZantherDocument::undecidedQuotesAfter(const TextChange& change) const {
    std::vector<uint32_t> undecided;
    for (const uint32_t byte : undecidedQuotes_) {
        if (byte < change.start || byte >= change.oldEnd) {
            undecided.push_back(change.newByte(byte));
        }
    }
    const std::vector<uint32_t>& reread = parser->lastUndecidedQuotes();
    std::vector<uint32_t> joined;
    joined.reserve(undecided.size() + reread.size());
    std::set_union(undecided.begin(), undecided.end(), reread.begin(), reread.end(), std::back_inserter(joined));
    return joined;
}

// A meta block whose text the change left alone keeps its YAML tree when the
// old document had a block of that text at that place; the others are parsed.
std::pair<uint32_t, uint32_t> ZantherDocument::updateMetaBlocks(const ChangedRegion& region) {
    const TextChange& change = region.change();
    std::pair<uint32_t, uint32_t> blockRows{UINT32_MAX, 0};
    std::vector<std::unique_ptr<MetaContext>> old = std::move(metaBlocks);
    std::vector<uint32_t> oldStarts;
    oldStarts.reserve(old.size());
    for (const auto& block : old) {
        oldStarts.push_back(block->byteOffset);
    }
    metaBlocks.clear();
    metaBlockOrigins_.clear();
    bool keptInPlace = true;
    bool parsedAny = false;
    const auto keepBlock = [&](size_t index) {
        keptInPlace = keptInPlace && index == metaBlocks.size();
        metaBlockOrigins_.push_back(index);
        metaBlocks.push_back(std::move(old[index]));
    };
    const auto oldBlockAt = [&](uint32_t oldStart, uint32_t length) -> std::optional<size_t> {
        const auto found = std::lower_bound(oldStarts.begin(), oldStarts.end(), oldStart);
        const auto index = static_cast<size_t>(found - oldStarts.begin());
        if (found == oldStarts.end() || *found != oldStart || !old[index] || old[index]->byteLength != length) {
            return std::nullopt;
        }
        return index;
    };
    const auto addBlock = [&](TSNode node, TSNode owner) {
        const uint32_t start = ts_node_start_byte(node);
        const uint32_t end = ts_node_end_byte(node);
        const bool textKept = end <= change.start || start >= change.newEnd;
        const std::optional<size_t> index = textKept ? oldBlockAt(change.oldByte(start), end - start) : std::nullopt;
        if (!index) {
            parsedAny = true;
            metaBlockOrigins_.push_back(parsedAnew);
            metaBlocks.push_back(parser->parseMeta(node, owner, source));
            blockRows.first = std::min(blockRows.first, ts_node_start_point(node).row);
            blockRows.second = std::max(blockRows.second, ts_node_end_point(node).row);
            return;
        }
        MetaContext& block = *old[*index];
        const std::string structureType = block.structureType;
        const std::string structureName = block.structureName;
        block.setOwner(owner, source);
        keptInPlace = keptInPlace && block.structureType == structureType && block.structureName == structureName;
        block.byteOffset = start;
        block.lineOffset = ts_node_start_point(node).row;
        keepBlock(*index);
    };
    // The blocks between bytes of the old text that the change left alone
    // are the old ones, moved with the text after the change.
    const auto keepBlocksBetween = [&](uint32_t oldStart, uint32_t oldEnd) {
        auto index =
            static_cast<size_t>(std::lower_bound(oldStarts.begin(), oldStarts.end(), oldStart) - oldStarts.begin());
        for (; index < old.size() && oldStarts[index] < oldEnd; ++index) {
            if (!old[index]) {
                continue;
            }
            MetaContext& block = *old[index];
            if (block.byteOffset >= change.oldEnd) {
                block.byteOffset = change.newByte(block.byteOffset);
                block.lineOffset = block.lineOffset - change.oldEndPoint.row + change.newEndPoint.row;
            }
            keepBlock(index);
        }
    };
    region.walk(
        rootNode(),
        [&](TSNode node, TSNode owner) {
            if (!hasType(node, "meta_block")) {
                return true;
            }
            addBlock(node, owner);
            return false;
        },
        [&](TSNode node, TSNode owner) {
            if (hasType(node, "meta_block")) {
                addBlock(node, owner);
            } else {
                keepBlocksBetween(change.oldByte(ts_node_start_byte(node)), change.oldByte(ts_node_end_byte(node)));
            }
        },
        keepBlocksBetween);
    keptMetaBlocksInPlace_ = keptInPlace && metaBlocks.size() == old.size();
    metaBlocksKept_ = keptMetaBlocksInPlace_ && !parsedAny;
    // The rows the dropped blocks covered, as rows of the new text.
    const auto newRow = [&change](uint32_t oldRow) {
        if (oldRow > change.oldEndPoint.row) {
            return oldRow - change.oldEndPoint.row + change.newEndPoint.row;
        }
        return std::min(oldRow, change.newEndPoint.row);
    };
    for (const auto& block : old) {
        if (block) {
            blockRows.first = std::min(blockRows.first, newRow(block->lineOffset));
            blockRows.second = std::max(blockRows.second, newRow(block->lastRow()));
        }
    }
    replacedMetaBlocks_ = std::move(old);
    return blockRows;
}

void ZantherDocument::updateComments(const TextChange& change) {
    const auto firstChanged =
        std::lower_bound(commentLines.begin(), commentLines.end(), change.startPoint.row,
                         [](const CommentLine& comment, uint32_t line) { return comment.lineNumber < line; });
    const auto firstBelow =
        std::upper_bound(firstChanged, commentLines.end(), change.oldEndPoint.row,
                         [](uint32_t line, const CommentLine& comment) { return line < comment.lineNumber; });
    std::vector<CommentLine> below(firstBelow, commentLines.end());
    commentLines.erase(firstChanged, commentLines.end());
    collectComments(change.start - change.startPoint.column, change.startPoint.row, change.newEnd);
    for (CommentLine& comment : below) {
        comment.lineNumber = comment.lineNumber - change.oldEndPoint.row + change.newEndPoint.row;
        commentLines.push_back(comment);
    }
}

void ZantherDocument::collectComments(size_t lineStart, uint32_t lineNumber, size_t end) {
    while (lineStart < source.size()) {
        size_t lineEnd = source.find('\n', lineStart);
        if (lineEnd == std::string::npos) {
            lineEnd = source.size();
        }
        if (lineEnd > lineStart && source[lineStart] == '%') {
            commentLines.push_back({lineNumber, static_cast<uint32_t>(lineEnd - lineStart)});
        }
        if (lineEnd >= end) {
            return;
        }
        ++lineNumber;
        lineStart = lineEnd + 1;
    }
}

std::string ZantherDocument::substr(uint32_t start, uint32_t end) const {
    return source.substr(start, end >= start ? end - start : 0);
}

std::string ZantherDocument::getNodeText(TSNode node) const {
    const uint32_t start = ts_node_start_byte(node);
    const uint32_t end = ts_node_end_byte(node);
    return source.substr(start, end - start);
}

std::string ZantherDocument::getMetaNodeText(const MetaContext* context, TSNode node) const {
    const uint32_t start = ts_node_start_byte(node);
    const uint32_t end = ts_node_end_byte(node);
    return source.substr(static_cast<size_t>(context->byteOffset) + start, end - start);
}

namespace {

uint32_t countLineFeeds(std::string_view text) {
    uint32_t count = 0;
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p) {
        ++count;
    }
    return count;
}

// Whether a line of `text` starts `column` bytes before byte `byte`: the
// byte before that is a line feed, or there is none. (Whether the bytes
// between hold a line feed is not looked at: on a long line, that would
// make every token of it cost the length of the line.)
bool isColumnOf(std::string_view text, uint64_t byte, uint32_t column) {
    if (byte > text.size() || column > byte) {
        return false;
    }
    const size_t lineStart = static_cast<size_t>(byte) - column;
    return lineStart == 0 || text[lineStart - 1] == '\n';
}

// The byte column of byte `byte` of `text`.
uint32_t columnAt(std::string_view text, size_t byte) {
    const size_t lineFeed = byte == 0 ? std::string_view::npos : text.rfind('\n', byte - 1);
    return static_cast<uint32_t>(byte - (lineFeed == std::string_view::npos ? 0 : lineFeed + 1));
}

}  // namespace

// The line feeds before a block are counted from the nearest block before it
// placed in this text, and each block on the way is placed too: blocks asked
// for in document order cost one pass over the text.
bool ZantherDocument::placeMetaBlock(const MetaContext& block) const {
    if (block.placedGeneration == generation) {
        return block.placedRow == block.lineOffset;
    }
    const auto byOffset = [](const std::unique_ptr<MetaContext>& meta, uint32_t offset) {
        return meta->byteOffset < offset;
    };
    auto found = std::lower_bound(metaBlocks.begin(), metaBlocks.end(), block.byteOffset, byOffset);
    if (found == metaBlocks.end() || found->get() != &block) {
        found = std::find_if(metaBlocks.begin(), metaBlocks.end(),
                             [&](const std::unique_ptr<MetaContext>& meta) { return meta.get() == &block; });
        if (found == metaBlocks.end()) {
            return false;
        }
    }
    auto first = found;
    while (first != metaBlocks.begin() && (*(first - 1))->placedGeneration != generation) {
        --first;
    }
    uint32_t row = 0;
    size_t byte = 0;
    if (first != metaBlocks.begin()) {
        row = (*(first - 1))->placedRow;
        byte = std::min<size_t>((*(first - 1))->byteOffset, source.size());
    }
    for (auto meta = first; meta != found + 1; ++meta) {
        MetaContext& placed = **meta;
        const size_t end = std::min<size_t>(placed.byteOffset, source.size());
        if (end > byte) {
            row += countLineFeeds(std::string_view(source).substr(byte, end - byte));
            byte = end;
        }
        placed.placedGeneration = generation;
        placed.placedRow = placed.byteOffset <= source.size() ? row : UINT32_MAX;
        placed.placedColumn = columnAt(source, end);
    }
    return block.placedRow == block.lineOffset;
}

std::optional<TextSpan> ZantherDocument::metaExtent(const MetaContext& block, const TextSpan& span,
                                                    std::optional<std::string_view> text) const {
    if (span.startByte > span.endByte || span.endByte > block.byteLength || span.start.row > span.end.row) {
        return std::nullopt;
    }
    const uint64_t start = uint64_t{block.byteOffset} + span.startByte;
    const uint64_t end = uint64_t{block.byteOffset} + span.endByte;
    if (end > source.size() || !placeMetaBlock(block)) {
        return std::nullopt;
    }
    const std::string_view bytes = std::string_view(source).substr(start, end - start);
    if (text && bytes != *text) {
        return std::nullopt;
    }
    const auto place = [&](TSPoint point) {
        return TSPoint{block.lineOffset + point.row, point.row == 0 ? block.placedColumn + point.column : point.column};
    };
    const TextSpan extent{static_cast<uint32_t>(start), static_cast<uint32_t>(end), place(span.start),
                          place(span.end)};
    const uint32_t lineFeeds = countLineFeeds(bytes);
    if (!isColumnOf(source, start, extent.start.column) || !isColumnOf(source, end, extent.end.column) ||
        extent.end.row - extent.start.row != lineFeeds) {
        return std::nullopt;
    }
    return extent;
}

std::optional<Range> ZantherDocument::metaRange(const MetaContext& block, const TextSpan& span,
                                                std::string_view text) const {
    const std::optional<TextSpan> extent = metaExtent(block, span, text);
    if (!extent) {
        return std::nullopt;
    }
    return Range(utf8ToUtf16Mapping->utf8ToUtf16(extent->start.row, extent->start.column),
                 utf8ToUtf16Mapping->utf8ToUtf16(extent->end.row, extent->end.column));
}

std::optional<TSPoint> ZantherDocument::metaPoint(const MetaContext& block, TSPoint point) const {
    if (point.row < block.lineOffset) {
        return std::nullopt;
    }
    if (point.row > block.lineOffset) {
        return TSPoint{point.row - block.lineOffset, point.column};
    }
    if (!placeMetaBlock(block) || point.column < block.placedColumn) {
        return std::nullopt;
    }
    return TSPoint{0, point.column - block.placedColumn};
}

MetaContext* ZantherDocument::getMetaContextByLine(uint32_t line) const {
    for (const auto& context : metaBlocks) {
        if (context->lineOffset <= line && context->lastRow() >= line) {
            return context.get();
        }
    }
    return nullptr;
}
