/*
 * Lets the library's code hand a QString straight to a log macro. The severity macros pass their
 * level to TLOG_AT, which asks the application object for its logger at each call, and the
 * formatter turns QString arguments into UTF-8.
 */
#pragma once

// Internal logging: every record goes through the suite logger with the call
// site's file, line and function.

#include <vqspdlog/spdlogapplication.h>

#include <QByteArray>
#include <QString>

#include <fmt/format.h>
#include <string_view>

template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view>
{
    template <typename FormatContext>
    auto format(const QString& text, FormatContext& ctx) const
    {
        // The view passed on points into this array, so the array needs a name that lives until
        // the call returns.
        const QByteArray utf8 = text.toUtf8();
        return fmt::formatter<std::string_view>::format(std::string_view(utf8.constData(), size_t(utf8.size())), ctx);
    }
};

// The loop makes the expansion one statement, so it also works in an if without braces.
#define TLOG_AT(lvl, ...)                                                                                   \
    do {                                                                                                    \
        auto tlogLogger_ = ::VQ::SpdlogApplication::instance().logger();                                    \
        tlogLogger_->log(::spdlog::source_loc{__FILE__, __LINE__, static_cast<const char*>(__FUNCTION__)}, \
                         lvl, __VA_ARGS__);                                                                 \
    } while (0)

#define TLOG_INFO(...) TLOG_AT(::spdlog::level::info, __VA_ARGS__)
#define TLOG_WARN(...) TLOG_AT(::spdlog::level::warn, __VA_ARGS__)
#define TLOG_ERROR(...) TLOG_AT(::spdlog::level::err, __VA_ARGS__)
