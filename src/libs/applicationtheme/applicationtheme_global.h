/*
 * Picks symbol export when building the library, import for its users.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(APPLICATIONTHEME_LIBRARY)
#define APPLICATIONTHEME_EXPORT Q_DECL_EXPORT
#else
#define APPLICATIONTHEME_EXPORT Q_DECL_IMPORT
#endif
