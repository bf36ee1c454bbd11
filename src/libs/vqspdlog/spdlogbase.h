#pragma once

#include <vqspdlog/vqspdlog_global.h>

#include <spdlog/logger.h>

#include <memory>

namespace VQ {

// Owner of one spdlog logger. The logger is created with the object and is
// never empty, so callers may log through it without testing it.
class VQSPDLOG_EXPORT SpdlogBase
{
public:
    explicit SpdlogBase(const std::string& name);
    virtual ~SpdlogBase();

    std::shared_ptr<spdlog::logger> logger() const;

private:
    std::shared_ptr<spdlog::logger> m_logger;
};

} // namespace VQ
