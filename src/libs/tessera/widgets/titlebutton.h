#pragma once

#include <tessera/tessera_global.h>

#include <QToolButton>

#include <memory>

namespace Tessera {

// One tab of a row of page titles: a checkable, auto-exclusive tool button
// 176 pixels wide with its text in the middle and a 93x3 underline near the
// bottom. The underline carries the dynamic property "TopTitleBtnChecked",
// which the bundle's global style sheet paints accent blue while checked.
// An optional red alarm dot sits at the underline's right end.
class TESSERA_EXPORT TitleButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TitleButton(QWidget* parent = nullptr);
    ~TitleButton() override;

    // Marks the underline as checked or not and re-polishes it.
    void updateStyleSheet(bool checked);

    void setAlarm(bool alarm);
    bool isAlarm();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initConnecet();

    struct Form;
    std::unique_ptr<Form> m_form;
    bool m_alarm = false;
};

} // namespace Tessera
