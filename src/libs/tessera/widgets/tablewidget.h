#pragma once

#include <tessera/tessera_global.h>

#include <QTableWidget>
#include <QVariant>

// Table widget in the library's dark table look: transparent, black grid,
// bold black header, read-only, without selection or focus, rows 38 px high
// without a row header, no horizontal scroll bar. It draws the left border
// line that the grid leaves out, down to the last visible row.
class TESSERA_EXPORT TableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit TableWidget(QWidget* parent = nullptr);
    TableWidget(int rows, int columns, QWidget* parent);
    ~TableWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setUp();
};

// Ordering for sorting table rows by a column's values: true when `left` is
// less than `right`, judged by the type of `left`.
//
// - An invalid `left` is never less; a valid `left` is less than an invalid
//   `right`, so invalid values sort after all valid ones.
// - When `left` holds a number (int, unsigned int, long long, unsigned long
//   long, short, long, char, signed and unsigned char, unsigned short and
//   unsigned long, double, float), a QChar (by code unit), a QDate, a QTime or
//   a QDateTime, `right` is converted to that kind and the values compare.
//   int, unsigned int, the 64-bit types, double and float convert `right` to
//   exactly the type of `left`; the other integral types compare as 64-bit
//   values (signed, or unsigned for the unsigned types), so no value is cut.
// - Any other type (strings, booleans, ...) compares the string forms: with
//   `isLocaleAware` by QString::localeAwareCompare, otherwise by
//   QString::compare with `cs`.
//
// Because the type of `left` decides, this is NOT a strict weak ordering
// across mixed types: int 2 is less than the string "10" (compared as
// numbers), and the string "10" is less than int 2 (compared as texts). Sort
// columns whose values share one type, or expect an unspecified order.
TESSERA_EXPORT bool isVariantLessThan(const QVariant& left, const QVariant& right, bool isLocaleAware,
                                      Qt::CaseSensitivity cs);
