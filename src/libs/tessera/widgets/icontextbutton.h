#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>

class QHBoxLayout;
class QLabel;

namespace tessera {

// An icon label and a text label side by side that behave as one button. The
// button paints nothing itself: it writes its status ("normal", "hover",
// "pressed", "disabled") into the dynamic property "IconTextButton" of the
// frame and both labels, and the host's style sheet picks colours and images
// by the object names given through setButtonObjectName().
class TESSERA_EXPORT IconTextButton : public QFrame
{
    Q_OBJECT
public:
    explicit IconTextButton(QWidget* parent = nullptr);
    ~IconTextButton() override;

    // Object names name + "Frame", name + "Icon" and name + "Text"; status "normal".
    void setButtonObjectName(const QString& name);
    void setText(const QString& text);
    void setIconSize(const QSize& size);
    void setSpacing(int spacing);
    void setMargins(int left, int top, int right, int bottom);

    void setButtonEnable(bool enable);
    bool isButtonEnable() const;

    // The flag only; the look follows at the next click or setChecked().
    void setCheckable(bool checkable);
    bool isCheckable() const;

    // "pressed" when checked, "normal" when not, checkable or not.
    void setChecked(bool checked);
    bool isChecked() const;

signals:
    void signal_buttonClicked();
    void signal_frameClicked(bool isChecked = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setFrameStatus(const QString& status);

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QHBoxLayout* m_layout = nullptr;
    bool m_enabled = true;
    bool m_checkable = false;
    bool m_checked = false;
};

} // namespace tessera
