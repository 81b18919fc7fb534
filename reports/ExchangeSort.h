#pragma once
// The one sort of the listings: the old exchange pass. Each entry is compared with every later
// one and the two change places when the exchange test says so; no other step. Equal keys do not
// keep their order: with a test that exchanges on equality they come out in the reverse of their
// written order, which the printed listings show.
#include <QString>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// The order (indexes into `keys`) after the pass: for each place i and each later place j, the
// entries there change places when exchange(key at i, key at j) is true.
template <class Key, class Exchange>
std::vector<int> ExchangeSortOrder(const std::vector<Key>& keys, Exchange exchange)
{
    std::vector<int> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            if (exchange(keys[order[i]], keys[order[j]]))
                std::swap(order[i], order[j]);
        }
    }
    return order;
}

// The order the pass gives when its exchange test is "the later is not after the earlier" under
// the strict weak order `before`, found in n log n: rising by `before`, and among equal keys the
// later-written first. The pass leaves at each place the last-written of the smallest remaining
// keys and its exchanges keep the remaining equal keys in reverse of their written order, so the
// two agree entry for entry; the literal pass costs seconds on a listing of 15,000 lines.
template <class Key, class Before>
std::vector<int> NotAfterExchangeOrder(const std::vector<Key>& keys, Before before)
{
    std::vector<int> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (before(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]))
            return true;
        if (before(keys[static_cast<std::size_t>(b)], keys[static_cast<std::size_t>(a)]))
            return false;
        return a > b;
    });
    return order;
}

// The direction of a listing ranked on numbers: high to low exchanges two entries when the earlier
// key is less than or equal to the later, low to high when it is greater than or equal to it.
enum class ExchangeWay { HighToLow, LowToHigh };
// The order the pass gives on numeric keys in either direction: equal keys come out in the
// reverse of their written order both ways (found in n log n, as NotAfterExchangeOrder says).
std::vector<int> ExchangeSortOrder(const std::vector<double>& keys, ExchangeWay way);

// Texts in rising order of their Windows-1252 codes (the old string comparison): the two change
// places when the later is not greater than the earlier.
std::vector<int> ExchangeSortOrder(const std::vector<QString>& keys);
