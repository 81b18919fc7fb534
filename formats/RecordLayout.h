/*
 * Turns a field list into a plain struct, a decode and an encode function and a constexpr field
 * table. TNX_DEFINE_RECORD expands the list four times, each time with another row macro. The kind
 * in a row selects the member's type through a FieldType_ alias, and that type then selects the
 * decode or encode overload, which passes offset and width on to the byte routines in plat. A new
 * kind therefore needs an alias, both overloads and a TNX_KIND_CHAR_ macro together.
 */
#pragma once
// Generic reading and writing of the fixed records from their field lists (RecordFields.h).
#include "platform/RecordCodec.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tnx::layout {

using FieldType_INT = int16_t;
using FieldType_SINGLE = float;
using FieldType_TEXT = QString;
using FieldType_BYTES = QByteArray;

// The value is a non-const reference, so only the overload with exactly the member's type can bind
// and no number is converted on the way. The width stays unnamed for both numeric kinds because
// the type fixes it; the list must still give 2 for INT and 4 for SINGLE, since the field table
// publishes that number.
inline void decode(const QByteArray& b, int off, int, int16_t& v) { v = plat::getInt16(b, off); }
inline void decode(const QByteArray& b, int off, int, float& v) { v = plat::getSingle(b, off); }
// Text and raw bytes have no length of their own in the record, so here the width from the list
// decides how many bytes belong to the field.
inline void decode(const QByteArray& b, int off, int w, QString& v) { v = plat::getText(b, off, w); }
inline void decode(const QByteArray& b, int off, int w, QByteArray& v) { v = plat::getBytes(b, off, w); }
// The encoders write into a buffer that encode##Type has already made at full record size and
// filled with zeros, so fields can be written in any order and a byte no row covers stays zero.
inline void encode(QByteArray& b, int off, int, int16_t v) { plat::putInt16(b, off, v); }
inline void encode(QByteArray& b, int off, int, float v) { plat::putSingle(b, off, v); }
inline void encode(QByteArray& b, int off, int w, const QString& v) { plat::putText(b, off, w, v); }
inline void encode(QByteArray& b, int off, int w, const QByteArray& v) { plat::putBytes(b, off, w, v); }

// The member order must match the braces in TNX_FIELD_INFO, which fill this aggregate by position.
struct FieldInfo {
    int offset;
    char kind; // 'I' Integer, 'S' Single, 'T' text, 'B' bytes
    int width;
    // Points to the string literal made by #name, which lives as long as the program; nothing has
    // to free it.
    const char* name;
};

} // namespace tnx::layout

// TNX_FIELD_INFO pastes the row's kind onto this prefix, so a kind without such a macro fails to
// compile in the table.
#define TNX_KIND_CHAR_INT 'I'
#define TNX_KIND_CHAR_SINGLE 'S'
#define TNX_KIND_CHAR_TEXT 'T'
#define TNX_KIND_CHAR_BYTES 'B'

// The {} gives a fresh record defined values: 0 for numbers, empty for text and bytes. Names start
// with :: because the macro expands in whatever namespace defines the record.
#define TNX_DECLARE_FIELD(off, kind, width, name) ::tnx::layout::FieldType_##kind name{};
// Relies on the names bytes and rec of the function around it, as does the encode macro; renaming
// either in TNX_DEFINE_RECORD breaks both.
#define TNX_DECODE_FIELD(off, kind, width, name) ::tnx::layout::decode(bytes, off, width, rec.name);
#define TNX_ENCODE_FIELD(off, kind, width, name) ::tnx::layout::encode(bytes, off, width, rec.name);
// X(30, TEXT, 15, SanctionNo) becomes {30, 'T', 15, "SanctionNo"}, and the comma after the last
// row is allowed in an initializer list.
#define TNX_FIELD_INFO(off, kind, width, name) {off, TNX_KIND_CHAR_##kind, width, #name},

// Declares the structure, its size, its codec and its field table from a field list.
#define TNX_DEFINE_RECORD(Type, FIELDS, Size)                                             \
    struct Type {                                                                         \
        static constexpr int kSize = Size;                                                \
        FIELDS(TNX_DECLARE_FIELD)                                                         \
    };                                                                                    \
    inline Type decode##Type(const QByteArray& bytes)                                     \
    {                                                                                     \
        Type rec;                                                                         \
        FIELDS(TNX_DECODE_FIELD)                                                          \
        return rec;                                                                       \
    }                                                                                     \
    inline QByteArray encode##Type(const Type& rec)                                       \
    {                                                                                     \
        QByteArray bytes(Size, '\0');                                                     \
        FIELDS(TNX_ENCODE_FIELD)                                                          \
        return bytes;                                                                     \
    }                                                                                     \
    inline constexpr ::tnx::layout::FieldInfo k##Type##Fields[] = {FIELDS(TNX_FIELD_INFO)};
