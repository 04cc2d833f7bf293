/*
 * Recovers preference rows from the raw bytes of a damaged store without using the database
 * library. SalvagePrefsRows puts a PageReader over the bytes, collects the free pages first, then
 * visits the other pages in ascending order. Each index leaf yields cells, each cell a payload
 * that may continue on overflow pages, and each payload one key and value. A cell that fails to
 * decode is dropped alone, so its neighbours still come through. The reader borrows the bytes,
 * which must outlive it.
 */
#include "engine/Io/PrefsSalvage.h"

#include <optional>
#include <set>

namespace Engine {
namespace {

// Reads the raw pages of a store's file: the prefs table is a WITHOUT ROWID table, so its rows
// sit in the cells of index-leaf pages (type 10), found page by page without the b-tree above
// them, which is what damage usually breaks.
class PageReader {
public:
    // A file shorter than the 100-byte header, or a page size that is not a power of two from 512
    // up, leaves _pageSize at 0. PageCount() is then 0 and no page is read.
    explicit PageReader(std::span<const std::uint8_t> file) : _file(file) {
        if (file.size() < 100) return;
        const std::uint32_t size = Be(16, 2);
        // The two-byte field cannot hold 65536, so the format stores 1 for it.
        _pageSize = size == 1 ? 65536 : size;
        if (_pageSize < 512 || (_pageSize & (_pageSize - 1)) != 0) _pageSize = 0;
        // Byte 20 is the space reserved at the end of each page; the cell size formulas work on
        // what remains.
        if (_pageSize) _usable = _pageSize - file[20];
    }

    std::uint32_t PageCount() const {
        return _pageSize ? static_cast<std::uint32_t>(_file.size() / _pageSize) : 0;
    }

    // Pages on the free list hold rows that were deleted or replaced: never bring those back.
    std::set<std::uint32_t> FreePages() const {
        std::set<std::uint32_t> free;
        // Each trunk page holds the next trunk's number, a leaf count and the leaf numbers. The
        // walk stops at 0, at a number past the file, or at a page already in the set, so a
        // looping chain ends.
        for (std::uint32_t trunk = Be(32, 4); trunk && !free.count(trunk) && trunk <= PageCount();) {
            free.insert(trunk);
            const std::size_t at = Offset(trunk);
            const std::uint32_t leaves = Be(at + 4, 4);
            // The count may be damaged, so the page's usable size bounds it too: with 4096 usable
            // bytes at most 1022 entries are read.
            for (std::uint32_t i = 0; i < leaves && at + 8 + 4 * i + 4 <= at + _usable; ++i)
                free.insert(Be(at + 8 + 4 * i, 4));
            trunk = Be(at, 4);
        }
        return free;
    }

    void ReadLeaf(std::uint32_t page, std::vector<std::pair<std::string, Prefs::Value>>& rows) const {
        const std::size_t base = Offset(page);
        // Page 1 starts with the file header, so its page header sits at 100, yet cell pointers
        // still count from the start of the page.
        const std::size_t header = base + (page == 1 ? 100 : 0);
        if (header + 8 > _file.size() || _file[header] != 10) return;
        const std::uint32_t cells = Be(header + 3, 2);
        for (std::uint32_t i = 0; i < cells; ++i) {
            const std::size_t pointer = header + 8 + 2 * i;
            if (pointer + 2 > base + _pageSize) return;
            if (auto payload = Payload(page, base + Be(pointer, 2)))
                if (auto row = Record(*payload)) rows.push_back(std::move(*row));
        }
    }

private:
    std::size_t Offset(std::uint32_t page) const { return static_cast<std::size_t>(page - 1) * _pageSize; }

    // Big-endian read; bytes past the end count as 0, so 10 00 (hex) gives 4096.
    std::uint32_t Be(std::size_t at, int bytes) const {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | (at + i < _file.size() ? _file[at + i] : 0);
        return v;
    }

    // Seven bits per byte, high bit meaning more follow; a ninth byte gives all eight. Bytes 81 00
    // (hex) decode to 128, and at moves past them.
    static std::optional<std::uint64_t> Varint(std::span<const std::uint8_t> data, std::size_t& at) {
        std::uint64_t v = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= data.size()) return std::nullopt;
            const std::uint8_t byte = data[at++];
            if (i == 8) return (v << 8) | byte;
            v = (v << 7) | (byte & 0x7f);
            if (!(byte & 0x80)) return v;
        }
        return v;
    }

    // A cell's payload, following its overflow pages.
    std::optional<std::vector<std::uint8_t>> Payload(std::uint32_t page, std::size_t cell) const {
        const std::size_t pageEnd = Offset(page) + _pageSize;
        std::size_t at = cell;
        const auto size = Varint(_file.first(std::min(_file.size(), pageEnd)), at);
        // A damaged length could ask for a huge buffer, so anything above 16 MiB is rejected.
        if (!size || *size > (1u << 24)) return std::nullopt;
        // The share of a payload kept in the cell follows SQLite's index-page rule. With 4096
        // usable bytes maxLocal is 1002 and minLocal 489, so a 5000-byte payload keeps 489 + 4511
        // % 4092 = 908 bytes here and the other 4092 fill one overflow page.
        const std::size_t maxLocal = (_usable - 12) * 64 / 255 - 23;
        const std::size_t minLocal = (_usable - 12) * 32 / 255 - 23;
        std::size_t local = *size;
        if (*size > maxLocal) {
            local = minLocal + (*size - minLocal) % (_usable - 4);
            if (local > maxLocal) local = minLocal;
        }
        if (at + local > pageEnd) return std::nullopt;
        std::vector<std::uint8_t> payload(_file.begin() + at, _file.begin() + at + local);
        std::uint32_t next = local < *size ? Be(at + local, 4) : 0;
        for (int hops = 0; payload.size() < *size; ++hops) {
            // A broken chain gives up the whole row instead of returning a cut value.
            if (!next || next > PageCount() || hops > 4096) return std::nullopt;
            const std::size_t from = Offset(next) + 4;
            const std::size_t take = std::min<std::size_t>(*size - payload.size(), _usable - 4);
            payload.insert(payload.end(), _file.begin() + from, _file.begin() + from + take);
            next = Be(Offset(next), 4);
        }
        return payload;
    }

    // A record of exactly (text key, integer or text value).
    static std::optional<std::pair<std::string, Prefs::Value>> Record(std::span<const std::uint8_t> payload) {
        std::size_t at = 0;
        const auto headerSize = Varint(payload, at);
        if (!headerSize || *headerSize > payload.size()) return std::nullopt;
        std::vector<std::uint64_t> types;
        while (at < *headerSize)
            if (auto type = Varint(payload, at))
                types.push_back(*type);
            else
                return std::nullopt;
        // Text has an odd type of 13 or more and length (type - 13) / 2, so type 23 is a five-byte
        // key.
        if (types.size() != 2 || types[0] < 13 || types[0] % 2 == 0) return std::nullopt;
        std::size_t data = *headerSize;
        const std::size_t keyLength = (types[0] - 13) / 2;
        if (data + keyLength > payload.size()) return std::nullopt;
        std::string key(payload.begin() + data, payload.begin() + data + keyLength);
        data += keyLength;
        const std::uint64_t type = types[1];
        if (type >= 13 && type % 2 == 1) {
            const std::size_t length = (type - 13) / 2;
            if (data + length != payload.size()) return std::nullopt;
            return std::pair{key, Prefs::Value(std::string(payload.begin() + data, payload.end()))};
        }
        static constexpr int IntBytes[] = {0, 1, 2, 3, 4, 6, 8};
        // Types 8 and 9 are the constants 0 and 1 and store no data bytes.
        if (type == 8 || type == 9) return std::pair{key, Prefs::Value(static_cast<std::int32_t>(type - 8))};
        if (type < 1 || type > 6 || data + IntBytes[type] != payload.size()) return std::nullopt;
        // The first byte carries the sign: FF FE (hex) starts as -1 and becomes -2.
        std::int64_t v = static_cast<std::int8_t>(payload[data]);
        for (int i = 1; i < IntBytes[type]; ++i)
            v = (v << 8) | payload[data + i];
        // Wider stored integers are dropped, not truncated to a different value.
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return std::pair{key, Prefs::Value(static_cast<std::int32_t>(v))};
    }

    std::span<const std::uint8_t> _file;
    std::size_t _pageSize = 0;
    std::size_t _usable = 0;
};

} // namespace

std::vector<std::pair<std::string, Prefs::Value>> SalvagePrefsRows(std::span<const std::uint8_t> file) {
    PageReader reader(file);
    const auto free = reader.FreePages();
    std::vector<std::pair<std::string, Prefs::Value>> rows;
    for (std::uint32_t page = 1; page <= reader.PageCount(); ++page)
        if (!free.count(page)) reader.ReadLeaf(page, rows);
    return rows;
}

} // namespace Engine
