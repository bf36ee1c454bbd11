#pragma once

#include <tessera/tessera_global.h>

#include <QComboBox>
#include <QString>

class LineEditEx;
class QLabel;

// Combo box of names whose face is a borderless LineEditEx.
//
// The current item's name is shown in the line edit. When the item is
// marked renameable (item data role Qt::UserRole + 11 true) the user can
// click into the line edit and type a new name of at most 15 bytes in UTF-8;
// when editing ends the combo announces it with editingNameChange() and the
// host renames the item. The combo draws its own rounded border, light blue
// on hover and blue while the popup is open or the name is being edited.
// It carries the texts of the "Mixed" contract but has no switch into that
// display.
class TESSERA_EXPORT VStringComboBox : public QComboBox
{
    Q_OBJECT
public:
    // The item data role that marks a name as renameable (bool).
    static constexpr int EditableRole = Qt::UserRole + 11;

    explicit VStringComboBox(QWidget* parent = nullptr);
    ~VStringComboBox() override;

    // Shows text in the line edit, elided on the right with the full text as
    // tool tip when it does not fit; an empty text does nothing.
    void setCustomEditText(const QString& text);
    // Shows or hides the grey separator before the arrow.
    void setLineVisible(bool visible);

    void setCustomText(const QString& text);
    bool isShowCustomText() const;
    void updateLanguage();
    void updateUI();

    void changeEvent(QEvent* event) override;

public slots:
    // Hide the QComboBox slots: the line edit follows the new item.
    void setCurrentIndex(int index);
    void setCurrentText(const QString& text);

signals:
    // Editing in the line edit ended (Return or focus loss); sText is the
    // final name, the current item's own when the edit was left empty.
    void editingNameChange(QString sText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;
    void hidePopup() override;

private slots:
    void slot_valueChanged(int index);
    void slot_activatedChanged();

private:
    void setLineEditAstrict(QString text);
    // Shows text in the line edit without running the edit handlers: only
    // the user's typing is checked and announced.
    void showSilently(const QString& text, bool elided);

    bool m_isShowCustomText = false;
    QString m_customText;
    LineEditEx* m_lineEdit = nullptr;
    QString m_lastName;
    QString m_currentName;
    QLabel* m_separator = nullptr;
    bool m_isHighlighted = false;
    // The line edit shows an elided text set by the combo (not typed), which
    // is elided anew when the edit's width changes.
    bool m_showsElidedFace = false;
};
