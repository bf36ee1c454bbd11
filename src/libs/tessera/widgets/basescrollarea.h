#pragma once

#include <tessera/tessera_global.h>

#include <QScrollArea>

namespace Tessera {

// Scroll area on which the Left and Right arrow keys do nothing, so that
// they stay free for the widgets it shows; every other key scrolls as usual.
class TESSERA_EXPORT BaseScrollArea : public QScrollArea
{
public:
    explicit BaseScrollArea(QWidget* parent = nullptr);
    ~BaseScrollArea() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace Tessera
