#pragma once

#include "core/filtration/combinations/pageroom.h"
#include "core/filtration/combinations/record.h"
#include "core/filtration/combinations/replacingfile.h"
#include "core/model/combination.h"

#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kw::filtration {

/// Bytes per record of a six-number game's combination file: the six numbers, one unsigned byte each,
/// no header (see RecordLayout for the other shapes).
inline constexpr std::size_t kRecordSize = 6;
static_assert(sizeof(Combination) == kRecordSize);

/// Streams combination records to a file in large blocks. Full blocks are written by a thread of
/// the writer's own while the caller fills the next one, so producing records and writing them
/// overlap. The target is replaced only when commit() succeeds; a writer destroyed without commit
/// leaves the target as it was.
class CombinationWriter {
public:
    /// The most records one claim() may ask for; a block is written when it holds as many. (A few
    /// hundred KB: larger blocks cost more pages to set up than their fewer writes save.)
    static constexpr std::size_t kBlockRecords = 64 * 1024;
    /// Bytes past a claimed run that may be scribbled on, so that a record can be stored with one
    /// write of eight or sixteen bytes.
    static constexpr std::size_t kClaimSlack = 16;

    /// Creates the temporary file for records of recordSize bytes; throws Failure when it cannot.
    explicit CombinationWriter(std::filesystem::path target, std::size_t recordSize = kRecordSize);
    ~CombinationWriter();
    CombinationWriter(const CombinationWriter&) = delete;
    CombinationWriter& operator=(const CombinationWriter&) = delete;

    /// A record of six numbers; the writer's records must be of six bytes.
    void write(const Combination& record)
    {
        if (m_used == m_blockBytes) {
            handOver();
        }
        std::memcpy(m_bytes.get() + m_used, record.data(), kRecordSize);
        m_used += kRecordSize;
        ++m_count;
    }
    /// A record of the writer's size, its bytes as the file holds them.
    void writeBytes(const std::uint8_t* record)
    {
        if (m_used == m_blockBytes) {
            handOver();
        }
        std::memcpy(m_bytes.get() + m_used, record, m_recordSize);
        m_used += m_recordSize;
        ++m_count;
    }
    /// A record of numbers, as many as the writer's records hold.
    void write(const Record& record)
    {
        if (m_used == m_blockBytes) {
            handOver();
        }
        record.store(m_bytes.get() + m_used);
        m_used += m_recordSize;
        ++m_count;
    }

    /// Room for a run of `records` consecutive records (at most kBlockRecords), plus kClaimSlack
    /// bytes; the run counts once release(records) is called.
    std::uint8_t* claim(std::size_t records)
    {
        if (m_used + records * m_recordSize > m_blockBytes) {
            handOver();
        }
        return m_bytes.get() + m_used;
    }
    void release(std::size_t records)
    {
        m_used += records * m_recordSize;
        m_count += records;
    }

    /// Writes out every record and renames the file over the target. Throws Failure
    /// on any failure, also one met earlier by the writing thread; the target is then untouched.
    void commit();

    std::uint64_t count() const { return m_count; }
    std::size_t recordSize() const { return m_recordSize; }

private:
    /// Room for a block, starting on a page (the system copies from it faster) and left as it is
    /// allocated: only what is written is ever touched.
    using Room = PageRoom<std::uint8_t>;
    Room newRoom() const { return Room(m_blockBytes + kClaimSlack); }

    struct Block {
        Room bytes;
        std::size_t used = 0;
    };

    void handOver();
    void writeBlocks();
    void stopThread() noexcept;

    ReplacingFile m_file;
    std::size_t m_recordSize;
    std::size_t m_blockBytes; ///< kBlockRecords records
    Room m_bytes;             ///< the block being filled
    std::size_t m_used = 0;
    std::uint64_t m_count = 0;

    // Shared with the writing thread, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Block> m_full;
    std::vector<Room> m_free;
    std::exception_ptr m_error;
    bool m_closing = false;
    std::thread m_thread;
};

} // namespace kw::filtration
