#pragma once
// Splits one fuzz input into the values a target needs: whole numbers taken from the end of the
// input, byte strings taken from the front (a string ends at a backslash followed by any other
// byte; two backslashes stand for one), and the bytes that are left. Inputs that run short give
// zeros and empty strings, so every input is a valid case. Written for the targets and their
// replay in the ordinary tests alike, which build with compilers that have no fuzzing headers.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace tnxfuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // A number in lo..hi from as many bytes of the end as the range needs.
    int number(int lo, int hi)
    {
        const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
        uint64_t value = 0;
        for (uint64_t seen = 0; seen < range && size_ > 0; seen = (seen << 8) | 0xFF) {
            value = (value << 8) | data_[size_ - 1];
            --size_;
        }
        return static_cast<int>(lo + static_cast<int64_t>(value % (range + 1)));
    }
    bool flag() { return number(0, 1) == 1; }

    // A string of at most `max` bytes from the front.
    QByteArray bytes(size_t max)
    {
        QByteArray out;
        while (size_ > 0 && static_cast<size_t>(out.size()) < max) {
            const char c = static_cast<char>(*data_++);
            --size_;
            if (c == '\\' && size_ > 0) {
                const char next = static_cast<char>(*data_++);
                --size_;
                if (next != '\\')
                    break;
            }
            out.append(c);
        }
        return out;
    }

    QByteArray rest()
    {
        QByteArray out(reinterpret_cast<const char*>(data_), static_cast<qsizetype>(size_));
        data_ += size_;
        size_ = 0;
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

} // namespace tnxfuzz
