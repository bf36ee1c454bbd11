#pragma once

// Shared checks for the two titled dialogs (VDialog and WatermarkDialog),
// which carry the same parts and setters under the same member names.

#include <QColor>
#include <QDialogButtonBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace TestSupport {

// Opens the protected parts of a titled dialog to the tests.
template <class Dialog>
class TitledDialogProbe : public Dialog
{
public:
    using Dialog::Dialog;
    using Dialog::m_bottomLine;
    using Dialog::m_buttonBox;
    using Dialog::m_cancelBtn;
    using Dialog::m_closeBtn;
    using Dialog::m_contentFrame;
    using Dialog::m_extensionLabel;
    using Dialog::m_okBtn;
    using Dialog::m_titleLabel;
    using Dialog::m_titleLine;
    using Dialog::m_titleWidget;
    using Dialog::setExtensionText;
};

// The colour at the left end of a button's face, where no text is drawn.
inline QColor buttonFace(QWidget* button)
{
    return button->grab().toImage().pixelColor(4, 16);
}

// Enabling, showing and hiding the buttons and the two bars, each setter
// touching only its own parts. Leaves every part shown and enabled again
// except the close button and the two lines.
template <class Probe>
void checkVisibilitySetters(Probe& dialog)
{
    dialog.setOKEnabled(false);
    dialog.setCancelEnabled(false);
    dialog.setCloseEnabled();
    QVERIFY(!dialog.m_okBtn->isEnabled());
    QVERIFY(!dialog.m_cancelBtn->isEnabled());
    QVERIFY(!dialog.m_closeBtn->isEnabled());

    dialog.setOKBtnVisible(false);
    dialog.setCancelVisible(false);
    QVERIFY(dialog.m_okBtn->isHidden());
    QVERIFY(dialog.m_cancelBtn->isHidden());

    dialog.setTitleVisible(false);
    QVERIFY(dialog.m_titleWidget->isHidden() && dialog.m_titleLine->isHidden());
    dialog.setTitleVisible(true);
    dialog.setTitleLineVisible(false);
    QVERIFY(!dialog.m_titleWidget->isHidden() && dialog.m_titleLine->isHidden());

    dialog.setButtonBoxVisible(false);
    QVERIFY(dialog.m_buttonBox->isHidden() && dialog.m_bottomLine->isHidden());
    dialog.setButtonBoxVisible(true);
    dialog.setButtomLineVisible(false);
    QVERIFY(!dialog.m_buttonBox->isHidden() && dialog.m_bottomLine->isHidden());

    dialog.setOKBtnVisible(true);
    dialog.setCancelVisible(true);
    dialog.setOKEnabled(true);
    dialog.setCancelEnabled(true);
}

// The two reset looks swap the buttons' colours: OK takes Cancel's grey,
// Cancel takes OK's blue.
template <class Probe>
void checkResetLooksSwap(Probe& dialog)
{
    const QColor okBefore = buttonFace(dialog.m_okBtn);
    const QColor cancelBefore = buttonFace(dialog.m_cancelBtn);
    dialog.resetOKButtonStyle();
    dialog.resetCanceButtonStyle();
    QCOMPARE(buttonFace(dialog.m_okBtn), cancelBefore);
    QCOMPARE(buttonFace(dialog.m_cancelBtn), okBefore);
}

// A text far wider than the screen in the title bar is cut with an ellipsis
// at the 4096 px a window of the library can paint; the dialog stays within
// that width and a short text afterwards shows whole.
template <class Probe>
inline void checkLongTitle(Probe& dialog, bool extension, const std::function<void(const QString&)>& set)
{
    QLabel* label = extension ? dialog.m_extensionLabel : dialog.m_titleLabel;
    const QString longText = QStringLiteral("title ").repeated(20000);
    set(longText);
    dialog.adjustSize();
    const QString shown = label->text();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(longText.startsWith(shown.left(shown.size() - 1)));
    QVERIFY(label->minimumSizeHint().width() <= 4096);
    QVERIFY(dialog.minimumSizeHint().width() <= 2 * 4096);
    QVERIFY(dialog.width() <= 2 * 4096);
    set(QStringLiteral("Short"));
    QCOMPARE(label->text(), QStringLiteral("Short"));
}


} // namespace TestSupport
