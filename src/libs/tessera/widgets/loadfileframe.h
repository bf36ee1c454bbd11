#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QToolButton>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

// The upload box of loadFileFrame: a rounded box with a dashed border that
// paints its default action's icon and text. It never shows a tool tip.
class TESSERA_EXPORT loadFileButton : public QToolButton
{
    Q_OBJECT
public:
    explicit loadFileButton(QWidget* parent = nullptr);
    ~loadFileButton() override;

    // Where the 16×16 icon is drawn.
    void setIconPostion(QPoint position);
    // Gap between the icon's right edge and the text.
    void setTextOfIconOffset(int offset);

signals:
    void signal_pressed();
    void signal_released();
    void signal_clicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_iconSize{16, 16};
    QPoint m_iconPosition{0, 0};
    int m_textOffset = 8;
    int m_radius = 3;
};

// The row a loadFileFrame shows once a file is loaded.
class TESSERA_EXPORT abstractFileSuccessFrame : public QFrame
{
    Q_OBJECT
public:
    explicit abstractFileSuccessFrame(QFrame* parent = nullptr);
    ~abstractFileSuccessFrame() override;

    virtual void setFileName(const QString& name) = 0;

signals:
    void signal_deleteFile();
};

// The usual success row: a document icon, the file name elided in the middle
// and a small delete button, styled by the global style sheet through the
// object names "LoadFileSuccessFrame", "LoadFileIcon", "LoadFile" and
// "FileDeleButton".
class TESSERA_EXPORT loadFileSuccessFrame : public abstractFileSuccessFrame
{
    Q_OBJECT
public:
    explicit loadFileSuccessFrame(QFrame* parent = nullptr);
    ~loadFileSuccessFrame() override;

    // Elided in the middle to 210 pixels; a shortened name keeps the whole
    // name as the tool tip.
    void setFileName(const QString& name) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_iconLabel = nullptr;
    QSize m_iconSize{16, 16};
    QLabel* m_nameLabel = nullptr;
    QToolButton* m_deleteButton = nullptr;
};

// An upload field for one file: an upload button until the host reports a
// loaded file with addFileSuccess(), then the host's success row until
// deleteFileSuccess(). The frame itself handles no files.
class TESSERA_EXPORT loadFileFrame : public QFrame
{
    Q_OBJECT
public:
    explicit loadFileFrame(QFrame* parent = nullptr);
    ~loadFileFrame() override;

    void setHintText(const QString& text);
    void setAddBtnIconPostion(QPoint position);
    void setAddBtnTextOfIconOffset(int offset);
    // Fixed size of the button and of the success row, if set.
    void setFrameFixedSize(int w, int h);

    // The frame takes the row into its layout, under the button, hidden.
    void setSuccessWidget(abstractFileSuccessFrame* widget);
    void addFileSuccess(const QString& name);
    void deleteFileSuccess();
    bool isExistFile();

signals:
    void signal_addFile();
    void signal_deleteFile();

private:
    loadFileButton* m_button = nullptr;
    QPointer<abstractFileSuccessFrame> m_successFrame;
    QVBoxLayout* m_layout = nullptr;
};
