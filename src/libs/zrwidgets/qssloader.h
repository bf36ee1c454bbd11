#pragma once

#include <zrwidgets/zrwidgets_global.h>

#include <QString>

// Reads style sheets out of the Qt resource system (or any readable path).
class ZRWIDGETS_EXPORT QssLoader
{
public:
    // The whole sheet as text, decoded as UTF-8 without a leading byte-order
    // mark. A path that cannot be read gives an empty string, which is a
    // harmless argument for QWidget::setStyleSheet.
    static QString load(const QString& path);
};
