/*
 * Both overloads pick a comparison and leave the sorting to NotAfterExchangeOrder; they return
 * indexes and leave the keys untouched.
 */
#include "reports/ExchangeSort.h"

#include "platform/Win1252.h"

#include <QByteArray>

#include <algorithm>

std::vector<int> ExchangeSortOrder(const std::vector<QString>& keys)
{
    std::vector<QByteArray> codes;
    codes.reserve(keys.size());
    for (const QString& key : keys)
        codes.push_back(plat::toWin1252(key));
    // Bytes are compared unsigned because plain char may be signed, which would put codes from 128
    // up, such as accented letters, before the ASCII ones.
    const auto less = [](const QByteArray& a, const QByteArray& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
            [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
    };
    return NotAfterExchangeOrder(codes, less);
}

std::vector<int> ExchangeSortOrder(const std::vector<double>& keys, ExchangeWay way)
{
    if (way == ExchangeWay::LowToHigh)
        return NotAfterExchangeOrder(keys, [](double a, double b) { return a < b; });
    return NotAfterExchangeOrder(keys, [](double a, double b) { return a > b; });
}
