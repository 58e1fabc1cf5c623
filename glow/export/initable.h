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

    // Sorts by name (stable, so equal names keep their file order); a list
    // sorted already, as the files the program writes are, stays as it is.
    void sortByName()
    {
        const auto byName = [](const std::unique_ptr<T> &a, const std::unique_ptr<T> &b) {
            return a->name < b->name;
        };
        if (!std::is_sorted(m_items.begin(), m_items.end(), byName))
            std::stable_sort(m_items.begin(), m_items.end(), byName);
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
