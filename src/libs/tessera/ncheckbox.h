#pragma once

#include <tessera/tessera_global.h>

#include <QCheckBox>

// Check box in the dark style: a built-in style sheet with the given font
// size in pixels and the bundle's indicator images for the unchecked, checked
// and partially checked ("mix") states in their normal, hover, pressed and
// disabled looks.
class TESSERA_EXPORT NCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit NCheckBox(QWidget* parent = nullptr, unsigned long long fontSize = 12);
    NCheckBox(const QString& text, QWidget* parent, unsigned long long fontSize);
    ~NCheckBox() override;

    // True only when fully checked; a partially checked box is not checked.
    bool isChecked() const;
    // Fully checked or unchecked.
    void setChecked(bool checked);

private:
    void initStyleSheet(unsigned long long fontSize);
};
