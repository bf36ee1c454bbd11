/*
 * Sets up a logger that writes coloured lines to standard error, and holds the single
 * application-wide instance of it.
 */
#include <vqspdlog/spdlogapplication.h>

#include <spdlog/sinks/stdout_color_sinks.h>

namespace VQ {

SpdlogBase::SpdlogBase(const std::string& name)
    : m_logger(std::make_shared<spdlog::logger>(name, std::make_shared<spdlog::sinks::stderr_color_sink_mt>()))
{
    m_logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] [%s:%# %!] %v");
    // Debug and trace messages are dropped unless a caller lowers this level.
    m_logger->set_level(spdlog::level::info);
}

SpdlogBase::~SpdlogBase() = default;

std::shared_ptr<spdlog::logger> SpdlogBase::logger() const
{
    return m_logger;
}

SpdlogApplication::SpdlogApplication()
    : SpdlogBase("application")
{
}

SpdlogApplication& SpdlogApplication::instance()
{
    // Built on the first call; concurrent first callers wait for it.
    static SpdlogApplication application;
    return application;
}

} // namespace VQ
