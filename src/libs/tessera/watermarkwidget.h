#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>
#include <QObject>
#include <QStringList>

#include <memory>

// The application-wide watermark text. The host fills it; every
// WatermarkWidget listens and repaints when the text changes. Only the first
// two entries are ever painted (line one and line two).
class TESSERA_EXPORT WatermarkWidgetInstance : public QObject
{
    Q_OBJECT
public:
    // The one object, built on the first call and destroyed at exit.
    static WatermarkWidgetInstance* Instance();

    // Stores a copy and announces it every time, also when it did not change.
    void setWatermarkText(QStringList& list);
    QStringList& getWatermakText();

signals:
    // Carries a reference to the stored list.
    void signal_watermarkList(QStringList& list);

private:
    explicit WatermarkWidgetInstance(QObject* parent = nullptr);
    ~WatermarkWidgetInstance() override;
    Q_DISABLE_COPY(WatermarkWidgetInstance)

    QStringList m_watermarkList;
};

// Transparent overlay that paints the watermark text faintly, slanted and
// tiled over its whole rectangle. Dialogs lay it over their content with
// Qt::WA_TransparentForMouseEvents. It follows later changes of the holder by
// itself, but does not read the current text when created: its creator hands
// it WatermarkWidgetInstance::Instance()->getWatermakText().
class TESSERA_EXPORT WatermarkWidget : public QFrame
{
    Q_OBJECT
public:
    explicit WatermarkWidget(QWidget* parent = nullptr);
    ~WatermarkWidget() override;

    // Repaints only when the list differs from the stored one.
    void setWatermarkText(QStringList& list);
    QStringList& getWatermakText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Tiling;
    // The tiling as a picture of the whole overlay, made again only when the
    // text, the font or the size changes; null when it cannot be kept.
    const Tiling* tiling(const QFont& font, const QString& lineOne, const QString& lineTwo);

    QStringList m_watermarkList;
    std::unique_ptr<Tiling> m_tiling;
};
