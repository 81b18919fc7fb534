#pragma once
// A field of a record's field table found by name at compile time, for code that reads or patches
// single fields of a whole record file held in memory.
#include "formats/RecordLayout.h"

#include <cstddef>
#include <string_view>

namespace tnx::layout {

// A name the table lacks does not compile where the result is needed as a constant.
template <size_t N>
constexpr const FieldInfo& field(const FieldInfo (&fields)[N], std::string_view name)
{
    for (const FieldInfo& f : fields)
        if (std::string_view(f.name) == name)
            return f;
    throw "no such field";
}

} // namespace tnx::layout
