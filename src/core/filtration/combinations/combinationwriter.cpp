#include "core/filtration/combinations/combinationwriter.h"

namespace kw::filtration {

namespace {

// Blocks in flight: one being filled, one being written and one spare, so neither side waits often.
constexpr std::size_t kBlockCount = 3;

} // namespace

CombinationWriter::CombinationWriter(std::filesystem::path target, std::size_t recordSize)
    : m_file(std::move(target)), m_recordSize(recordSize), m_blockBytes(kBlockRecords * recordSize),
      m_bytes(newRoom())
{
}

CombinationWriter::~CombinationWriter()
{
    // Abandoned: the blocks still queued would only be written to be thrown away.
    {
        std::lock_guard lock(m_mutex);
        m_full.clear();
    }
    stopThread();
}

void CombinationWriter::handOver()
{
    // Small results never start the thread: commit() writes their only block itself.
    if (!m_thread.joinable()) {
        for (std::size_t i = 1; i < kBlockCount; ++i) {
            m_free.push_back(newRoom());
        }
        m_thread = std::thread(&CombinationWriter::writeBlocks, this);
    }
    std::unique_lock lock(m_mutex);
    m_full.push_back({std::move(m_bytes), m_used});
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_free.empty() || m_error; });
    if (m_free.empty()) {
        m_free.push_back(newRoom());
    }
    m_bytes = std::move(m_free.back());
    m_free.pop_back();
    m_used = 0;
    if (m_error) {
        std::rethrow_exception(m_error);
    }
}

void CombinationWriter::writeBlocks()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return !m_full.empty() || m_closing; });
        if (m_full.empty()) {
            return;
        }
        Block block = std::move(m_full.front());
        m_full.pop_front();
        if (!m_error) {
            lock.unlock();
            std::exception_ptr error;
            try {
                m_file.write(block.bytes.get(), block.used);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            if (error) {
                m_error = error;
            }
        }
        m_free.push_back(std::move(block.bytes));
        m_changed.notify_all();
    }
}

void CombinationWriter::stopThread() noexcept
{
    if (!m_thread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CombinationWriter::commit()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard lock(m_mutex);
            m_full.push_back({std::move(m_bytes), m_used});
        }
        m_used = 0;
        stopThread();
        if (m_error) {
            std::rethrow_exception(m_error);
        }
    } else {
        m_file.write(m_bytes.get(), m_used);
        m_used = 0;
    }
    m_file.commit();
}

} // namespace kw::filtration
