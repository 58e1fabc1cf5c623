#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// The in-memory table of a loaded INI file: sections sorted by name, each with
// its entries sorted by key once loading has ended. Names and values are 8-bit
// byte strings compared byte by byte (as strcmp does).

// One key and its value. A null string given stays null.
struct IniEntry
{
    QByteArray name;
    QByteArray value;
};

// A growable array of owned items with an explicit capacity: an append that
// finds the array full raises the capacity to count + count / 2 first.
template <typename T>
class IniList
{
public:
    explicit IniList(int capacity)
        : m_capacity(capacity > 0 ? capacity : 1)
    {
        m_items.reserve(static_cast<size_t>(m_capacity));
    }

    int count() const { return static_cast<int>(m_items.size()); }
    int capacity() const { return m_capacity; }

    // Sets the capacity; a capacity below the count is refused with a message
    // on standard output and the list stays as it was.
    bool setCapacity(int capacity)
    {
        if (capacity < count()) {
            std::fputs("Error: new size of capacity must be bigger than count of elements in "
                       "array.\n",
                       stdout);
            return false;
        }
        m_capacity = capacity;
        m_items.reserve(static_cast<size_t>(m_capacity));
        return true;
    }

    T &append(std::unique_ptr<T> item) { return insert(count(), std::move(item)); }

    T &insert(int index, std::unique_ptr<T> item)
    {
        if (count() == m_capacity)
            setCapacity(std::max(count() + count() / 2, count() + 1));
        auto it = m_items.insert(m_items.begin() + index, std::move(item));
        return **it;
    }

    T &at(int index) { return *m_items[static_cast<size_t>(index)]; }
    const T &at(int index) const { return *m_items[static_cast<size_t>(index)]; }

    void clear() { m_items.clear(); }

    // Sorts by name (stable, so equal names keep their file order). A list
    // sorted already stays as it is; otherwise the items are merge-sorted as
    // plain pointers (loading sorts every section of every file it reads).
    void sortByName()
    {
        const size_t n = m_items.size();
        if (n < 2)
            return;
        std::unique_ptr<T> *const owned = m_items.data();
        bool sorted = true;
        for (size_t i = 1; i < n && sorted; ++i)
            sorted = !(owned[i]->name < owned[i - 1]->name);
        if (sorted)
            return;
        std::vector<T *> items(n);
        std::vector<T *> buffer(n);
        T **const first = items.data();
        for (size_t i = 0; i < n; ++i)
            first[i] = owned[i].release();
        T **from = first;
        T **to = buffer.data();
        // Runs of Run items sorted by insertion, then merged pairwise;
        // an item is moved before another only when its name is less.
        constexpr size_t Run = 8;
        for (size_t start = 0; start < n; start += Run) {
            const size_t end = std::min(start + Run, n);
            for (size_t i = start + 1; i < end; ++i) {
                T *const item = from[i];
                size_t j = i;
                while (j > start && item->name < from[j - 1]->name) {
                    from[j] = from[j - 1];
                    --j;
                }
                from[j] = item;
            }
        }
        for (size_t width = Run; width < n; width *= 2) {
            for (size_t start = 0; start < n; start += 2 * width) {
                const size_t middle = std::min(start + width, n);
                const size_t end = std::min(start + 2 * width, n);
                size_t a = start;
                size_t b = middle;
                size_t out = start;
                while (a < middle && b < end)
                    to[out++] = from[b]->name < from[a]->name ? from[b++] : from[a++];
                while (a < middle)
                    to[out++] = from[a++];
                while (b < end)
                    to[out++] = from[b++];
            }
            std::swap(from, to);
        }
        if (from != first)
            std::copy(from, from + n, first);
        for (size_t i = 0; i < n; ++i)
            owned[i].reset(first[i]);
    }

    // Binary search of a name in a list sorted by name; -1 when absent.
    int find(const QByteArray &name) const
    {
        int lo = 0;
        int hi = count() - 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            const QByteArray &here = m_items[static_cast<size_t>(mid)]->name;
            if (here < name)
                lo = mid + 1;
            else if (name < here)
                hi = mid - 1;
            else
                return mid;
        }
        return -1;
    }

    // The index at which name would be inserted to keep the order.
    int lowerBound(const QByteArray &name) const
    {
        auto it = std::lower_bound(
                m_items.begin(), m_items.end(), name,
                [](const std::unique_ptr<T> &item, const QByteArray &n) { return item->name < n; });
        return static_cast<int>(it - m_items.begin());
    }

private:
    std::vector<std::unique_ptr<T>> m_items;
    int m_capacity;
};

using IniEntryList = IniList<IniEntry>;

// One section: its name and its entries.
struct IniSection
{
    static constexpr int InitialEntryCapacity = 500;

    QByteArray name;
    IniEntryList entries{InitialEntryCapacity};
};

// The sections of a file, kept sorted by name after every insertion.
class IniSectionList : public IniList<IniSection>
{
public:
    static constexpr int InitialCapacity = 100;

    IniSectionList()
        : IniList<IniSection>(InitialCapacity)
    {}

    // The section of that name; created (at its sorted place) when absent.
    IniSection &findOrCreate(const QByteArray &name)
    {
        const int index = find(name);
        if (index >= 0)
            return at(index);
        auto section = std::make_unique<IniSection>();
        section->name = name;
        return insert(lowerBound(name), std::move(section));
    }

    // The section of that name, or null.
    const IniSection *section(const QByteArray &name) const
    {
        const int index = find(name);
        return index >= 0 ? &at(index) : nullptr;
    }
    IniSection *section(const QByteArray &name)
    {
        const int index = find(name);
        return index >= 0 ? &at(index) : nullptr;
    }
};
