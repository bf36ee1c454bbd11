#pragma once

#include <spdlog/common.h>

#include <memory>
#include <string>
#include <vector>

// Collects the records that reach the suite logger while it lives.
class LogCapture
{
public:
    struct Record {
        spdlog::level::level_enum level;
        std::string message;
        std::string file;
        int line;
        std::string function;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Record> records() const;
    // Messages only, in order.
    std::vector<std::string> messages() const;
    bool contains(const std::string& message) const;
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> m_sink;
};
