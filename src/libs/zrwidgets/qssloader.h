#pragma once

#include <zrwidgets/zrwidgets_global.h>

#include <QString>

// Reads style sheets out of the Qt resource system (or any readable path).
class ZRWIDGETS_EXPORT QssLoader
{
public:
    // The whole sheet as text, decoded as UTF-8 without a leading byte-order
    // mark. A path that cannot be read, or holds more than 16 MiB, gives an
    // empty string, which is a harmless argument for QWidget::setStyleSheet.
    // A resource sheet is read and decoded once and the one string shared by
    // every caller; a file on disk is read at each call.
    static QString load(const QString& path);
};
