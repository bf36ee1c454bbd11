/*
 * Exports symbols while building the library, imports them for its users.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(VQSPDLOG_LIBRARY)
#define VQSPDLOG_EXPORT Q_DECL_EXPORT
#else
#define VQSPDLOG_EXPORT Q_DECL_IMPORT
#endif
