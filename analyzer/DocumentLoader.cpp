/*
 * Loads documents either ahead on worker threads or one by one on the caller's thread, behind the
 * same next() call. Workers claim indexes from nextToStart_ and fill slots_ under mutex_, while
 * next() walks the same indexes in order and waits on slotFinished_ until its slot is filled. Call
 * next() from one thread and at most once per path, as nextToHandOut_ is a plain counter.
 */
#include "analyzer/DocumentLoader.h"

#include <algorithm>

#include "document/DialectedZantherDocument.h"
#include "document/Parser.h"

DocumentLoader::DocumentLoader(std::vector<std::string> paths, Parser* parser, DialectManager* dialectManager,
                               std::size_t threads)
    : paths_(std::move(paths)), parser_(parser), dialectManager_(dialectManager) {
    // With 8 threads and 3 paths this gives 3 workers; with no paths it gives 0. Up to 1,
    // workerParsers_ stays empty, which is how next() knows to load by itself.
    const std::size_t workers = std::min(threadsFor(threads), paths_.size());
    if (workers <= 1) {
        return;
    }
    slots_.resize(paths_.size());
    for (std::size_t i = 0; i < workers; ++i) {
        workerParsers_.push_back(std::make_unique<Parser>());
    }
    workers_.reserve(workers);
    try {
        for (std::size_t i = 0; i < workers; ++i) {
            workers_.emplace_back([this, i] { work(workerParsers_[i].get()); });
        }
    } catch (...) {
        // A constructor that throws gets no destructor call, and destroying a thread that was not
        // joined would end the program.
        stop();
        throw;
    }
}

DocumentLoader::~DocumentLoader() {
    stop();
}

void DocumentLoader::stop() {
    stopping_ = true;
    for (std::thread& worker : workers_) {
        worker.join();
    }
    workers_.clear();
}

std::size_t DocumentLoader::threadsFor(std::size_t requested) {
    if (requested != 0) {
        return requested;
    }
    return std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

std::unique_ptr<DialectedZantherDocument> DocumentLoader::load(std::size_t index, Parser* parser) const {
    auto document = std::make_unique<DialectedZantherDocument>(paths_[index], parser, dialectManager_);
    // A worker's parser dies with the loader, but the document lives on with the caller.
    document->parser = parser_;
    return document;
}

// Each worker takes the next path nobody has started; the order documents
// finish in does not matter, as next() hands them out by index.
void DocumentLoader::work(Parser* parser) {
    for (;;) {
        const std::size_t index = nextToStart_++;
        if (index >= paths_.size() || stopping_) {
            return;
        }
        Slot finished;
        try {
            finished.document = load(index, parser);
        } catch (...) {
            // An exception that left the thread's function would end the program, so it waits in
            // the slot for next().
            finished.error = std::current_exception();
        }
        finished.finished = true;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            slots_[index] = std::move(finished);
        }
        slotFinished_.notify_all();
    }
}

std::unique_ptr<DialectedZantherDocument> DocumentLoader::next() {
    const std::size_t index = nextToHandOut_++;
    if (workerParsers_.empty()) {
        return load(index, parser_);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    slotFinished_.wait(lock, [&] { return slots_[index].finished; });
    Slot slot = std::move(slots_[index]);
    lock.unlock();
    if (slot.error) {
        std::rethrow_exception(slot.error);
    }
    return std::move(slot.document);
}
