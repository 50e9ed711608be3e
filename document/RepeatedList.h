// A list made of one run of items said again and again, which keeps the run
// once: the dialect can list a referencing name n times, and each listing
// adds the whole run of its referencables again (n * n runs in all).
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

template <typename Item>
class RepeatedList {
public:
    RepeatedList() = default;
    RepeatedList(std::vector<Item> run, std::size_t repeats) : run_(std::move(run)), repeats_(repeats) {
        run_.shrink_to_fit();
    }

    std::size_t size() const { return run_.size() * repeats_; }
    bool empty() const { return size() == 0; }
    const Item& operator[](std::size_t index) const { return run_[index % run_.size()]; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using pointer = const Item*;
        using reference = const Item&;

        const_iterator(const RepeatedList* list, std::size_t index) : list_(list), index_(index) {}
        reference operator*() const { return (*list_)[index_]; }
        pointer operator->() const { return &(*list_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }
        bool operator!=(const const_iterator& other) const { return index_ != other.index_; }

    private:
        const RepeatedList* list_;
        std::size_t index_;
    };

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    // The items once, and how often the list repeats them: a loop over
    // these reads the items in order without a division per item.
    const std::vector<Item>& run() const { return run_; }
    std::size_t repeats() const { return run_.empty() ? 0 : repeats_; }

private:
    std::vector<Item> run_;
    std::size_t repeats_ = 0;
};
