/*
 * Records what passes through the application logger while a LogCapture object exists. The
 * constructor appends a private sink to that logger, spdlog hands it each message that gets
 * through, and the destructor takes it out again. The readers look straight into the sink's
 * vector, which keeps arrival order.
 */
#include "support/logcapture.h"

#include <vqspdlog/spdlogapplication.h>

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    std::vector<Record> records;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        // The message merely views its text, so it is copied here; a null file or function name
        // becomes an empty string.
        records.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size()),
                           msg.source.filename ? msg.source.filename : "", msg.source.line,
                           msg.source.funcname ? msg.source.funcname : ""});
    }
    void flush_() override {}
};

LogCapture::LogCapture()
    : m_sink(std::make_shared<Sink>())
{
    VQ::SpdlogApplication::instance().logger()->sinks().push_back(m_sink);
}

LogCapture::~LogCapture()
{
    auto& sinks = VQ::SpdlogApplication::instance().logger()->sinks();
    // Matches by pointer, so other sinks stay.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
}

std::vector<LogCapture::Record> LogCapture::records() const
{
    return m_sink->records;
}

std::vector<std::string> LogCapture::messages() const
{
    std::vector<std::string> out;
    for (const Record& r : m_sink->records)
        out.push_back(r.message);
    return out;
}

bool LogCapture::contains(const std::string& message) const
{
    const auto& rs = m_sink->records;
    return std::any_of(rs.begin(), rs.end(), [&](const Record& r) { return r.message == message; });
}

void LogCapture::clear()
{
    m_sink->records.clear();
}
