/*
 * Decodes a whole archive file in one tight loop, giving the archive benches a floor with no
 * locking, seeking or per-card allocation. A 256-entry byte-to-UTF-16 table is built at compile
 * time. readAndDecode reads blocks of whole records, trims each field and maps its bytes through
 * the table into per-field buffers. It returns the number of characters written.
 */
#include "Baseline.h"

#include "BenchSupport.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <vector>

namespace Bench {

namespace {

// Windows-1252 to UTF-16; the five unassigned bytes keep their value.
constexpr std::array<char16_t, 256> makeTable()
{
    constexpr char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    std::array<char16_t, 256> table{};
    // Only bytes 0x80 to 0x9F are looked up in `high`, at index b − 0x80; every other byte maps to
    // the code unit of the same value, e.g. 0xE9 to U+00E9.
    for (int b = 0; b < 256; ++b)
        table[size_t(b)] = b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b);
    return table;
}

// Built at compile time, so the timed loop pays no set-up.
constexpr std::array<char16_t, 256> kTable = makeTable();

} // namespace

qsizetype readAndDecode(const QString& path, int recordSize, std::span<const FieldSpec> layout)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered), "reading " + path);
    // Blocks hold about 256 KiB of whole records: with 500-byte records, 262144 / 500 gives 524
    // records per block. A record larger than 256 KiB still gets one per block.
    const int perBlock = std::max(1, (1 << 18) / recordSize);
    QByteArray block(qsizetype(perBlock) * recordSize, Qt::Uninitialized);
    // One buffer per field, each as long as the field's capacity, reused from card to card:
    // decoding allocates nothing.
    std::vector<char16_t*> fields;
    std::vector<char16_t> buffer;
    int units = 0;
    for (const FieldSpec& field : layout)
        units += field.capacity;
    buffer.resize(size_t(units));
    units = 0;
    for (const FieldSpec& field : layout) {
        fields.push_back(buffer.data() + units);
        units += field.capacity;
    }
    qsizetype chars = 0;
    char16_t seen = 0;
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        require(got >= 0, "reading " + path);
        const auto* bytes = reinterpret_cast<const unsigned char*>(block.constData());
        // Only whole records within what was read are decoded; a trailing partial record is
        // skipped.
        for (qint64 start = 0; start + recordSize <= got; start += recordSize) {
            for (size_t f = 0; f < layout.size(); ++f) {
                const FieldSpec& field = layout[f];
                // Each field is a length byte at its offset followed by its text.
                const unsigned char* text = bytes + start + field.offset + 1;
                // The stored length is capped at the capacity, so the copy never runs past the
                // field's buffer.
                int end = std::min<int>(bytes[start + field.offset], field.capacity);
                int begin = 0;
                // Bytes up to 0x20, spaces and control bytes, are trimmed from both ends; a field
                // made only of such bytes yields no characters.
                while (begin < end && text[begin] <= 0x20)
                    ++begin;
                while (end > begin && text[end - 1] <= 0x20)
                    --end;
                char16_t* out = fields[f];
                for (int i = begin; i < end; ++i)
                    *out++ = kTable[text[i]];
                chars += end - begin;
            }
            // Reads what was decoded, so the optimiser cannot drop the decoding.
            seen ^= buffer[size_t(start / recordSize) % buffer.size()];
        }
        // A short read, including 0 bytes at the end of the file, means the file is exhausted.
        if (got < block.size()) {
            keep(seen);
            return chars;
        }
    }
}

} // namespace Bench
