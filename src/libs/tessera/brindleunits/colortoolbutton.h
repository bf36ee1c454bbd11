#pragma once

#include <tessera/tessera_global.h>

#include <QSize>
#include <QToolButton>

class QLabel;

namespace Tessera {

// The colour marks a ColorToolButton can show, by number.
enum ShowColor {
    PreviewColor = 0,
    RedColor = 1,
    GreenColor = 2,
    BlueColor = 3,
    YellowColor = 4,
    CyanColor = 5,
    PurpleColor = 6,
    WhiteColor = 7
};

// Checkable tool button showing one colour mark: a 30 x 24 label centred in
// the button, drawn by the colour-label rules of ":/style/global_style.css"
// ("QLabel#RedLabel" .. "QLabel#PreviewLabel") that the host applies.
class TESSERA_EXPORT ColorToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorToolButton(QWidget* parent = nullptr);
    ~ColorToolButton() override;

    // Selects the mark; values outside Tessera::ShowColor change nothing.
    void setColorStyleSheet(Tessera::ShowColor color);

signals:
    // Every left or right release, inside the button or not, before the
    // clicked() and toggled() that the release may bring.
    void siganl_releaseCompleted();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void initUi();

    QLabel* m_colorLabel;
    QSize m_colorLabelSize;
};

} // namespace Tessera
