/*
 * Switches symbols between export, when building the library, and import.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ZRWIDGETS_LIBRARY)
#define ZRWIDGETS_EXPORT Q_DECL_EXPORT
#else
#define ZRWIDGETS_EXPORT Q_DECL_IMPORT
#endif
