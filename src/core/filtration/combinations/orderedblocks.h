#pragma once

#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/combinations/pageroom.h"
#include "core/model/combination.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

namespace kw::filtration {

/// Threads for a pass over a combination file: the cores this process may use, at least one.
unsigned passThreads();

/// One pass over a combination file of Record records (std::array of the layout's size) in blocks, the blocks
/// read and worked on by several threads at once and their results consumed in file order. `work(block,
/// result)` runs on the pool's threads, each of which reads its blocks through a reader of its own;
/// `consume(result, block)` runs on the calling thread, block after block from the start of the file. Each
/// block in flight has a Result of its own, reused from block to block, so a result that holds buffers
/// allocates them once. Work may rewrite its block's records (keep some of them in its first places, say):
/// consume is given the block as work left it.
///
/// The records are checked as the threads read them (see CombinationReader), so work only ever sees
/// valid records of the game. Work must not throw. A read error (the file cannot be read, or its size
/// or one of its records is bad) or an exception thrown by consume ends the pass: the pool's threads
/// are stopped and joined before it propagates. An error of a block is raised when that block's turn
/// to be consumed comes, so the blocks before it have all been consumed and a damaged file reports
/// its first bad record, whichever thread came upon it.
template <typename Result, typename Record = Combination> class OrderedBlocks {
    static_assert(sizeof(Record) == std::tuple_size_v<Record>, "a record is its bytes and nothing else");

public:
    /// Records of a block: enough that handing a block over, which wakes a thread, costs next to
    /// nothing beside its work even on a busy machine.
    static constexpr std::size_t kBlockRecords = 64 * 1024;

    /// The file holds records of the layout, whose size is that of Record (see CombinationReader). With
    /// threads <= 1 (or a file of one block) everything runs on the calling thread. Throws Failure when
    /// the file cannot be read and RecordFileError when it holds something other than records of the
    /// game.
    template <typename Work, typename Consume>
    static void run(const std::filesystem::path& file, const RecordLayout& layout, unsigned threads,
                    Work&& work, Consume&& consume)
    {
        if (layout.size() != sizeof(Record)) {
            throw std::logic_error("a pass over records of another size");
        }
        CombinationReader reader(file, layout);
        reader.adviseSequentialReads();
        const std::uint64_t blocks = (reader.recordCount() + kBlockRecords - 1) / kBlockRecords;
        if (threads <= 1 || blocks <= 1) {
            Slot slot;
            for (std::uint64_t block = 0; block < blocks; ++block) {
                slot.size = slot.readFrom(reader);
                const std::span<Record> records(slot.records.get(), slot.size);
                work(records, slot.result);
                consume(slot.result, std::span<const Record>(records));
            }
            return;
        }
        OrderedBlocks pipeline(file, layout, static_cast<unsigned>(std::min<std::uint64_t>(threads, blocks)),
                               work);
        pipeline.drive(blocks, consume);
    }

    /// The records of a six-number game of ballCount numbers.
    template <typename Work, typename Consume>
    static void run(const std::filesystem::path& file, int ballCount, unsigned threads, Work&& work,
                    Consume&& consume)
    {
        run(file, RecordLayout::sixNumbers(ballCount), threads, work, consume);
    }

private:
    struct Slot {
        /// Room for a block, allocated when first read into and left as it is: every record that
        /// work sees is read first, and a slot that never fills all of it never touches the rest.
        PageRoom<Record> records;
        std::uint64_t block = 0;
        std::size_t size = 0;
        Result result{};
        std::exception_ptr error;
        bool done = false;

        /// Reads the next block of the reader into the room; returns how many records it holds.
        std::size_t readFrom(CombinationReader& reader)
        {
            if (!records) {
                records = PageRoom<Record>(kBlockRecords);
            }
            return reader.readBytes(reinterpret_cast<std::uint8_t*>(records.get()), kBlockRecords);
        }
    };

    template <typename Work>
    OrderedBlocks(const std::filesystem::path& file, const RecordLayout& layout, unsigned threads, Work& work)
        : m_slots(2 * threads)
    {
        try {
            for (unsigned i = 0; i < threads; ++i) {
                m_threads.emplace_back([this, &file, layout, &work] { serve(file, layout, work); });
            }
        } catch (...) {
            stop();
            throw;
        }
    }

    ~OrderedBlocks() { stop(); }

    template <typename Work>
    void serve(const std::filesystem::path& file, const RecordLayout& layout, Work& work)
    {
        std::optional<CombinationReader> reader;
        while (true) {
            Slot* slot = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_queued.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
                if (m_stopping) {
                    return;
                }
                slot = m_waiting.front();
                m_waiting.pop_front();
            }
            try {
                if (!reader) {
                    reader.emplace(file, layout);
                    reader->adviseSequentialReads();
                }
                reader->seek(slot->block * kBlockRecords);
                slot->size = slot->readFrom(*reader);
                work(std::span<Record>(slot->records.get(), slot->size), slot->result);
            } catch (...) {
                slot->error = std::current_exception();
            }
            {
                std::lock_guard lock(m_mutex);
                slot->done = true;
            }
            m_finished.notify_all();
        }
    }

    template <typename Consume> void drive(std::uint64_t blocks, Consume& consume)
    {
        std::uint64_t handedOut = 0;
        for (std::uint64_t consumed = 0; consumed < blocks; ++consumed) {
            while (handedOut < blocks && handedOut - consumed < m_slots.size()) {
                Slot& slot = m_slots[handedOut % m_slots.size()];
                {
                    std::lock_guard lock(m_mutex);
                    slot.block = handedOut;
                    slot.done = false;
                    m_waiting.push_back(&slot);
                }
                m_queued.notify_one();
                ++handedOut;
            }
            Slot& next = m_slots[consumed % m_slots.size()];
            {
                std::unique_lock lock(m_mutex);
                m_finished.wait(lock, [&next] { return next.done; });
            }
            if (next.error) {
                std::rethrow_exception(next.error);
            }
            consume(next.result, std::span<const Record>(next.records.get(), next.size));
        }
    }

    void stop() noexcept
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_queued.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
        m_threads.clear();
    }

    std::vector<Slot> m_slots;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::condition_variable m_finished;
    std::deque<Slot*> m_waiting;
    bool m_stopping = false;
};

} // namespace kw::filtration
