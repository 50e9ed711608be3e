// Reads, parses and indexes documents on a pool of threads and hands them out
// in the order of their paths, so a registry filled from it is filled as a
// single thread would fill it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class DialectManager;
class DialectedZantherDocument;
class Parser;

class DocumentLoader {
public:
    // Starts loading `paths` with the dialect of `dialectManager`, which must
    // not change while the loader lives. With one thread (or one path) nothing
    // runs ahead: next() loads each document itself with `parser`. Otherwise
    // each worker parses with a Parser of its own, as a tree-sitter parser
    // serves one thread, and the documents it hands out use `parser` again.
    DocumentLoader(std::vector<std::string> paths, Parser* parser, DialectManager* dialectManager, std::size_t threads);
    // Stops the workers after the documents they are loading; documents not
    // handed out are dropped.
    ~DocumentLoader();
    DocumentLoader(const DocumentLoader&) = delete;
    DocumentLoader& operator=(const DocumentLoader&) = delete;

    // The document of the next path, waiting for it if needed; an error that
    // loading it raised is raised here, in its turn.
    std::unique_ptr<DialectedZantherDocument> next();

    // The threads a load uses when asked for `requested` (0: one per core).
    static std::size_t threadsFor(std::size_t requested);

private:
    struct Slot {
        std::unique_ptr<DialectedZantherDocument> document;
        std::exception_ptr error;
        bool finished = false;
    };

    void work(Parser* parser);
    void stop();
    std::unique_ptr<DialectedZantherDocument> load(std::size_t index, Parser* parser) const;

    std::vector<std::string> paths_;
    Parser* parser_;
    DialectManager* dialectManager_;
    std::size_t nextToHandOut_ = 0;

    std::vector<Slot> slots_;
    std::atomic<std::size_t> nextToStart_{0};
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable slotFinished_;
    std::vector<std::unique_ptr<Parser>> workerParsers_;
    std::vector<std::thread> workers_;
};
