#pragma once

#include <vqspdlog/spdlogbase.h>

namespace VQ {

// The application's logging object. Its logger writes to standard error;
// further sinks may be added with logger()->sinks().push_back(...).
class VQSPDLOG_EXPORT SpdlogApplication : public SpdlogBase
{
public:
    static SpdlogApplication& instance();

private:
    SpdlogApplication();
};

} // namespace VQ
